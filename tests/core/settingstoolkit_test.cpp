// The settings-dialog toolkit: pick-only lists, floating cell editors, label columns, the untrimmed
// language read and the number formats the dialogs show.
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ui/CellEditor.h"
#include "core/ui/LabelColumns.h"
#include "core/ui/PickList.h"
#include "core/ui/TextBoxFilter.h"
#include "platform/Ini.h"
#include "platform/Numbers.h"

#include "FixtureLanguage.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

TEST(SettingsToolkitPickList, FillingChoosesNothingAndRunsNothing)
{
    PickList list;
    int runs = 0;
    list.setHandler([&] { ++runs; });
    // Fewer data values than texts: the third entry gets data 0. Filling selects nothing (index
    // -1) and runs no handler. With nothing chosen, currentData returns the default it is given.
    list.fill({"a", "b", "c"}, {10, 20});
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_EQ(list.currentData(-7), -7);
    EXPECT_EQ(list.itemData(2).toInt(), 0);
    EXPECT_EQ(runs, 0);
}

TEST(SettingsToolkitPickList, ChoosingFromCodeRunsTheHandlerEveryTime)
{
    PickList list;
    QList<int> seen;
    list.setHandler([&] { seen << list.currentIndex(); });
    list.fill({"a", "b", "c"}, {10, 20, 30});
    list.select(1);
    list.select(1);  // the same entry again: still a choice
    list.selectByItemData(30);
    list.selectByItemData(99);  // none has it: the first entry
    list.selectByItemData(-1);
    list.selectByText(QStringLiteral("b"));
    list.selectByText(QStringLiteral("B"));  // exact match only: the first entry
    list.select(-1);                         // nothing chosen, no handler
    list.showIndex(2);                       // mirrored, no handler
    // The seven runs come from: select(1) twice, data 30 giving 2, data 99 and -1 falling back to
    // 0, text "b" giving 1, and text "B" falling back to 0. select(-1) and showIndex(2) add
    // nothing, but showIndex still leaves index 2 current.
    EXPECT_EQ(seen, QList<int>({1, 1, 2, 0, 0, 1, 0}));
    EXPECT_EQ(list.currentIndex(), 2);
    EXPECT_EQ(list.currentData(), 30);

    // An empty list has no first entry to fall back to, so nothing is selected and no handler
    // runs.
    PickList empty;
    int runs = 0;
    empty.setHandler([&] { ++runs; });
    empty.selectByItemData(0);
    empty.selectByText({});
    EXPECT_EQ(empty.currentIndex(), -1);
    EXPECT_EQ(runs, 0);
}

TEST(SettingsToolkitPickList, UserPicksRunTheHandlerUnlessTheGateIsClosed)
{
    QWidget w;
    auto* list = new PickList(&w);
    new QVBoxLayout(&w);
    w.layout()->addWidget(list);
    ASSERT_TRUE(ShowAndActivate(w));
    list->setFocus();
    HandlerGate gate;
    list->setGate(&gate);
    QList<int> seen;
    list->setHandler([&] { seen << list->currentIndex(); });
    list->fill({"a", "b", "c"});
    list->showIndex(0);
    // The first Down moves 0 to 1 and runs the handler. While the gate is closed, Down to 2 and
    // select(0) run nothing. After the scope, Down moves 0 to 1 and runs it again.
    QTest::keyClick(list, Qt::Key_Down);
    {
        const HandlerGate::Closed loading(gate);
        QTest::keyClick(list, Qt::Key_Down);
        list->select(0);
    }
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(seen, QList<int>({1, 1}));
    // The list never becomes editable, so the user can only pick an entry.
    EXPECT_FALSE(list->isEditable());
}

TEST(SettingsToolkitKeys, PoliciesOfTheSettingsBoxes)
{
    using TextBoxRules::Keys;
    struct Case { Keys keys; int key; int expected; };
    // A result of 0 means the key is refused. HexUpper raises a to f. Dtmf takes digits, *, # and
    // A to D in either case, raised, and lets backspace (8) through. Ascii passes 0 to 127,
    // control codes included. AsciiSafe also refuses '\\' and '~' but allows '}'.
    const Case cases[] = {
        {Keys::HexUpper, 'F', 'F'}, {Keys::HexUpper, 'f', 'F'}, {Keys::HexUpper, 'a', 'A'},
        {Keys::HexUpper, 'g', 0}, {Keys::HexUpper, 'G', 0}, {Keys::HexUpper, '9', '9'},
        {Keys::Dtmf, '0', '0'}, {Keys::Dtmf, '*', '*'}, {Keys::Dtmf, '#', '#'}, {Keys::Dtmf, 'D', 'D'},
        {Keys::Dtmf, 'd', 'D'}, {Keys::Dtmf, 'a', 'A'}, {Keys::Dtmf, 'e', 0}, {Keys::Dtmf, 'E', 0},
        {Keys::Dtmf, '+', 0}, {Keys::Dtmf, 8, 8}, {Keys::Dtmf, 0xE9, 0},
        {Keys::Ascii, ' ', ' '}, {Keys::Ascii, '~', '~'}, {Keys::Ascii, '\\', '\\'}, {Keys::Ascii, 127, 127},
        {Keys::Ascii, 128, 0}, {Keys::Ascii, 0x4E2D, 0}, {Keys::Ascii, 13, 13},
        {Keys::AsciiSafe, '\\', 0}, {Keys::AsciiSafe, '~', 0}, {Keys::AsciiSafe, '}', '}'},
        {Keys::AsciiSafe, 'z', 'z'}, {Keys::AsciiSafe, 200, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextBoxRules::FilterKey(c.keys, c.key), c.expected) << int(c.keys) << " " << c.key;
    // The hook sees the raised letter.
    EXPECT_EQ(TextBoxRules::FilterKey(Keys::Dtmf, 'b', [](int k) { return k == 'B' ? '5' : k; }), '5');
}

TEST(SettingsToolkitKeys, DtmfBoxRaisesTypedAndComposedText)
{
    QWidget w;
    auto* box = new QLineEdit(&w);
    new QVBoxLayout(&w);
    w.layout()->addWidget(box);
    // The box gets the Dtmf key policy, clipboard blocking and Enter moving to the next control.
    TextBoxFilter::Install(box, {.keys = TextBoxRules::Keys::Dtmf, .blockClipboard = true, .enterToTab = true});
    ASSERT_TRUE(ShowAndActivate(w));
    box->setFocus();
    // In "1a*#dxe9", the x and e are refused and the a and d are raised.
    QTest::keyClicks(box, QStringLiteral("1a*#dxe9"));
    EXPECT_EQ(box->text(), QStringLiteral("1A*#D9"));
    // Composed text is judged as a whole: "bc" is raised and added. "b!" contains a refused
    // character, so nothing of it is added, not even B.
    QInputMethodEvent raised;
    raised.setCommitString(QStringLiteral("bc"));
    QCoreApplication::sendEvent(box, &raised);
    EXPECT_EQ(box->text(), QStringLiteral("1A*#D9BC"));
    QInputMethodEvent refused;
    refused.setCommitString(QStringLiteral("b!"));
    QCoreApplication::sendEvent(box, &refused);
    EXPECT_EQ(box->text(), QStringLiteral("1A*#D9BC"));
}

TEST(SettingsToolkitKeys, TextPastTheKeysGetsThePolicy)
{
    // A box that allows the clipboard still keeps its policy for pasted text.
    QLineEdit box;
    TextBoxFilter::Install(&box, {.keys = TextBoxRules::Keys::HexUpper});
    box.setText(QStringLiteral("12"));
    box.setCursorPosition(2);
    // insert passes through the policy: "a-b" loses the '-' and is raised to "AB", and the cursor
    // ends after it at 4. setText is not filtered.
    box.insert(QStringLiteral("a-b"));  // what a paste or drop does
    EXPECT_EQ(box.text(), QStringLiteral("12AB"));
    EXPECT_EQ(box.cursorPosition(), 4);
    box.setText(QStringLiteral("x-y"));  // the program's own texts are left alone
    EXPECT_EQ(box.text(), QStringLiteral("x-y"));
    QClipboard* cb = QGuiApplication::clipboard();
    cb->setText(QStringLiteral("f0z"));
    box.clear();
    box.paste();
    // The pasted "f0z" becomes "F0": z is refused and f is raised.
    EXPECT_EQ(box.text(), QStringLiteral("F0"));
}

TEST(SettingsToolkitPickList, EnterMovesTheFocusAndPressesNoButton)
{
    QDialog d;
    auto* list = new PickList(&d);
    auto* next = new QLineEdit(&d);
    auto* ok = new QPushButton(QStringLiteral("OK"), &d);
    ok->setDefault(true);
    auto* lay = new QVBoxLayout(&d);
    lay->addWidget(list);
    lay->addWidget(next);
    lay->addWidget(ok);
    int pressed = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++pressed; });
    list->fill({"a", "b"});
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    list->setFocus();
    // In a pick list, Enter moves the focus to the next control instead of pressing the default OK
    // button, so the dialog stays open with result 0.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(d.result(), 0);
    EXPECT_TRUE(d.isVisible());
}

TEST(SettingsToolkitCellEditor, EditorsFollowTheCellTheyOpen)
{
    QTableWidget grid(6, 4);
    grid.resize(400, 300);
    auto* box = new QLineEdit(&grid);
    box->hide();
    auto* combo = new PickList(&grid);
    combo->hide();
    ASSERT_TRUE(ShowAndActivate(grid));

    // Place moves the editor onto the viewport at the cell's visual rectangle but leaves it
    // hidden. Show gives it visibility and focus, and Hide removes both.
    ASSERT_TRUE(CellEditor::Place(&grid, 2, 1, box, CellEditor::Fit::WholeCell));
    const QRect cell = grid.visualRect(grid.model()->index(2, 1));
    EXPECT_EQ(box->parentWidget(), grid.viewport());
    EXPECT_EQ(box->geometry(), cell);
    EXPECT_TRUE(box->isHidden());
    CellEditor::Show(box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->hasFocus());
    CellEditor::Hide(box);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->hasFocus());

    // CellWidth takes the cell's position and width but keeps the editor's own preferred height.
    ASSERT_TRUE(CellEditor::Place(&grid, 4, 3, combo, CellEditor::Fit::CellWidth));
    const QRect cell2 = grid.visualRect(grid.model()->index(4, 3));
    EXPECT_EQ(combo->geometry().topLeft(), cell2.topLeft());
    EXPECT_EQ(combo->width(), cell2.width());
    EXPECT_EQ(combo->height(), combo->sizeHint().height());
    // Row 6 is past the last row of a six-row grid, so Place fails.
    EXPECT_FALSE(CellEditor::Place(&grid, 6, 0, box, CellEditor::Fit::WholeCell));
}

// The keys of a grid whose cells open by a double click: Enter, F2 and Space open the current cell
// (a held key once, with Ctrl nothing, passed up from an open editor nothing); Enter in the editor
// hands the focus back before it stores, Esc drops before the grid has the focus again; with no
// store Enter stays the editor's.
TEST(SettingsToolkitCellEditor, KeysOpenACellAndCloseItsEditor)
{
    QTableWidget grid(6, 4);
    grid.resize(400, 300);
    auto* box = new QLineEdit(&grid);
    box->hide();
    auto* button = new QPushButton(&grid);
    button->hide();
    ASSERT_TRUE(ShowAndActivate(grid));
    QList<QPoint> opened;
    // Each opening is recorded as a point with x as the column and y as the row.
    CellEditor::OpenByKeys(&grid, [&](int row, int col) { opened << QPoint(col, row); });
    QStringList seen;  // what ran, and whether the grid had the focus then
    const auto note = [&](const char* what) { seen << QString::fromLatin1(what) + (grid.hasFocus() ? "@grid" : ""); };
    CellEditor::CloseByKeys(box, &grid, [&] { note("store"); }, [&] { note("drop"); });
    CellEditor::CloseByKeys(button, &grid, nullptr, [&] { note("drop"); });
    int presses = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++presses; });

    grid.setFocus();
    grid.setCurrentCell(2, 1);
    // Return, keypad Enter, F2 and Space each open cell (2,1), four openings in all. Ctrl+Return
    // and the auto-repeated Return open nothing.
    QTest::keyClick(&grid, Qt::Key_Return);
    QTest::keyClick(&grid, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&grid, Qt::Key_F2);
    QTest::keyClick(&grid, Qt::Key_Space);
    QTest::keyClick(&grid, Qt::Key_Return, Qt::ControlModifier);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&grid, &held);
    EXPECT_EQ(opened, QList<QPoint>(4, QPoint(1, 2)));

    // Return in the box stores after the grid has the focus again ("store@grid"). Esc drops before
    // the grid has it ("drop"). F2 inside the open editor reaches the grid but opens nothing.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        CellEditor::Place(&grid, 2, 1, box, CellEditor::Fit::WholeCell);
        CellEditor::Show(box);
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClick(box, Qt::Key_F2);  // passes up to the grid, which opens nothing
        QTest::keyClick(box, key);
        EXPECT_TRUE(grid.hasFocus());
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("store@grid"), QStringLiteral("drop")}));

    // The button has no store, so Space presses it and Return stays with it. Only Esc closes it,
    // which adds a third "drop".
    CellEditor::Place(&grid, 3, 1, button, CellEditor::Fit::WholeCell);
    CellEditor::Show(button);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(presses, 1);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_TRUE(button->hasFocus()) << "Enter is the button's";
    QTest::keyClick(button, Qt::Key_Escape);
    EXPECT_TRUE(grid.hasFocus());
    EXPECT_EQ(seen.size(), 3);
    EXPECT_EQ(opened.size(), 4) << "keys of an open editor never reopen its cell";
}

TEST(SettingsToolkitLabelColumns, LabelsEndSevenPixelsLeftOfTheirControls)
{
    QWidget w;
    auto* shortLabel = new QLabel(QStringLiteral("A"), &w);
    auto* longLabel = new QLabel(QStringLiteral("A much longer label text"), &w);
    auto* hiddenLabel = new QLabel(QStringLiteral("Hidden"), &w);
    auto* a = new PickList(&w);
    auto* b = new QLineEdit(&w);
    auto* hidden = new PickList(&w);
    auto* c = new PickList(&w);
    // The row with a null label and the hidden row still place their controls. All controls share
    // the column set by the longest label, which starts at x 10, and each control is 150 wide.
    const QRect r = LabelColumns::Place({{shortLabel, a}, {hiddenLabel, hidden, false}, {longLabel, b}, {nullptr, c}}, {10, 20}, 150);
    for (QWidget* ctl : {static_cast<QWidget*>(b), static_cast<QWidget*>(hidden), static_cast<QWidget*>(c)})
        EXPECT_EQ(ctl->x(), a->x());
    EXPECT_EQ(a->width(), 150);
    // QRect::right() is one less than x plus width, hence the +1 before the 7-pixel gap.
    EXPECT_EQ(shortLabel->geometry().right() + 1 + 7, a->x());
    EXPECT_EQ(longLabel->geometry().right() + 1 + 7, b->x());
    EXPECT_EQ(hiddenLabel->geometry().right() + 1 + 7, hidden->x());
    EXPECT_EQ(longLabel->x(), 10);
    // The hidden row takes no place: three rows high.
    EXPECT_EQ(b->y() - a->y(), LabelColumns::kRowHeight);
    EXPECT_EQ(r.top(), 20);
    EXPECT_EQ(r.height(), 3 * LabelColumns::kRowHeight);
    // The returned rectangle starts at the given top and ends where the controls end.
    EXPECT_EQ(r.right() + 1, a->x() + 150);
}

TEST(SettingsToolkitLanguage, TrimmedAndRawReads)
{
    ScopedFixtureLanguage language;
    QFile f(language.programDir() + QStringLiteral("/language/fixture.ini"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    // A MSG section is appended to the fixture language file. The ini cache is cleared next so
    // these entries are read from the file.
    f.write("[MSG]\n5=\" padded \"\n6=" + QByteArray(300, 'x') + "\n");
    f.close();
    platform::ini::clearCache();
    EXPECT_EQ(ModFunLang::GetLangText(301000), QStringLiteral("T301000"));
    EXPECT_EQ(ModFunLang::GetLangText(330250), QStringLiteral("T330250"));
    EXPECT_EQ(ModFunLang::GetLangTextRaw(30100, QStringLiteral("OPTION")), QStringLiteral("T30100"));
    // The raw read keeps the blanks inside the quotes but drops the quotes. The trimmed read also
    // removes the blanks.
    EXPECT_EQ(ModFunLang::GetLangTextRaw(5, QStringLiteral("MSG")), QStringLiteral(" padded "));
    EXPECT_EQ(ModFunLang::GetLangText(5, QStringLiteral("MSG")), QStringLiteral("padded"));
    EXPECT_EQ(ModFunLang::GetLangTextRaw(6, QStringLiteral("MSG")).size(), 300) << "read whole";
    // A missing key or a missing section both give an empty string.
    EXPECT_EQ(ModFunLang::GetLangTextRaw(7, QStringLiteral("MSG")), QString());
    EXPECT_EQ(ModFunLang::GetLangTextRaw(19999, QStringLiteral("OTHER")), QString());
}

TEST(SettingsToolkitNumbers, FormatsAndNumericTextsOfTheDialogs)
{
    using platform::num::format;
    // '#' is an optional digit and '0' a forced one, so "#00.00" pads 5 to "05.00", while 123.456
    // keeps its three integer digits and rounds to "123.46".
    EXPECT_EQ(format(0.5, "#0.0"), "0.5");
    EXPECT_EQ(format(3, "#0.0"), "3.0");
    EXPECT_EQ(format(438.1, "#0.00000"), "438.10000");
    EXPECT_EQ(format(5, "#00.00"), "05.00");
    EXPECT_EQ(format(123.456, "#00.00"), "123.46");
    // 0.25 becomes "0.3", so format rounds the half away from zero, unlike roundHalfEven below.
    // -0.04 shows as "0.0" with no minus sign.
    EXPECT_EQ(format(0.25, "0.0"), "0.3");
    EXPECT_EQ(format(-0.04, "0.0"), "0.0");
    // Blanks around the number, a leading sign and a leading point are accepted. Two points, a
    // lone point, a lone sign, the empty string and trailing letters are refused.
    for (const char* yes : {".5", "12", " 7 ", "-1.5", "+3"})
        EXPECT_TRUE(platform::num::isNumeric(QString::fromLatin1(yes))) << yes;
    for (const char* no : {"1.2.3", ".", "", "12a", "-"})
        EXPECT_FALSE(platform::num::isNumeric(QString::fromLatin1(no))) << no;
    // Halves go to the even neighbour on both sides of zero: 2.5 to 2, 3.5 to 4, -2.5 to -2.
    EXPECT_EQ(platform::num::roundHalfEven(2.5), 2);
    EXPECT_EQ(platform::num::roundHalfEven(3.5), 4);
    EXPECT_EQ(platform::num::roundHalfEven(-2.5), -2);
}

} // namespace
