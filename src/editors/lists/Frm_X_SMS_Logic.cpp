/*
 * Shows the messages of one of four message tables, chosen by list number, and edits only the
 * preset texts. LoadRecord copies a record into gSmsEdit and the box texts. SaveRecord writes
 * gSmsEdit back into gSmsContentList at the current index, and only for the editable list. The
 * list number also serves as the editor kind, so an unknown number becomes the editable list
 * before the base class gets it.
 */
#include "editors/lists/Frm_X_SMS_Logic.h"

#include "codeplug/Mod_Show_CBL.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "core/TextBoxRules.h"
#include "editors/lists/ComboState.h"
#include "editors/lists/EditorText.h"

// This copy is taken at each load and stored at each save of the editable list, so fields the
// editor does not show survive the round trip.
SmsRec gSmsEdit;

namespace {

int16_t knownList(int16_t listNo)
{
    // Any number without a table, such as 7, is treated as the editable list.
    return Frm_X_SMS_Logic::ListOf(listNo) ? listNo : Frm_X_SMS_Logic::kEditableList;
}

} // namespace

Frm_X_SMS_Logic::Frm_X_SMS_Logic(int16_t listNo)
    : RecordEditor(knownList(listNo), kSmsSlots, 20891 + knownList(listNo))
{
}

SmsTable* Frm_X_SMS_Logic::ListOf(int listNo)
{
    switch (listNo) {
    case 9: return &gSmsList0;
    case 10: return &gSmsList1;
    case 11: return &gSmsList2;
    case 12: return &gSmsContentList;
    default: return nullptr;
    }
}

void Frm_X_SMS_Logic::FillChoiceLists()
{
    statusItems.clear();
    // Only the first two lists get worded status texts, taken as two consecutive language texts
    // from a base that differs between them. The other lists get the plain texts "0" and "1".
    statusVisible = listNo() == 9 || listNo() == 10;
    if (statusVisible) {
        const int first = listNo() == 9 ? 20950 : 20952;
        statusItems << ModFunLang::GetLangText(first) << ModFunLang::GetLangText(first + 1);
    } else {
        statusItems << QStringLiteral("0") << QStringLiteral("1");
    }
    statusIndex = 0;
    sendTypeItems.clear();
    for (int k = 0; k < 3; ++k)
        sendTypeItems << ModFunLang::GetLangText(20954 + k);
    sendTypeIndex = 0;
}

void Frm_X_SMS_Logic::LoadRecord()
{
    // ListOf cannot return null here, because the constructor maps every unknown list number to
    // one that has a table.
    gSmsEdit = (*ListOf(listNo()))[static_cast<std::size_t>(index())];
    if (gSmsEdit.Valid < 1) {
        numberText.clear();
        messageText.clear();
        statusIndex = 0;
        sendTypeIndex = 0;
        return;
    }
    numberText = Mod_Show_CBL::FormatLong(gSmsEdit.Code);
    messageText = ModShowFreFun::RTrimNul(gSmsEdit.Context);
    // A value no entry stands for shows as stored.
    statusIndex = KeptChoice::Show(statusItems, 2, gSmsEdit.Readed);
    sendTypeIndex = KeptChoice::Show(sendTypeItems, 3, gSmsEdit.Attr);
}

bool Frm_X_SMS_Logic::ApplyTextLimit()
{
    // An empty result means nothing was cut, and the box text is left as typed.
    const std::optional<QString> cut = TextBoxRules::ApplyByteLimit(messageText, kTextMaxBytes);
    if (!cut)
        return false;
    messageText = *cut;
    return true;
}

void Frm_X_SMS_Logic::Text1_LostFocus_Number()
{
    numberText = Mod_Show_CBL::NormalizeNumberText(numberText, 0);
}

bool Frm_X_SMS_Logic::SaveRecord()
{
    // The other lists are only looked at.
    if (!editable())
        return true;
    const QString text = ModShowFreFun::RTrimNul(messageText);
    QString bare = text;
    // CR LF pairs and blanks are removed only for the emptiness test, so a text of "\r\n  \r\n"
    // empties the record. A real text is stored with its line breaks.
    bare.remove(QStringLiteral("\r\n"));
    if (!TextBoxRules::TrimBlanks(bare).isEmpty()) {
        // The number and the two lists are not edited here: a message in use keeps them, a new
        // one starts from 0.
        if (gSmsEdit.Valid < 1) {
            gSmsEdit.Code = 0;
            gSmsEdit.Readed = 0;
            gSmsEdit.Attr = 0;
        }
        EditorText::StoreName(gSmsEdit.Context, text);
        // A record in use keeps its used mark as stored.
        if (gSmsEdit.Valid < 1)
            gSmsEdit.Valid = 1;
    } else {
        gSmsEdit.Valid = 0;
    }
    // Only the editable list reaches this point, so its own table is written directly.
    gSmsContentList[static_cast<std::size_t>(index())] = gSmsEdit;
    return true;
}
