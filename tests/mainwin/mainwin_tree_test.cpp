// The codeplug tree: nodes by flags and texts, click and Enter dispatch on the real window, grid
// selection and the zone-order buttons.
#include "support/MainWinFixture.h"

#include "codeplug/Tables.h"
#include "mainwin/ListGridModel.h"
#include "mainwin/frmMain_Tree.h"
#include "mainwin/ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using frmMain_Tree::ClickKind;

namespace {

// Texts for the grid leaves, the groups and the settings leaves listed in withText.
frmMain_Tree::TextLookup texts(std::initializer_list<int> withText)
{
    const std::set<int> have(withText);
    // Ids from 13000 up and 12000 to 12019 always get a text; 12000 + n gets one only when n was
    // passed. With texts({20}), 12020 gives "t12020" while 12027 gives an empty string.
    return [have](int id) -> QString {
        if (id >= 13000 || (id >= 12000 && id < 12020) || have.count(id - 12000))
            return QStringLiteral("t%1").arg(id);
        return {};
    };
}

// "key<parent" in build order.
QStringList shape(const std::vector<frmMain_Tree::TreeNode>& nodes)
{
    // The root has no parent, so it shows as "NR<".
    QStringList out;
    for (const auto& n : nodes)
        out << n.key + "<" + n.parent;
    return out;
}

QTreeWidgetItem* item(frmMain& w, const QString& key)
{
    // Walks every item depth-first and compares the key kept in column 0's UserRole; nullptr when
    // no item has it.
    for (QTreeWidgetItemIterator it(w.tvTreeView()); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key)
            return *it;
    return nullptr;
}

} // namespace

TEST(TreeNodes, KeysParentsOrderAndExpansion)
{
    // All flags zero: only the leaves that need no flag appear, with 20, 27, 28 and 30 added by
    // their texts.
    std::array<uint8_t, 100> flags{};
    const auto nodes = frmMain_Tree::BuildTree(texts({20, 27, 28, 30}), flags);
    EXPECT_EQ(shape(nodes), QStringList({"NR<", "NP<NR", "ND<NR", "NA<NR", "N0<NP", "N1<ND", "N2<NP", "N3<NP",
                                         "N5<ND", "N6<NP", "N7<NP", "N10<NA", "N15<ND", "N16<ND", "N20<NP",
                                         "N27<NP", "N28<NP", "N30<ND"}));
    // The root text is fixed; the first group takes text 13000 and leaf N0 takes 12000, which
    // matches the lookup's id ranges.
    EXPECT_EQ(nodes[0].text, "T410");
    EXPECT_EQ(nodes[1].text, "t13000");
    EXPECT_EQ(nodes[4].text, "t12000");
    for (const auto& n : nodes)
        EXPECT_EQ(n.expanded, n.key == "NR" || n.key == "NP") << n.key.toStdString();
}

TEST(TreeNodes, FlagsAndTextsDecideTheOptionalLeaves)
{
    // flag -1 sets no flag; absent keys are matched with a trailing "<" so that "N2" cannot match
    // inside "N20<NP".
    struct Case
    {
        const char* name;
        std::initializer_list<int> textsOf;
        int flag; // -1 none
        QStringList present, absent;
    };
    const Case cases[] = {
        {"gps off", {}, -1, {}, {"N9"}},
        {"gps on", {}, FeatureFlag::Gps, {"N9<NP"}, {}},
        {"aprs text, no flag", {29}, -1, {}, {"N29"}},
        {"aprs flag, no text", {}, FeatureFlag::AnaAprs, {}, {"N29"}},
        {"aprs text and digital flag", {29}, FeatureFlag::DigiAnaAprs, {"N29<NP"}, {}},
        {"leaf 33 text", {33}, -1, {"N33<ND"}, {}},
        {"no text for 27", {20}, -1, {"N20<NP"}, {"N27"}},
        {"24 never", {24, 21}, -1, {"N21<NA"}, {"N24"}},
    };
    for (const Case& c : cases) {
        std::array<uint8_t, 100> flags{};
        if (c.flag >= 0)
            flags[static_cast<std::size_t>(c.flag)] = 1;
        const QStringList got = shape(frmMain_Tree::BuildTree(texts(c.textsOf), flags));
        for (const QString& p : c.present)
            EXPECT_TRUE(got.contains(p)) << c.name;
        for (const QString& a : c.absent)
            EXPECT_FALSE(got.join(',').contains(a + "<")) << c.name;
    }
    // Grid leaves come before the settings leaves in their group: N9 right after N7.
    std::array<uint8_t, 100> gps{};
    gps[FeatureFlag::Gps] = 1;
    const QStringList got = shape(frmMain_Tree::BuildTree(texts({20}), gps));
    // With GPS on, N9 comes right after N7 and before the settings leaf N20.
    EXPECT_EQ(got.indexOf("N9<NP"), got.indexOf("N7<NP") + 1);
    EXPECT_LT(got.indexOf("N9<NP"), got.indexOf("N20<NP"));
}

TEST(TreeNodes, ClickActions)
{
    struct Case
    {
        const char* key;
        ClickKind kind;
        int grid;
        const char* dialog;
    };
    const Case cases[] = {
        {"NR", ClickKind::Nothing, -1, nullptr},      {"NP", ClickKind::Nothing, -1, nullptr},
        {"ND", ClickKind::Nothing, -1, nullptr},      {"NA", ClickKind::Nothing, -1, nullptr},
        {"N0", ClickKind::SelectGrid, 0, nullptr},    {"N15", ClickKind::SelectGrid, 15, nullptr},
        {"N10", ClickKind::Dialog, -1, "Frm_MDC"},    {"N20", ClickKind::Dialog, -1, "Frm_Opt"},
        {"N21", ClickKind::Dialog, -1, "Frm5Tone"},   {"N22", ClickKind::Dialog, -1, "Frm2Tone"},
        {"N23", ClickKind::Dialog, -1, "FrmDTMF"},    {"N24", ClickKind::Nothing, -1, nullptr},
        {"N25", ClickKind::Dialog, -1, "FrmAlert"},   {"N26", ClickKind::Dialog, -1, "Frm_OneKey"},
        {"N27", ClickKind::Dialog, -1, "Frm_Normal"}, {"N28", ClickKind::EmbeddedInfoRead, -1, nullptr},
        {"N29", ClickKind::Dialog, -1, "Frm_APRS"},   {"N30", ClickKind::EncryptKeyGrid, 19, nullptr},
        {"N31", ClickKind::Nothing, -1, nullptr},     {"N33", ClickKind::Nothing, -1, nullptr},
        {"N100", ClickKind::Nothing, -1, nullptr},    {"N", ClickKind::Nothing, -1, nullptr},
        {"N-1", ClickKind::Nothing, -1, nullptr},
    };
    for (const Case& c : cases) {
        // Groups, N24, N31, N33, keys beyond the known leaves and malformed keys all give Nothing,
        // grid -1 and a null dialog.
        const auto a = frmMain_Tree::ActionOf(QString::fromLatin1(c.key));
        EXPECT_EQ(a.kind, c.kind) << c.key;
        EXPECT_EQ(a.grid, c.grid) << c.key;
        // EXPECT_STREQ treats two null pointers as equal, so the Nothing cases pass with a null
        // dialog.
        EXPECT_STREQ(a.dialog, c.dialog) << c.key;
    }
}

class TreeWindow : public MainWinFixture
{
};

TEST_F(TreeWindow, ClicksSelectGridsOpenDialogsAndLeaveTheRestAlone)
{
    // The reference points into the fixture's std::map, which stays valid as later names are
    // inserted.
    int& mdc = watch("Frm_MDC");
    int& normal = watch("Frm_Normal");
    frmMain w;
    w.resize(900, 600);
    ASSERT_NE(item(w, "NP"), nullptr);
    EXPECT_TRUE(item(w, "NR")->isExpanded());
    EXPECT_TRUE(item(w, "NP")->isExpanded());
    EXPECT_FALSE(item(w, "ND")->isExpanded());
    EXPECT_EQ(item(w, "N0")->parent(), item(w, "NP"));

    // Every grid leaf shows its own grid.
    for (int k : {0, 1, 2, 3, 5, 6, 7, 15, 16}) {
        // Each grid leaf's number is also its grid number, both in gCurGrid and in the view.
        w.tvTreeView_NodeClick(item(w, QStringLiteral("N%1").arg(k)));
        EXPECT_EQ(gCurGrid, k);
        EXPECT_EQ(w.visibleGrid(), k);
    }
    // N10 opens the ZDC1200 dialog and keeps the visible grid.
    w.tvTreeView_NodeClick(item(w, "N10"));
    EXPECT_EQ(mdc, 1);
    // Still 16, the last grid leaf clicked before the dialog.
    EXPECT_EQ(gCurGrid, 16);
    EXPECT_EQ(w.visibleGrid(), 16);
    w.tvTreeView_NodeClick(item(w, "N27"));
    EXPECT_EQ(normal, 1);
    // Group nodes change neither the grid nor the dialog counts.
    for (const char* k : {"NR", "NP", "ND", "NA"})
        w.tvTreeView_NodeClick(item(w, k));
    EXPECT_EQ(gCurGrid, 16);

    // N30: the encryption-key grid with labels 1 to 255.
    ListGridModel* keys = w.gridModel(ListKind::EncryptKey);
    // Set before the click so the check below proves the click relabels rows 1 to 255.
    keys->setRowLabel(1, "x");
    w.tvTreeView_NodeClick(item(w, "N30"));
    EXPECT_EQ(gCurGrid, 19);
    EXPECT_EQ(w.visibleGrid(), 19);
    ASSERT_EQ(keys->rowCount(), 256);
    EXPECT_EQ(keys->text(1, 0), "1");
    EXPECT_EQ(keys->text(255, 0), "255");

    // A rebuild keeps the visible grid.
    w.LoadShowTree();
    EXPECT_EQ(w.visibleGrid(), 19);
    EXPECT_NE(item(w, "N30"), nullptr);

    // Screenshot only when T410_SCREENSHOT_DIR is set; ND and NA are expanded first so every node
    // is in the picture.
    if (const QByteArray dir = qgetenv("T410_SCREENSHOT_DIR"); !dir.isEmpty()) {
        item(w, "ND")->setExpanded(true);
        item(w, "NA")->setExpanded(true);
        w.tvTreeView()->grab().save(QString::fromLocal8Bit(dir) + "/tree.png");
    }
}

TEST_F(TreeWindow, EnterOnANodeDoesWhatItsClickDoes)
{
    int& twoTone = watch("Frm2Tone");
    int& oneTouch = watch("Frm_OneKey");
    frmMain w;
    w.show();
    QApplication::setActiveWindow(&w);
    // The key clicks below reach the tree only once the window is active and the tree has focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTreeWidget* tree = w.tvTreeView();
    tree->setFocus(Qt::TabFocusReason);
    tree->setCurrentItem(item(w, "N22"));
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(twoTone, 1);
    tree->setCurrentItem(item(w, "N26"));
    // The keypad Enter key takes the same path as Return.
    QTest::keyClick(tree, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(oneTouch, 1);
    tree->setCurrentItem(item(w, "N2"));
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(w.visibleGrid(), 2);
    // Moving through the tree opens nothing.
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(w.visibleGrid(), 2);
    EXPECT_EQ(twoTone + oneTouch, 2);
}

TEST_F(TreeWindow, ClickOnTheVisibleGridsLeafRedrawsIt)
{
    frmMain w;
    w.tvTreeView_NodeClick(item(w, "N2"));
    // Joins the texts of columns 1 and up in row 4, which shows the zone at index 3.
    const auto row4 = [&] {
        QStringList cells;
        for (int c = 1; c < w.gridModel(2)->columnCount(); ++c)
            cells << w.gridModel(2)->text(4, c);
        return cells.join('|');
    };
    const QString before = row4();
    // Changing the table alone leaves the model untouched, as the next check shows; only the click
    // on the leaf of the grid already shown re-reads it.
    gZoneList[3] = gZoneList[0];
    gZoneList[3].ID = 4;
    gZoneList[3].Valid = 1;
    gZoneList[3].MemberSet.CH_Count = 1;
    gZoneList[3].MemberSet.Members[0] = 0;
    EXPECT_EQ(row4(), before);
    w.tvTreeView_NodeClick(item(w, "N2"));
    EXPECT_NE(row4(), before);
}

TEST_F(TreeWindow, ZoneGridShowsTheZoneOrderButtons)
{
    frmMain w;
    w.resize(900, 300);
    w.show();
    // Lets the shown window handle its pending events before visibility is read.
    QCoreApplication::processEvents();
    const auto visible = [&](const char* key) { return w.tbToolBar()->findChild<QAction*>(key)->isVisible(); };
    EXPECT_FALSE(visible("T_Up"));
    // Choosing the zone grid shows the separator and both order buttons; any other grid hides them
    // again.
    w.SelectGrid(ListKind::Zone);
    EXPECT_TRUE(visible("TSeparator4"));
    EXPECT_TRUE(visible("T_Up"));
    EXPECT_TRUE(visible("T_Down"));
    EXPECT_GT(w.ZoneVisibleRowCount(), 0);
    w.SelectGrid(ListKind::Channel);
    EXPECT_FALSE(visible("TSeparator4"));
    EXPECT_FALSE(visible("T_Up"));
    EXPECT_FALSE(visible("T_Down"));
}

TEST_F(TreeWindow, GpsFlagAddsTheZoneBarLeafOnRebuild)
{
    frmMain w;
    EXPECT_EQ(item(w, "N9"), nullptr);
    // The flag is read only when the tree is rebuilt, so N9 appears only after LoadShowTree.
    gFeatureFlags[FeatureFlag::Gps] = 1;
    w.LoadShowTree();
    ASSERT_NE(item(w, "N9"), nullptr);
    EXPECT_EQ(item(w, "N9")->parent(), item(w, "NP"));
}
