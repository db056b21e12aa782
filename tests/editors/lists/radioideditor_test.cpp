// The radio ID editor: ID normalisation and clamp, emptying, uniqueness order, names, colour code
// and the channel upkeep.
#include "core/ModPubFun.h"
#include "editors/lists/Frm_X_Person_Logic.h"
#include "support/EditorFixture.h"

namespace {

class RadioIdEditor : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        gCurGrid = ListKind::RadioId;
    }
    // The editor on record row, loaded.
    void open(int row)
    {
        gGridRow[ListKind::RadioId] = static_cast<int16_t>(row);
        e.Form_Load();
    }
    Frm_X_Person_Logic e;
};

} // namespace

TEST_F(RadioIdEditor, IdNormalisedAndClampedOnLeavingTheBox)
{
    open(1);
    struct Case { const char* typed; const char* shown; };
    const Case cases[] = {{"0", "1"}, {"99999999", "16776415"}, {"16777215", "16776415"}, {"007", "7"},
                          {"abc", ""}, {"", ""}, {"16776415", "16776415"}, {"1", "1"}};
    for (const Case& c : cases) {
        e.idText = c.typed;
        e.Text1_LostFocus_Id();
        EXPECT_EQ(e.idText, c.shown) << c.typed;
    }
    // And before every save.
    e.idText = "0";
    e.nameText = "A";
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gRadioIdList[0].Code, 1);
}

TEST_F(RadioIdEditor, EmptyIdEmptiesTheRecordAndKeepsItsFields)
{
    addRadioId(0, 100, "Alpha", 5);
    addRadioId(1, 200, "Beta");
    ChannelRec& ch = gChannelList[0];
    ch.Valid = 1;
    ch.Own_ID = 0; // points at the radio ID being emptied
    open(1);
    EXPECT_EQ(e.idText, "100");
    EXPECT_EQ(e.ccIndex, 5);
    e.idText.clear();
    // Asked first: the record emptied, the channel moved to the radio ID that stays.
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Refused);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown[0].text.contains(text(99698).arg(text(99620).arg(text(12001), "1", "Alpha"))));
    EXPECT_TRUE(prompter.shown[0].text.contains(text(99696).arg(text(99401).arg(text(12000), "1"), text(20026),
                                                                 text(99876).arg(1),
                                                                 text(99710).arg(text(99876).arg(2), "Beta"))))
        << prompter.shown[0].text.toStdString();
    EXPECT_EQ(gRadioIdList[0].Valid, 1);
    EXPECT_EQ(ch.Own_ID, 0);
    redraw.grids.clear();
    prompter.answers = {platform::Answer::Yes};
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    const RadioIdRec& r = gRadioIdList[0];
    EXPECT_EQ(r.Valid, 0);
    EXPECT_EQ(r.Code, 100);
    EXPECT_EQ(r.CC, 5);
    EXPECT_EQ(clean(r.Name.view()), "Alpha");
    // The upkeep ran with old used mark 1: the channel moved to the remaining radio ID.
    EXPECT_EQ(ch.Own_ID, 1);
    EXPECT_EQ(redraw.grids, std::vector<int>{ListKind::Channel});
}

TEST_F(RadioIdEditor, UniquenessIdFirstThenNameCaseSensitive)
{
    addRadioId(0, 100, "Alpha");
    open(2);
    // Both taken: only 99001.
    e.idText = "100";
    e.nameText = "Alpha";
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Refused);
    EXPECT_EQ(messages(), QStringList{text(99001)});
    // Name taken: 99000.
    e.idText = "101";
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Refused);
    EXPECT_EQ(messages().last(), text(99000));
    EXPECT_EQ(gRadioIdList[1].Valid, 0);
    // Letter case makes another name.
    e.nameText = "alpha";
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gRadioIdList[1].Valid, 1);
    // Saving a record unchanged compares it with the others only.
    open(1);
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(prompter.shown.size(), 2);
}

TEST_F(RadioIdEditor, NamesAndColourCode)
{
    // A 16-character name fills the field without NUL; a shorter one ends in NUL and blanks.
    open(1);
    e.idText = "1";
    e.nameText = "ABCDEFGHIJKLMNOP";
    ASSERT_EQ(e.Press(RecordEditor::ModeNext), RecordEditor::Outcome::Reloaded);
    EXPECT_EQ(gRadioIdList[0].Name.str(), "ABCDEFGHIJKLMNOP");
    e.idText = "2";
    e.nameText = "Short";
    ASSERT_EQ(e.Press(RecordEditor::ModePrev), RecordEditor::Outcome::Reloaded);
    EXPECT_EQ(gRadioIdList[1].Name.str(), QStringLiteral("Short") + QChar(0) + QString(10, u' '));
    // An empty name gets the default name on save, and on getting focus.
    open(3);
    e.idText = "3";
    e.Text1_GotFocus_Name();
    EXPECT_EQ(e.nameText, "Radio 1");
    e.nameText.clear();
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(clean(gRadioIdList[2].Name.view()), "Radio 1");

    // A stored colour code of 16 shows as stored and is saved back as it was; 9 stays 9.
    addRadioId(10, 11, "CC16", 16);
    addRadioId(11, 12, "CC9", 9);
    open(11);
    EXPECT_EQ(e.ccItems.value(e.ccIndex), ModPubFun::KeptEntryText(16));
    ASSERT_EQ(e.Press(RecordEditor::ModeNext), RecordEditor::Outcome::Reloaded);
    EXPECT_EQ(gRadioIdList[10].CC, 16);
    EXPECT_EQ(e.ccItems.size(), 16);
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gRadioIdList[11].CC, 9);
}

TEST_F(RadioIdEditor, NewOnlyRadioIdBecomesEveryChannels)
{
    for (int i = 0; i < 3; ++i) {
        gChannelList[static_cast<std::size_t>(i)].Valid = 1;
        gChannelList[static_cast<std::size_t>(i)].Own_ID = 7;
    }
    open(5);
    e.idText = "55";
    prompter.answers = {platform::Answer::Yes};
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(gChannelList[static_cast<std::size_t>(i)].Own_ID, 4);
}
