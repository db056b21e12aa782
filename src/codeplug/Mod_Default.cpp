/*
 * Keeps the default channel template gDefaultChannel. It loads the template from its per-user file
 * or builds a factory one, brings a loaded template into the current band, and stamps copies of it
 * into channel slots or into new unused records. Loading falls back to the factory template
 * whenever the file is missing, short or fails to parse, and only a parsed file is normalised.
 * Names for new records come from Mod_Batch.
 */
#include "codeplug/Mod_Default.h"

#include "codeplug/Mod_Batch_Names.h"
#include "codeplug/RecordIO.h"
#include "codeplug/Tables.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "core/ModShowFreFun_Check.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <QFileInfo>

namespace Mod_Default {

namespace {

double middleOfFirstSlot()
{
    // Midpoint of the first receive slot, e.g. limits 400 and 480 give 440.
    return (gBandRxLow[0] + gBandRxHigh[0]) / 2;
}

// The value passed through the band check with previous as fallback, without warning.
double checkedFreq(double mhz, double previous)
{
    // The value goes through the band check as five-decimal text. A returned text that does not
    // parse as a number yields previous.
    const QString text = ModShowFreFun::GetCheckedFreqText(platform::num::format(mhz, QStringLiteral("#0.00000")),
                                                           previous, 0);
    return platform::num::toDouble(text).value_or(previous);
}

} // namespace

void LoadDefaultChannel()
{
    const QString path = platform::paths::userFile(platform::paths::UserFile::DefaultChannel);
    if (!QFileInfo(path).isFile()) {
        SetFactoryDefaultChannel();
        return;
    }
    const auto bytes = platform::files::readAll(path);
    ChannelRec rec;
    // The record is parsed into a local, so a short or unparsable file leaves gDefaultChannel
    // untouched until the factory template replaces it.
    if (!bytes || bytes->size() < kDefaultChannelBytes || !rec::fromBytes(*bytes, rec)) {
        SetFactoryDefaultChannel();
        return;
    }
    gDefaultChannel = rec;
    NormaliseDefaultChannel();
}

void NormaliseDefaultChannel()
{
    ChannelRec& c = gDefaultChannel;
    // Transmit is derived only after receive is checked, and it falls back to the checked receive
    // value. Example: RX 145.5, Dup 1, offset 0.6 gives tx 146.1. If that fails the check, tx
    // becomes 145.5 and the channel turns simplex.
    c.RX_Fre = checkedFreq(c.RX_Fre, middleOfFirstSlot());
    double tx = c.RX_Fre;
    if (c.Dup == 1)
        tx = c.RX_Fre + c.Offset_Fre;
    else if (c.Dup == 2)
        tx = c.RX_Fre - c.Offset_Fre;
    tx = checkedFreq(tx, c.RX_Fre);
    // Direction and offset are rebuilt from tx, which also turns a negative offset around: Dup 1
    // with offset -0.6 gives tx below RX, so the result is Dup 2 with offset 0.6. A Dup other than
    // 1 or 2 leaves tx on RX, which gives Dup 0.
    if (tx > c.RX_Fre) {
        c.Offset_Fre = tx - c.RX_Fre;
        c.Dup = 1;
    } else if (tx < c.RX_Fre) {
        c.Offset_Fre = c.RX_Fre - tx;
        c.Dup = 2;
    } else {
        c.Offset_Fre = 0;
        c.Dup = 0;
    }
    c.GroupID = 0;
    c.Name = QStringLiteral("CH 001");
}

void SetFactoryDefaultChannel()
{
    ChannelRec& c = gDefaultChannel;
    // Frequency, shift and name are set here because InitDefaultChannelFields only assigns the
    // fields from Type on.
    c.RX_Fre = middleOfFirstSlot();
    c.Dup = 0;
    c.Offset_Fre = 0;
    c.Name = QStringLiteral("CH 1");
    InitDefaultChannelFields(c);
    c.Valid = 1;
}

void InitDefaultChannelFields(ChannelRec& c)
{
    c.Type = 1;
    c.Power = 2;
    c.WN = c.Invert = c.OVIE = c.OacsuSet = c.TalkAround = c.Dec_Type = c.Dec_CTCSS = 0;
    c.Dec_DCS = 17;
    c.Enc_Type = c.Enc_CTCSS = 0;
    c.Enc_DCS = 17;
    c.Define_CTCSS = 2511;
    c.Call_ID = 0;
    c.Own_ID = c.Ptt_ID = c.RepLock = c.SQLCON = c.GroupID = c.RPGA = 0;
    c.RPGRCODE_2T = c.RPGRCODE_5T = c.DTMFCode = 0;
    c.CC = 1;
    c.Slot = c.TDMA = c.TRUNK = c.BS_Mode = c.EMG_Key = c.Alone = c.EMG_Kind = 0;
    c.GPS_Report = c.AprsUpDateKind = c.AnaAprsUpDate = c.DigiAprsUpDate = c.DigiAprsUpNum = 0;
    c.ScanListIds.fill(255);
    c.ExtFlag1 = 0;
    c.ExtByte1 = 0;
    c.ExtByte2 = 13;
}

void SetChannelFromTemplate(int32_t n, double f, int16_t d, double o)
{
    // n is 1-based. Out-of-range numbers change nothing.
    if (n < 1 || n > kChannelSlots)
        return;
    ChannelRec& c = gChannelList[n - 1];
    // The whole template is copied first, so every field not overwritten below keeps the
    // template's value.
    c = gDefaultChannel;
    c.ID = static_cast<int16_t>(n);
    c.RX_Fre = f;
    c.Dup = d;
    c.Offset_Fre = o;
    // Three digits, zero-padded: n 7 gives "CH 007" and n 256 gives "CH 256".
    c.Name = QStringLiteral("CH ") + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    c.Valid = 1;
}

namespace {
// A template copy with Valid 0, so it stays a free slot until marked used, and with a NUL
// character appended to the name.
ChannelRec unusedFromTemplate(int32_t n, const QString& name)
{
    ChannelRec c = gDefaultChannel;
    c.ID = static_cast<int16_t>(n);
    c.Valid = 0;
    c.Name = name + QChar(u'\0');
    return c;
}
} // namespace

ChannelRec NewChannelFromTemplate(int32_t n)
{
    // The template name, with trailing NULs stripped, is handed to Mod_Batch::GetUniqueName. The
    // record takes whatever name that call leaves in it.
    QString name = ModShowFreFun::RTrimNul(gDefaultChannel.Name);
    Mod_Batch::GetUniqueName(0, name, n - 1, 16);
    return unusedFromTemplate(n, name);
}

std::vector<ChannelRec> NewChannelsFromTemplate(int32_t count)
{
    const std::vector<QString> names =
        Mod_Batch::MakeUniqueNames(0, count, ModShowFreFun::RTrimNul(gDefaultChannel.Name), 16);
    std::vector<ChannelRec> out;
    out.reserve(names.size());
    // The record count follows the number of names returned, and the records are numbered from 1.
    for (size_t i = 0; i < names.size(); ++i)
        out.push_back(unusedFromTemplate(static_cast<int32_t>(i + 1), names[i]));
    return out;
}

} // namespace Mod_Default
