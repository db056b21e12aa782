#pragma once
// The tests' own model of what the radio keeps of one character in a field, worked out from the
// code pages alone, so that the text boxes and the import are judged against something other than
// the program's own description of the field.

#include "core/RadioTextForm.h"
#include "platform/CodePage.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

namespace testsupport {

// A text field keeps a character its code page gives back from bytes without 0xFF (the byte that
// ends a text in the radio); a one-byte field one that takes one such byte and shows (7-bit ASCII
// under GBK). An English codeplug's file keeps it too, in the PC's code page, a contact's text
// packed in 7 bits.
inline bool RadioKeepsChar(const QString& ch, RadioTextForm::Field field, int radioCodePage, int fileCodePage)
{
    const char32_t c = ch.toUcs4().value(0);
    int unmappable = 0;
    const QByteArray b = platform::cp::fromUnicode(ch, radioCodePage, &unmappable);
    const bool inPage = unmappable == 0 && !b.isEmpty() && platform::cp::toUnicode(b, radioCodePage) == ch && !b.contains('\xFF');
    int unmappableInFile = 0;
    const QByteArray inFile = platform::cp::fromUnicode(ch, fileCodePage, &unmappableInFile);
    const bool fileKeeps = field.file == RadioTextForm::InFile::Packed
                               ? c < 0x7F
                               : unmappableInFile == 0 && platform::cp::toUnicode(inFile, fileCodePage) == ch;
    if (field.code == RadioTextForm::Code::OneByte) {
        const bool printable = (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && QChar::isPrint(c));
        return inPage && fileKeeps && b.size() == 1 && printable && (c < 0x80 || radioCodePage != 936);
    }
    return inPage && fileKeeps;
}

}  // namespace testsupport
