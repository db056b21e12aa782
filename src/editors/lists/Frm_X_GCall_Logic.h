#pragma once
// The receive group list editor (Frm_X_GCall) without widgets: one group list of gGCallList edited
// in a working copy by the record editor pattern, its members (contacts of any call type, up to
// 64) chosen from the used group-call contacts. A list is in use exactly when it has members; its
// name must be unique among the used group lists whatever gSameName says. Rows are keyed by call
// ID: two rows of one list with the same call ID stop the load with an error and the dialog closes
// itself without saving (UnloadPending).
#include "codeplug/Records.h"
#include "core/MemberList.h"
#include "editors/lists/RecordEditor.h"

#include <QSet>
#include <vector>

class Frm_X_GCall_Logic : public RecordEditor
{
public:
    static constexpr int kNameMaxBytes = 35;
    static constexpr int kCapacity = 64;
    // Member rows: item text the contact's name (key "M" & call ID), sub-item 1 the call ID (key
    // "C" & call ID), sub-item 2 (hidden) the contact index the row stands for.
    static constexpr int kIdColumn = 1;
    static constexpr int kContactColumn = 2;

    Frm_X_GCall_Logic();

    GCallListRec work; // the working copy
    QString nameText;  // Text1
    MemberList available; // ListView1(0): used group-call contacts
    MemberList members;   // ListView1(1)
    // Set when a row list could not be built: the dialog closes 100 ms after loading, unsaved.
    bool UnloadPending = false;

    // ">>": the selected available contact to the end of the members (99002 when none is
    // selected; nothing at 64 members). "<<": the mirror image (99003), no limit.
    void CommandIn_Click();
    void CommandOut_Click();

    // The first other used contact, ascending, with the same call type and call ID; -1 when none.
    static int32_t FindSameIdContact(int32_t n);

protected:
    void LoadRecord() override;
    bool SaveRecord() override;
    QStringList UntouchedChanges() const override;

private:
    void FillMemberList();
    void FillAvailableList();
    // Appends the row of contact n to list unless its key is taken there; false on a clash.
    static bool AddContactRow(MemberList& list, QSet<int32_t>& keys, int32_t n, const QString& name, int32_t callId);
    void ReportListError(int32_t n, bool memberList);

    QSet<int32_t> memberKeys_; // call IDs of the member rows as loaded
    std::vector<int32_t> loadedMembers_; // the contacts the member rows stood for at the load
    GCallListRec loaded_;                // the list as stored before the save
};
