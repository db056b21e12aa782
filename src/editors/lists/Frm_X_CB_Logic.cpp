#include "editors/lists/Frm_X_CB_Logic.h"

#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Tables.h"
#include "core/ModShowFreFun.h"
#include "editors/lists/EditorText.h"
#include "platform/Numbers.h"

Frm_X_CB_Logic::Frm_X_CB_Logic()
    : RecordEditor(ListKind::AddressBook, kAddressBookSlots, 20400)
{
}

void Frm_X_CB_Logic::LoadRecord()
{
    const AddressBookRec& r = gAddressBookList[static_cast<std::size_t>(index())];
    if (r.Valid < 1) {
        numberText.clear();
        nameText.clear();
        return;
    }
    numberText = Mod_Show_CBL::GetTextLeft(r.CallID.str(), r.Num);
    nameText = ModShowFreFun::RTrimNul(r.CBName);
    loadedNumber_ = numberText;
}

void Frm_X_CB_Logic::Text1_LostFocus_Number()
{
    if (!platform::num::isNumeric(numberText))
        numberText.clear();
}

bool Frm_X_CB_Logic::SaveRecord()
{
    AddressBookRec& r = gAddressBookList[static_cast<std::size_t>(index())];
    // The number box's rules run on what the user typed: a number as loaded stays as stored (one
    // that is no number, as a file of another tool may hold, included).
    const bool typed = r.Valid < 1 || numberText != loadedNumber_;
    if (typed)
        Text1_LostFocus_Number();
    const QString number = ModShowFreFun::RTrimNul(numberText);
    if (typed && number.isEmpty()) {
        r.Valid = 0;
        return true;
    }
    if (typed && !Mod_Show_CBL::IsIdUnique(index(), kind(), number)) {
        ShowMessage(99001);
        return false;
    }
    const QString name = ModShowFreFun::RTrimNul(nameText);
    if (!Mod_Show_CBL::IsNameUnique(index(), kind(), name)) {
        ShowMessage(99000);
        return false;
    }
    if (typed) {
        r.Num = static_cast<int16_t>(number.size());
        EditorText::StoreName(r.CallID, number);
    }
    EditorText::StoreName(r.CBName, name);
    // A record in use keeps its used mark as stored.
    if (r.Valid < 1)
        r.Valid = 1;
    return true;
}
