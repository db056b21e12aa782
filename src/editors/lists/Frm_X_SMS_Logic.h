#pragma once
// The message editor (Frm_X_SMS) without widgets. The dialog numbers its four message lists
// itself: 9 the first list (gSmsList0; ListKind 9 is the zone bars, so the grid's mapping does not
// apply), 10 gSmsList1, 11 gSmsList2, 12 the preset message texts (gSmsContentList). Only list 12
// can be edited, and only its text: the save stores the text with number, status and send type 0.
// Lists 9 to 11 are shown read-only; Prev and Next walk them without storing anything.
//
// Message texts keep their line breaks as CR LF pairs, as the record holds them.
#include "codeplug/Records.h"
#include "codeplug/Tables.h"
#include "editors/lists/RecordEditor.h"

#include <QString>
#include <QStringList>

extern SmsRec gSmsEdit; // the message being shown, taken again at every load

class Frm_X_SMS_Logic : public RecordEditor
{
public:
    static constexpr int16_t kFirstList = 9;
    static constexpr int16_t kEditableList = 12;
    static constexpr int kTextMaxBytes = 200;
    static constexpr int kNumberMaxBytes = 8;

    // listNo = the dialog's list number (gCurGrid when it opens); other values are taken as 12.
    explicit Frm_X_SMS_Logic(int16_t listNo);

    // The message list of a list number 9..12 (nullptr for any other).
    static SmsTable* ListOf(int listNo);

    int16_t listNo() const { return kind(); }
    bool editable() const { return listNo() == kEditableList; }

    // Text1(0) the number (not shown), Text1(1) the message text with CR LF line breaks.
    QString numberText;
    QString messageText;
    // Combo1(0) status, Combo1(1) send type: items and selected positions.
    QStringList statusItems;
    int statusIndex = 0;
    bool statusVisible = true;
    QStringList sendTypeItems;
    int sendTypeIndex = 0;

    // The change rule of the message box: the text cut to 200 bytes; true when it was cut.
    bool ApplyTextLimit();
    // Losing focus of the number box: normalised to plain decimal ("" when not a number).
    void Text1_LostFocus_Number();

protected:
    void FillChoiceLists() override;
    void LoadRecord() override;
    bool SaveRecord() override;
};
