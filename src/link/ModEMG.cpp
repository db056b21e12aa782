/*
 * Decodes the radio's embedded-information block from gMemImage into gEmgInfo and sets its
 * start-up defaults from a date. InstallEmbeddedInfoHooks connects the pieces: the identify
 * reply's band goes straight into RadioFre, and the end of an embedded-information session runs
 * GetEMGFromCommData, then the shower given to SetEmgShower, if there is one. Start-up's slot runs
 * InitEmbeddedInfo, which fills every field from today's date.
 */
#include "link/ModEMG.h"

#include "core/ModShowFreFun.h"
#include "core/StartupHooks.h"
#include "link/LinkHooks.h"
#include "memmap/ModComm.h"

#include <QLocale>

EmgInfoRec gEmgInfo;

namespace ModEMG {

namespace {

constexpr int64_t Block = 0x2FA0000;
std::function<void()> gShower;

// One character per byte up to the first 0x00 or 0xFF, cleaned.
QString shortText(int64_t addr, int count)
{
    // The buffer holds 8 bytes, so count must be at most 8; the callers pass 7 and 4.
    uint8_t buf[8] = {};
    gMemImage.read(addr, buf, count);
    QString s;
    for (int i = 0; i < count && buf[i] != 0x00 && buf[i] != 0xFF; ++i)
        s.append(QChar(buf[i]));
    return ModShowFreFun::RTrimNul(s);
}

// Bytes up to the first 0x00 (without trailing 0xFF) in the system code page, cleaned, followed
// by NUL.
QString ansiText(int64_t addr, int count)
{
    QByteArray bytes(count, '\0');
    gMemImage.read(addr, reinterpret_cast<uint8_t*>(bytes.data()), count);
    // Everything from the first NUL onward is dropped before the 0xFF padding is trimmed.
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // Unwritten flash reads 0xFF: trailing 0xFF bytes are padding, not characters.
    while (!bytes.isEmpty() && static_cast<uint8_t>(bytes.back()) == 0xFF)
        bytes.chop(1);
    // The result always ends in one NUL character, matching the defaults InitEmbeddedInfoFor
    // writes.
    return ModShowFreFun::RTrimNul(ModShowFreFun::FromAnsiBytes(bytes)) + QChar(u'\0');
}

} // namespace

QString ByteToHex(uint8_t value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

int32_t UserCodeFromBytes(uint8_t lo, uint8_t hi)
{
    // Each byte is read as two hex digits. For example, hi 0x12 and lo 0x34 give "1234", which is
    // 1234; hi 0xFF and lo 0x05 give "0005", which is 5; lo 0x1A gives "121A", which fails the
    // decimal parse and yields 0.
    const auto pair = [](uint8_t b) { return b == 0xFF ? QStringLiteral("00") : ByteToHex(b); };
    bool ok = false;
    const int32_t v = (pair(hi) + pair(lo)).toInt(&ok, 10);
    return ok ? v : 0; // a pair that is no decimal digit gives no code
}

void GetEMGFromCommData()
{
    auto& e = gEmgInfo;
    // Offsets are relative to Block, and the widths passed match the FixedText sizes in
    // EmgInfoRec.
    e.RadioTypeStr = shortText(Block + 0x10, 7);
    uint8_t code[2] = {};
    gMemImage.read(Block + 0x24, code, 2);
    e.UserCode = UserCodeFromBytes(code[0], code[1]);
    e.AreaCode = shortText(Block + 0x2C, 4);
    e.SerialNum = ansiText(Block + 0x30, 16);
    e.ManufactureDate = ansiText(Block + 0x40, 16);
    e.ManufactureGroup = ansiText(Block + 0x50, 8);
    e.MaintainDate = ansiText(Block + 0x60, 16);
    e.DealerCode = ansiText(Block + 0x70, 16);
    e.StockDate = ansiText(Block + 0x80, 16);
    e.SellDate = ansiText(Block + 0x90, 16);
    e.SellMan = ansiText(Block + 0xA0, 16);
    e.MaintainRemark = ansiText(Block + 0xB0, 80);
}

void SetEmgShower(std::function<void()> show)
{
    gShower = std::move(show);
}

void InstallEmbeddedInfoHooks()
{
    auto& h = LinkHooks::hooks();
    h.storeRadioFre = [](int band) { gEmgInfo.RadioFre = static_cast<int16_t>(band); };
    h.finishEmbeddedInfo = [] {
        GetEMGFromCommData();
        // With no shower set, the block is still decoded but nothing is shown.
        if (gShower)
            gShower();
    };
    StartupHooks::hooks().initEmbeddedInfo = [] { ModInitData::InitEmbeddedInfo(); };
}

} // namespace ModEMG

namespace ModInitData {

void InitEmbeddedInfoFor(const QDate& today)
{
    auto& e = gEmgInfo;
    const QString date = QLocale::system().toString(today, QLocale::ShortFormat);
    const QString nul(QChar(u'\0'));
    e.RadioFre = 0;
    e.UserCode = 0;
    // Eight date digits plus "00000001" make 16 characters, the width of SerialNum.
    e.SerialNum = today.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("00000001");
    e.ManufactureDate = date + nul;
    e.MaintainDate = date + nul;
    e.StockDate = date + nul;
    e.SellDate = date + nul;
    // The two-digit month plus "-1-E-1" makes 8 characters, the width of ManufactureGroup.
    e.ManufactureGroup = today.toString(QStringLiteral("MM")) + QStringLiteral("-1-E-1");
    e.DealerCode = nul;
    e.SellMan = nul;
    e.MaintainRemark = nul;
    e.AreaCode.clear();
    e.RadioTypeStr = QStringLiteral("T410");
}

void InitEmbeddedInfo()
{
    InitEmbeddedInfoFor(QDate::currentDate());
}

} // namespace ModInitData
