#pragma once
// The roaming zone editor (Frm_X_RomaZone) without widgets: one roaming zone of gRoamZoneList
// edited in place by the record editor pattern, its member roaming channels (up to 64) chosen in
// the member picker; In moves every selected roaming channel that fits at once. No upkeep runs
// after a save.
#include "core/MemberList.h"
#include "codeplug/Records.h"
#include "editors/lists/RecordEditor.h"

#include <vector>

class Frm_X_RomaZone_Logic : public RecordEditor
{
public:
    static constexpr int kNameMaxBytes = 16;
    static constexpr int kCapacity = 64;
    // Picker columns: 0 number, 1 name, 2 "0000", 3 the members' Up/Down order.
    static constexpr int kNameColumn = 1;
    static constexpr int kNumberColumn = 2;
    static constexpr int kUpDownColumn = 3;

    Frm_X_RomaZone_Logic();

    QString nameText;     // TextBox1(0)
    MemberList available; // ListView1(0), several items may be selected
    MemberList members;   // ListView1(1)

    // ">>": the selected available roaming channels, as many as fit, in list order (99002 when
    // none is selected; nothing at 64 members). "<<": the selected member (99003 when none).
    void CommandIn_Click();
    void CommandOut_Click();
    // The six order buttons (99002 for Up/Down with no member selected).
    void Command_Order_Click(int i);
    // Getting focus of the name box: an empty name gets the default name.
    void TextBox1_GotFocus();

protected:
    void LoadRecord() override;
    bool SaveRecord() override;
    QStringList UntouchedChanges() const override;

private:
    std::vector<int32_t> loadedMembers_;  // the members shown at the load
    RoamZoneRec loaded_;                  // the zone as stored before the save
};
