#include "editors/lists/Frm_X_Contact_Logic.h"

#include "codeplug/Mod_Batch.h"
#include "codeplug/Mod_Batch_Names.h"
#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Mod_Update.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "core/TextBoxRules.h"
#include "editors/lists/EditorText.h"

namespace {

const QString kAllCallText = QStringLiteral("16777215");

} // namespace

Frm_X_Contact_Logic::Frm_X_Contact_Logic()
    : RecordEditor(ListKind::Contact, kContactSlots, 20500)
{
}

void Frm_X_Contact_Logic::SetCaptions()
{
    rowVisible = {true, true, false, false, false, false, false};
    const int flags[5] = {FeatureFlag::ContactCity, FeatureFlag::ContactCallsign, FeatureFlag::ContactState,
                          FeatureFlag::ContactCountry, FeatureFlag::ContactRemarks};
    for (int k = 0; k < 5; ++k)
        rowVisible[static_cast<std::size_t>(k + 2)] = gFeatureFlags[static_cast<std::size_t>(flags[k])] != 0;
}

void Frm_X_Contact_Logic::FillChoiceLists()
{
    SetCaptions();
    ringItems.clear();
    const int rings = gFeatureFlags[FeatureFlag::Vibration] != 0 ? 4 : 2;
    for (int k = 0; k < rings; ++k)
        ringItems << ModFunLang::GetLangText(20553 + k);
    ringEntries_ = rings;
    ringIndex = 0;
    callTypeItems.clear();
    for (int t = 0; t <= 2; ++t)
        callTypeItems << ModFunLang::GetLangText(20550 + t);
    callTypeIndex = 0;
}

void Frm_X_Contact_Logic::LoadRecord()
{
    work = gContactList[static_cast<std::size_t>(index())];
    if (work.Valid < 1) {
        text[0].clear();
        text[1] = Mod_Batch::GetDefaultContactName(index());
        for (std::size_t i = 2; i < text.size(); ++i)
            text[i].clear();
        Combo1_Click_CallType(ContactCallType::Group);
    } else {
        text[0] = Mod_Show_CBL::FormatLong(work.Code);
        text[1] = ModShowFreFun::RTrimNul(work.Name);
        text[2] = ModShowFreFun::RTrimNul(work.City);
        text[3] = ModShowFreFun::RTrimNul(work.CallSign);
        text[4] = ModShowFreFun::RTrimNul(work.Prov);
        text[5] = ModShowFreFun::RTrimNul(work.Country);
        text[6] = ModShowFreFun::RTrimNul(work.Remarks);
        // A value no entry stands for shows as stored and is kept. The ring shows as stored for
        // every call type: only the user's change of call type clears it.
        const int shownType = KeptChoice::Show(callTypeItems, kCallTypes, work.Call_Type);
        Combo1_Click_CallType(shownType);
        callTypeIndex = shownType;  // as stored, also where another contact holds the all-call ID
        ringIndex = KeptChoice::Show(ringItems, ringEntries_, work.Ring);
        // The call ID shows as stored whatever the call type: the rules that tie 16777215 to the
        // all call apply to the user's changes, never to what was loaded.
        text[0] = Mod_Show_CBL::FormatLong(work.Code);
        idEnabled = !(callTypeIndex == ContactCallType::All && text[0] == kAllCallText);
    }
    loadedId_ = text[0];
    loadedCallType_ = callTypeIndex;
    // A radio read may have put a character here that the file cannot keep: the box drops it as the
    // text is shown, which is no change of the user's.
    for (std::size_t i = 1; i < text.size(); ++i)
        loadedText_[i].Load(text[i], kMaxBytes[i], TextBoxRules::Kept::RadioPacked);
    if (work.Valid < 1 && text[0] == kAllCallText)
        idEnabled = false;
}

bool Frm_X_Contact_Logic::IsAllCallIdFree() const
{
    for (int i = 0; i < kContactSlots; ++i) {
        const ContactRec& c = gContactList[static_cast<std::size_t>(i)];
        if (i != index() && c.Valid > 0 && c.Code == AllCallId)
            return false;
    }
    return true;
}

void Frm_X_Contact_Logic::Combo1_Click_CallType(int type)
{
    callTypeIndex = type;
    if (type == ContactCallType::Private) {
        ringEnabled = true;
    } else {
        ringIndex = 0;
        ringEnabled = false;
    }
    if (type == ContactCallType::All) {
        if (IsAllCallIdFree()) {
            text[0] = kAllCallText;
            idEnabled = false;
        } else {
            Combo1_Click_CallType(ContactCallType::Group);
        }
        return;
    }
    if (text[0] == kAllCallText)
        text[0].clear();
    idEnabled = true;
}

void Frm_X_Contact_Logic::Text1_LostFocus_Id()
{
    text[0] = Mod_Show_CBL::NormalizeNumberText(text[0], 0);
    if (text[0].isEmpty())
        return;
    const int32_t v = EditorText::NumberOf(text[0]);
    if (v == AllCallId) {
        if (IsAllCallIdFree()) {
            Combo1_Click_CallType(ContactCallType::All);
        } else {
            Combo1_Click_CallType(ContactCallType::Group);
            text[0].clear();
        }
    } else if (v > kMaxId) {
        text[0] = Mod_Show_CBL::FormatLong(kMaxId);
    }
}

QString Frm_X_Contact_Logic::StoredText(std::size_t i) const
{
    return loadedText_[i].Stored(text[i]);
}

bool Frm_X_Contact_Logic::SaveRecord()
{
    // The box's rules run on what the user typed or chose; a call ID and call type as loaded stay.
    if (text[0] != loadedId_ || callTypeIndex != loadedCallType_)
        Text1_LostFocus_Id();
    const QString idText = text[0];
    const QString name = ModShowFreFun::RTrimNul(StoredText(1));
    // As stored: a save the upkeep question turned back leaves the working copy changed.
    const ContactRec& stored = gContactList[static_cast<std::size_t>(index())];
    const int16_t oldValid = stored.Valid;
    const int16_t oldCallType = stored.Call_Type;
    const int16_t callType = KeptChoice::Store(callTypeIndex, kCallTypes, work.Call_Type);
    if (Mod_Batch::IsOnlyCallType1Contact(index())
        && (idText.isEmpty() || name.isEmpty() || callTypeIndex != ContactCallType::Group)) {
        ShowMessage(99006);
        return false;
    }
    if (name.isEmpty() || idText.isEmpty()) {
        work.Valid = 0;
    } else {
        if (!Mod_Show_CBL::IsIdUnique(index(), kind(), idText, callType)) {
            ShowMessage(99001);
            return false;
        }
        if (gSameName <= 0 && !Mod_Show_CBL::IsNameUnique(index(), kind(), name)) {
            ShowMessage(99000);
            return false;
        }
        work.Code = EditorText::NumberOf(idText);
        EditorText::StoreName(work.Name, name);
        // A hidden row keeps its field as stored: its box, which nobody sees, may have dropped a
        // character the file cannot keep as the text was shown.
        const auto storeRow = [this](int row, auto& field) {
            if (rowVisible[static_cast<std::size_t>(row)])
                EditorText::StoreName(field, ModShowFreFun::RTrimNul(StoredText(static_cast<std::size_t>(row))));
        };
        storeRow(2, work.City);
        storeRow(3, work.CallSign);
        storeRow(4, work.Prov);
        storeRow(5, work.Country);
        storeRow(6, work.Remarks);
        work.Ring = KeptChoice::Store(ringIndex, ringEntries_, work.Ring);
        work.Call_Type = callType;
        // A record in use keeps its used mark as stored.
        if (work.Valid < 1)
            work.Valid = 1;
    }
    gContactList[static_cast<std::size_t>(index())] = work;
    Mod_Update::UpdateContactRefs(index() + 1, oldValid, oldCallType);
    return true;
}
