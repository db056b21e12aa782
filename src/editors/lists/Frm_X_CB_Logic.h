#pragma once
// The address book entry editor (Frm_X_CB) without widgets: one entry of gAddressBookList, a call
// number of up to 14 digits and a name of up to 15 characters, on the record editor pattern. The
// call number is text: leading zeros stay and "12" and "0012" are different numbers. Key field:
// the number; an empty number empties the entry. No default name, no upkeep.
#include "editors/lists/RecordEditor.h"

#include <QString>

class Frm_X_CB_Logic : public RecordEditor
{
public:
    // Characters (not bytes) the boxes take.
    static constexpr int kNumberMaxLength = 14;
    static constexpr int kNameMaxLength = 15;

    Frm_X_CB_Logic();

    // Box texts: Text1(0) the call number, Text1(1) the name.
    QString numberText;
    QString nameText;

    // Losing focus of the number box: a text that is not a number becomes empty; a number stays
    // exactly as typed.
    void Text1_LostFocus_Number();

protected:
    void LoadRecord() override;
    bool SaveRecord() override;

private:
    QString loadedNumber_;  // the number box as loaded
};
