// The export dialog: its texts, the launcher, the progress bar and button during and after an
// export, and a second export from the same loaded dialog over the same file.
#include "../codeplug/CodeplugFileFixture.h"
#include "AppDbReader.h"

#include "appdb/ui/frm_dataExport.h"
#include "core/ModFunLang.h"
#include "mainwin/frmMain_Launchers.h"

#include <QProgressBar>
#include <QPushButton>

namespace {

// Clears the registered launchers after each test, before the base fixture's teardown, so an
// installed dialog does not carry into the next test.
class AppDbExportDialog : public CodeplugFileFixture
{
protected:
    void TearDown() override
    {
        frmMain_Launchers::clear();
        CodeplugFileFixture::TearDown();
    }
};

TEST_F(AppDbExportDialog, LauncherShowsTheLoadedDialogAndEachPressExportsAgain)
{
    // Registers the launcher that frmMain_Launchers::run finds by the name "frm_dataExport".
    frm_dataExport::Install();
    const QString target = path("app.db3");
    QList<int> values;
    QList<bool> buttonEnabledDuringExport;
    int shows = 0;
    frm_dataExport* first = nullptr;
    // Stands in for the modal exec: each show checks the texts, runs one export by clicking the
    // button, and returns 0.
    prompter.onExec = [&](QDialog& d) {
        auto* dlg = qobject_cast<frm_dataExport*>(&d);
        EXPECT_TRUE(dlg);
        if (!dlg)
            return 0;
        ++shows;
        EXPECT_EQ(dlg->windowTitle(), ModFunLang::GetLangText(3200));
        EXPECT_EQ(dlg->cmdCommand1->text(), ModFunLang::GetLangText(3201));
        EXPECT_EQ(dlg->ProgressBar1->minimum(), 0);
        EXPECT_EQ(dlg->ProgressBar1->maximum(), 100);
        if (shows == 1) {
            first = dlg;
            // Connected only on the first show, so each value change of a single export is
            // recorded once, together with whether the button was enabled at that moment.
            QObject::connect(dlg->ProgressBar1, &QProgressBar::valueChanged, dlg, [&, dlg](int v) {
                values << v;
                buttonEnabledDuringExport << dlg->cmdCommand1->isEnabled();
            });
        } else {
            // The same dialog, still showing where the first export ended.
            EXPECT_EQ(dlg, first);
            EXPECT_EQ(dlg->ProgressBar1->value(), 96);
        }
        // Answers the save-file prompt with the target path.
        prompter.fileNames = {target};
        dlg->cmdCommand1->click();
        // The click runs the whole export before returning, so the button is enabled again and the
        // bar holds its last value.
        EXPECT_TRUE(dlg->cmdCommand1->isEnabled());
        EXPECT_EQ(dlg->ProgressBar1->value(), 96);
        return 0;
    };

    ASSERT_TRUE(frmMain_Launchers::run("frm_dataExport"));
    // The bar stops at 96, not at its maximum of 100.
    ASSERT_EQ(values, (QList<int>{20, 21, 23, 24, 26, 29, 59, 61, 62, 63, 64, 65, 70, 72, 74, 76, 78, 81, 86, 91, 96}));
    EXPECT_FALSE(buttonEnabledDuringExport.contains(true));
    EXPECT_EQ(messages(), QStringList{"Export Data to App is Ok"});

    // A second export over the same name replaces the file.
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(target).constData(), &db), SQLITE_OK);
        // Adds a table the export never writes; finding it gone afterwards shows that the file was
        // replaced rather than written into.
        ASSERT_EQ(sqlite3_exec(db, "create table Extra(x int)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    ASSERT_TRUE(frmMain_Launchers::run("frm_dataExport"));
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(frm_dataExport::Loaded(), first);
    EXPECT_EQ(messages(), (QStringList{"Export Data to App is Ok", "Export Data to App is Ok"}));
    AppDbReader r(target);
    EXPECT_EQ(r.scalar("select count(*) from sqlite_master where name='Extra'"), "0");
    EXPECT_EQ(r.scalar("pragma integrity_check"), "ok");
}

} // namespace
