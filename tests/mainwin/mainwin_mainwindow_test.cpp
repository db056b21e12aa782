// The real main window offscreen: menus and toolbar at load, caption, splitter and width limits,
// the zone-name list after a modal dialog, closing with unsaved changes, Setting.ini at unload,
// Tab out of the channel grid and the work of a full redraw with 10,000 contacts.
#include "KeyboardWalk.h"
#include "codeplug/Tables.h"
#include "core/GridPosition.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModTestData.h"
#include "core/RunGlobals.h"
#include "core/StartupHooks.h"
#include "core/ui/WindowPlacement.h"
#include "core/ui/WindowRules.h"
#include "mainwin/ListGridModel.h"
#include "mainwin/Mod_Edit_Rows.h"
#include "mainwin/frmMain_Logic.h"
#include "mainwin/ui/ListGridView.h"
#include "mainwin/ui/frmMain.h"
#include "platform/Files.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/UserSettings.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QFontMetrics>
#include <QMenuBar>
#include <QSet>
#include <QSignalSpy>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdlib>
#include <memory>
#include <optional>
#include <gtest/gtest.h>

namespace {

// Points XDG_CONFIG_HOME at a temporary directory before any case runs, so user settings are
// written there for the life of the process.
struct IsolatedConfigHome
{
    QTemporaryDir dir;
    IsolatedConfigHome() { setenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit().constData(), 1); }
} gConfigHome;

class MainWindowFrame : public ::testing::Test
{
protected:
    // Each case gets its own user directory through T410_USER_DIR and starts from reset run
    // globals, codeplug tables, grid position and zone list, with the tone and DTMF menus shown
    // and language 1 set.
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        setenv("T410_USER_DIR", user.path().toLocal8Bit().constData(), 1);
        platform::ini::clearCache();
        StartupHooks::resetHooks();
        ResetRunGlobals();
        ResetCodeplugState();
        Mod_Edit::ResetGridPosition();
        Mod_Edit::ClearZoneNameList();
        gShow5ToneMenu = gShow2ToneMenu = gShowDTMFMenu = 1;
        gViewSettingSpare = 1;
        gBandText = QStringLiteral("UHF{400 - 480 MHz}");
        gFileName = QStringLiteral("new.rdt");
        ModFunLang::SetLanguage(1);
    }
    // The variable is removed after each case; the next case points it at a fresh directory.
    void TearDown() override { unsetenv("T410_USER_DIR"); }
    static QAction* action(QWidget& w, const char* name) { return w.findChild<QAction*>(name); }
    QString settingPath() const { return platform::paths::userFile(platform::paths::UserFile::Setting); }

    QTemporaryDir user;
};

} // namespace

TEST_F(MainWindowFrame, MenusToolbarAndCaptionAtLoad)
{
    gChinaEdition = false;
    frmMain w;
    EXPECT_FALSE(action(w, "mnuEdit")->isVisible());
    EXPECT_FALSE(action(w, "MnuHelpContent")->isVisible());
    EXPECT_FALSE(action(w, "MnuViewAlert")->isVisible());
    EXPECT_FALSE(action(w, "MnuToolBootImage")->isVisible());
    EXPECT_TRUE(action(w, "MnuViewToolBar")->isChecked());
    EXPECT_TRUE(action(w, "MnuViewStatusBar")->isChecked());
    EXPECT_EQ(action(w, "mnuFileSave")->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(action(w, "MnuLEDelete")->shortcut(), QKeySequence("Del"));
    EXPECT_EQ(action(w, "mnuFile")->text(), "&File");
    // The pop-up menu is not in the menu bar.
    for (QAction* a : w.menuBar()->actions())
        EXPECT_NE(a->objectName(), "MnuListEdit");

    QStringList keys;
    for (QAction* a : w.tbToolBar()->actions())
        keys << (a->isSeparator() ? QStringLiteral("|") : a->objectName()) + (a->isVisible() ? "" : "-");
    // The last separator and the Up and Down buttons are present but hidden at load.
    EXPECT_EQ(keys, QStringList({"|", "TNewFile", "TOpenFile", "TSaveFile", "|", "TCommRead", "TCommPort", "TCommWrite",
                                 "|", "TAbout", "|-", "T_Up-", "T_Down-"}));
    // Tooltips are the menu texts run through PlainCaption.
    EXPECT_EQ(action(w, "TNewFile")->toolTip(), platform::PlainCaption(ModFunLang::GetLangText(1001))); // "New"
    EXPECT_EQ(action(w, "T_Up")->toolTip(), "Up (Ctrl+Up)");
    EXPECT_EQ(action(w, "T_Down")->toolTip(), "Down (Ctrl+Down)");
    EXPECT_EQ(action(w, "TCommPort")->toolTip(), "Communication Port");

    // The caption joins the band text set in SetUp and the file name.
    EXPECT_EQ(w.caption(), "T410:T410:UHF{400 - 480 MHz}][File:new.rdt]");
    EXPECT_EQ(w.visibleGrid(), 0);
    // The zone combo stays empty until the window is first activated, while the CTCSS combo
    // already holds its 52 entries.
    EXPECT_TRUE(w.ComboZone().isEmpty()) << "empty before the first activation";
    EXPECT_EQ(w.ComboCTCSS().size(), 52);
}

// Alt and a letter reach one item only: in every language file, the menus of the menu bar, each
// menu's items and the grids' pop-up menu have distinct mnemonics. The Port button has a tip.
TEST_F(MainWindowFrame, MnemonicsAreDistinctInEveryLanguage)
{
    for (int lang : {1, 2, 3}) {
        ModFunLang::SetLanguage(lang);
        frmMain w;
        const auto checkDistinct = [&](const QList<QAction*>& items, const QString& where) {
            // Maps each mnemonic key to the first item text that used it, so the failure message
            // can name both items.
            QMap<QKeySequence, QString> seen;
            for (QAction* a : items) {
                // QKeySequence::mnemonic reads the key from the "&" marker in the text and gives
                // an empty sequence when there is none.
                const QKeySequence key = QKeySequence::mnemonic(a->text());
                // Separators and items without a marker cannot clash and are skipped.
                if (a->isSeparator() || key.isEmpty())
                    continue;
                EXPECT_FALSE(seen.contains(key)) << "language " << lang << ", " << where.toStdString() << ": "
                                                 << seen.value(key).toStdString() << " and "
                                                 << a->text().toStdString();
                seen.insert(key, a->text());
            }
        };
        checkDistinct(w.menuBar()->actions(), QStringLiteral("menu bar"));
        // Each menu-bar menu is checked on its own, because the same letter may be used again in
        // different menus.
        for (QAction* m : w.menuBar()->actions())
            if (m->menu())
                checkDistinct(m->menu()->actions(), m->objectName());
        // The grids' pop-up menu is not in the menu bar and is checked separately.
        checkDistinct(w.MnuListEdit()->actions(), QStringLiteral("MnuListEdit"));
        EXPECT_FALSE(QKeySequence::mnemonic(action(w, "MnuToolExportApp")->text()).isEmpty());
        EXPECT_EQ(action(w, "TCommPort")->toolTip(), platform::PlainCaption(ModFunLang::GetLangText(1031)));
        EXPECT_FALSE(action(w, "TCommPort")->toolTip().isEmpty());
    }
}

// Shift+Tab from the channel grid reaches the tree and Tab leaves the grid too, whether the window
// system delivers the keys or an accessibility bridge sends them on for a screen reader.
TEST_F(MainWindowFrame, TabLeavesTheChannelGridWhoeverDeliversTheKeys)
{
    using namespace KeyboardWalk;
    WindowRules::Install();
    frmMain w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ListGridView* channels = w.grid(0);
    ASSERT_TRUE(channels->isVisible());
    // Every delivery in kDeliveries is tried in turn, and ScopedDelivery sets the delivery for the
    // presses in that round.
    for (const Delivery delivery : kDeliveries) {
        SCOPED_TRACE(DeliveryName(delivery));
        ScopedDelivery keys(delivery);
        channels->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focus(), w.tvTreeView()) << Name(Focus()).toStdString();
        channels->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Tab);
        // Tab has to leave the grid and land on a widget in the same window, not just move from
        // cell to cell.
        EXPECT_FALSE(InGrid(Focus(), channels)) << Name(Focus()).toStdString();
        EXPECT_EQ(Focus()->window(), &w);
    }
}

// The tree opens wide enough for its longest node, within a third of the screen; a node the tree
// still cuts short shows its whole text as tooltip.
TEST_F(MainWindowFrame, TreeShowsItsLeavesWhole)
{
    const auto tips = [](QTreeWidget* t) {
        QStringList out;
        for (QTreeWidgetItemIterator it(t); *it; ++it)
            if (!(*it)->toolTip(0).isEmpty())
                out << (*it)->toolTip(0);
        return out;
    };
    // A 1366-pixel-wide area leaves room for the whole tree, while a 600-pixel one forces the
    // width down to its third.
    for (const int screen : {1366, 600}) {
        WindowPlacement::SetFakeAvailableArea(QRect(0, 0, screen, 700));
        frmMain w;
        w.show();
        QApplication::processEvents();
        const int needed = w.TreeWidthNeeded();
        // The expected width runs the needed width through StartSplitTwips and back to pixels, the
        // same path the window takes.
        const int expected = frmMain_Logic::TwipsToPx(frmMain_Logic::StartSplitTwips(needed, screen));
        EXPECT_EQ(w.tvTreeView()->width(), expected) << screen;
        // 184 pixels is the design width of 2760 twips, so on a narrow area the floor can exceed a
        // third of the screen.
        EXPECT_LE(w.tvTreeView()->width(), std::max(screen / 3, 184)) << screen;
        if (needed <= screen / 3)
            EXPECT_EQ(tips(w.tvTreeView()), QStringList()) << "nothing cut at " << screen;
        else
            EXPECT_FALSE(tips(w.tvTreeView()).isEmpty()) << "cut nodes at " << screen;
        // A split of 0 squeezes the tree so that every node is cut and each node's tooltip must
        // equal its text.
        w.SizeControls(0);
        QApplication::processEvents();
        int nodes = 0;
        for (QTreeWidgetItemIterator it(w.tvTreeView()); *it; ++it) {
            ++nodes;
            EXPECT_EQ((*it)->toolTip(0), (*it)->text(0)) << "a narrow tree cuts every node";
        }
        EXPECT_GT(nodes, 10);
        w.close();
    }
    WindowPlacement::SetFakeAvailableArea(std::nullopt);
    // 100 pixels needs less than the design width, so the result is the 2760-twip floor.
    EXPECT_DOUBLE_EQ(frmMain_Logic::StartSplitTwips(100, 1366), 2760) << "never below the design width";
    // 300 pixels fits and gives 300 × 15 = 4500 twips, 15 twips per pixel.
    EXPECT_DOUBLE_EQ(frmMain_Logic::StartSplitTwips(300, 1366), 4500);
    // 600 pixels is more than a third of 1366, which is 455 pixels once truncated, so the result
    // is 455 × 15 twips.
    EXPECT_DOUBLE_EQ(frmMain_Logic::StartSplitTwips(600, 1366), 455 * 15.0) << "a third of the screen at most";
}

TEST_F(MainWindowFrame, WidthLimitSplitterAndLanguageReload)
{
    frmMain w;
    w.resize(800, 600);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.minimumWidth(), 200);
    // The tolerance of 15 twips allows for one pixel of rounding.
    EXPECT_NEAR(w.splitPosition(), frmMain_Logic::StartSplitTwips(w.TreeWidthNeeded(), WindowPlacement::AvailableArea().width()), 15);
    w.SizeControls(0);
    // A split of 0 does not close the tree fully; the position stays about 30 twips.
    EXPECT_NEAR(w.splitPosition(), 30, 15);
    // A drag beyond half the window stops at half.
    auto* split = w.findChild<QSplitter*>("imgSplitter");
    // Asking for 700 pixels on the left of an 800-wide window is beyond half, so the handler is
    // expected to pull it back to at most 400.
    split->setSizes({700, 90});
    emit split->splitterMoved(700, 1);
    EXPECT_LE(split->sizes().value(0), 400);

    w.showGrid(5);
    // A reload after a language change keeps grid 5 visible and keeps channel column 8 hidden.
    w.Form_ReLoad();
    EXPECT_EQ(w.visibleGrid(), 5) << "a language change keeps the visible grid";
    EXPECT_TRUE(w.grid(0)->isColumnHidden(ListGridModel::toModelColumn(8)));
    w.close();
}

// Stored positions, whatever they hold, open a window inside the available area (the screen
// without its panels); without one the window fills that area. A damaged size must never reach
// the paint (a huge one used to ask for a backing store of many gigabytes).
TEST_F(MainWindowFrame, StoredGeometryFitsTheAvailableArea)
{
    const QRect area(30, 40, 1000, 700); // smaller than the offscreen screen
    WindowPlacement::SetFakeAvailableArea(area);
    struct Case
    {
        const char* name;
        // Stored values are twips at 15 per pixel: 1500 gives 100, 9000 gives 600 and 6000 gives
        // 400.
        QStringList stored; // MainLeft, MainTop, MainWidth, MainHeight in twips; "" = not a number
        std::optional<QRect> expect;
    };
    // A negative position is moved to the area's corner at 30,40. A window past the right or
    // bottom edge is moved back in: 30 + 1000 − 600 = 430 and 40 + 700 − 400 = 340. In "partly
    // off", 12000 twips is 800 pixels, and 800 + 600 runs past 1030. Cases without an expected
    // frame are only checked to lie inside the area at least as wide as the minimum width.
    const QList<Case> cases = {
        {"first start", {}, area},
        {"fits", {"1500", "1500", "9000", "6000"}, QRect(100, 100, 600, 400)},
        {"huge", {"0", "0", "3000000", "3000000"}, area},
        {"huge beyond int", {"1e300", "-1e300", "1e300", "1e300"}, area},
        {"negative", {"-90000", "-30000", "9000", "6000"}, QRect(30, 40, 600, 400)},
        {"negative size", {"1500", "1500", "-9000", "-6000"}, std::nullopt},
        {"zero", {"0", "0", "0", "0"}, std::nullopt},
        {"not a number", {"abc", "", "12x", "nan"}, area},
        {"infinite", {"inf", "inf", "1e999", "-inf"}, area},
        {"off a smaller screen", {"300000", "300000", "9000", "6000"}, QRect(430, 340, 600, 400)},
        {"partly off", {"12000", "9000", "9000", "6000"}, QRect(430, 340, 600, 400)},
    };
    const QStringList keys = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 4; ++i) {
            // An empty list removes all four keys, which is how a first start looks; otherwise
            // each key is written as the raw text.
            if (c.stored.isEmpty())
                platform::usersettings::remove("Settings", keys[i]);
            else
                platform::usersettings::setValue("Settings", keys[i], c.stored[i]);
        }
        frmMain w;
        w.show();
        QApplication::processEvents();
        const QRect frame = w.frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_GE(w.width(), w.minimumWidth());
        if (c.expect)
            EXPECT_EQ(frame, *c.expect);
        // grab paints every pixel of the window, so a damaged size that slipped through would show
        // here.
        w.grab(); // paints the whole window
        w.close();
    }
    // What closing stored comes back the same.
    platform::usersettings::setValue("Settings", "MainLeft", "1500");
    platform::usersettings::setValue("Settings", "MainTop", "1500");
    platform::usersettings::setValue("Settings", "MainWidth", "9000");
    platform::usersettings::setValue("Settings", "MainHeight", "6000");
    {
        frmMain w;
        w.show();
        w.close();
    }
    EXPECT_EQ(ModMain::LoadWindowPosition(area, QSize(1, 1)), QRect(100, 100, 600, 400));
    WindowPlacement::SetFakeAvailableArea(std::nullopt);
}

// What the user reads: no tooltip, window title or file-dialog title with an "&" marker or a
// trailing "...", and every dialog the main window opens as wide as its title needs.
TEST_F(MainWindowFrame, TitlesAndTooltipsShowPlainCaptions)
{
    WindowRules::Install();
    const auto plain = [](const QString& s) {
        // A plain caption has no "&" marker and no trailing "..." or the single ellipsis character
        // U+2026.
        return !s.contains(u'&') && !s.endsWith(QLatin1String("...")) && !s.endsWith(QChar(0x2026));
    };
    for (int lang : {1, 2, 3}) {
        SCOPED_TRACE(lang);
        ModFunLang::SetLanguage(lang);
        // The setting differs by language so that the runs between them open both the language
        // menu and the tool-mode menu.
        gChinaEdition = lang != 1; // both language and tool-mode menus get opened
        platform::RecordingPrompter prompter;
        QStringList titles;
        // Every modal dialog is shown, checked for a plain non-empty title, plain tooltips and a
        // frame at least as wide as its title bar needs (capped at the available width), then
        // rejected so that nothing is applied.
        prompter.onExec = [&](QDialog& d) {
            d.show();
            QApplication::processEvents();
            titles << d.windowTitle();
            EXPECT_TRUE(plain(d.windowTitle()) && !d.windowTitle().isEmpty()) << d.objectName().toStdString();
            for (const QWidget* c : d.findChildren<QWidget*>())
                EXPECT_TRUE(plain(c->toolTip())) << c->objectName().toStdString() << ": " << c->toolTip().toStdString();
            const int room = WindowPlacement::AvailableArea().width();
            EXPECT_GE(d.frameGeometry().width(), std::min(WindowRules::TitleBarWidth(&d, d.windowTitle()), room))
                << d.windowTitle().toStdString();
            d.hide();
            return int(QDialog::Rejected);
        };
        platform::ScopedPrompter scope(prompter);
        frmMain w;
        w.show();
        QApplication::processEvents();
        EXPECT_TRUE(plain(w.windowTitle()));
        for (QAction* a : w.findChildren<QAction*>())
            EXPECT_TRUE(plain(a->toolTip())) << a->objectName().toStdString() << ": " << a->toolTip().toStdString();
        for (const char* name : {"MnuSetCom", "MnuSetLanguage", "MnuToolExtended", "MnuToolAnnex", "MnuToolMode",
                                 "MnuModelInfo", "MnuHelpAbout"})
            action(w, name)->trigger();
        w.ShowDialog(QStringLiteral("Frm_Normal"));
        // The seven triggered actions and Frm_Normal open their dialogs through the prompter,
        // which is why at least seven titles are expected.
        EXPECT_GE(titles.size(), 7);
        // The file dialogs' titles.
        action(w, "mnuFileOpen")->trigger();
        action(w, "mnuFileSaveAs")->trigger();
        // The file dialogs are not executed as dialogs; the prompter records each request, with
        // its title, in fileChoices.
        ASSERT_EQ(prompter.fileChoices.size(), 2);
        for (const auto& f : prompter.fileChoices)
            EXPECT_TRUE(plain(f.title) && !f.title.isEmpty()) << f.title.toStdString();
        w.close();
    }
    ModFunLang::SetLanguage(1);
}

// Every grid's column titles show whole, in every language, also when the header shows the
// section in bold; the widths given are only the least.
TEST_F(MainWindowFrame, ColumnsAreAtLeastAsWideAsTheirTitles)
{
    frmMain w;
    w.show();
    for (int lang : {1, 2, 3}) {
        SCOPED_TRACE(lang);
        ModFunLang::SetLanguage(lang);
        w.Form_ReLoad();
        for (int k = 0; k < 20; ++k) {
            const ListGridModel* m = w.gridModel(k);
            const ListGridView* v = w.grid(k);
            QFont bold = v->horizontalHeader()->font();
            bold.setBold(true);
            const QFontMetrics fm(v->horizontalHeader()->font()), fmb(bold);
            // The width needed is the larger of the normal and bold advances, since the header may
            // draw a section in bold.
            const auto need = [&](const QString& t) { return std::max(fm.horizontalAdvance(t), fmb.horizontalAdvance(t)); };
            EXPECT_GE(v->verticalHeader()->width(), need(m->text(0, 0))) << "grid " << k << " label column";
            // The last grid column is left out, and hidden columns are skipped because their width
            // is 0 by design.
            for (int c = 1; c < m->columnCount() - 1; ++c) {
                // Grid columns include the label column, so toModelColumn maps each one to the
                // view's column.
                const int mc = ListGridModel::toModelColumn(c);
                if (v->isColumnHidden(mc))
                    continue;
                const QString title = m->text(0, c);
                EXPECT_GE(v->columnWidth(mc), need(title)) << "grid " << k << " column " << c << " " << title.toStdString();
                // Besides fitting its title, each column is at least its designed width in twips,
                // converted to pixels.
                EXPECT_GE(v->columnWidth(mc), frmMain_Logic::TwipsToPx(m->columnWidth(c))) << "grid " << k << " column " << c;
            }
        }
    }
    ModFunLang::SetLanguage(1);
    w.close();
}

TEST_F(MainWindowFrame, CornerCellShowsTheLabelColumnTitle)
{
    frmMain w;
    w.resize(800, 600);
    w.show();
    QApplication::processEvents();
    // Each grid's corner label carries the grid's label-column title: 10000 for channels and 10500
    // for grids 5 and 17.
    for (const auto& [grid, id] : {std::pair{0, 10000}, std::pair{5, 10500}, std::pair{17, 10500}}) {
        const auto* corner = w.grid(grid)->findChild<QLabel*>("CornerTitle");
        ASSERT_NE(corner, nullptr);
        EXPECT_EQ(corner->text(), ModFunLang::GetLangText(id)) << grid;
    }
    // The title has to be non-empty, so the checks cannot pass on two empty texts.
    ASSERT_FALSE(ModFunLang::GetLangText(10000).isEmpty());
    const auto* corner = w.grid(0)->findChild<QLabel*>("CornerTitle");
    EXPECT_TRUE(corner->isVisible());
    // The corner label is as wide as the row header it sits above.
    EXPECT_EQ(corner->width(), w.grid(0)->verticalHeader()->width());
    // A language change rewrites the titles: the corner follows.
    ModFunLang::SetLanguage(0);
    w.Form_ReLoad();
    EXPECT_EQ(corner->text(), ModFunLang::GetLangText(10000));
    w.close();
}

TEST_F(MainWindowFrame, ZoneListFollowsRenamesMadeInAModalDialog)
{
    frmMain w;
    w.show();
    platform::RecordingPrompter prompter;
    // The dialog run by the tool-mode menu is replaced by a rename of zone 2 and a result of 1, so
    // the zone list has to be rebuilt after the modal call returns.
    prompter.onExec = [](QDialog&) {
        gZoneList[2].ZoneName = QStringLiteral("Renamed");
        return 1;
    };
    platform::ScopedPrompter scope(prompter);
    w.MnuToolMode_Click();
    ASSERT_EQ(w.ComboZone().size(), 256);
    EXPECT_TRUE(w.ComboZone().at(2).startsWith("Renamed"));
    EXPECT_EQ(w.ComboZone().at(255), "Off");
    // Zone 100 has no name and shows an empty entry, while the last entry is still "Off".
    EXPECT_EQ(w.ComboZone().at(100), "");
    w.close();
}

TEST_F(MainWindowFrame, ClosingAsksOnlyWhenChangedAndKeepsUnsavedEdits)
{
    struct Case
    {
        bool changed;
        QList<platform::Answer> answers;
        bool closes;
        int questions;
    };
    // A close only asks when something changed; Cancel and Yes keep the window open, since the
    // save dialog that follows Yes is cancelled and nothing is saved, while No closes without
    // saving.
    const Case cases[] = {
        {false, {}, true, 0},
        {true, {platform::Answer::Cancel}, false, 1},
        {true, {platform::Answer::Yes}, false, 1}, // the save dialog is cancelled: nothing saved
        {true, {platform::Answer::No}, true, 1},
    };
    for (const Case& c : cases) {
        // The trace number is the question count times ten plus 1 when the window closes, so 11
        // means one question and closed.
        SCOPED_TRACE(c.questions * 10 + int(c.closes));
        ResetCodeplugState();
        gRun.Untitled = -1;
        gFileName = QStringLiteral("new.rdt");
        if (c.changed)
            gChannelList[0].Valid = 1;
        platform::RecordingPrompter prompter;
        prompter.answers = c.answers;
        platform::ScopedPrompter scope(prompter);
        frmMain w;
        w.show();
        EXPECT_EQ(w.close(), c.closes);
        ASSERT_GE(prompter.shown.size(), c.questions);
        if (c.questions) {
            EXPECT_EQ(prompter.shown[0].text, ModFunLang::GetLangText(9001, "MSG"));
            EXPECT_EQ(prompter.shown[0].buttons, platform::Buttons::YesNoCancel);
        }
        EXPECT_EQ(w.isVisible(), !c.closes);
        if (!c.closes) {
            // A window left open is closed by answering No, so no window outlives its case.
            prompter.answers = {platform::Answer::No};
            EXPECT_TRUE(w.close());
        }
    }
}

TEST_F(MainWindowFrame, SettingIniKeepsTrailingBytesAndFailuresAreSilent)
{
    // The file holds four 1,0 byte pairs and then the two extra bytes 0x55 and 0x66.
    ASSERT_TRUE(platform::files::writeAtomic(settingPath(), QByteArray("\1\0\1\0\1\0\1\0\x55\x66", 10)));
    gShow5ToneMenu = gShow2ToneMenu = gShowDTMFMenu = gViewSettingSpare = 0;
    {
        frmMain w;
        // The menu follows its flag at load: with 0 the five-tone menu is hidden.
        EXPECT_FALSE(action(w, "MnuView5Tone")->isVisible());
        w.show();
        w.close();
    }
    // At unload the four flags, now 0, are written over the first eight bytes and the two trailing
    // bytes are kept as they were.
    EXPECT_EQ(*platform::files::readAll(settingPath()), QByteArray("\0\0\0\0\0\0\0\0\x55\x66", 10));

    // A folder in the file's place: the write fails without a message and the unload goes on.
    ASSERT_TRUE(QFile::remove(settingPath()));
    // A directory at the file's path makes the write fail, yet the close still succeeds, no
    // message is shown and the directory stays.
    ASSERT_TRUE(QDir().mkpath(settingPath()));
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scope(prompter);
    frmMain w;
    w.show();
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_TRUE(QFileInfo(settingPath()).isDir());
}

// The work of a full redraw with 10,000 contacts: each grid's model is reset once, with no signal
// per cell, and the contact grid paints only the rows it shows (grid-fill-bench times it).
TEST_F(MainWindowFrame, FullRedrawWithTenThousandContactsResetsEachGridOnceAndPaintsTheVisibleRows)
{
    for (int i = 0; i < kContactSlots; ++i) {
        ContactRec& c = gContactList[static_cast<std::size_t>(i)];
        c.Valid = 1;
        c.Code = i + 1;
        c.Name = QStringLiteral("Contact %1").arg(i + 1);
        c.Call_Type = 1;
    }
    for (ChannelRec& ch : gChannelList) {
        ch.Valid = 1;
        ch.RX_Fre = 438.5;
        ch.Name = QStringLiteral("Ch");
    }
    frmMain w;
    w.show();
    w.showGrid(5);
    QApplication::processEvents();
    // This delegate records the row of every cell it paints and then paints it as usual.
    struct RowCounter : QStyledItemDelegate
    {
        mutable QSet<int> rows;
        void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
        {
            rows.insert(i.row());
            QStyledItemDelegate::paint(p, o, i);
        }
    } painted;
    QTableView* contacts = w.grid(5);
    // The view's own delegate is kept so it can be put back before the recording delegate, a local
    // object, is destroyed.
    QAbstractItemDelegate* own = contacts->itemDelegate();
    contacts->setItemDelegate(&painted);
    std::vector<std::unique_ptr<QSignalSpy>> resets, cells, headers;
    // Each grid model gets spies for resets, cell changes and header changes, so the counts show
    // what the redraw did to every grid.
    for (int k = 0; k < ListKind::Count; ++k) {
        resets.push_back(std::make_unique<QSignalSpy>(w.gridModel(k), &QAbstractItemModel::modelReset));
        cells.push_back(std::make_unique<QSignalSpy>(w.gridModel(k), &QAbstractItemModel::dataChanged));
        headers.push_back(std::make_unique<QSignalSpy>(w.gridModel(k), &QAbstractItemModel::headerDataChanged));
    }
    w.ShowListByData();
    QApplication::processEvents();
    // The grab forces the viewport to paint now, so the painted rows are known.
    contacts->viewport()->grab();
    for (int k = 0; k < ListKind::Count; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(resets[k]->count(), 1);
        EXPECT_EQ(cells[k]->count(), 0);
        EXPECT_EQ(headers[k]->count(), 0);
    }
    EXPECT_EQ(w.gridModel(5)->text(10000, 3), "Contact 10000");
    // The visible row count runs from the row at the top of the viewport to the row at its last
    // pixel, inclusive.
    const int shown = contacts->rowAt(contacts->viewport()->height() - 1) - contacts->rowAt(0) + 1;
    EXPECT_FALSE(painted.rows.isEmpty());
    EXPECT_LE(painted.rows.size(), shown);
    // The view's own delegate goes back before the recording one goes out of scope, so the view
    // does not keep a pointer to a destroyed delegate.
    contacts->setItemDelegate(own);
    w.close();
}
