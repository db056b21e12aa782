#pragma once
// The scan list editor (Frm_X_Scan) without widgets: one scan list of gScanListTable edited by the
// record editor pattern, in a working record plus working settings. Members are channels standing
// in a used zone (up to 32), each remembering the zone it was found in; the settings are drop-down
// lists that depend on one another: the revert choices on the priority mode, the priority channel
// lists and the designated member on the members. Everything but the name sits in one frame that
// is disabled while the name is empty.
#include "codeplug/Records.h"
#include "core/MemberList.h"
#include "editors/lists/ComboState.h"
#include "editors/lists/RecordEditor.h"

#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

class Frm_X_Scan_Logic : public RecordEditor
{
public:
    static constexpr int kNameMaxBytes = 16;
    static constexpr int kCapacity = 32;
    // Member picker columns: 0 number, 1 name (key "C" & zone), 2 "0000" (key "S" & zone), 3 Up/Down.
    static constexpr int kNameColumn = 1;
    static constexpr int kNumberColumn = 2;
    static constexpr int kUpDownColumn = 3;
    // Combo1 positions.
    enum Combo { ScanMode = 0, PriorityMode, Priority1, Priority2, Revert, LookBackA, LookBackB, Dropout, Dwell,
                 RevertMember, ComboCount };
    // The position of the designated-member entry in the full revert list.
    static constexpr int kRevertMember = 8;
    static constexpr int kPriorityModes = 4;
    // The look-back times are 0.5 .. 5.0 s, the dropout and dwell times 0.1 .. 5.0 s, in tenths.
    static constexpr int kLookBackFirst = 5;
    static constexpr int kLookBackTimes = 46;
    static constexpr int kDelayFirst = 1;
    static constexpr int kDelayTimes = 50;

    Frm_X_Scan_Logic();

    ScanListRec work;         // the working record
    ScanSettingRec settings;  // the working settings
    QString nameText;         // Text1
    bool frameEnabled = true; // Frame1
    MemberList available;     // ListView1(0)
    MemberList members;       // ListView1(1)
    std::array<ComboState, ComboCount> combo; // Combo1(0..9)
    ComboState fullRevert;                    // Combo2: the nine revert texts, by position
    bool priority1Enabled = false;
    bool priority2Enabled = false;
    bool revertMemberEnabled = false;

    // The revert choices offered by each priority mode (positions in the full revert list).
    static const std::vector<int>& RevertChoices(int mode);

    // User choices in the lists (the dialog forwards them; the program's own settings run them too).
    void Combo1_Click(int i, int position);
    // The name box changed (after the byte rule): the frame follows the name.
    void Text1_Change(const QString& text);
    // Getting focus of the name box: an empty name gets the default name.
    void Text1_GotFocus();

    // ">>" (99002 when nothing is selected; nothing at 32 members), "<<" (99003).
    void CommandIn_Click();
    void CommandOut_Click();
    // The six order buttons (as the zone editor; 99002 for Up/Down with nothing selected).
    void Command_Order_Click(int i);

    // Refills Combo1(4) for the selected priority mode and enables the priority channel lists.
    void InitRevertList();
    // Shows the working settings in the lists.
    void ShowSettings();

protected:
    void FillChoiceLists() override;
    void LoadRecord() override;
    bool SaveRecord() override;
    QStringList UntouchedChanges() const override;

private:
    void PriorityModeChanged();
    void RevertChanged();
    // Shows the stored revert choice (a kept entry when the mode offers none for it).
    void ShowStoredRevert();
    void FillPriorityLists();
    void RefreshPriorityLists();
    void FillRevertMemberList();
    // Shows the stored designated member (SaveRecord keeps a position no member stands at).
    void ShowRevertMember();
    // "member 3, channel 23 "North"": the member at a stored position.
    static QString RevertMemberText(const ScanMembersRec& members, int16_t position);

    QStringList revertMemberKeys_; // member keys of Combo1(9)'s entries, by position
    uint8_t revertKept_ = 0;       // the revert choice a kept entry stands for
    // The members the picker shows, channel and zone each, in order.
    std::vector<std::pair<int16_t, int16_t>> shownMembers() const;
    std::vector<std::pair<int16_t, int16_t>> loadedMembers_;  // as shown at the load
    ScanListRec loaded_;                                      // the list as stored before the save
    std::array<bool, 2> priorityTouched_{};                   // the user chose a priority channel
    bool revertMemberTouched_ = false;                        // the user chose the designated member
    std::optional<int16_t> revertMemberKept_;                 // a stored position shown as stored
};
