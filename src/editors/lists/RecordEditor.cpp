#include "editors/lists/RecordEditor.h"

#include "codeplug/Mod_Channel.h"
#include "codeplug/UpkeepChanges.h"
#include "core/GridPosition.h"
#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "platform/Prompt.h"

#include <algorithm>

RecordEditor::RecordEditor(int16_t kind, int32_t capacity, int captionBase)
    : kind_(kind), capacity_(std::max<int32_t>(capacity, 1)), captionBase_(captionBase)
{
}

void RecordEditor::Form_Load()
{
    // The main window opens an editor only on rows of its list; anything else would index
    // outside the table.
    auto& gridRow = gGridRow[static_cast<std::size_t>(kind_)];
    row_ = std::clamp<int32_t>(gridRow, 1, capacity_);
    gridRow = static_cast<int16_t>(row_);
    FillChoiceLists();
    LoadRecord();
    prevEnabled_ = true;
    nextEnabled_ = true;
    if (row_ <= 1)
        prevEnabled_ = false;
    else if (row_ > capacity_ - 1)
        nextEnabled_ = false;
}

QString RecordEditor::caption() const
{
    return ModFunLang::GetLangText(captionBase_) + QStringLiteral("---") + Mod_Channel::GetRowLabel(kind_, row_, 0);
}

RecordEditor::Outcome RecordEditor::Press(Mode mode)
{
    EditorMode = mode;
    // What the save and its upkeep change beside what the user edited is asked about first: No
    // leaves the codeplug as it was and the editor on the record.
    const UpkeepChanges::Snapshot before(kind_, index());
    if (!SaveRecord())
        return Outcome::Refused;
    if (!UpkeepChanges::Confirm(UntouchedChanges() + before.Changes(kind_, index()))) {
        before.Restore();
        return Outcome::Refused;
    }
    if (mode == ModeOk)
        return Outcome::Closed;
    // The neighbour exists: the buttons are enabled only where it does. A stray press at an end
    // stays on the record, saved.
    const int32_t next = row_ + (mode == ModePrev ? -1 : 1);
    MainWindow::ShowGridRowByData(kind_, row_);
    if (next < 1 || next > capacity_) {
        Form_Load();
        return Outcome::Reloaded;
    }
    gGridRow[static_cast<std::size_t>(kind_)] = static_cast<int16_t>(next);
    Form_Load();
    return Outcome::Reloaded;
}

void RecordEditor::ShowMessage(int id)
{
    platform::msgBox(ModFunLang::GetLangText(id));
}
