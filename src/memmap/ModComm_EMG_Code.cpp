// Codec of the encryption keys: encoder and decoder entry points of encode-all and decode-all.
#include "codeplug/Tables.h"
#include "core/ModPubFun_Convert.h"
#include "core/ModShowFreFun.h"
#include "memmap/ModComm.h"
#include "memmap/ModComm_Fields.h"
#include "memmap/ModComm_Option.h"
#include "platform/Prompt.h"

namespace {

constexpr int kKeyBytes = 32;
constexpr int kKeyMaxDigits = 2 * kKeyBytes;

} // namespace

void ModComm::SetCommDataByHexStr(int64_t addr, const QString& text)
{
    const int pairs = std::min<int>(static_cast<int>(text.size() / 2), kKeyBytes);
    for (int p = 0; p < pairs; ++p) {
        const int hi = CommFields::HexValue(text.at(2 * p));
        const int lo = CommFields::HexValue(text.at(2 * p + 1));
        gMemImage.setByte(addr + p, hi < 0 || lo < 0 ? 0 : static_cast<uint8_t>(hi * 16 + lo));
    }
    if (text.size() % 2 == 1 && pairs < kKeyBytes) {
        const int last = CommFields::HexValue(text.at(text.size() - 1));
        gMemImage.setByte(addr + pairs, last < 0 ? 0 : static_cast<uint8_t>(last));
    }
}

QString ModComm::GetHexStrFromCommData(int64_t addr, int digits)
{
    QString out;
    if (digits <= 0)
        return out;
    out.reserve(digits + 1);
    for (int p = 0; p < digits / 2; ++p)
        out += ModPubFun::GetHexByte(gMemImage.byte(addr + p));
    if (digits % 2 == 1)
        out += QString::number(gMemImage.byte(addr + digits / 2), 16).toUpper();
    return out;
}

void ModComm::SetCommDataByEMG_Code()
{
    for (std::size_t i = 0; i < gEncryptKeyList.size(); ++i) {
        const EncryptKeyRec& key = gEncryptKeyList[i];
        const int64_t K = kEmgKeyAddr + 64 * static_cast<int64_t>(i);
        gMemImage.setByte(K, key.key_id);
        SetCommDataByHexStr(K + 1, ModShowFreFun::TrimNul(key.EMG_Key));
        gMemImage.setByte(K + 34, key.aes_key_num);
        // Every entry goes to the radio, whatever the factory selection says.
        Mod_AutoTest::MarkWriteBlocks(kEmgKeyAddr, kEmgKeyAreaSize);
    }
}

void ModComm::GetEMG_CodeFromCommData()
{
    for (std::size_t i = 0; i < gEncryptKeyList.size(); ++i) {
        const int64_t K = kEmgKeyAddr + 64 * static_cast<int64_t>(i);
        const uint8_t digits = gMemImage.byte(K + 34);
        const uint8_t lastDigit = gMemImage.byte(K + 1 + digits / 2);
        // A count beyond the key field, or an odd last digit above 15, is not a key this program
        // wrote: stop before the entry, the keys not yet decoded keep their values.
        if (digits > kKeyMaxDigits || (digits % 2 == 1 && lastDigit > 15)) {
            platform::msgBox(QStringLiteral("GetEMG_CodeFromCommData_Error:"), QString(), platform::Buttons::Ok);
            return;
        }
        EncryptKeyRec& key = gEncryptKeyList[i];
        key.key_id = gMemImage.byte(K);
        key.aes_key_num = digits;
        if (digits != 0)
            key.EMG_Key = GetHexStrFromCommData(K + 1, digits);
        else
            key.EMG_Key = QString();
    }
}
