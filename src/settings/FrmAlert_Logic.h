#pragma once
// The alarm settings dialog without its widgets: the control state the window mirrors (list
// entries and choices, box texts, check boxes, enabled flags), the enabling rules of the kind,
// signalling, channel-mode and call-type lists, the signalling target list, the hexadecimal ZDC1200
// ID boxes and OK, which writes back into gAlarm and the two tilt-alarm fields of gOption what the
// user changed: a field whose control still shows what it showed at opening keeps its value, and
// a value no entry stands for shows as an extra entry of its list.
#include "codeplug/Records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <array>
#include <cstdint>
#include <memory>

// One drop-down list as the window shows it.
struct AlarmListState
{
    QStringList texts;
    QList<int32_t> data;  // item data of each entry (channel numbers; else 0)
    int current = -1;     // chosen position, -1 for none
    bool enabled = true;
    int count() const { return int(texts.size()); }
    // Replaces the entries (item data 0 where none is given); nothing chosen.
    void fill(const QStringList& entries, const QList<int32_t>& itemData = {});
};

class FrmAlert_Logic
{
public:
    // The lists of the analog frame (Combo1), the digital frame (Combo2) and the lone worker
    // (Combo3), by position in their control arrays.
    enum AnaList : int { AnaKindList, SignallingList, TargetList, AlarmTimeList, TxTimeList, RxTimeList,
                         AnaModeList, AnaChanList, AnaCycleList, ZdcCallTypeList, kAnaLists };
    enum DigiList : int { DigiKindList, DigiChanList, RingList, CallTypeList, DigiTimeList, DigiTxTimeList,
                          DigiRxTimeList, DigiModeList, DigiCycleList, kDigiLists };
    static constexpr int kAloneLists = 3;
    // Text1: the call ID box (shown) and the name, city and four message texts (never shown).
    static constexpr int kTextBoxes = 7;
    static constexpr int kCallIdBox = 0;
    // txtText1: the ZDC1200 group ID (3 digits) and individual ID (4 digits, at most DEEE).
    static constexpr int kGroupBox = 0, kIndividualBox = 1;
    static constexpr int32_t kMaxIndividualId = 0xDEEE;

    // Captions, lists, the copy of gAlarm and the record shown, in this order.
    void Form_Load();

    // The user's (or the code's) choice of entry pos, with the list's rule.
    void Choose1(int k, int pos);
    void Choose2(int k, int pos);
    void Choose3(int k, int pos) { Combo3[size_t(k)].current = pos; }
    void Choose4(int pos) { Combo4.current = pos; }
    // The rules of the kind, signalling and channel-mode lists (Combo1) and of the call-type and
    // channel-mode lists (Combo2); other lists have none.
    void Combo1_Click(int k);
    void Combo2_Click(int k);

    // The texts the hexadecimal boxes take on leaving: only hexadecimal digits kept (upper case),
    // "0" put in front up to 3 (group) or 4 (individual) digits, an individual ID above DEEE
    // becomes "DEEE".
    static QString LeaveGroupText(const QString& text);
    static QString LeaveIndividualText(const QString& text);
    void txtText1_LostFocus(int i);
    // What a hexadecimal box shows for a stored ID: upper case, "0" in front up to its digits; an
    // ID with more digits than the box holds shows the largest the box takes.
    static QString GroupIdText(int32_t id);
    static QString IndividualIdText(int32_t id);

    // Normalises the hexadecimal boxes and stores into gAlarm and gOption what the controls that
    // changed since the dialog opened hold.
    void CommandOK_Click();

    // ---- State the window mirrors ----
    QString caption, zdcCaption, rbCaption, check1Caption, check2Caption, label5Caption;
    std::array<QString, 3> frameCaptions;
    std::array<QString, kAnaLists + 2> label1;   // 0..9 the lists, 10 and 11 the ID boxes
    std::array<QString, kDigiLists> label2;
    std::array<QString, kTextBoxes> label3;
    std::array<QString, kAloneLists> label4;
    std::array<AlarmListState, kAnaLists> Combo1;
    std::array<AlarmListState, kDigiLists> Combo2;
    std::array<AlarmListState, kAloneLists> Combo3;
    AlarmListState Combo4;                     // tilt-alarm delay
    std::array<QString, kTextBoxes> Text1;
    std::array<QString, 2> txtText1;
    bool zdcEnabled = true;                    // the ZDC1200 frame with its list and boxes
    bool Check1 = false;                       // tilt alarm
    bool Check2 = false;                       // receive alarms
    // Stored values neither tick stands for, shown partly ticked until the user clicks the box.
    std::optional<long long> Check1Kept, Check2Kept;

    // The working copy: gAlarm as loaded; only OK writes it back.
    AlarmRec AlarmEdit{};

private:
    // Shows value at pos, or as an extra entry when pos lies outside the list.
    static void ShowValue(AlarmListState& list, int pos, int value);
    // Shows channel index in a list of channels of one kind.
    static void ShowChannel(AlarmListState& list, int index);
    void SetCaptions();
    void FillChoiceLists();
    void ShowRecord();
    // Rebuilds the target list for the chosen signalling and selects the loaded target.
    void RebuildTargetList();

    bool loading_ = false;
    std::shared_ptr<const FrmAlert_Logic> shown_;  // the controls as the window opened
};
