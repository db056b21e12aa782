#pragma once
// The zone editor (Frm_X_Zone) without widgets: one zone of gZoneList edited in place by the
// record editor pattern, with its member channels chosen in the two-list member picker (available
// channels, zone members; In, Out, the order buttons). Key field: the name; a zone without name or
// members is emptied.
#include "codeplug/Records.h"
#include "core/MemberList.h"
#include "editors/lists/ComboState.h"
#include "core/ModPubFun.h"
#include "editors/lists/RecordEditor.h"

#include <optional>
#include <utility>
#include <vector>

class Frm_X_Zone_Logic : public RecordEditor
{
public:
    static constexpr int kNameMaxBytes = 16;
    static constexpr int kCapacity = 16; // members of a zone

    // The member list's sub-item that Up and Down number (the hidden "ChannelUpDown" column).
    static constexpr int kUpDownColumn = 3;

    using ComboState = ::ComboState;

    Frm_X_Zone_Logic();

    // Text1(1), the name box.
    QString nameText;
    // ListView1(0) (available channels) and ListView1(1) (zone members).
    MemberList available;
    MemberList members;
    // Combo1(1) and Combo1(2): the member channels, showing and storing the zone's channel A
    // (CurWorkCH) and channel B (CurWorkCH_Sub); refilled after every In and Out.
    ComboState combo1;
    ComboState combo2;

    // ">>": the selected available channel to the end of the members (99002 when none is
    // selected; nothing at 16 members).
    void CommandIn_Click();
    // "<<": the selected member back to the available channels (99003 when none is selected).
    void CommandOut_Click();
    // The six order buttons: 0 members by number, 1 members by name, 2 selected member up,
    // 3 down (99002 when none is selected), 4 available by number, 5 available by name.
    void Command_Order_Click(int i);
    // Getting focus of the name box: an empty name gets the default name.
    void Text1_GotFocus_Name();

protected:
    void LoadRecord() override;
    bool SaveRecord() override;
    QStringList UntouchedChanges() const override;

private:
    std::vector<int32_t> loadedMembers_;        // the members shown at the load
    std::pair<int32_t, int32_t> loadedChannels_{-1, -1}; // channels A and B shown then (numbers)
    ZoneRec loaded_;                            // the zone as stored before the save
    void RefillMemberCombos();
    // Fills both lists with the members and selects the zone's channels A and B; a channel that is
    // no member (a radio read leaves A and B on channels 1 and 2) shows as stored, last.
    void LoadMemberCombos(const ZoneRec& zone);
    // The entries of channels A and B shown as stored (none where the channel is a member).
    std::optional<ComboItemRec> keptA_, keptB_;
};
