#pragma once
// The record editor pattern every list editor follows, without widgets: the dialog opens on the
// grid row the user chose (gGridRow of its list), shows that record, steps to the previous or next
// record saving on the way, and writes the record back in place on OK. An editor derives from this
// class, fills its choice lists, loads and saves its record; its dialog (ui/RecordEditorDialog.h)
// mirrors the state and forwards the buttons.
//
//   Press(Next): EditorMode := 2, SaveRecord(); refused -> nothing more (the dialog stays on the
//   record); what the save changed that the user did not edit (the upkeep's repairs of other
//   records, a record emptied) is asked about, and No puts everything back and stays on the
//   record; else the row being left is redrawn in the main window, gGridRow moves on and
//   Form_Load runs again on the same editor. OK closes without drawing (the main window redraws
//   the row itself); Cancel never reaches the logic: nothing of the record on screen is stored.
#include <QString>
#include <QStringList>
#include <cstdint>

class RecordEditor
{
public:
    // EditorMode values, set by the buttons before the save.
    enum Mode : int16_t { ModeOk = 0, ModePrev = 1, ModeNext = 2 };
    enum class Outcome {
        Refused,  // the save was refused (a message was shown): stay on the record
        Reloaded, // saved, moved to the neighbour and loaded it
        Closed,   // saved by OK: close the dialog
    };

    // kind = the ListKind whose grid row is edited, capacity = its number of records, captionBase
    // = the language text of the dialog caption.
    RecordEditor(int16_t kind, int32_t capacity, int captionBase);
    virtual ~RecordEditor() = default;
    RecordEditor(const RecordEditor&) = delete;
    RecordEditor& operator=(const RecordEditor&) = delete;

    // Loads the dialog: choice lists, the record of gGridRow(kind), Prev/Next enabling. Runs when
    // the dialog opens and after every Prev or Next. A row outside 1..capacity is taken as the
    // nearest record.
    void Form_Load();

    // Prev, Next or OK: sets EditorMode, saves, then moves or closes (see above).
    Outcome Press(Mode mode);

    int16_t kind() const { return kind_; }
    int32_t capacity() const { return capacity_; }
    // The 1-based record number being edited, and its table index.
    int32_t row() const { return row_; }
    int32_t index() const { return row_ - 1; }
    // Text(captionBase) & "---" & the grid's row label of the record.
    QString caption() const;
    bool prevEnabled() const { return prevEnabled_; }
    bool nextEnabled() const { return nextEnabled_; }

    int16_t EditorMode = ModeOk;

    // A plain message: the language text id (section OTHER), OK only, no icon.
    static void ShowMessage(int id);

protected:
    // Refills the choice lists (a control no step sets keeps its state from the previous record).
    virtual void FillChoiceLists() {}
    // Shows record index() in the editor's state.
    virtual void LoadRecord() = 0;
    // Saves the record and runs its cross-reference upkeep; false when refused (message shown,
    // nothing stored, no upkeep).
    virtual bool SaveRecord() = 0;
    // After a save: what it changed of the record edited that the user did not edit (members the
    // editor could not show, say), a line each; asked about with the upkeep's changes.
    virtual QStringList UntouchedChanges() const { return {}; }

private:
    int16_t kind_;
    int32_t capacity_;
    int captionBase_;
    int32_t row_ = 1;
    bool prevEnabled_ = true;
    bool nextEnabled_ = true;
};
