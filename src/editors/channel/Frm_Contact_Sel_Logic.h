#pragma once
// The contact picker without its window: the entries (every used, named contact, sorted by name,
// after an optional "no contact" entry), their places in a grid six cells wide, the marked cell
// and the pick. The exchange with the caller goes through the gContactSel* globals.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class Frm_Contact_Sel_Logic
{
public:
    static constexpr int Cols = 6;
    static constexpr int DesignRows = 2;  // rows of an empty grid

    // gContactSelDone := False, nothing marked, entries collected, the caller's contact marked.
    void Form_Load();
    // Gathers and sorts the entries; returns their number.
    int CollectContacts();

    int ContactCount() const { return static_cast<int>(names_.size()); }
    // Grid rows: the entries' rows, or DesignRows without entries.
    int rowCount() const;
    // Entry of a cell; -1 for a cell past the last entry or outside the grid.
    int entryAt(int row, int col) const;
    const QString& name(int e) const { return names_.at(e); }
    int32_t code(int e) const { return codes_.at(e); }
    // What a cell shows: its name, "name(code)" while marked, "" past the last entry.
    QString cellText(int row, int col) const;
    // The cell the grid opens on (the caller's contact, else the first cell).
    int currentRow() const { return currentRow_; }
    int currentCol() const { return currentCol_; }
    // Entry whose cell shows its call ID; -1 when none.
    int MarkedCell() const { return marked_; }

    // The current cell moved: the old mark goes back to its bare name and a non-empty new cell
    // is marked. Returns the entries whose text changed.
    QList<int> SelChange(int row, int col);
    // Double click or Enter on a cell: True when it held an entry (the globals then carry it and
    // the dialog closes); an empty cell does nothing.
    bool Pick(int row, int col);

private:
    QStringList names_;
    QList<int32_t> codes_;
    int marked_ = -1;
    int currentRow_ = 0;
    int currentCol_ = 0;
};
