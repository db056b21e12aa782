// The settings-dialog toolkit: pick-only lists, floating cell editors, label columns, the untrimmed
// language read and the number formats the dialogs show.
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ui/CellEditor.h"
#include "core/ui/LabelColumns.h"
#include "core/ui/PickList.h"
#include "platform/Ini.h"
#include "platform/Numbers.h"

#include "FixtureLanguage.h"

#include <QLabel>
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
    EXPECT_EQ(seen, QList<int>({1, 1, 2, 0, 0, 1, 0}));
    EXPECT_EQ(list.currentIndex(), 2);
    EXPECT_EQ(list.currentData(), 30);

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
    QTest::keyClick(list, Qt::Key_Down);
    {
        const HandlerGate::Closed loading(gate);
        QTest::keyClick(list, Qt::Key_Down);
        list->select(0);
    }
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(seen, QList<int>({1, 1}));
    EXPECT_FALSE(list->isEditable());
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

    ASSERT_TRUE(CellEditor::Place(&grid, 4, 3, combo, CellEditor::Fit::CellWidth));
    const QRect cell2 = grid.visualRect(grid.model()->index(4, 3));
    EXPECT_EQ(combo->geometry().topLeft(), cell2.topLeft());
    EXPECT_EQ(combo->width(), cell2.width());
    EXPECT_EQ(combo->height(), combo->sizeHint().height());
    EXPECT_FALSE(CellEditor::Place(&grid, 6, 0, box, CellEditor::Fit::WholeCell));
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
    const QRect r = LabelColumns::Place({{shortLabel, a}, {hiddenLabel, hidden, false}, {longLabel, b}, {nullptr, c}}, {10, 20}, 150);
    for (QWidget* ctl : {static_cast<QWidget*>(b), static_cast<QWidget*>(hidden), static_cast<QWidget*>(c)})
        EXPECT_EQ(ctl->x(), a->x());
    EXPECT_EQ(a->width(), 150);
    EXPECT_EQ(shortLabel->geometry().right() + 1 + 7, a->x());
    EXPECT_EQ(longLabel->geometry().right() + 1 + 7, b->x());
    EXPECT_EQ(hiddenLabel->geometry().right() + 1 + 7, hidden->x());
    EXPECT_EQ(longLabel->x(), 10);
    // The hidden row takes no place: three rows high.
    EXPECT_EQ(b->y() - a->y(), LabelColumns::kRowHeight);
    EXPECT_EQ(r.top(), 20);
    EXPECT_EQ(r.height(), 3 * LabelColumns::kRowHeight);
    EXPECT_EQ(r.right() + 1, a->x() + 150);
}

TEST(SettingsToolkitLanguage, TrimmedAndRawReads)
{
    ScopedFixtureLanguage language;
    QFile f(language.programDir() + QStringLiteral("/language/fixture.ini"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("[MSG]\n5=\" padded \"\n6=" + QByteArray(300, 'x') + "\n");
    f.close();
    platform::ini::clearCache();
    EXPECT_EQ(ModFunLang::GetLangText(301000), QStringLiteral("T301000"));
    EXPECT_EQ(ModFunLang::GetLangText(330250), QStringLiteral("T330250"));
    EXPECT_EQ(ModFunLang::GetLangTextRaw(30100, QStringLiteral("OPTION")), QStringLiteral("T30100"));
    EXPECT_EQ(ModFunLang::GetLangTextRaw(5, QStringLiteral("MSG")), QStringLiteral(" padded "));
    EXPECT_EQ(ModFunLang::GetLangText(5, QStringLiteral("MSG")), QStringLiteral("padded"));
    EXPECT_EQ(ModFunLang::GetLangTextRaw(6, QStringLiteral("MSG")).size(), 254);
    EXPECT_EQ(ModFunLang::GetLangTextRaw(7, QStringLiteral("MSG")), QString());
    EXPECT_EQ(ModFunLang::GetLangTextRaw(19999, QStringLiteral("OTHER")), QString());
}

TEST(SettingsToolkitNumbers, FormatsAndNumericTextsOfTheDialogs)
{
    using platform::num::format;
    EXPECT_EQ(format(0.5, "#0.0"), "0.5");
    EXPECT_EQ(format(3, "#0.0"), "3.0");
    EXPECT_EQ(format(438.1, "#0.00000"), "438.10000");
    EXPECT_EQ(format(5, "#00.00"), "05.00");
    EXPECT_EQ(format(123.456, "#00.00"), "123.46");
    EXPECT_EQ(format(0.25, "0.0"), "0.3");
    EXPECT_EQ(format(-0.04, "0.0"), "0.0");
    for (const char* yes : {".5", "12", " 7 ", "-1.5", "+3"})
        EXPECT_TRUE(platform::num::isNumeric(QString::fromLatin1(yes))) << yes;
    for (const char* no : {"1.2.3", ".", "", "12a", "-"})
        EXPECT_FALSE(platform::num::isNumeric(QString::fromLatin1(no))) << no;
    EXPECT_EQ(platform::num::roundHalfEven(2.5), 2);
    EXPECT_EQ(platform::num::roundHalfEven(3.5), 4);
    EXPECT_EQ(platform::num::roundHalfEven(-2.5), -2);
}

} // namespace
