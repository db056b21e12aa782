#pragma once
// The channel's scan-list dialog without its window: the scan lists in use that are not members
// on one side, the channel's scan lists in order on the other (eight at most), the moves and
// order buttons, and OK writing the member order into the working list of Mod_Edit_ScanList.
#include "core/MemberList.h"

#include <QString>
#include <array>

class Frm_CH_ScanList_Logic
{
public:
    static constexpr int Capacity = 8;
    static constexpr int OrderColumn = 2;  // the members' order key (Up and Down)

    MemberList available;  // ListView1(0)
    MemberList members;    // ListView1(1)
    QString Caption;
    std::array<QString, 2> Label3;
    QString OkCaption, CancelCaption;

    // gChScanListOK := False, captions, both lists filled from the working list.
    void Form_Load();
    void SetCaptions();
    void FillLists();
    // ">>": the selected available list becomes the last member (nothing at eight members);
    // text 99130 without a selection.
    void CommandIn_Click();
    // "<<": the selected member goes back; text 99130 without a selection.
    void CommandOut_Click();
    // 0/1 sort the members by number/name, 2/3 move the selected member up/down (text 99131
    // without a selection), 4/5 sort the available lists.
    void Command_Order_Click(int index);
    // The members in their order become the working list; gChScanListOK := True.
    void CommandOK_Click();

private:
    static void addScanList(MemberList& list, int index);
};
