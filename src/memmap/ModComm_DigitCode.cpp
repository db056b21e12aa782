// Digit codes of the signalling kinds: one hexadecimal digit value per byte, 0xFF after the code.
#include "memmap/ModComm.h"

#include "core/ModShowFreFun.h"
#include "memmap/ModComm_Fields.h"

#include <QChar>

namespace {
// Value of one hexadecimal digit character; 0 for anything else (an empty or foreign character
// in a stored code cannot stop a write).
uint8_t hexValue(QChar c)
{
    const int v = CommFields::HexValue(c);
    return v < 0 ? 0 : static_cast<uint8_t>(v);
}

} // namespace

void ModComm::SetCommDataByDigitCode(int64_t addr, const QString& digits, int count)
{
    const QString text = ModShowFreFun::RTrimNul(digits);
    for (int i = 0; i < 16; ++i) {
        const uint8_t v = i < count ? (i < text.size() ? hexValue(text.at(i)) : 0) : 0xFF;
        gMemImage.setByte(addr + i, v);
    }
}

QString ModComm::GetDigitCodeFromCommData(int64_t addr)
{
    static const char* const hex = "0123456789ABCDEF";
    QString digits;
    for (int i = 0; i < 16; ++i) {
        const uint8_t b = gMemImage.byte(addr + i);
        if (b > 15)
            break;
        digits.append(QLatin1Char(hex[b]));
    }
    return digits;
}

void ModComm::SetCommDataByDigitCode(int64_t addr, const DtmfCodeRec& code)
{
    SetCommDataByDigitCode(addr, code.Code.str(), code.Length);
}

void ModComm::GetDigitCodeFromCommData(int64_t addr, DtmfCodeRec& code)
{
    const QString digits = GetDigitCodeFromCommData(addr);
    code.Code = digits;
    code.Length = static_cast<int16_t>(digits.size());
}
