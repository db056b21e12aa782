#pragma once
// The contact editor (Frm_X_Contact) without widgets: one contact of gContactList, edited in a
// working copy by the record editor pattern. The all-call ID 16777215 belongs to call type 2 and
// to one contact at most; the last used group-call contact cannot be emptied or retyped; call IDs
// are unique per call type; names are unique only while gSameName is 0; five optional text rows
// follow the feature flags.
#include "codeplug/Records.h"
#include "core/TextBoxRules.h"
#include "editors/lists/ComboState.h"
#include "editors/lists/RecordEditor.h"

#include <QStringList>
#include <array>

namespace ContactCallType {
constexpr int Private = 0;
constexpr int Group = 1;
constexpr int All = 2;
}

class Frm_X_Contact_Logic : public RecordEditor
{
public:
    static constexpr int32_t AllCallId = 16777215;
    static constexpr int32_t kMaxId = 16776415;
    // Text1(i): 0 call ID, 1 name, 2 city, 3 callsign, 4 state, 5 country, 6 remarks.
    static constexpr std::array<int, 7> kMaxBytes = {8, 16, 15, 8, 16, 16, 16};

    Frm_X_Contact_Logic();

    ContactRec work;                // the working copy
    std::array<QString, 7> text;    // the box texts
    std::array<bool, 7> rowVisible{}; // rows 2..6 follow the feature flags; 0 and 1 always shown
    bool idEnabled = true;
    // Combo1(0): ring; Combo1(1): call type. Entries and selected position.
    QStringList ringItems;
    int ringIndex = 0;
    bool ringEnabled = true;
    QStringList callTypeItems;
    int callTypeIndex = 0;

    // The call-type rules, run on every change of the call type (user, load or the ID rules).
    void Combo1_Click_CallType(int type);
    // Losing focus of the call-ID box: normalised; 16777215 picks the all-call type when free;
    // anything else above 16776415 becomes 16776415.
    void Text1_LostFocus_Id();
    // True when no used contact other than the one edited has the all-call ID.
    bool IsAllCallIdFree() const;

protected:
    void FillChoiceLists() override;
    void LoadRecord() override;
    bool SaveRecord() override;

private:
    void SetCaptions();
    // Entries of the ring list standing for a value (a kept value's entry comes after them).
    int ringEntries_ = 2;
    // The texts as loaded, and as their boxes show them (without what the file cannot keep): a box
    // still showing its text stores the text as loaded.
    std::array<TextBoxRules::LoadedText, 7> loadedText_;
    // The text of row i to store.
    QString StoredText(std::size_t i) const;
    // The call ID box and call type as loaded.
    QString loadedId_;
    int loadedCallType_ = 0;
    static constexpr int kCallTypes = 3;
};
