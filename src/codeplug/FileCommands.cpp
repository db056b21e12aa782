/*
 * Carries out the File menu commands against the shared codeplug state. Each command asks its
 * questions through platform::msgBox or the prompt's file dialogs, then hands creating, loading
 * and saving to ModPreFile. FileNew, FileOpen and QueryClose first ask
 * ModPreFile::IsCodeplugChanged. FileSave passes to FileSaveAs while gUntitled is set, and
 * QueryClose uses the SaveOutcome to decide whether the close may go on.
 */
#include "codeplug/FileCommands.h"

#include "codeplug/ModPreFile.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/SaveFileName.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

#include <QDir>
#include <QFileInfo>

namespace FileCommands {

int16_t gSkipNewConfirm = 0;

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

QString lang(int id)
{
    return ModFunLang::GetLangText(id);
}

} // namespace

QString UnsavedQuestionText()
{
    return ModFunLang::GetLangText(9001, QStringLiteral("MSG"));
}

QString FileFilter()
{
    return lang(99116) + QStringLiteral(" (*.rdt)");
}

QString StartFolder()
{
    // An untitled codeplug's gFileName ("new.rdt" after a new codeplug) is not an absolute path,
    // so only an opened or saved file's folder is used, and only while that folder still exists.
    if (!gUntitled) {
        const QFileInfo current(gFileName);
        if (current.isAbsolute() && current.dir().exists())
            return current.absolutePath();
    }
    return platform::paths::fileDialogFolder();
}

void FileNew()
{
    if (ModPreFile::IsCodeplugChanged()
        && platform::msgBox(UnsavedQuestionText(), {}, Buttons::YesNoCancel, Icon::Exclamation) == Answer::Yes)
        FileSave();
    if (!gSkipNewConfirm
        && platform::msgBox(lang(99112), {}, Buttons::OkCancel, Icon::Exclamation) != Answer::Ok)
        return;
    ModPreFile::NewCodeplug();
}

void FileOpen()
{
    if (ModPreFile::IsCodeplugChanged()) {
        const Answer a = platform::msgBox(lang(99115), {}, Buttons::YesNoCancel, Icon::Exclamation);
        // Cancel stops before the open dialog; No goes on, and the load then replaces the unsaved
        // edits.
        if (a == Answer::Cancel)
            return;
        if (a == Answer::Yes)
            FileSave();
    }
    const QString path = platform::prompt().openFileName(platform::PlainCaption(lang(1002)), StartFolder(), FileFilter());
    // An empty path means the dialog was cancelled; the remembered folder and the codeplug are
    // left alone.
    if (path.isEmpty())
        return;
    platform::paths::rememberFileFolder(path);
    ModPreFile::OpenCodeplugFile(path);
}

SaveOutcome FileSave()
{
    if (gUntitled)
        return FileSaveAs();
    // The question is the quoted bare file name followed by text 99114, e.g. "a.rdt" and then that
    // text for the path C:/x/a.rdt.
    const QString question = QLatin1Char('"') + QFileInfo(gFileName).fileName() + QLatin1Char('"') + lang(99114);
    if (platform::msgBox(question, {}, Buttons::OkCancel, Icon::Question) != Answer::Ok)
        return SaveOutcome::Cancelled;
    return ModPreFile::SaveCodeplugFile(gFileName) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

SaveOutcome FileSaveAs()
{
    // For an untitled codeplug the preset is StartFolder() plus "/new.rdt".
    const QString preset = StartFolder() + u'/' + QFileInfo(gFileName).fileName();
    const QString path = SaveFileName::Ask(platform::PlainCaption(lang(1004)), preset, FileFilter());
    if (path.isEmpty())
        return SaveOutcome::Cancelled;
    platform::paths::rememberFileFolder(path);
    return ModPreFile::SaveCodeplugFile(path) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

bool QueryClose()
{
    if (!ModPreFile::IsCodeplugChanged())
        return true;
    const Answer a = platform::msgBox(UnsavedQuestionText(), {}, Buttons::YesNoCancel, Icon::Exclamation);
    if (a == Answer::Cancel)
        return false;
    if (a == Answer::Yes)
        return FileSave() != SaveOutcome::Failed;
    return true;
}

} // namespace FileCommands
