/*
 * Holds the Settings, Tools and Help commands that need no widgets. It keeps lookup tables from
 * menu items to launcher names, re-initialises the codeplug, starts the companion programs, opens
 * the import window and picks the help file. Dialogs are opened by name through
 * frmMain_Launchers::run, which does nothing for an unregistered name. Paths are built from the
 * program folder each time they are asked for.
 */
#include "mainwin/commands/frmMain_ToolCommands.h"

#include "codeplug/FileCommands.h"
#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/RunGlobals.h"
#include "mainwin/frmMain_Launchers.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/System.h"

namespace frmMain_Commands {

namespace {

// Sets a flag for the scope, back to 0 afterwards (also when the command throws).
class FlagScope
{
public:
    // Assigns value on construction; the destructor writes 0, not the earlier value, so an inner
    // scope on the same flag resets it to 0 when it ends.
    FlagScope(int16_t& flag, int16_t value) : flag_(flag) { flag_ = value; }
    ~FlagScope() { flag_ = 0; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    int16_t& flag_;
};

// Starts the program with no arguments; on failure the localised message and the path are shown on
// separate lines.
void startProgram(const QString& path)
{
    if (!platform::sys::startDetached(path, {}))
        platform::msgBox(ModFunLang::GetLangText(99460) + QStringLiteral("\n") + path);
}

} // namespace

const std::vector<DialogCommand>& DialogCommands()
{
    // The table DialogOfItem scans; the first exact, case-sensitive match wins, e.g. "MnuViewDTMF"
    // gives "FrmDTMF" and "mnuviewdtmf" gives "".
    static const std::vector<DialogCommand> table = {
        {"MnuSetCom", "FrmComSet"},           {"MnuSetLanguage", "FrmLanguage"},
        {"MnuModelInfo", "FrmModel"},         {"MnuToolOut", "Frm_Export"},
        {"MnuToolMode", "Frm_ToolMode"},      {"MnuToolExtended", "Frm_Extended"},
        {"MnuToolAnnex", "Frm_Annex"},        {"MnuToolExportApp", "frm_dataExport"},
        {"MnuHelpAbout", "frmAbout"},         {"MnuHelpAutoTest", "Frm_AutoTest"},
        {"MnuViewSetMode", "Frm_Opt"},        {"MnuViewDTMF", "FrmDTMF"},
        {"MnuView2Tone", "Frm2Tone"},         {"MnuView5Tone", "Frm5Tone"},
        {"MnuViewAlert", "FrmAlert"},         {"MnuToolBootImage", "Frm_Pic"},
    };
    return table;
}

QString DialogOfItem(const QString& item)
{
    for (const DialogCommand& c : DialogCommands())
        if (item == QLatin1String(c.item))
            return QString::fromLatin1(c.dialog);
    return {};
}

const std::vector<const char*>& StubDialogNames()
{
    // Mostly the same launcher names as DialogCommands' targets, plus names reached by other
    // commands such as Frm_Import.
    static const std::vector<const char*> names = {
        "Frm_Opt",    "FrmDTMF",  "Frm2Tone", "Frm5Tone", "FrmAlert",       "Frm_Export",
        "Frm_Import", "Frm_OneKey", "Frm_APRS", "Frm_MDC", "frm_dataExport",
    };
    return names;
}

void MnuSetInit_Click()
{
    // The flag is 1 only during FileNew and goes back to 0 even when FileNew throws, because the
    // scope's destructor runs during unwinding.
    const FlagScope skip(FileCommands::gSkipNewConfirm, 1);
    FileCommands::FileNew();
}

QString RecorderPath()
{
    // The whole string goes to startDetached as the program, with a forward slash after the
    // program folder.
    return platform::paths::programDir() + QStringLiteral("/Record/ZVRecord.exe");
}

QString UpdaterPath()
{
    return platform::paths::programDir() + QStringLiteral("/Update/Firmware_Update.exe");
}

void MnuToolRec_Click()
{
    startProgram(RecorderPath());
}

void MnuToolUpdate_Click()
{
    // The whole path is the program: a folder name with blanks or shell characters stays a name.
    startProgram(UpdaterPath());
}

void MnuToolIn_Click()
{
    // Returns without effect when nothing is registered under the name; the import flag is checked
    // either way.
    frmMain_Launchers::run(QStringLiteral("Frm_Import"));
    // Only a window that was already open can have imported by now.
    if (gImportDone)
        MainWindow::ShowListByData();
}

void MnuToolDefaultCH_Click()
{
    // The launcher opens the channel editor in template mode.
    frmMain_Launchers::run(QStringLiteral("Frm_X_CH_Default"));
}

QString HelpFilePath()
{
    // Index 2 selects the C file; every other index selects the E file.
    return platform::paths::programDir() + (gLangIndex == 2 ? QStringLiteral("/T830C.chm") : QStringLiteral("/T830E.chm"));
}

} // namespace frmMain_Commands
