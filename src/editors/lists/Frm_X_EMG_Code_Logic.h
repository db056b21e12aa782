#pragma once
// The encryption code editor (Frm_X_EMG_Code) without widgets: one entry of gEncryptCodeList in a
// working copy. Only the normal code is offered, as four hexadecimal digits normalised on leaving
// the box and before every save; the enhanced code passes through unchanged. Entries have no used
// mark, no name and no upkeep; nothing is ever refused.
#include "codeplug/Records.h"
#include "editors/lists/RecordEditor.h"

class Frm_X_EMG_Code_Logic : public RecordEditor
{
public:
    static constexpr int kCodeMaxLength = 4;

    Frm_X_EMG_Code_Logic();

    EncryptCodeRec work;
    QString codeText; // Text1(0)

    // A number ("&H" & hex digits, or decimal) rounded and brought into 1..65535; anything else
    // 0; given as four upper-case hexadecimal digits.
    static QString Check_Encrypt(const QString& text);
    // The user changed the box text (the code is normalised again when the box is left or saved).
    void Text1_Change(const QString& text);
    // Losing focus of the code box: normalised, and the working Code_N follows it.
    void Text1_LostFocus();

protected:
    void LoadRecord() override;
    bool SaveRecord() override;

private:
    // The box holds text not normalised yet: the record's shown code, or what was typed since the
    // box was last left. The save normalises only such text, so a box left empty ("0000", 0) is
    // not normalised a second time into 1.
    bool codePending_ = true;
};
