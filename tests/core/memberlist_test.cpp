// The member-picker list model and its list-view binding: moves, selection, sorting, up and down,
// and a view that follows the model and hands the user's selection back.
#include "core/MemberList.h"
#include "core/ui/ListView.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Items keyed "N<n>", text n, sub-item 1 the name, sub-item 2 the zero-padded number.
void fill(MemberList& l, const QStringList& names, int first = 1)
{
    for (int i = 0; i < names.size(); ++i) {
        const QString n = QString::number(first + i);
        const int item = l.add(QStringLiteral("N") + n, n);
        l.setSubItem(item, 1, QStringLiteral("C") + n, names[i]);
        l.setSubItem(item, 2, QStringLiteral("S") + n, n.rightJustified(4, u'0'));
    }
}

QStringList texts(const MemberList& l, int column = 0)
{
    QStringList out;
    for (int i = 1; i <= l.count(); ++i)
        out << l.columnText(i, column);
    return out;
}

QStringList shown(const ListView& v, int column = 0)
{
    QStringList out;
    for (int i = 1; i <= v.topLevelItemCount(); ++i)
        out << v.item(i)->text(column);
    return out;
}

} // namespace

TEST(memberlist_Model, MovesKeepKeysAndPassTheSelectionOn)
{
    MemberList available, members;
    fill(available, {"a", "b", "c"});
    available.setCurrent(3);
    ModPubFun::MoveSelectedListItem(available, members, 2);
    EXPECT_EQ(texts(available), (QStringList{"1", "2"}));
    EXPECT_EQ(available.current(), 1); // the last one moved: the first is selected
    ASSERT_EQ(members.count(), 1);
    EXPECT_EQ(members.key(1), QStringLiteral("N3"));
    EXPECT_EQ(members.subKey(1, 1), QStringLiteral("C3"));
    EXPECT_EQ(members.subText(1, 2), QStringLiteral("0003"));
    EXPECT_EQ(members.current(), 0);

    available.setCurrent(1);
    ModPubFun::MoveSelectedListItem(available, members, 2);
    EXPECT_EQ(available.current(), 1); // the item that followed
    EXPECT_EQ(available.text(1), QStringLiteral("2"));
    ModPubFun::MoveSelectedListItem(available, members, 2);
    EXPECT_EQ(available.count(), 0);
    EXPECT_EQ(available.current(), 0);
    ModPubFun::MoveSelectedListItem(available, members, 2); // nothing selected: nothing happens
    EXPECT_EQ(texts(members), (QStringList{"3", "1", "2"}));
}

TEST(memberlist_Model, SortOnceThenAppendUnsorted)
{
    MemberList l;
    fill(l, {"beta", "Alpha", "alpha", "Gamma"}, 9);
    l.setCurrent(1); // "beta"
    ModShowFreFun::SortListView(l, 1);
    // Letter case is ignored; equal texts keep their order of case, the upper first.
    EXPECT_EQ(texts(l, 1), (QStringList{"Alpha", "alpha", "beta", "Gamma"}));
    EXPECT_EQ(l.current(), 3);
    // Number order from the zero-padded sub-item: 9 before 10.
    ModShowFreFun::SortListView(l, 2);
    EXPECT_EQ(texts(l), (QStringList{"9", "10", "11", "12"}));
    l.add(QStringLiteral("N1"), QStringLiteral("1"));
    EXPECT_EQ(l.text(5), QStringLiteral("1"));
}

TEST(memberlist_Model, UpAndDownThroughPositionKeys)
{
    MemberList l;
    fill(l, {"a", "b", "c", "d", "e"});
    l.setCurrent(3);
    ModShowFreFun::MoveListItemUp(l, 3, 3);
    EXPECT_EQ(texts(l), (QStringList{"1", "3", "2", "4", "5"}));
    EXPECT_EQ(texts(l, 3), (QStringList{"0001", "0002", "0003", "0004", "0005"}));
    EXPECT_EQ(l.current(), 2); // the moved member stays selected
    ModShowFreFun::MoveListItemDown(l, 3, 5); // the last: nothing
    ModShowFreFun::MoveListItemUp(l, 3, 1);   // the first: nothing
    EXPECT_EQ(texts(l), (QStringList{"1", "3", "2", "4", "5"}));
    ModShowFreFun::MoveListItemDown(l, 3, 1);
    EXPECT_EQ(texts(l), (QStringList{"3", "1", "2", "4", "5"}));
}

TEST(memberlist_Model, MultiSelectionMoveAndComboEntries)
{
    MemberList source, target;
    source.setMultiSelect(true);
    fill(source, {"a", "b", "c", "d"});
    source.setCurrentKeepSelection(2);
    source.setSelected(4, true);
    ModPubFun::MoveMarkedListItems(source, target, 1, 64);
    EXPECT_EQ(texts(source), (QStringList{"1", "3"}));
    EXPECT_EQ(texts(target), (QStringList{"2", "4"}));
    EXPECT_EQ(source.current(), 2); // moved off the leaving item onto a stayer

    const std::vector<ComboItemRec> e = ModPubFun::ComboEntriesFromList(target);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[1], (ComboItemRec{QStringLiteral("d"), 4}));
}

TEST(memberlist_View, FollowsTheModelAndReportsTheUsersChoice)
{
    MemberList members;
    fill(members, {"a", "b", "c"});
    {
        ListView view;
        view.setColumns({"ChannelID", "ChannelName", "ChannelSort"});
        view.bind(members);
        EXPECT_EQ(shown(view), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(shown(view, 1), (QStringList{"a", "b", "c"}));

        // The model's changes show at once.
        members.setCurrent(2);
        EXPECT_TRUE(view.item(2)->isSelected());
        members.remove(1);
        members.add(QStringLiteral("N7"), QStringLiteral("7"));
        members.setSubText(3, 1, QStringLiteral("g"));
        EXPECT_EQ(shown(view), (QStringList{"2", "3", "7"}));
        EXPECT_EQ(view.item(3)->text(1), QStringLiteral("g"));
        EXPECT_TRUE(view.item(1)->isSelected());
        ModShowFreFun::SortListView(members, 0);
        EXPECT_EQ(shown(view), (QStringList{"2", "3", "7"}));

        // A click of the user selects in the model.
        view.resize(300, 200);
        view.show();
        const QRect r = view.visualItemRect(view.item(3));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, r.center());
        EXPECT_EQ(members.current(), 3);
        EXPECT_TRUE(members.isSelected(3));
        EXPECT_FALSE(members.isSelected(1));
    }
    // The view is gone: the model lives on without it.
    members.add(QStringLiteral("N8"), QStringLiteral("8"));
    EXPECT_EQ(members.count(), 4);
}

TEST(memberlist_View, ModelGoneFirstAndTenThousandItemsAtOnce)
{
    ListView view;
    view.setColumns({"No.", "Name", "Sort"});
    {
        MemberList temp;
        fill(temp, {"x"});
        view.bind(temp);
        EXPECT_EQ(view.topLevelItemCount(), 1);
    }
    EXPECT_EQ(view.topLevelItemCount(), 0); // back on its own, empty list

    std::vector<MemberList::Item> items;
    for (int i = 1; i <= 10000; ++i)
        items.push_back({QStringLiteral("N%1").arg(i), QString::number(i), {{QStringLiteral("C%1").arg(i), QStringLiteral("Contact %1").arg(i)}}, {}, false});
    // One insertion of all rows into the view, not one per item.
    QSignalSpy inserted(view.QAbstractItemView::model(), &QAbstractItemModel::rowsInserted);
    view.model().assign(std::move(items));
    EXPECT_EQ(view.topLevelItemCount(), 10000);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 9999);
}
