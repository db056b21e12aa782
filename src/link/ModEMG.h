#pragma once
// The radio's embedded information block (0x2FA0000 - 0x2FA00FF): factory and dealer data read
// by the embedded-information session, decoded into gEmgInfo, shown only; with its start-up
// defaults from the PC clock.
#include "core/FixedText.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

struct EmgInfoRec
{
    int16_t RadioFre = 0;              // band code of the identify reply
    FixedText<16> SerialNum;
    FixedText<16> MaintainDate;
    FixedText<16> ManufactureDate;
    FixedText<80> MaintainRemark;
    QString RadioTypeStr;
    QString AreaCode;
    FixedText<8> ManufactureGroup;
    int32_t UserCode = 0;              // customer code (read, not shown)
    FixedText<16> DealerCode;
    FixedText<16> StockDate;
    FixedText<16> SellDate;
    FixedText<16> SellMan;
};

extern EmgInfoRec gEmgInfo;

namespace ModEMG {

// Decodes the block in gMemImage into gEmgInfo (all fields but RadioFre).
void GetEMGFromCommData();
// The byte as two upper-case hexadecimal digits.
QString ByteToHex(uint8_t value);
// Customer code of its two BCD bytes (hi at the higher address); 0xFF counts as "00", a byte with
// a digit above 9 gives 0.
int32_t UserCodeFromBytes(uint8_t lo, uint8_t hi);

// Sets what shows the decoded information (FrmEMG's installer does this).
void SetEmgShower(std::function<void()> show);
// Puts the decoder into the session's slots (band of the identify reply, end of session) and the
// defaults into start-up's slot.
void InstallEmbeddedInfoHooks();

} // namespace ModEMG

namespace ModInitData {
// Start-up defaults of gEmgInfo from today's date.
void InitEmbeddedInfo();
// The same for a given date (tests use a fixed one).
void InitEmbeddedInfoFor(const QDate& today);
} // namespace ModInitData
