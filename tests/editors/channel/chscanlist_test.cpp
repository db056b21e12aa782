// The channel's scan lists: the working list read from and written to the eight bytes, and the
// scan-list dialog's picker (moves, capacity, order, OK and Cancel).
#include "ChannelEditorFixture.h"

#include "core/ui/ListView.h"
#include "editors/channel/Frm_CH_ScanList_Logic.h"
#include "editors/channel/Mod_Edit_ScanList.h"
#include "editors/channel/ui/Frm_CH_ScanList.h"
#include "editors/channel/ui/Frm_X_CH.h"
#include "platform/QtPrompter.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Nine scan lists with names out of alphabetical order, so index order and name order can be told
// apart; grid row 7 is what the dialog caption shows as "---007".
class ChScanListTest : public ChannelEditorFixture
{
protected:
    void SetUp() override
    {
        ChannelEditorFixture::SetUp();
        const char* names[] = {"Zulu", "Bravo", "Yankee", "Alpha", "Xray", "Charlie", "Whiskey", "Delta", "Echo"};
        for (int i = 0; i < 9; ++i)
            addScanList(i, QString::fromLatin1(names[i]));
        gGridRow[ListKind::Channel] = 7;
    }
    // Replaces the shared working list with these list indexes and sets gChScanListCount to match.
    void working(std::initializer_list<int> indexes)
    {
        gChScanListCount = 0;
        for (int i : indexes)
            gChScanList[static_cast<std::size_t>(gChScanListCount++)] = static_cast<int16_t>(i);
    }
    // Collects each row's text; MemberList rows are numbered from 1.
    static QStringList texts(const MemberList& l)
    {
        QStringList out;
        for (int n = 1; n <= l.count(); ++n)
            out << l.text(n);
        return out;
    }
    QStringList messages() const
    {
        return prompter.texts();
    }
    Frm_CH_ScanList_Logic dlg;
};

} // namespace

// LoadChScanList keeps places naming a valid list with a non-blank name, drops repeats and 255s,
// and packs the rest to the front in their order: {4,3,255,5,3,17,0,1} becomes {3,0,1}, since 4 is
// invalid, 5 blank, the second 3 a repeat and 17 no added list. With no valid list, every byte
// becomes 255, the dialog is empty, and OK followed by SaveChScanList still writes all 255.
TEST_F(ChScanListTest, BytesReadTidiedAndWritten)
{
    gScanListTable[4].Valid = 0;
    gScanListTable[5].name = QStringLiteral("   ");  // blank name: dropped
    Mod_Edit_ScanList::Bytes bytes{4, 3, 255, 5, 3, 17, 0, 1};
    Mod_Edit_ScanList::LoadChScanList(bytes);
    EXPECT_EQ(gChScanListCount, 3);
    EXPECT_EQ(bytes, (Mod_Edit_ScanList::Bytes{3, 0, 1, 255, 255, 255, 255, 255}));
    EXPECT_EQ(Mod_Edit_ScanList::ShowChScanList(), QStringList({"Alpha", "Zulu", "Bravo"}));

    for (ScanListRec& s : gScanListTable)
        s.Valid = 0;
    Mod_Edit_ScanList::LoadChScanList(bytes);
    EXPECT_EQ(bytes, (Mod_Edit_ScanList::Bytes{255, 255, 255, 255, 255, 255, 255, 255}));
    dlg.Form_Load();
    EXPECT_EQ(dlg.available.count(), 0);
    EXPECT_EQ(dlg.members.count(), 0);
    dlg.CommandOK_Click();
    Mod_Edit_ScanList::SaveChScanList(bytes);
    EXPECT_EQ(bytes, (Mod_Edit_ScanList::Bytes{255, 255, 255, 255, 255, 255, 255, 255}));
}

// Form_Load resets gChScanListOK to 0 and shows each list as its index plus one in three digits (3
// shows "004"), keyed "N004" with a "C004" sub-item holding the name; lists not in the working
// list are shown as available in index order.
TEST_F(ChScanListTest, ListsItemsAndCaptions)
{
    working({3, 1});
    gChScanListOK = -1;
    dlg.Form_Load();
    EXPECT_EQ(gChScanListOK, 0);
    EXPECT_EQ(dlg.Caption, text(31000) + "---007");
    EXPECT_EQ(dlg.Label3[0], text(31001));
    EXPECT_EQ(dlg.Label3[1], text(31002));
    EXPECT_EQ(texts(dlg.members), QStringList({"004", "002"}));
    EXPECT_EQ(texts(dlg.available), QStringList({"001", "003", "005", "006", "007", "008", "009"}));
    EXPECT_EQ(dlg.members.key(1), "N004");
    EXPECT_EQ(dlg.members.subKey(1, 1), "C004");
    EXPECT_EQ(dlg.members.subText(1, 1), "Alpha");
}

// With nothing selected, In and Out show message 99130 and order buttons 2 and 3 show 99131.
// Members stop at eight: nine presses move eight lists and leave one, with no message for the
// ninth.
TEST_F(ChScanListTest, MovesCapacityAndMessages)
{
    working({});
    dlg.Form_Load();
    dlg.CommandIn_Click();
    dlg.CommandOut_Click();
    dlg.Command_Order_Click(2);
    dlg.Command_Order_Click(3);
    EXPECT_EQ(messages(), QStringList({text(99130), text(99130), text(99131), text(99131)}));
    prompter.shown.clear();
    for (int press = 0; press < 9; ++press) {
        dlg.available.setCurrent(1);
        dlg.CommandIn_Click();
    }
    EXPECT_EQ(dlg.members.count(), 8);
    EXPECT_EQ(dlg.available.count(), 1) << "the ninth press does nothing";
    EXPECT_TRUE(prompter.shown.isEmpty());
    dlg.members.setCurrent(8);
    dlg.CommandOut_Click();
    EXPECT_EQ(dlg.members.count(), 7);
    EXPECT_EQ(dlg.available.count(), 2);
}

// The expected rows show the order buttons: from {001,002,003}, 1 gives {002,003,001}, 3 on the
// first row moves it down and keeps it selected, 0 returns to number order, and 5 puts "Alpha"
// first among available lists; OK alone copies the members' indexes into gChScanList and sets
// gChScanListOK to -1.
TEST_F(ChScanListTest, OrderThenOkOrCancel)
{
    working({0, 1, 2});  // Zulu, Bravo, Yankee
    dlg.Form_Load();
    dlg.Command_Order_Click(1);
    EXPECT_EQ(texts(dlg.members), QStringList({"002", "003", "001"}));
    dlg.members.setCurrent(1);
    dlg.Command_Order_Click(2);  // already first: nothing
    EXPECT_EQ(texts(dlg.members), QStringList({"002", "003", "001"}));
    dlg.Command_Order_Click(3);
    EXPECT_EQ(texts(dlg.members), QStringList({"003", "002", "001"}));
    EXPECT_EQ(dlg.members.current(), 2) << "the moved member stays selected";
    dlg.Command_Order_Click(0);
    EXPECT_EQ(texts(dlg.members), QStringList({"001", "002", "003"}));
    dlg.Command_Order_Click(5);
    EXPECT_EQ(dlg.available.subText(1, 1), "Alpha");

    // Nothing reaches the working list before OK.
    EXPECT_EQ(gChScanList[0], 0);
    dlg.Command_Order_Click(1);
    dlg.CommandOK_Click();
    EXPECT_EQ(gChScanListOK, -1);
    EXPECT_EQ(gChScanListCount, 3);
    EXPECT_EQ((std::array<int16_t, 3>{gChScanList[0], gChScanList[1], gChScanList[2]}),
              (std::array<int16_t, 3>{1, 2, 0}));
}

// Runs the real dialog modally from the channel editor with a real prompter: OK updates the bytes
// and List1 but not the channel table, and Cancel leaves the bytes as they were.
TEST_F(ChScanListTest, DialogFromTheChannelEditorWritesTheBytes)
{
    platform::QtPrompter real;
    platform::ScopedPrompter useReal(real);
    ChannelRec& c = useChannel(7, QStringLiteral("Seven"));
    c.ScanListIds = {3, 255, 255, 255, 255, 255, 255, 255};
    Frm_X_CH editor;
    editor.Form_Load();
    ASSERT_EQ(editor.List1->count(), 1);
    EXPECT_TRUE(editor.Frame3->isHidden()) << "the frame stays out of the user's reach";
    QString title;
    // click() blocks until the modal dialog closes, so this zero-delay shot acts inside its event
    // loop; the ASSERT there returns only from the lambda.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<Frm_CH_ScanList*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        title = w->windowTitle();
        w->logic().available.setCurrent(2);  // 002 Bravo
        QTest::mouseClick(w->CommandIn, Qt::LeftButton);
        QTest::mouseClick(w->CommandOK, Qt::LeftButton);
    });
    editor.Command_ScanEdit->click();
    EXPECT_EQ(title, text(31000) + "---007");
    EXPECT_EQ(gChannelEdit.ScanListIds, (std::array<uint8_t, 8>{3, 1, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(editor.List1->count(), 2);
    EXPECT_EQ(editor.List1->item(1)->text(), "Bravo");
    EXPECT_EQ(channel(7).ScanListIds[1], 255) << "the table waits for the commit";

    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<Frm_CH_ScanList*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        w->logic().members.setCurrent(1);
        QTest::mouseClick(w->CommandOut, Qt::LeftButton);
        QTest::mouseClick(w->CommandCANCEL, Qt::LeftButton);
    });
    editor.Command_ScanEdit->click();
    EXPECT_EQ(gChannelEdit.ScanListIds, (std::array<uint8_t, 8>{3, 1, 255, 255, 255, 255, 255, 255}));
}
