#pragma once
// What an editor's OK changes beside the record the user edited: the cross-reference upkeep that
// follows a stored record (Mod_Update) may rewrite references other records hold, empty lists and
// move the alarm's channels. The editor takes a snapshot before it stores, and after the upkeep
// asks about every such change (No the default); No puts the snapshot back.
#include "codeplug/Tables.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace UpkeepChanges {

// The parts of the codeplug that an editor's upkeep may change, and one record of another list
// (the record an editor stores), copied before the editor stores anything.
class Snapshot
{
public:
    // The record of list kind at index is taken too (-1: none beyond the parts).
    explicit Snapshot(int16_t kind = -1, int32_t index = -1);
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    // Puts everything taken back, then redraws the grids (redraw false: nothing was drawn since).
    void Restore(bool redraw = true) const;

    // One line for each change of the parts since the snapshot, the record of list kind at index
    // apart (the one the user edits; -1: none apart): a reference another record holds that now
    // names another record, members left out, a list emptied, the alarm's channels and tones.
    QStringList Changes(int16_t kind, int32_t index) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    std::function<void()> restoreRecord_;
};

// Asks about the lines (nothing is asked when there are none): the editor's OK also changes these;
// Yes stores them, No (the default) stores nothing. True to go on.
bool Confirm(const QStringList& lines);

// "Zone List, record 2 "North"" (the record's name where it has one).
QString RecordText(int listTextId, int number, QStringView name = {});

} // namespace UpkeepChanges
