/*
 * Backs the channel's scan-list dialog. Form_Load clears the accept flag and fills two lists: the
 * channel's member scan lists, and the valid ones not yet in it. The In and Out commands move the
 * selected item between them, with In only while the members are below Capacity. CommandOK writes
 * the members back as zero-based scan list numbers and sets the flag to -1.
 */
#include "editors/channel/Frm_CH_ScanList_Logic.h"

#include "codeplug/Mod_Channel.h"
#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Tables.h"
#include "core/GridPosition.h"
#include "core/ModFunLang.h"
#include "editors/channel/Mod_Edit_ScanList.h"
#include "platform/Prompt.h"

void Frm_CH_ScanList_Logic::Form_Load()
{
    gChScanListOK = 0;
    SetCaptions();
    FillLists();
}

void Frm_CH_ScanList_Logic::SetCaptions()
{
    // A grid number outside 0..19 takes row 0 for the caption.
    const int row = gCurGrid >= 0 && gCurGrid < 20 ? gGridRow[static_cast<std::size_t>(gCurGrid)] : 0;
    Caption = ModFunLang::GetLangText(31000) + QStringLiteral("---") + Mod_Channel::GetRowLabel(gCurGrid, row, 0);
    Label3[0] = ModFunLang::GetLangText(31001);
    Label3[1] = ModFunLang::GetLangText(31002);
    OkCaption = ModFunLang::GetLangText(90000);
    CancelCaption = ModFunLang::GetLangText(90001);
}

void Frm_CH_ScanList_Logic::addScanList(MemberList& list, int index)
{
    // Items carry the one-based number padded to three digits: index 4 gives "005", key "N005",
    // and the name under "C005".
    const QString number = QStringLiteral("%1").arg(index + 1, 3, 10, QLatin1Char('0'));
    const int n = list.add(QStringLiteral("N") + number, number);
    list.setSubItem(n, 1, QStringLiteral("C") + number, Mod_Show_CBL::GetScanListName(index));
}

void Frm_CH_ScanList_Logic::FillLists()
{
    available.clear();
    members.clear();
    for (int i = 0; i < gChScanListCount; ++i)
        addScanList(members, gChScanList[static_cast<std::size_t>(i)]);
    for (int index = 0; index < kScanListSlots; ++index)
        if (gScanListTable[static_cast<std::size_t>(index)].Valid > 0 && !Mod_Edit_ScanList::IsInChScanList(index))
            addScanList(available, index);
}

void Frm_CH_ScanList_Logic::CommandIn_Click()
{
    // With current() at 0, nothing is moved and message 99130 is shown.
    if (available.current() == 0) {
        platform::msgBox(ModFunLang::GetLangText(99130));
        return;
    }
    if (members.count() < Capacity)
        ModPubFun::MoveSelectedListItem(available, members, 1);
}

void Frm_CH_ScanList_Logic::CommandOut_Click()
{
    if (members.current() == 0) {
        platform::msgBox(ModFunLang::GetLangText(99130));
        return;
    }
    ModPubFun::MoveSelectedListItem(members, available, 1);
}

void Frm_CH_ScanList_Logic::Command_Order_Click(int index)
{
    // The members sort by their three-digit number (the item text), which is also number order.
    if (!ModShowFreFun::OrderMembers(available, members, index, {0, 1, OrderColumn}))
        platform::msgBox(ModFunLang::GetLangText(99131));
}

void Frm_CH_ScanList_Logic::CommandOK_Click()
{
    // The count is cut to Capacity, and each member's text turns back into its index: "005" gives
    // 4.
    gChScanListCount = static_cast<int16_t>(std::min(members.count(), Capacity));
    for (int i = 0; i < gChScanListCount; ++i)
        gChScanList[static_cast<std::size_t>(i)] = static_cast<int16_t>(members.text(i + 1).toInt() - 1);
    gChScanListOK = -1;
}
