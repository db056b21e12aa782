/*
 * Edits one radio ID record of gRadioIdList in place. FillChoiceLists builds the colour-code texts
 * that LoadRecord selects from. LoadRecord copies the record into the ID, name and colour-code
 * fields. SaveRecord checks those fields, writes them back and then calls
 * Mod_Update::UpdateRadioIdRefs with the row and the used mark held before the save.
 */
#include "editors/lists/Frm_X_Person_Logic.h"

#include "codeplug/Mod_Batch_Names.h"
#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Mod_Update.h"
#include "codeplug/Tables.h"
#include "core/ModShowFreFun.h"
#include "editors/lists/ComboState.h"
#include "editors/lists/EditorText.h"

Frm_X_Person_Logic::Frm_X_Person_Logic()
    : RecordEditor(ListKind::RadioId, kRadioIdSlots, 20100)
{
}

void Frm_X_Person_Logic::FillChoiceLists()
{
    ccItems.clear();
    // With kColourCodes at 16, this gives the texts "0" to "15", so a position equals the colour
    // code it shows.
    for (int i = 0; i < kColourCodes; ++i)
        ccItems << QString::number(i);
    ccIndex = 0;
}

void Frm_X_Person_Logic::LoadRecord()
{
    const RadioIdRec& r = gRadioIdList[static_cast<std::size_t>(index())];
    // An unused record (Valid below 1) shows empty boxes and position 0, and none of its stored
    // fields are read.
    if (r.Valid < 1) {
        idText.clear();
        nameText.clear();
        ccIndex = 0;
        return;
    }
    idText = Mod_Show_CBL::FormatLong(r.Code);
    ccIndex = KeptChoice::Show(ccItems, kColourCodes, r.CC);
    nameText = ModShowFreFun::RTrimNul(r.Name);
}

void Frm_X_Person_Logic::Text1_LostFocus_Id()
{
    idText = EditorText::NormalizeClamped(idText, 1, kMaxId);
}

void Frm_X_Person_Logic::Text1_GotFocus_Name()
{
    if (ModShowFreFun::RTrimNul(nameText).isEmpty())
        nameText = Mod_Batch::GetDefaultRadioIdName(static_cast<int16_t>(index()));
}

bool Frm_X_Person_Logic::SaveRecord()
{
    RadioIdRec& r = gRadioIdList[static_cast<std::size_t>(index())];
    const int16_t oldValid = r.Valid;
    // Running the lost-focus rule here normalises and clamps a typed ID even when focus never left
    // the box.
    Text1_LostFocus_Id();
    const QString id = ModShowFreFun::RTrimNul(idText);
    // An empty ID only clears the used mark, and every other field keeps its stored value.
    if (id.isEmpty()) {
        r.Valid = 0;
    } else {
        // A duplicate ID or name returns false before any record field changes, so the stored
        // record stays as it was.
        if (!Mod_Show_CBL::IsIdUnique(index(), kind(), id)) {
            ShowMessage(99001);
            return false;
        }
        QString name = ModShowFreFun::RTrimNul(nameText);
        if (!Mod_Show_CBL::IsNameUnique(index(), kind(), name)) {
            ShowMessage(99000);
            return false;
        }
        if (name.isEmpty())
            name = Mod_Batch::GetDefaultRadioIdName(static_cast<int16_t>(index()));
        r.Code = EditorText::NumberOf(id);
        // The stored colour code goes in with the position, so KeptChoice::Store can fall back to
        // it.
        r.CC = KeptChoice::Store(ccIndex, kColourCodes, r.CC);
        EditorText::StoreName(r.Name, name);
        // A record in use keeps its used mark as stored.
        if (r.Valid < 1)
            r.Valid = 1;
    }
    // This runs on both outcomes, including an emptied record, and gets the used mark as it was
    // before this save.
    Mod_Update::UpdateRadioIdRefs(row(), oldValid);
    return true;
}
