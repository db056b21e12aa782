/*
 * Holds the alarm dialog's control state and rules, with no widgets. Form_Load fills the lists,
 * copies gAlarm into AlarmEdit and shows it, then takes a snapshot of every control. The click
 * handlers enable and disable controls, and the signalling choice rebuilds the target list.
 * CommandOK_Click compares each control with the snapshot and writes only the changed ones into
 * gAlarm and gOption. A stored value that no entry stands for is appended as an extra entry, so
 * showing it never loses it.
 */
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

// Position of the entry with this text and this item data, -1 when none.
int TextDataPosition(const AlarmListState& list, const QString& text, int32_t data)
{
    // Linear search; the first entry matching both text and data wins.
    for (int e = 0; e < list.count(); ++e)
        if (list.texts[e] == text && list.data[e] == data)
            return e;
    return -1;
}

// The entry of a channel list that shows channel index.
int ChannelPosition(const AlarmListState& list, int index)
{
    // Channel entries carry index + 1 as item data. Matching name and data together picks the
    // right entry even when two channels share a name; index 4 matches data 5.
    return TextDataPosition(list, Mod_Show_CBL::GetChannelName(index, QString()), index + 1);
}

// Channel index of the chosen entry; 0 with none chosen.
int16_t ChosenChannel(const AlarmListState& list)
{
    // Item data minus 1 turns the entry back into a channel index: data 5 gives channel 4. With
    // nothing chosen the result is 0, the same as the first channel's index.
    return list.current >= 0 ? int16_t(list.data[list.current] - 1) : int16_t(0);
}


// Builds the texts and appends each id to data in the same order. data is appended to, not
// cleared, so callers pass an empty list.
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
    // rightJustified only pads and never cuts: "1g2" keeps "12" and becomes "012" for 3 digits,
    // while five hex digits stay five.
    return out.rightJustified(digits, QLatin1Char('0'));
}

QString IdText(int32_t id, int digits, uint32_t max)
{
    // An ID above max shows as max: 0x1000 for the group box gives "FFF", and -1 reads as
    // 0xFFFFFFFF, which also gives "FFF".
    const uint32_t v = std::min(uint32_t(id), max);  // negative IDs read unsigned: above max too
    return QString::number(v, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

int32_t HexValue(const QString& text)
{
    // Text that does not parse as hexadecimal, including empty text, gives 0.
    return int32_t(text.toUInt(nullptr, 16));
}

} // namespace

void AlarmListState::fill(const QStringList& entries, const QList<int32_t>& itemData)
{
    texts = entries;
    data = itemData;
    // Pads the item data with 0 so every text has a data slot and data[current] stays valid. Extra
    // data beyond the texts is kept as given.
    while (data.size() < texts.size())
        data << 0;
    current = -1;
}

// Order matters. The lists must exist before ShowRecord picks positions in them. loading_ stays
// true during ShowRecord so the click rules keep loaded values such as the ring and the target.
// The snapshot is taken last, so OK compares against exactly what was shown, extra entries
// included. shown_ is reset before the copy so the new snapshot does not carry the previous one
// inside it.
void FrmAlert_Logic::Form_Load()
{
    SetCaptions();
    FillChoiceLists();
    AlarmEdit = gAlarm;
    loading_ = true;
    ShowRecord();
    loading_ = false;
    shown_.reset();
    shown_ = std::make_shared<const FrmAlert_Logic>(*this);
}

void FrmAlert_Logic::ShowValue(AlarmListState& list, int pos, int value)
{
    // For a value outside the list, the text from KeptEntryText is appended and the value becomes
    // its item data. For example, a stored time of 0 with first = 1 gives position -1, so it shows
    // as an extra last entry.
    if (pos < 0 || pos >= list.count()) {
        list.texts << ModPubFun::KeptEntryText(value);
        list.data << value;
        pos = list.count() - 1;
    }
    list.current = pos;
}

void FrmAlert_Logic::ShowChannel(AlarmListState& list, int index)
{
    // Index 0 is what the channel upkeep leaves when no channel of the kind is in use (a new
    // codeplug's analog alarm): with no channel to offer, the list shows nothing.
    if (index == 0 && list.count() == 0) {
        list.current = -1;
        return;
    }
    ShowValue(list, ChannelPosition(list, index), index + 1);
}

void FrmAlert_Logic::SetCaptions()
{
    caption = T(2600);
    // Caption ids run in blocks: list labels 0 to 8 from 2602, the last three labels from 2616,
    // and so on.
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
    // The cycle lists put one text before the seconds, so stored value v shows at position v: 0 is
    // that first entry and 1 is the first number.
    const QStringList seconds = NumberTexts(1, 255);
    const QStringList modes = GetLangTexts({2634, 2635});
    const QStringList cycles = QStringList{T(2636)} + seconds;
    Combo1[AnaKindList].fill(GetLangTexts({2630, 2631, 2632, 2633}));
    // These positions are the Signalling enum values used by Combo1_Click and RebuildTargetList.
    Combo1[SignallingList].fill({T(2436), QStringLiteral("DTMF"), QStringLiteral("5Tone"), QStringLiteral("ZDC1200")});
    // The target list stays empty here; the signalling click fills it through RebuildTargetList.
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

    // The lone-worker lists store their position as the value; ShowRecord passes the value as the
    // position.
    Combo3[0].fill(NumberTexts(1, 256, 1, T(330230)));
    Combo3[1].fill(NumberTexts(1, 256, 1, T(330231)));
    Combo3[2].fill(GetLangTexts({330232, 330233}));
    Combo4.fill(NumberTexts(0, 255));
}

void FrmAlert_Logic::ShowRecord()
{
    // Order matters. The kind is shown before the signalling, because the signalling rule reads
    // the kind. The signalling click rebuilds the target list. Each mode list is shown before its
    // channel list's state is used, and the call type comes before the ring so that, while
    // loading, the ring is not reset.
    const AlarmRec& a = AlarmEdit;
    // Lists storing their position: value v at position v - first.
    const auto show1 = [this](int k, int value, int first = 0) {
        ShowValue(Combo1[size_t(k)], value - first, value);
        Combo1_Click(k);
    };
    const auto show2 = [this](int k, int value, int first = 0) {
        ShowValue(Combo2[size_t(k)], value - first, value);
        Combo2_Click(k);
    };
    show1(AnaKindList, a.AnaKind);
    show1(SignallingList, a.ToneType);
    show1(AlarmTimeList, a.Time, 1);
    show1(TxTimeList, a.Tx_Time, 1);
    show1(RxTimeList, a.Rx_Time, 1);
    show1(AnaModeList, a.Set1);
    ShowChannel(Combo1[AnaChanList], a.AnaChan);
    show1(AnaCycleList, a.Cycle);

    show2(DigiKindList, a.DigiKind);
    ShowChannel(Combo2[DigiChanList], a.DigiChan);
    show2(CallTypeList, a.AlarmContact.Call_Type);
    show2(RingList, a.AlarmContact.Ring);
    show2(DigiTimeList, a.Digi_Time, 1);
    show2(DigiTxTimeList, a.Digi_Tx_Time, 1);
    show2(DigiRxTimeList, a.Digi_Rx_Time, 1);
    show2(DigiModeList, a.Digi_Set);
    show2(DigiCycleList, a.Digi_Cycle);

    ShowValue(Combo3[0], a.AloneTime, a.AloneTime);
    ShowValue(Combo3[1], a.AloneProTime, a.AloneProTime);
    ShowValue(Combo3[2], a.AloneAck, a.AloneAck);

    Text1[kCallIdBox] = Mod_Show_CBL::FormatLong(a.AlarmContact.Code);
    Text1[1] = ModShowFreFun::RTrimNul(a.AlarmContact.Name);
    Text1[2] = ModShowFreFun::RTrimNul(a.AlarmContact.City);
    Text1[3] = ModShowFreFun::RTrimNul(a.SMS_Str);
    Text1[4] = ModShowFreFun::RTrimNul(a.D_Stun_Str);
    Text1[5] = ModShowFreFun::RTrimNul(a.D_Kill_Str);
    Text1[6] = ModShowFreFun::RTrimNul(a.D_Awake_Str);

    txtText1[kGroupBox] = GroupIdText(a.ZdcIdA);
    txtText1[kIndividualBox] = IndividualIdText(a.ZdcIdB);
    show1(ZdcCallTypeList, a.ZdcMode);

    // Only a stored 1 ticks a box. Any other value is also recorded through KeptCheckValue, so OK
    // can tell whether the user cleared that partial state.
    Check1 = gOption.FailAlarm == 1;
    Check2 = a.DigiAlarmRevEn == 1;
    Check1Kept = ModPubFun::KeptCheckValue(gOption.FailAlarm);
    Check2Kept = ModPubFun::KeptCheckValue(a.DigiAlarmRevEn);
    ShowValue(Combo4, gOption.ManDownWait, gOption.ManDownWait);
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
    // Read once before the switch: kind position 0 enables only the alarm time list and disables
    // the signalling-related lists.
    const bool kindZero = Combo1[AnaKindList].current == 0;
    switch (k) {
    case AnaKindList:
        Combo1[AlarmTimeList].enabled = kindZero;
        for (int other : {SignallingList, TargetList, TxTimeList, RxTimeList})
            Combo1[size_t(other)].enabled = !kindZero;
        // Every kind change hides the ZDC1200 frame; only a later signalling click can enable it
        // again.
        zdcEnabled = false;  // until the signalling is chosen again
        break;
    case SignallingList:
        RebuildTargetList();
        // None, or no choice, leaves both the target list and the ZDC1200 flag as the kind click
        // last left them.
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
        // Positions other than 0 and 1, such as no choice or an appended extra entry, leave the
        // channel list's enabling unchanged.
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
        // No choice (-1) counts like the first call type and keeps the ring list usable.
        if (Combo2[CallTypeList].current <= 0) {
            Combo2[RingList].enabled = true;
        } else {
            // Only a call type the user picks gives the ring up; a loaded ring stays.
            if (!loading_)
                Choose2(RingList, Combo2[RingList].count() > 0 ? 0 : -1);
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
    // Any signalling other than DTMF and 5Tone gives an empty target list.
    if (sig == SigDtmf)
        entries = Mod_Show_CBL::DtmfListTexts();
    else if (sig == SigFiveTone)
        entries = Mod_Show_CBL::Tone5ListTexts();
    target.fill(entries);
    // The loaded target (only OK changes AlarmEdit); when the list lacks it, as it opens the
    // stored number shows as it is, after the user's change of signalling the first entry.
    if (sig == SigDtmf || sig == SigFiveTone) {
        // Tone_ID is stored zero-based while the list texts count from 1: Tone_ID 4 looks for the
        // entry "5".
        const int32_t number = AlarmEdit.Tone_ID + 1;
        const int pos = int(target.texts.indexOf(QString::number(number)));
        if (loading_)
            ShowValue(target, pos, number);
        else
            target.current = pos >= 0 ? pos : target.count() > 0 ? 0 : -1;
        Combo1_Click(TargetList);
    } else if (loading_ && AlarmEdit.Tone_ID != 0) {
        // None and ZDC1200 send no target and store 0; one stored all the same (another tool's
        // file) shows as stored, numbered as the lists number theirs, and stays.
        ShowValue(target, -1, AlarmEdit.Tone_ID + 1);
    }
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
    // Any index other than the group box is treated as the individual box.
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
    // Normalising first means a box the user never touched gives the same text GroupIdText or
    // IndividualIdText showed, so it does not count as changed.
    txtText1_LostFocus(kGroupBox);
    txtText1_LostFocus(kIndividualBox);
    // Only the controls the user changed store; the sound patterns are the pattern dialog's, so
    // gAlarm keeps what that dialog last committed.
    const FrmAlert_Logic& s = *shown_;
    const auto changed = [](const AlarmListState& now, const AlarmListState& was) {
        // Compares the position and the text at it; texts.value gives an empty string for -1. The
        // rebuilt target list can keep the same position while holding another entry, and the text
        // check catches that.
        return now.current != was.current || now.texts.value(now.current) != was.texts.value(was.current);
    };
    const auto take1 = [&](int k, int16_t& field, int first = 0) {
        if (changed(Combo1[size_t(k)], s.Combo1[size_t(k)]))
            field = int16_t(std::max(Combo1[size_t(k)].current, 0) + first);
    };
    const auto take2 = [&](int k, int16_t& field, int first = 0) {
        if (changed(Combo2[size_t(k)], s.Combo2[size_t(k)]))
            field = int16_t(std::max(Combo2[size_t(k)].current, 0) + first);
    };
    AlarmRec& a = gAlarm;
    take1(AnaKindList, a.AnaKind);
    take1(SignallingList, a.ToneType);
    const AlarmListState& target = Combo1[TargetList];
    if (changed(target, s.Combo1[TargetList]))
        a.Tone_ID = target.current >= 0 ? int16_t(target.texts[target.current].toInt() - 1) : int16_t(0);
    take1(AlarmTimeList, a.Time, 1);
    take1(TxTimeList, a.Tx_Time, 1);
    take1(RxTimeList, a.Rx_Time, 1);
    take1(AnaModeList, a.Set1);
    if (changed(Combo1[AnaChanList], s.Combo1[AnaChanList]))
        a.AnaChan = ChosenChannel(Combo1[AnaChanList]);
    take1(AnaCycleList, a.Cycle);
    take2(DigiKindList, a.DigiKind);
    if (changed(Combo2[DigiChanList], s.Combo2[DigiChanList]))
        a.DigiChan = ChosenChannel(Combo2[DigiChanList]);
    take2(RingList, a.AlarmContact.Ring);
    take2(CallTypeList, a.AlarmContact.Call_Type);
    // Pointers in the order of Combo3, each storing its position directly, as ShowRecord shows it.
    int16_t* const alone[kAloneLists] = {&a.AloneTime, &a.AloneProTime, &a.AloneAck};
    for (int k = 0; k < kAloneLists; ++k)
        if (changed(Combo3[size_t(k)], s.Combo3[size_t(k)]))
            *alone[k] = int16_t(std::max(Combo3[size_t(k)].current, 0));
    take2(DigiTimeList, a.Digi_Time, 1);
    take2(DigiTxTimeList, a.Digi_Tx_Time, 1);
    take2(DigiRxTimeList, a.Digi_Rx_Time, 1);
    take2(DigiModeList, a.Digi_Set);
    take2(DigiCycleList, a.Digi_Cycle);
    if (Text1[kCallIdBox] != s.Text1[kCallIdBox])
        a.AlarmContact.Code = ModPubFun::GetValOrDefault(Text1[kCallIdBox], 0);
    // Stored when the tick changed, or when a partial state present at opening was cleared by a
    // click even though the tick reads the same.
    if (Check1 != s.Check1 || (s.Check1Kept && !Check1Kept))
        gOption.FailAlarm = Check1 ? 1 : 0;
    if (Check2 != s.Check2 || (s.Check2Kept && !Check2Kept))
        a.DigiAlarmRevEn = Check2 ? 1 : 0;
    if (txtText1[kGroupBox] != s.txtText1[kGroupBox])
        a.ZdcIdA = HexValue(txtText1[kGroupBox]);
    if (txtText1[kIndividualBox] != s.txtText1[kIndividualBox])
        a.ZdcIdB = HexValue(txtText1[kIndividualBox]);
    if (changed(Combo1[ZdcCallTypeList], s.Combo1[ZdcCallTypeList]))
        a.ZdcMode = uint8_t(std::max(Combo1[ZdcCallTypeList].current, 0));
    if (changed(Combo4, s.Combo4))
        gOption.ManDownWait = uint8_t(std::max(Combo4.current, 0));
}
