/*
 * Reads signalling texts from the language file and filters typed keys for the DTMF and
 * hexadecimal boxes. Both key policies share one filter: it drops anything outside 7-bit ASCII,
 * passes control codes, and raises a-z before the allowed test.
 */
#include "signalling/SignalTexts.h"

#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "platform/Ini.h"

namespace SignalTexts {

QString Raw(const QString& section, int key)
{
    // With no language file path set, every text comes back empty without reading any file.
    if (gLangFilePath.isEmpty())
        return {};
    return platform::ini::readLimited(ModFunLang::LangFileFullPath(), section, QString::number(key), QString(), 255);
}

namespace {

// Example: 'b' (98) is raised to 'B' (66), which both policies keep; 'e' becomes 'E', which only
// HexKey keeps.
int Filtered(int keyAscii, bool (*allowed)(int))
{
    if (keyAscii < 0 || keyAscii > 127)
        return 0;
    if (keyAscii < 32 || keyAscii == 127)
        return keyAscii;
    if (keyAscii >= 'a' && keyAscii <= 'z')
        keyAscii -= 'a' - 'A';
    return allowed(keyAscii) ? keyAscii : 0;
}

} // namespace

int DtmfKey(int keyAscii)
{
    return Filtered(keyAscii, [](int c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'D') || c == '*' || c == '#';
    });
}

int HexKey(int keyAscii)
{
    return Filtered(keyAscii, [](int c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

} // namespace SignalTexts
