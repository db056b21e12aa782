/*
 * Edits one roaming channel record through the RecordEditor load and save cycle, with work as the
 * working copy and text holding the three boxes. LoadRecord fills the boxes and the colour code
 * and slot positions from the table entry and snapshots the boxes in loaded_. SaveRecord compares
 * the boxes against that snapshot, so a frequency box left untouched keeps its stored value. A
 * refused save names the box to focus through focusBox before its message shows.
 */
#include "editors/lists/Frm_X_WanderCH_Logic.h"

#include "codeplug/Mod_Batch_Names.h"
#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "core/ModShowFreFun_Check.h"
#include "core/Mod_Edit_Format.h"
#include "editors/lists/ComboState.h"
#include "platform/Numbers.h"

Frm_X_WanderCH_Logic::Frm_X_WanderCH_Logic()
    : RecordEditor(ListKind::RoamChannel, kRoamChannelSlots, 21900)
{
}

void Frm_X_WanderCH_Logic::FillChoiceLists()
{
    ccItems.clear();
    // Entries 0..15 stand at their own positions, so position n is colour code n; the extra entry
    // after them sits at position 16, kNoColourCode.
    for (int n = 0; n <= 15; ++n)
        ccItems << QString::number(n);
    ccItems << ModFunLang::GetLangText(11912);
    slotItems = {ModFunLang::GetLangText(11910), ModFunLang::GetLangText(11911), ModFunLang::GetLangText(11912)};
}

void Frm_X_WanderCH_Logic::LoadRecord()
{
    focusBox = -1;
    work = gRoamChannelList[static_cast<std::size_t>(index())];
    if (work.Valid > 0) {
        text[RxBox] = Mod_Edit::GetFreqText(work.RX_Freq);
        text[TxBox] = Mod_Edit::GetFreqText(work.TX_Freq);
        text[NameBox] = ModShowFreFun::RTrimNul(work.WCName);
        // A value no entry stands for shows as stored and is kept.
        ccIndex = KeptChoice::Show(ccItems, kNoColourCode + 1, work.CC);
        slotIndex = KeptChoice::Show(slotItems, kSlots, work.Slot);
    } else {
        text[RxBox].clear();
        text[TxBox].clear();
        text[NameBox] = Mod_Batch::GetDefaultRoamChannelName(index());
        // An unused record starts on the last colour code entry and on slot position 2, both text
        // 11912.
        ccIndex = kNoColourCode;
        slotIndex = 2;
    }
    // SaveRecord compares the boxes with this snapshot to tell typed frequencies from untouched
    // ones.
    loaded_ = {text[RxBox], text[TxBox], text[NameBox]};
}

bool Frm_X_WanderCH_Logic::refuse(Box box, int message)
{
    // Sets the focus box, shows the message and returns false, so a caller can refuse with a
    // single return.
    focusBox = box;
    ShowMessage(message);
    return false;
}

bool Frm_X_WanderCH_Logic::SaveRecord()
{
    focusBox = -1;
    const QString rx = ModShowFreFun::RTrimNul(text[RxBox]);
    const QString tx = ModShowFreFun::RTrimNul(text[TxBox]);
    const QString name = ModShowFreFun::RTrimNul(text[NameBox]);
    // All three boxes blank after trimming: only the used mark is cleared, and the record is
    // written back with its other fields unchanged.
    if (rx.isEmpty() && tx.isEmpty() && name.isEmpty()) {
        work.Valid = 0;
    } else {
        if (!platform::num::isNumeric(rx))
            return refuse(RxBox, 99122);
        if (!platform::num::isNumeric(tx))
            return refuse(TxBox, 99123);
        if (!Mod_Show_CBL::IsNameUnique(index(), kind(), name)) {
            ShowMessage(99000);
            return false;
        }
        // The one record name stored without a NUL; a name as loaded keeps its bytes.
        if (ModShowFreFun::RTrimNul(work.WCName) != name)
            work.WCName = name;
        // A frequency box as loaded keeps its frequency as stored, one outside the band included.
        const bool rxTyped = work.Valid < 1 || text[RxBox] != loaded_[RxBox];
        const bool txTyped = work.Valid < 1 || text[TxBox] != loaded_[TxBox];
        if (rxTyped)
            text[RxBox] = ModShowFreFun::GetCheckedFreqText(rx, work.RX_Freq, 1);
        if (txTyped)
            text[TxBox] = ModShowFreFun::GetCheckedFreqText(tx, work.TX_Freq, 1);
        // An untyped box keeps the stored frequency; a typed one reads the band-checked text, or
        // 0.0 if that text does not parse.
        const double rxMhz = rxTyped ? platform::num::toDouble(text[RxBox]).value_or(0.0) : work.RX_Freq;
        const double txMhz = txTyped ? platform::num::toDouble(text[TxBox]).value_or(0.0) : work.TX_Freq;
        // The equality check runs only when a frequency was typed, so a stored record with equal
        // frequencies still saves. Example: receive typed as 145.5 and transmit left at a stored
        // 145.5 is refused with 99124.
        if ((rxTyped || txTyped) && rxMhz == txMhz) {
            ShowMessage(99124);
            return false;
        }
        // A record in use keeps its used mark as stored.
        if (work.Valid < 1)
            work.Valid = 1;
        work.RX_Freq = rxMhz;
        work.TX_Freq = txMhz;
        work.CC = KeptChoice::Store(ccIndex, kNoColourCode + 1, work.CC);
        work.Slot = KeptChoice::Store(slotIndex, kSlots, work.Slot);
    }
    // Runs for an emptied record too, so the cleared used mark reaches the table.
    gRoamChannelList[static_cast<std::size_t>(index())] = work;
    return true;
}
