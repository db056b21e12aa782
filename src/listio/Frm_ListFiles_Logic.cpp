#include "listio/Frm_ListFiles_Logic.h"

#include "core/GridPosition.h"
#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "core/Mod_Progress.h"
#include "core/RunGlobals.h"
#include "listio/Mod_List.h"
#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"
#include "listio/Mod_List_Fun.h"
#include "platform/Prompt.h"

#include <numeric>

namespace {
QString T(long long id) { return ModFunLang::GetLangText(id); }
QString caption(int kind) { return Mod_ListPort::KindName(kind); }
// File names match case-sensitively on Linux: both spellings of the extension are offered.
const QString kCsv = QStringLiteral(" (*.CSV *.csv)");

Frm_Import_Logic::ChangesPolicy gChangesPolicy = Frm_Import_Logic::ChangesPolicy::Ask;
bool gEndMessageHeld = false;
QString gHeldEndMessage;

// Whether the import may stay when it changes more than its files say. While the user decides,
// the codeplug is shown as it was.
bool changesAccepted()
{
    if (gImportChanges.isEmpty())
        return true;
    using P = Frm_Import_Logic::ChangesPolicy;
    const QString facts = T(99700) + Mod_List::ImportChangesText();
    switch (gChangesPolicy) {
    case P::Accept: return true;
    case P::Refuse:
        Mod_List::SwapHeldImport();
        platform::msgBox(facts + QStringLiteral("\n\n") + T(99702));
        return false;
    case P::Ask: break;
    }
    Mod_List::SwapHeldImport();
    const bool yes = platform::msgBox(facts + QStringLiteral("\n\n") + T(99701), {}, platform::Buttons::YesNoDefaultNo,
                                      platform::Icon::Exclamation)
        == platform::Answer::Yes;
    if (yes)
        Mod_List::SwapHeldImport();
    return yes;
}

// Cells a spreadsheet's reading as values made of the codeplug's texts, and changed cells
// holding "?" (which a spreadsheet writes for letters it could not save), read as the codeplug's
// texts until now: kept, or, where the user asks for them as written, every file read again. A
// "?" of a row the codeplug does not hold has no text to keep: No to it imports nothing. The
// cells holding "?" for the letters of the codeplug's texts are kept whatever is answered, and
// named. False where the import stops.
bool settleNumberCells()
{
    using Mod_List::NumberCellsPolicy;
    using Mod_List::QuestionMarksPolicy;
    const auto ask = [](const QString& text) {
        return platform::msgBox(text, {}, platform::Buttons::YesNoDefaultNo, platform::Icon::Question) == platform::Answer::Yes;
    };
    const bool values = Mod_List::NumberCellsKept() > 0 && Mod_List::GetNumberCellsPolicy() == NumberCellsPolicy::Ask
        && ask(Mod_List::NumberCellsQuestion());
    bool marks = false;
    const long markCells = Mod_List::QuestionMarkCells(), newMarks = Mod_List::QuestionMarkCellsNew();
    if (markCells > 0) {
        switch (Mod_List::GetQuestionMarksPolicy()) {
        case QuestionMarksPolicy::Keep:
            if (newMarks > 0) {
                platform::msgBox(Mod_List::QuestionMarksRefusal());
                return false;
            }
            break;
        case QuestionMarksPolicy::AsWritten: break;
        case QuestionMarksPolicy::Ask:
            marks = ask(Mod_List::QuestionMarksQuestion());
            if (!marks && newMarks > 0)
                return false;
            break;
        }
    }
    // (Cells of rows the codeplug does not hold were read as written already.)
    if ((values || (marks && markCells > newMarks)) && !Mod_List::ReadAgainAsWritten(values, marks))
        return false;
    if (Mod_List::GetNumberCellsPolicy() == NumberCellsPolicy::Keep && Mod_List::NumberCellsKept() > 0)
        Mod_List::NoteNumberCellsKept();
    if (Mod_List::GetQuestionMarksPolicy() == QuestionMarksPolicy::Keep)
        Mod_List::NoteQuestionMarksKept();
    Mod_List::NoteLettersLost();
    return true;
}

// The end of a completed import: commit, the question on what it changes beyond its files,
// report question, end message, redraw. False when the import was taken back.
bool finishImport()
{
    Mod_List::ResolveImportRefs();
    const bool accepted = changesAccepted();
    Mod_List::DropHeldImport();
    if (!accepted) {
        Frm_Import_Logic::AskShowConflicts();
        return false;
    }
    gImportDone = 1;
    // The report belongs to the rows just read: offered before the end message closes the import.
    Frm_Import_Logic::AskShowConflicts();
    if (gEndMessageHeld)
        gHeldEndMessage = Mod_List::ImportSummary();
    else
        platform::msgBox(Mod_List::ImportSummary());
    if (MainWindowService* w = MainWindow::service())
        w->ReShow_GridData(gCurGrid);
    return true;
}
} // namespace

namespace Frm_Import_Logic {

QString Filter(int kind)
{
    QString f = caption(kind) + kCsv;
    if (kind == ListFileKind::Contact || kind == ListFileKind::RoamChannel)
        f += QStringLiteral(";;Down Contact List (*.cgi)");
    return f;
}

QString ListFilter() { return T(29104) + QStringLiteral(" (*.LST *.lst)"); }

void SetChangesPolicy(ChangesPolicy policy) { gChangesPolicy = policy; }

void SetEndMessageHeld(bool held) { gEndMessageHeld = held; }

QString HeldEndMessage() { return gHeldEndMessage; }

std::function<void()>& conflictReport()
{
    static std::function<void()> f;
    return f;
}

void AskShowConflicts()
{
    if (!gIdConflictShown && !gNameConflictAsked)
        return;
    if (platform::msgBox(T(99011), {}, platform::Buttons::YesNo) == platform::Answer::Yes && conflictReport())
        conflictReport()();
}

bool ImportPaths(const std::array<QString, 20>& paths)
{
    // One reading of the system's code page for every file, the resolution and the end message.
    const ModShowFreFun::AnsiCodePageScope codePage;
    gHeldEndMessage.clear();
    Mod_List_Fun::ResetImport();
    Mod_Progress::ClearSteps();
    std::vector<int> kinds(ListFileKind::Count);
    std::iota(kinds.begin(), kinds.end(), 0);
    kinds = Mod_ListPort::ReadingOrder(kinds);
    bool any = false;
    for (const int k : kinds)
        if (!ModShowFreFun::RTrimNul(paths[static_cast<size_t>(k)]).isEmpty() && Mod_ListPort::GetListCapacity(k) > 0) {
            Mod_Progress::AddStep(Mod_ListPort::GetListCapacity(k));
            any = true;
        }
    if (any)
        Mod_Progress::ShowStepProgress(T(30603));
    for (const int k : kinds) {
        const QString p = ModShowFreFun::RTrimNul(paths[static_cast<size_t>(k)]);
        if (p.isEmpty())
            continue;
        const long step = Mod_Progress::CurrentStep();
        if (!Mod_List::ImportFromFile(k, p)) {
            AskShowConflicts();
            Mod_Progress::CloseStepProgress();
            return false;
        }
        if (Mod_Progress::CurrentStep() == step && Mod_ListPort::GetListCapacity(k) > 0)
            Mod_Progress::NextStep();
    }
    Mod_Progress::CloseStepProgress();
    if (!settleNumberCells()) {
        AskShowConflicts();
        return false;
    }
    return finishImport();
}

bool ImportList(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (platform::msgBox(platform::PlainCaption(T(29101)), {}, platform::Buttons::YesNo) != platform::Answer::Yes)
        return false;
    const ModShowFreFun::AnsiCodePageScope codePage;
    gHeldEndMessage.clear();
    Mod_List_Fun::ResetImport();
    if (!Mod_List::ImportFromFileList(path) || !settleNumberCells()) {
        AskShowConflicts();
        return false;
    }
    return finishImport();
}

} // namespace Frm_Import_Logic

namespace Frm_Export_Logic {

QString Filter(int kind) { return caption(kind) + kCsv; }

void ExportPaths(const std::array<QString, 20>& paths)
{
    const ModShowFreFun::AnsiCodePageScope codePage;
    QStringList failed;
    for (int k = 0; k < ListFileKind::Count; ++k) {
        const QString p = ModShowFreFun::RTrimNul(paths[static_cast<size_t>(k)]);
        if (p.isEmpty() || !Mod_ListPort::IsOfferedKind(k))
            continue;
        if (!Mod_ListExport::ExportToFile(k, p))
            failed << caption(k) + QStringLiteral(" (") + QString::number(k) + QStringLiteral("): ") + p;
    }
    platform::msgBox(failed.isEmpty() ? QStringLiteral("Export Complete!") : T(29186) + QLatin1Char('\n') + failed.join(QLatin1Char('\n')));
}

bool ExportList(const QString& path)
{
    if (path.isEmpty())
        return false;
    Mod_List_Fun::FillDefaultListSet();
    if (platform::msgBox(platform::PlainCaption(T(29131)), {}, platform::Buttons::YesNo) != platform::Answer::Yes)
        return false;
    // A set that failed was named with what its files hold now.
    if (Mod_List_Fun::ExportToFileList(path))
        platform::msgBox(QStringLiteral("Export Complete!"));
    return true;
}

} // namespace Frm_Export_Logic
