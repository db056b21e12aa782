#include "settings/FrmAlert_Logic.h"

#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Mod_Update.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "core/ModPubFun_Convert.h"
#include "core/ModShowFreFun.h"

namespace {

using L = FrmAlert_Logic;

QString T(long long id)
{
    return ModFunLang::GetLangText(id);
}

using ModFunLang::GetLangTexts;
using ModPubFun::NumberTexts;

// Signalling positions of the analog alarm.
enum Signalling : int { SigNone, SigDtmf, SigFiveTone, SigZdc };

// Position pos when the list has it, else 0 (nothing in an empty list).
int PositionOrFirst(const AlarmListState& list, int pos)
{
    if (list.count() == 0)
        return -1;
    return pos >= 0 && pos < list.count() ? pos : 0;
}

// Position of the entry whose text is text, else 0 (nothing in an empty list).
int TextOrFirst(const AlarmListState& list, const QString& text)
{
    if (list.count() == 0)
        return -1;
    return std::max<int>(0, int(list.texts.indexOf(text)));
}

// Position of the entry with this text and this item data, else 0 (nothing in an empty list).
int TextDataOrFirst(const AlarmListState& list, const QString& text, int32_t data)
{
    for (int e = 0; e < list.count(); ++e)
        if (list.texts[e] == text && list.data[e] == data)
            return e;
    return list.count() == 0 ? -1 : 0;
}

// The entry of a channel list that shows channel index.
int ChannelPosition(const AlarmListState& list, int index)
{
    return TextDataOrFirst(list, Mod_Show_CBL::GetChannelName(index, QString()), index + 1);
}

// Channel index of the chosen entry; 0 with none chosen.
int16_t ChosenChannel(const AlarmListState& list)
{
    return list.current >= 0 ? int16_t(list.data[list.current] - 1) : int16_t(0);
}

// Seconds lists "1".."255": the entry of a stored value, "1" when outside.
int SecondsPosition(int value)
{
    return value >= 1 && value <= 255 ? value - 1 : 0;
}

QStringList ChannelEntries(int16_t filter, QList<int32_t>& data)
{
    QStringList texts;
    for (const auto& [name, id] : Mod_Update::ChannelNameEntries(filter)) {
        texts << name;
        data << id;
    }
    return texts;
}

// Only the hexadecimal digits of text, raised; "0" in front up to digits characters.
QString HexDigitsPadded(const QString& text, int digits)
{
    QString out;
    for (QChar c : text) {
        const QChar u = c.toUpper();
        if ((u >= QLatin1Char('0') && u <= QLatin1Char('9')) || (u >= QLatin1Char('A') && u <= QLatin1Char('F')))
            out += u;
    }
    return out.rightJustified(digits, QLatin1Char('0'));
}

QString IdText(int32_t id, int digits, uint32_t max)
{
    const uint32_t v = std::min(uint32_t(id), max);  // negative IDs read unsigned: above max too
    return QString::number(v, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

int32_t HexValue(const QString& text)
{
    return int32_t(text.toUInt(nullptr, 16));
}

} // namespace

void AlarmListState::fill(const QStringList& entries, const QList<int32_t>& itemData)
{
    texts = entries;
    data = itemData;
    while (data.size() < texts.size())
        data << 0;
    current = -1;
}

void FrmAlert_Logic::Form_Load()
{
    SetCaptions();
    FillChoiceLists();
    AlarmEdit = gAlarm;
    ShowRecord();
}

void FrmAlert_Logic::SetCaptions()
{
    caption = T(2600);
    for (int k = 0; k <= 8; ++k)
        label1[size_t(k)] = T(2602 + k);
    for (int k = 9; k <= 11; ++k)
        label1[size_t(k)] = T(2616 + k - 9);
    for (int f = 0; f < 3; ++f)
        frameCaptions[size_t(f)] = T(330200 + f);
    rbCaption = T(30260);
    label2[0] = T(2602);
    label2[1] = T(2609);
    for (int k = 2; k <= 8; ++k)
        label2[size_t(k)] = T(20520 + k - 2);
    for (int k = 0; k <= 2; ++k)
        label3[size_t(k)] = T(20510 + k);
    for (int k = 3; k <= 6; ++k)
        label3[size_t(k)] = T(30210 + k - 3);
    for (int k = 0; k < kAloneLists; ++k)
        label4[size_t(k)] = T(330220 + k);
    check1Caption = T(30146);
    check2Caption = T(330250);
    label5Caption = T(30163);
    zdcCaption = QStringLiteral("ZDC1200 Setting");
}

void FrmAlert_Logic::FillChoiceLists()
{
    const QStringList seconds = NumberTexts(1, 255);
    const QStringList modes = GetLangTexts({2634, 2635});
    const QStringList cycles = QStringList{T(2636)} + seconds;
    Combo1[AnaKindList].fill(GetLangTexts({2630, 2631, 2632, 2633}));
    Combo1[SignallingList].fill({T(2436), QStringLiteral("DTMF"), QStringLiteral("5Tone"), QStringLiteral("ZDC1200")});
    Combo1[TargetList].fill({});
    for (int k : {AlarmTimeList, TxTimeList, RxTimeList})
        Combo1[size_t(k)].fill(seconds);
    Combo1[AnaModeList].fill(modes);
    QList<int32_t> anaData, digiData;
    const QStringList ana = ChannelEntries(0, anaData);
    Combo1[AnaChanList].fill(ana, anaData);
    Combo1[AnaCycleList].fill(cycles);
    Combo1[ZdcCallTypeList].fill(GetLangTexts({23050, 23051, 23052}));

    Combo2[DigiKindList].fill(GetLangTexts({2630, 2631, 330234, 330235}));
    const QStringList digi = ChannelEntries(1, digiData);
    Combo2[DigiChanList].fill(digi, digiData);
    Combo2[RingList].fill(GetLangTexts({20553, 20554, 20555, 20556}));
    Combo2[CallTypeList].fill(GetLangTexts({20550, 20551, 20552}));
    for (int k : {DigiTimeList, DigiTxTimeList, DigiRxTimeList})
        Combo2[size_t(k)].fill(seconds);
    Combo2[DigiModeList].fill(modes);
    Combo2[DigiCycleList].fill(cycles);

    Combo3[0].fill(NumberTexts(1, 256, 1, T(330230)));
    Combo3[1].fill(NumberTexts(1, 256, 1, T(330231)));
    Combo3[2].fill(GetLangTexts({330232, 330233}));
    Combo4.fill(NumberTexts(0, 255));
}

void FrmAlert_Logic::ShowRecord()
{
    const AlarmRec& a = AlarmEdit;
    Choose1(AnaKindList, PositionOrFirst(Combo1[AnaKindList], a.AnaKind));
    Choose1(SignallingList, PositionOrFirst(Combo1[SignallingList], a.ToneType));
    Choose1(AlarmTimeList, SecondsPosition(a.Time));
    Choose1(TxTimeList, SecondsPosition(a.Tx_Time));
    Choose1(RxTimeList, SecondsPosition(a.Rx_Time));
    Choose1(AnaModeList, PositionOrFirst(Combo1[AnaModeList], a.Set1));
    Choose1(AnaChanList, ChannelPosition(Combo1[AnaChanList], a.AnaChan));
    Choose1(AnaCycleList, PositionOrFirst(Combo1[AnaCycleList], a.Cycle));

    Choose2(DigiKindList, PositionOrFirst(Combo2[DigiKindList], a.DigiKind));
    Choose2(DigiChanList, ChannelPosition(Combo2[DigiChanList], a.DigiChan));
    Choose2(CallTypeList, PositionOrFirst(Combo2[CallTypeList], a.AlarmContact.Call_Type));
    Choose2(RingList, PositionOrFirst(Combo2[RingList], a.AlarmContact.Ring));
    Combo2_Click(CallTypeList);  // the ring just shown gives way to the call type
    Choose2(DigiTimeList, SecondsPosition(a.Digi_Time));
    Choose2(DigiTxTimeList, SecondsPosition(a.Digi_Tx_Time));
    Choose2(DigiRxTimeList, SecondsPosition(a.Digi_Rx_Time));
    Choose2(DigiModeList, PositionOrFirst(Combo2[DigiModeList], a.Digi_Set));
    Choose2(DigiCycleList, PositionOrFirst(Combo2[DigiCycleList], a.Digi_Cycle));

    Choose3(0, PositionOrFirst(Combo3[0], a.AloneTime));
    Choose3(1, PositionOrFirst(Combo3[1], a.AloneProTime));
    Choose3(2, PositionOrFirst(Combo3[2], a.AloneAck));

    Text1[kCallIdBox] = Mod_Show_CBL::FormatLong(a.AlarmContact.Code);
    Text1[1] = ModShowFreFun::RTrimNul(a.AlarmContact.Name);
    Text1[2] = ModShowFreFun::RTrimNul(a.AlarmContact.City);
    Text1[3] = ModShowFreFun::RTrimNul(a.SMS_Str);
    Text1[4] = ModShowFreFun::RTrimNul(a.D_Stun_Str);
    Text1[5] = ModShowFreFun::RTrimNul(a.D_Kill_Str);
    Text1[6] = ModShowFreFun::RTrimNul(a.D_Awake_Str);

    txtText1[kGroupBox] = GroupIdText(a.ZdcIdA);
    txtText1[kIndividualBox] = IndividualIdText(a.ZdcIdB);
    Choose1(ZdcCallTypeList, PositionOrFirst(Combo1[ZdcCallTypeList], a.ZdcMode));

    Check1 = gOption.FailAlarm == 1;
    Check2 = a.DigiAlarmRevEn == 1;
    Choose4(PositionOrFirst(Combo4, gOption.ManDownWait));
}

void FrmAlert_Logic::Choose1(int k, int pos)
{
    Combo1[size_t(k)].current = pos;
    Combo1_Click(k);
}

void FrmAlert_Logic::Choose2(int k, int pos)
{
    Combo2[size_t(k)].current = pos;
    Combo2_Click(k);
}

void FrmAlert_Logic::Combo1_Click(int k)
{
    const bool kindZero = Combo1[AnaKindList].current == 0;
    switch (k) {
    case AnaKindList:
        Combo1[AlarmTimeList].enabled = kindZero;
        for (int other : {SignallingList, TargetList, TxTimeList, RxTimeList})
            Combo1[size_t(other)].enabled = !kindZero;
        zdcEnabled = false;  // until the signalling is chosen again
        break;
    case SignallingList:
        RebuildTargetList();
        switch (Combo1[SignallingList].current) {
        case SigDtmf:
        case SigFiveTone:
            Combo1[TargetList].enabled = !kindZero;
            zdcEnabled = false;
            break;
        case SigZdc:
            Combo1[TargetList].enabled = false;
            zdcEnabled = !kindZero;
            break;
        default:
            break;
        }
        break;
    case AnaModeList:
        if (Combo1[AnaModeList].current == 0)
            Combo1[AnaChanList].enabled = true;
        else if (Combo1[AnaModeList].current == 1)
            Combo1[AnaChanList].enabled = false;
        break;
    default:
        break;
    }
}

void FrmAlert_Logic::Combo2_Click(int k)
{
    switch (k) {
    case CallTypeList:
        if (Combo2[CallTypeList].current <= 0) {
            Combo2[RingList].enabled = true;
        } else {
            Choose2(RingList, PositionOrFirst(Combo2[RingList], 0));
            Combo2[RingList].enabled = false;
        }
        break;
    case DigiModeList:
        if (Combo2[DigiModeList].current == 0)
            Combo2[DigiChanList].enabled = true;
        else if (Combo2[DigiModeList].current == 1)
            Combo2[DigiChanList].enabled = false;
        break;
    default:
        break;
    }
}

void FrmAlert_Logic::RebuildTargetList()
{
    AlarmListState& target = Combo1[TargetList];
    const int sig = Combo1[SignallingList].current;
    QStringList entries;
    if (sig == SigDtmf)
        entries = Mod_Show_CBL::DtmfListTexts();
    else if (sig == SigFiveTone)
        entries = Mod_Show_CBL::Tone5ListTexts();
    target.fill(entries);
    // The loaded target (only OK changes AlarmEdit), else the first entry.
    if (sig == SigDtmf || sig == SigFiveTone)
        Choose1(TargetList, TextOrFirst(target, QString::number(AlarmEdit.Tone_ID + 1)));
}

QString FrmAlert_Logic::LeaveGroupText(const QString& text)
{
    return HexDigitsPadded(text, 3);
}

QString FrmAlert_Logic::LeaveIndividualText(const QString& text)
{
    const QString t = HexDigitsPadded(text, 4);
    if (t.size() == 4 && HexValue(t) > kMaxIndividualId)
        return QStringLiteral("DEEE");
    return t;
}

void FrmAlert_Logic::txtText1_LostFocus(int i)
{
    QString& t = txtText1[size_t(i)];
    t = i == kGroupBox ? LeaveGroupText(t) : LeaveIndividualText(t);
}

QString FrmAlert_Logic::GroupIdText(int32_t id)
{
    return IdText(id, 3, 0xFFF);
}

QString FrmAlert_Logic::IndividualIdText(int32_t id)
{
    return IdText(id, 4, kMaxIndividualId);
}

void FrmAlert_Logic::CommandOK_Click()
{
    txtText1_LostFocus(kGroupBox);
    txtText1_LostFocus(kIndividualBox);

    AlarmRec& a = AlarmEdit;
    const auto pos1 = [this](int k) { return int16_t(std::max(Combo1[size_t(k)].current, 0)); };
    const auto pos2 = [this](int k) { return int16_t(std::max(Combo2[size_t(k)].current, 0)); };
    a.AnaKind = pos1(AnaKindList);
    a.ToneType = pos1(SignallingList);
    const AlarmListState& target = Combo1[TargetList];
    a.Tone_ID = target.current >= 0 ? int16_t(target.texts[target.current].toInt() - 1) : int16_t(0);
    a.Time = int16_t(pos1(AlarmTimeList) + 1);
    a.Tx_Time = int16_t(pos1(TxTimeList) + 1);
    a.Rx_Time = int16_t(pos1(RxTimeList) + 1);
    a.Set1 = pos1(AnaModeList);
    a.AnaChan = ChosenChannel(Combo1[AnaChanList]);
    a.Cycle = pos1(AnaCycleList);
    a.DigiKind = pos2(DigiKindList);
    a.DigiChan = ChosenChannel(Combo2[DigiChanList]);
    a.AlarmContact.Ring = pos2(RingList);
    a.AlarmContact.Call_Type = pos2(CallTypeList);
    a.AloneTime = int16_t(std::max(Combo3[0].current, 0));
    a.AloneProTime = int16_t(std::max(Combo3[1].current, 0));
    a.AloneAck = int16_t(std::max(Combo3[2].current, 0));
    a.Digi_Time = int16_t(pos2(DigiTimeList) + 1);
    a.Digi_Tx_Time = int16_t(pos2(DigiTxTimeList) + 1);
    a.Digi_Rx_Time = int16_t(pos2(DigiRxTimeList) + 1);
    a.Digi_Set = pos2(DigiModeList);
    a.Digi_Cycle = pos2(DigiCycleList);
    a.AlarmContact.Code = ModPubFun::GetValOrDefault(Text1[kCallIdBox], 0);
    // Hidden boxes go back as loaded, cleaned and cut to their fields.
    a.AlarmContact.Name = ModShowFreFun::RTrimNul(Text1[1]);
    a.AlarmContact.City = ModShowFreFun::RTrimNul(Text1[2]);
    a.SMS_Str = ModShowFreFun::RTrimNul(Text1[3]);
    a.D_Stun_Str = ModShowFreFun::RTrimNul(Text1[4]);
    a.D_Kill_Str = ModShowFreFun::RTrimNul(Text1[5]);
    a.D_Awake_Str = ModShowFreFun::RTrimNul(Text1[6]);

    gOption.FailAlarm = Check1 ? 1 : 0;
    a.DigiAlarmRevEn = Check2 ? 1 : 0;
    a.ZdcIdA = HexValue(txtText1[kGroupBox]);
    a.ZdcIdB = HexValue(txtText1[kIndividualBox]);
    a.ZdcMode = uint8_t(std::max(Combo1[ZdcCallTypeList].current, 0));
    gOption.ManDownWait = uint8_t(std::max(Combo4.current, 0));

    // The sound patterns stay as the pattern dialog last committed them.
    const auto patterns = gAlarm.Patterns;
    gAlarm = a;
    gAlarm.Patterns = patterns;
}
