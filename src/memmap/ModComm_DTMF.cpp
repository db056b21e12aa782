// Codec of the DTMF: encoder and decoder entry points of encode-all and decode-all.
// DTMFSpeed travels with the optional settings, not here.
#include "memmap/ModComm.h"

#include "codeplug/Tables.h"
#include "core/ModShowFreFun.h"
#include "memmap/ModComm_Fields.h"

#include <algorithm>
#include <stdexcept>

using namespace CommFields;

namespace {

constexpr int64_t kSettings = 0x24C1080;   // 16 bytes, then the four further codes
constexpr int64_t kExtraCodes = 0x24C1090; // 4 x 16 bytes
constexpr int64_t kCodes = 0x2500500;      // 16 x 16 bytes
constexpr int kFlag = 6;

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool hexDigits(const QString& digits)
{
    return std::all_of(digits.begin(), digits.end(), [](QChar c) { return HexValue(c) >= 0; });
}

// A code's digits as the radio takes them (at most 16, the count its length gives), checked to be
// hexadecimal before it is written; name() says which code it is.
template <class Name>
void putCode(int64_t addr, const DtmfCodeRec& code, Name&& name)
{
    const QString digits = ModShowFreFun::RTrimNul(code.Code).left(std::clamp<int>(code.Length, 0, 16));
    CheckTextNamed(hexDigits(digits), digits, QStringLiteral("0-9, A-F"), {12023, 0}, name);
    ModComm::SetCommDataByDigitCode(addr, code);
}

} // namespace

void ModComm::SetCommDataByDTMF()
{
    DtmfRec d = gDtmf;
    const int64_t s = kSettings;
    if (!inRange(d.InterCode, 10, 15))
        d.InterCode = 14;
    // As the DTMF window labels them; it keeps the separator's list hidden.
    const RecordRef rec{12023, 0};
    CheckField(d.InterCode, 0, 255, rec, {60313, 0, "OPTION", false});
    gMemImage.setByte(s + 0, ToByte(d.InterCode));
    gMemImage.setByte(s + 1, inRange(d.GroupCode, 10, 15) ? ToByte(d.GroupCode) : 255);
    gMemImage.setByte(s + 2, d.UncodeAck > 2 ? 0 : ToByte(d.UncodeAck));
    CheckField(d.DTMF_TM, 0, 255, rec, {1608});
    gMemImage.setByte(s + 3, ToByte(d.DTMF_TM));
    gMemImage.setByte(s + 4, d.EncodeDelay > 250 ? 0 : ToByte(d.EncodeDelay));
    CheckField(d.DTMF_DECTM, 0, 255, rec, {1609});
    gMemImage.setByte(s + 5, ToByte(d.DTMF_DECTM));
    const QString id = ModShowFreFun::RTrimNul(d.DTMFID);
    for (int i = 0; i < 3; ++i) {
        uint8_t v = 0;
        if (i < id.size()) {
            const char16_t u = id.at(i).unicode();
            CheckTextNamed(u >= u'0' && u <= u'9', id, QStringLiteral("0-9"), rec, [] { return FieldText({3002}); });
            v = static_cast<uint8_t>(u - u'0');
        }
        gMemImage.setByte(s + 6 + i, v);
    }
    CheckField(d.DTMF_Beep, 0, 255, rec, {1612});
    gMemImage.setByte(s + 9, ToByte(d.DTMF_Beep));
    CheckField(d.DTMF_ENDTM, 0, 255, rec, {1610});
    gMemImage.setByte(s + 10, ToByte(d.DTMF_ENDTM));
    CheckField(d.DTMF_LOCKOUTTM, 0, 255, rec, {1611});
    gMemImage.setByte(s + 11, ToByte(d.DTMF_LOCKOUTTM));
    CheckField(d.PTTID, 0, 255, rec, {1614});
    gMemImage.setByte(s + 12, ToByte(d.PTTID));
    CheckField(d.D_Code, 0, 255, rec, {1615});
    gMemImage.setByte(s + 13, ToByte(d.D_Code));

    // The PTT ID begin and end, kill and stun codes, then the code list's M1 to M16.
    static constexpr long long kExtraLabels[4] = {60302, 60303, 60069, 60093};
    for (int i = 0; i < 4; ++i)
        putCode(kExtraCodes + 16 * i, d.ExtraCodes[i], [i] { return FieldText({kExtraLabels[i], 0, "OPTION"}); });
    // Every list code goes out, an undefined one as 16 bytes of 0xFF.
    for (int j = 0; j < 16; ++j)
        putCode(kCodes + 16 * j, d.Codes[j],
                [j] { return Within(FieldText({1602}), QStringLiteral("M%1").arg(j + 1)); });

    MarkIfKind(kFlag, kSettings, 80);
    MarkIfKind(kFlag, kCodes, 256);
}

void ModComm::GetDTMFFromCommData()
{
    DtmfRec d = gDtmf;
    const int64_t s = kSettings;
    const auto byte = [](int64_t addr) -> int { return gMemImage.byte(addr); };
    // Every setting as the radio holds it, the group code's Off (255) too; one the encoder does
    // not send as it is goes out by the encoder's own rule.
    d.InterCode = static_cast<int16_t>(byte(s + 0));
    d.GroupCode = static_cast<int16_t>(byte(s + 1));
    d.UncodeAck = static_cast<int16_t>(byte(s + 2));
    d.DTMF_TM = static_cast<int16_t>(byte(s + 3));
    d.EncodeDelay = static_cast<int16_t>(byte(s + 4));
    d.DTMF_DECTM = static_cast<int16_t>(byte(s + 5));
    QString id;
    for (int i = 0; i < 3; ++i) {
        const int v = byte(s + 6 + i);
        if (v > 9) {
            id = QStringLiteral("000");
            break;
        }
        id += QChar(u'0' + v);
    }
    d.DTMFID = id + QChar(u'\0');
    d.DTMF_Beep = static_cast<int16_t>(byte(s + 9));
    d.DTMF_ENDTM = static_cast<int16_t>(byte(s + 10));
    d.DTMF_LOCKOUTTM = static_cast<int16_t>(byte(s + 11));
    d.PTTID = static_cast<int16_t>(byte(s + 12));
    d.D_Code = static_cast<int16_t>(byte(s + 13));

    for (int i = 0; i < 4; ++i)
        GetDigitCodeFromCommData(kExtraCodes + 16 * i, d.ExtraCodes[i]);
    for (int j = 0; j < 16; ++j)
        GetDigitCodeFromCommData(kCodes + 16 * j, d.Codes[j]);

    gDtmf = d;
}
