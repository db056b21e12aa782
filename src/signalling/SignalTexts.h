#pragma once
// Texts the signalling dialogs read straight from a section of the language file, as the windows
// of the radio read them: key as decimal text, empty default, at most 254 characters.
#include <QString>

namespace SignalTexts {

QString Raw(const QString& section, int key);
inline QString Option(int key) { return Raw(QStringLiteral("OPTION"), key); }
inline QString Other(int key) { return Raw(QStringLiteral("OTHER"), key); }

// Key policies of the signalling boxes (0 drops the key, control codes pass): DTMF keys 0-9, *, #,
// A-D with a-d raised; hexadecimal digits with a-f raised.
int DtmfKey(int keyAscii);
int HexKey(int keyAscii);

} // namespace SignalTexts
