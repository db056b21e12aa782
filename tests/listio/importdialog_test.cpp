// The import and export windows offscreen: 17 kinds shown, filters, the empty import, the single
// modeless import window, and the export flows.
#include "ImportFixture.h"

#include "core/RunGlobals.h"
#include "listio/Frm_ListFiles_Logic.h"
#include "listio/ui/Frm_ListFiles.h"
#include "mainwin/frmMain_Launchers.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Each test starts with the launchers cleared and both windows installed, and ends by deleting any
// import window a test left loaded, so a modeless window never leaks into the next test.
class ImportDialog : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        frmMain_Launchers::clear();
        Frm_Import::Install();
        Frm_Export::Install();
    }
    void TearDown() override
    {
        // A refused import or an unclicked window stays loaded; it is deleted here before the
        // launchers are cleared.
        if (Frm_Import* w = Frm_Import::Loaded())
            delete w;
        frmMain_Launchers::clear();
        ImportFixture::TearDown();
    }
};

TEST_F(ImportDialog, SeventeenKindsAndTheirFilters)
{
    Frm_Import dlg;
    int shown = 0;
    // Twenty kind buttons exist and three are hidden, so 20 - 3 gives the 17 counted; only indexes
    // 4 and 7 are checked by name.
    for (int k = 0; k < 20; ++k)
        shown += dlg.CommandIn[k]->isVisibleTo(&dlg) ? 1 : 0;
    EXPECT_EQ(shown, 17);
    EXPECT_FALSE(dlg.CommandIn[4]->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.CommandIn[7]->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.CommandIn[0]->text(), "L29110");
    EXPECT_EQ(Frm_Import_Logic::Filter(0), "L29110 (*.CSV *.csv)");
    // Import kinds 5 and 15 also accept a ".cgi" download, while the export filter of kind 5
    // offers the CSV pattern alone.
    EXPECT_EQ(Frm_Import_Logic::Filter(5), "L29115 (*.CSV *.csv);;Down Contact List (*.cgi)");
    EXPECT_EQ(Frm_Import_Logic::Filter(15), "L29125 (*.CSV *.csv);;Down Contact List (*.cgi)");
    EXPECT_EQ(Frm_Export_Logic::Filter(5), "L29115 (*.CSV *.csv)");
    EXPECT_EQ(Frm_Import_Logic::ListFilter(), "L29104 (*.LST *.lst)");
    // A picture under the build tree for a look at the window.
    dlg.adjustSize();
    QDir().mkpath(QStringLiteral(LISTIO_OUT_DIR));
    dlg.grab().save(QStringLiteral(LISTIO_OUT_DIR) + "/Frm_Import.png");
    // The prompter hands this name back as the file chosen, so clicking kind 3's browse button
    // fills that kind's path box with it.
    prompter.fileNames = {path("picked.CSV")};
    dlg.CommandIn[3]->click();
    EXPECT_EQ(dlg.Text_File[3]->text(), path("picked.CSV"));
}

TEST_F(ImportDialog, EmptyImportCompletesAndCloses)
{
    // Set to 1 first, so the check after the launch proves that opening the window resets it to 0
    // and that completing the import sets it back.
    gImportDone = 1;
    frmMain_Launchers::run("Frm_Import");
    Frm_Import* w = Frm_Import::Loaded();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gImportDone, 0);
    EXPECT_TRUE(w->isVisible());
    // A second launch while the window is loaded must reuse it rather than open another.
    frmMain_Launchers::run("Frm_Import");
    EXPECT_EQ(Frm_Import::Loaded(), w);  // one window only
    w->Command_Action->click();
    EXPECT_EQ(messages(), QStringList{"Import Complete!"});
    EXPECT_EQ(gImportDone, 1);
    // The window deletes itself later; deferred deletes must be flushed before Loaded() can report
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Frm_Import::Loaded(), nullptr);
}

// A refused file keeps the window open with every path; imported again once mended, it closes.
TEST_F(ImportDialog, ARefusedFileKeepsTheWindowAndItsPaths)
{
    frmMain_Launchers::run("Frm_Import");
    Frm_Import* w = Frm_Import::Loaded();
    ASSERT_NE(w, nullptr);
    const QString ids = csv("ids.CSV", {"\"L10100\",\"L10101\",\"L10103\"", "\"1\",\"5\",\"Al"});
    const QString msgs = csv("msgs.CSV", {"\"L30320\",\"L30321\"", "\"1\",\"Hello\""});
    w->Text_File[1]->setText(ids);
    w->Text_File[13]->setText(msgs);
    w->Command_Action->click();
    // Flushing here proves the refused import did not schedule the window's deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Frm_Import::Loaded(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Text_File[1]->text(), ids);
    EXPECT_EQ(w->Text_File[13]->text(), msgs);
    EXPECT_TRUE(messages().last().contains(ids + ": L29165 2")) << messages().last().toStdString();
    EXPECT_EQ(ModShowFreFun::RTrimNul(gOneTouch.StatusMsgs[0].Content), "Hello");  // the other file is in

    // The same rows rewritten with the closing quote; clicking again imports the mended file and
    // closes the window.
    csv("ids.CSV", {"\"L10100\",\"L10101\",\"L10103\"", "\"1\",\"5\",\"Al\""});
    w->Command_Action->click();
    EXPECT_EQ(messages().last(), "Import Complete!");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Frm_Import::Loaded(), nullptr);
}

TEST_F(ImportDialog, ConflictsAreOfferedAsAReport)
{
    Frm_Import dlg;
    // Two rows named "CH" conflict, and the trailing spaces in the path must be ignored for the
    // file to be found.
    dlg.Text_File[0]->setText(csv("ch.CSV", {"\"L10000\",\"L20001\"", "\"1\",\"CH\"", "\"2\",\"CH\""}) + "   ");
    prompter.answers = {platform::Answer::Yes, platform::Answer::Yes, platform::Answer::Yes};
    int reports = 0;
    // Replaces the conflict window's display with a check of its one-row grid and a call count, so
    // no real window opens.
    Frm_Import_Logic::conflictReport() = [&] {
        Frm_Conflict report;
        EXPECT_EQ(report.MSFlexGrid1->rowCount(), 1);
        EXPECT_EQ(report.MSFlexGrid1->horizontalHeaderItem(0)->text(), "L29211");
        ++reports;
    };
    dlg.Command_Action->click();
    EXPECT_EQ(reports, 1);
    // The report is offered before the end message, which names the row renamed.
    ASSERT_GE(messages().size(), 2);
    EXPECT_EQ(messages()[messages().size() - 2], "L99011");
    EXPECT_TRUE(messages().last().startsWith("Import Complete!\n") && messages().last().contains("L98403 L99925 3 %2 %3 %4 CH CH1"))
        << messages().last().toStdString();
    // The second channel named "CH" becomes "CH1", the rename named in the end message.
    EXPECT_EQ(ModShowFreFun::RTrimNul(gChannelList[1].Name), "CH1");
}

// The report names the kind by its caption as a text shows it: without the mnemonic markers of
// its button ("(&C)" and "&" go, "&&" is a real "&").
TEST_F(ImportDialog, ConflictReportShowsTheKindWithoutMnemonics)
{
    const QString lang = prog() + "/language/english.ini";
    QString texts = QString::fromUtf8(readFile(lang));
    // The caption gets mnemonic markers: "&&" must become "&", and "&C" and "(&C)" must drop,
    // giving "R&D Channel" in the report.
    texts.replace("\n29110=L29110\n", "\n29110=R&&D &Channel(&C)\n");
    writeFile(lang, texts.toUtf8());
    platform::ini::clearCache();
    ASSERT_EQ(Mod_ListPort::KindCaption(0), "R&&D &Channel(&C)");

    Frm_Import dlg;
    dlg.Text_File[0]->setText(csv("ch.CSV", {"\"L10000\",\"L20001\"", "\"1\",\"CH 1\"", "\"2\",\"CH 1\""}));
    prompter.answers = {platform::Answer::Yes, platform::Answer::Yes, platform::Answer::Yes};
    QStringList shown;
    Frm_Import_Logic::conflictReport() = [&] {
        Frm_Conflict report;
        for (int r = 0; r < report.MSFlexGrid1->rowCount(); ++r)
            shown << report.MSFlexGrid1->item(r, 0)->text();
    };
    dlg.Command_Action->click();
    EXPECT_EQ(shown, QStringList{"L99008,R&D Channel:CH 1(L990122,L990121)"});
}

// Export names typed without an extension get the dialog's: a list file ".CSV", a set ".LST".
TEST_F(ImportDialog, ExportAddsTheExtensionToANameTypedWithout)
{
    FillFixture();
    Frm_Export dlg;
    // A name picked without an extension gets ".CSV" in the path box, and the export writes only
    // under that name.
    prompter.fileNames = {path("ids")};
    dlg.CommandIn[1]->click();
    EXPECT_EQ(dlg.Text_File[1]->text(), path("ids.CSV"));
    dlg.Command_Action->click();
    EXPECT_TRUE(QFileInfo::exists(path("ids.CSV")));
    EXPECT_FALSE(QFileInfo::exists(path("ids")));

    Frm_Export set;
    prompter.fileNames = {path("set")};
    // Answers Yes to the question the set export asks, so the ".LST" file is written.
    prompter.answers = {platform::Answer::Yes};
    set.Command_List->click();
    EXPECT_TRUE(QFileInfo::exists(path("set.LST")));
    EXPECT_FALSE(QFileInfo::exists(path("set")));
}

TEST_F(ImportDialog, ExportFlows)
{
    FillFixture();
    Frm_Export dlg;
    // Trailing spaces after the path must be trimmed before the export writes the file.
    dlg.Text_File[1]->setText(path("ids.CSV") + "  ");
    dlg.Command_Action->click();
    EXPECT_EQ(messages(), QStringList{"Export Complete!"});
    EXPECT_TRUE(QFileInfo::exists(path("ids.CSV")));

    prompter.shown.clear();
    Frm_Export set;
    prompter.fileNames = {path("set.LST")};
    // Answered No, the set export shows only message L29131 and writes no file; the Yes answer
    // that follows writes it.
    prompter.answers = {platform::Answer::No};
    set.Command_List->click();
    EXPECT_EQ(messages(), QStringList{"L29131"});
    EXPECT_FALSE(QFileInfo::exists(path("set.LST")));
    prompter.fileNames = {path("set.LST")};
    prompter.answers = {platform::Answer::Yes};
    set.Command_List->click();
    EXPECT_EQ(messages().last(), "Export Complete!");
    EXPECT_TRUE(QFileInfo::exists(path("set.LST")));
}

} // namespace
