#pragma once
// The encryption key editor (Frm_X_EMG_Code1) without widgets: one entry of gEncryptKeyList in a
// working copy: its key number (none or 1..255, never one another stored entry holds) and the key
// as hexadecimal digits (up to 64, any length stored as typed). No used mark, no upkeep. Keys are
// the user's secret: they are stored as the file and the radio need them and never logged.
#include "codeplug/Records.h"
#include "editors/lists/RecordEditor.h"

#include <QStringList>

class Frm_X_EMG_Code1_Logic : public RecordEditor
{
public:
    static constexpr int kKeyMaxLength = 64;

    Frm_X_EMG_Code1_Logic();

    EncryptKeyRec work;
    QStringList keyIdItems; // ComboBox1: text 20050, "1" .. "255" (position = key number)
    int keyIdIndex = 0;
    QString keyText;        // txtText1(0)

    // A key number chosen by the user: one that another stored entry holds sets the list back to
    // none and shows 21700. Showing a record never runs this.
    void ComboBox1_Click(int position);

protected:
    void FillChoiceLists() override;
    void LoadRecord() override;
    bool SaveRecord() override;

private:
    QString loadedKey_;  // the key box as loaded
};
