#pragma once
// The radio ID editor (Frm_X_Person) without widgets: one radio ID record of gRadioIdList, edited
// in place by the record editor pattern. Key field: the ID; an empty ID empties the record.
#include "editors/lists/RecordEditor.h"

#include <QStringList>

class Frm_X_Person_Logic : public RecordEditor
{
public:
    static constexpr int kIdMaxBytes = 8;
    static constexpr int kNameMaxBytes = 16;
    static constexpr int32_t kMaxId = 16776415;
    static constexpr int kColourCodes = 16;

    Frm_X_Person_Logic();

    // Box texts: Text1(0) the ID, Text1(1) the name.
    QString idText;
    QString nameText;
    // The colour-code list (texts "0" to "15") and its selected position.
    QStringList ccItems;
    int ccIndex = 0;

    // Losing focus of the ID box: normalised, then clamped to 1..16776415.
    void Text1_LostFocus_Id();
    // Getting focus of the name box: an empty name gets the default name.
    void Text1_GotFocus_Name();

protected:
    void FillChoiceLists() override;
    void LoadRecord() override;
    bool SaveRecord() override;
};
