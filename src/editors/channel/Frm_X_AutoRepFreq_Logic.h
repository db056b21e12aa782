#pragma once
// The auto-repeater offset editor (Frm_X_AutoRepFreq) without widgets: one entry of
// gAutoRepOffsetList (MHz, signed, 0 = none), on the record editor pattern. Every entry is a
// number, so there is no used mark; the save never refuses: a value too small becomes 0, one too
// large 90 (with a message), keeping its sign.
#include "editors/lists/RecordEditor.h"

#include <QString>

class Frm_X_AutoRepFreq_Logic : public RecordEditor
{
public:
    // Characters the box takes from the keyboard (a loaded value may be longer: "-90.00000").
    static constexpr int kMaxLength = 8;

    Frm_X_AutoRepFreq_Logic();

    // Text1(0): the offset in MHz.
    QString offsetText;

    // The value an offset text is stored as, and the message it shows first (0 = none).
    struct Stored
    {
        double value = 0;
        int message = 0;
    };
    static Stored StoredValue(const QString& text);

protected:
    void LoadRecord() override;
    bool SaveRecord() override;

private:
    QString loadedText_;  // the box as loaded
};
