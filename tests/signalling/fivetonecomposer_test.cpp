// Special-call composer: message, ANI and PTT-ID calls into an ID-list row or a PTT-ID code, the
// repeat-tone reading of a code, and codes following an own-ID change.
#include "support/Tone5Fixture.h"

#include "codeplug/ModPreFile.h"
#include "core/ModPubFun.h"
#include "signalling/FrmSpecial_Logic.h"
#include "signalling/ui/Frm5Tone.h"
#include "signalling/ui/FrmSpecial.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QGroupBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each test reuses one editor (ed) and builds a fresh composer (sp) over it for every call it
// composes.
class FivetonecomposerTest : public Tone5Fixture
{
protected:
    // The editor (loaded once) with own ID own, the composer opened for target with the grid at row.
    FrmSpecial_Logic& compose(int16_t target, const QString& own, int gridRow = 1)
    {
        // The editor is loaded only on the first compose, so rows written by earlier composes in
        // the same test stay in gTone5Edit and can be checked together at the end.
        if (!ed.IsLoaded)
            load();
        ed.Text2.text = own;
        ed.GridRow = gridRow;
        // The target is set on the editor before the composer is built, because FrmSpecial_Logic
        // is constructed from ed and Form_Load reads it from there.
        ed.PrepareSpecialCall(target);
        // Each compose replaces the previous composer, so a reference returned earlier is only
        // good until the next compose call.
        sp = std::make_unique<FrmSpecial_Logic>(ed);
        sp->Form_Load();
        return *sp;
    }
    std::unique_ptr<FrmSpecial_Logic> sp;
};

TEST_F(FivetonecomposerTest, AniIntoARowWithAndWithoutSeparator)
{
    // Two cases: separator index 0 adds none and stores ANI_InterChar 0; index 4 puts D between
    // the ANI and SelfID and stores 13. SelfID stands in the row until SaveToRecord swaps in the
    // own ID, so 12345D + 67890 gives 12345D67890, and ToneCount counts the SelfID text, 12 for
    // 12345DSelfID.
    for (const auto& [sepIndex, tones, shown, saved] :
         {std::tuple{0, "12345SelfID", "12345", "1234567890"}, std::tuple{4, "12345DSelfID", "12345D", "12345D67890"}}) {
        FrmSpecial_Logic& s = compose(SpecialCallTarget::ListRow, QStringLiteral("67890"));
        // Row chooser index 4 picks ID row 5; the chooser's index is one less than the row number.
        s.Combo1[0].index = 4;
        s.ChooseKind(FrmSpecial_Logic::Ani);
        s.Text1[1].text = QStringLiteral("12345");
        s.Combo3.index = sepIndex;
        ASSERT_TRUE(s.CommandOK_Click());
        const Tone5CodeRec& r = row(gTone5Edit, 5);
        EXPECT_EQ(ModShowFreFun::RTrimNul(r.Tones), QString::fromLatin1(tones));
        EXPECT_EQ(r.ToneCount, strlen(tones));
        EXPECT_EQ(r.Valid, 1);
        EXPECT_EQ(cell(5, 1), QStringLiteral("ANI"));
        EXPECT_EQ(cell(5, 2), QString::fromLatin1(shown));
        EXPECT_EQ(gTone5Edit.ANI_InterChar, sepIndex == 0 ? 0 : 13);
        ed.SaveToRecord();
        EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5Edit, 5).Tones), QString::fromLatin1(saved));
    }
}

TEST_F(FivetonecomposerTest, PttIdTargets)
{
    // For the PTT-ID begin code the row chooser is hidden and the result goes into the editor's
    // PTT-ID begin box (Text4[0]), not into a grid row, with repeated tones written as E.
    FrmSpecial_Logic& s = compose(SpecialCallTarget::PttIdBegin, QStringLiteral("22222"));
    EXPECT_FALSE(s.Combo1[0].visible);
    EXPECT_EQ(s.Label1[0], QStringLiteral("T60302"));
    s.ChooseKind(FrmSpecial_Logic::Ani);
    s.Text1[1].text = QStringLiteral("11111");
    s.Combo3.index = 0;
    ASSERT_TRUE(s.CommandOK_Click());
    EXPECT_EQ(ed.Text4[0].text, QStringLiteral("1E1E122E2E"));

    FrmSpecial_Logic& e = compose(SpecialCallTarget::PttIdEnd, QStringLiteral("12345"));
    EXPECT_EQ(e.Label1[0], QStringLiteral("T60303"));
    e.ChooseKind(FrmSpecial_Logic::PttId);
    ASSERT_TRUE(e.CommandOK_Click());
    // A PTT-ID call written into the end code is E6 followed by the own ID as it stands, here E6
    // then 12345.
    EXPECT_EQ(ed.Text4[1].text, QStringLiteral("E612345"));
}

TEST_F(FivetonecomposerTest, PttIdAndMessageRows)
{
    FrmSpecial_Logic& s = compose(SpecialCallTarget::ListRow, QStringLiteral("67890"), 3);
    // The composer opens on the grid's current row: row 3 gives chooser index 2.
    EXPECT_EQ(s.Combo1[0].index, 2);
    s.ChooseKind(FrmSpecial_Logic::PttId);
    ASSERT_TRUE(s.CommandOK_Click());
    EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5Edit, 3).Tones), QStringLiteral("E6SelfID"));
    EXPECT_EQ(cell(3, 1), QStringLiteral("PTTID"));
    // A PTT-ID row shows its kind in column 1 and nothing in column 2.
    EXPECT_EQ(cell(3, 2), QString());

    FrmSpecial_Logic& m = compose(SpecialCallTarget::ListRow, QStringLiteral("67890"), 7);
    m.Text1[0].text = QStringLiteral("12345");
    m.Text2.text = QStringLiteral("HI");
    ASSERT_TRUE(m.CommandOK_Click());
    EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5Edit, 7).Tones), QStringLiteral("E1E2345E4849"));
    // ToneCount is the length of the stored code, 12 characters for E1E2345E4849.
    EXPECT_EQ(row(gTone5Edit, 7).ToneCount, 12);
    EXPECT_EQ(cell(7, 1), QStringLiteral("T60073"));
    EXPECT_EQ(cell(7, 2), QStringLiteral("12345 T60084HI"));

    FrmSpecial_Logic& l = compose(SpecialCallTarget::ListRow, QStringLiteral("67890"), 8);
    l.Text1[0].text = QStringLiteral("12345");
    l.Text2.text = QStringLiteral("ABCDEFGHIJKLMNOP");
    ASSERT_TRUE(l.CommandOK_Click());
    // A 16-letter message gives a 40-tone code.
    EXPECT_EQ(row(gTone5Edit, 8).ToneCount, 40);

    ed.SaveToRecord();
    // E6 + own ID, with its repeat tone: the 6 of the own ID follows the 6 of E6.
    EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5Edit, 3).Tones), QStringLiteral("E6E7890"));
    EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5Edit, 7).Tones), QStringLiteral("E1E2345E4849"));
}

TEST_F(FivetonecomposerTest, ShortCalledIdKeepsTheDialogOpen)
{
    FrmSpecial_Logic& s = compose(SpecialCallTarget::ListRow, QStringLiteral("67890"));
    s.Text1[0].text = QStringLiteral("1234");
    // A called ID of 4 digits is refused both when its box is left and at OK, which makes the two
    // messages; row 1 stays not valid.
    EXPECT_FALSE(s.Text1_LostFocus(0));
    EXPECT_FALSE(s.CommandOK_Click());
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("M900C"), QStringLiteral("M900C")}));
    EXPECT_EQ(row(gTone5Edit, 1).Valid, 0);
}

TEST_F(FivetonecomposerTest, KindChangeResetsTheSeparator)
{
    // The stored separator 13 shows as D when the composer opens.
    gTone5.ANI_InterChar = 13;
    FrmSpecial_Logic& s = compose(SpecialCallTarget::ListRow, QStringLiteral("67890"));
    EXPECT_EQ(s.Combo3.text(), QStringLiteral("D"));
    EXPECT_TRUE(s.MessageVisible);
    s.ChooseKind(FrmSpecial_Logic::Ani);
    EXPECT_TRUE(s.AniVisible);
    EXPECT_FALSE(s.MessageVisible);
    EXPECT_EQ(s.AniFrame, QStringLiteral("ANI"));
    s.Combo3.index = 2;
    // Changing the kind sets the separator back to the stored D, undoing the index 2 picked just
    // before.
    s.ChooseKind(FrmSpecial_Logic::PttId);
    EXPECT_EQ(s.Combo3.text(), QStringLiteral("D"));
    EXPECT_FALSE(s.AniVisible);
}

// A separator no entry stands for (a file of other firmware) shows as stored; a call composed
// without picking one adds no separator and leaves the stored one; a pick stores it.
TEST_F(FivetonecomposerTest, ASeparatorNoEntryStandsForIsKept)
{
    for (const int16_t stored : {int16_t(7), int16_t(251)}) {
        SCOPED_TRACE(stored);
        gTone5.ANI_InterChar = stored;
        // compose loads only once, so the editor is loaded again here to read the separator stored
        // on this pass.
        load();
        FrmSpecial_Logic& s = compose(SpecialCallTarget::ListRow, QStringLiteral("67890"), 2);
        s.ChooseKind(FrmSpecial_Logic::Ani);
        EXPECT_EQ(s.Combo3.text(), ModPubFun::KeptEntryText(stored));
        s.Text1[1].text = QStringLiteral("12345");
        ASSERT_TRUE(s.CommandOK_Click());
        EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5Edit, 2).Tones), QStringLiteral("12345SelfID"));
        EXPECT_EQ(gTone5Edit.ANI_InterChar, stored);
        FrmSpecial_Logic& p = compose(SpecialCallTarget::ListRow, QStringLiteral("67890"), 3);
        p.ChooseKind(FrmSpecial_Logic::Ani);
        p.Text1[1].text = QStringLiteral("12345");
        // Picking B adds B to the code and stores 11 in place of the unlisted value.
        p.Combo3.index = p.Combo3.find(QStringLiteral("B"));
        ASSERT_TRUE(p.CommandOK_Click());
        EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5Edit, 3).Tones), QStringLiteral("12345BSelfID"));
        EXPECT_EQ(gTone5Edit.ANI_InterChar, 11);
    }
}

TEST_F(FivetonecomposerTest, Mid5ToneNoEAndOwnIdChange)
{
    // Mid5ToneNoE reads 5 tones from position 3 of E1E1E1EE, E1E1E, and writes each E as the tone
    // before it, giving 11111; from 1E2E3 at position 1 the same rule gives 11223.
    EXPECT_EQ(Frm5Tone_Logic::Mid5ToneNoE(QStringLiteral("E1E1E1EE"), 3, 5), QStringLiteral("11111"));
    EXPECT_EQ(Frm5Tone_Logic::Mid5ToneNoE(QStringLiteral("1E2E3"), 1, 5), QStringLiteral("11223"));

    gTone5.UncodeTones = QStringLiteral("67890");
    setCode(row(gTone5, 1), QStringLiteral("12345D67890"));
    setCode(row(gTone5, 2), QStringLiteral("E667890"));
    setCode(row(gTone5, 3), QStringLiteral("1212167890"));
    setCode(row(gTone5, 4), QStringLiteral("13579"));
    Frm5Tone_Logic& e = load();
    e.Text2.text = QStringLiteral("54321");
    // Only the three rows ending in the old own ID 67890 follow the new one; row 4, 13579, keeps
    // its code.
    e.Text2_LostFocus();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5Edit, 1).Tones), QStringLiteral("12345D54321"));
    EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5Edit, 2).Tones), QStringLiteral("E654321"));
    EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5Edit, 3).Tones), QStringLiteral("1212154321"));
    EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5Edit, 4).Tones), QStringLiteral("13579"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("12345D"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("ANI"));
}

TEST_F(FivetonecomposerTest, EndToEndAniRowFollowsTheOwnIdThroughTheFile)
{
    QTemporaryDir user;
    ASSERT_TRUE(user.isValid());
    // The user directory is pointed at a temporary folder, so the codeplug file is written there
    // and removed with it.
    setenv("T410_USER_DIR", user.path().toLocal8Bit().constData(), 1);
    const QString path = user.filePath(QStringLiteral("fivetone.rdt"));
    // Saves, clears the in-memory codeplug with ResetCodeplugState and opens the file again, so
    // later checks see only what the file kept.
    auto saveAndReopen = [&] {
        ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path));
        ResetCodeplugState();
        ASSERT_TRUE(ModPreFile::OpenCodeplugFile(path));
    };
    prompter.shown.clear();

    // Own ID 67890, ANI 12345 with separator D into row 5 through the windows, OK, saved.
    gTone5.UncodeTones = QStringLiteral("67890");
    {
        Frm5Tone w;
        w.MSHFlexGrid1->setCurrentCell(4, 0);
        // onExec stands in for the composer's modal run: it sets the kind, ANI and separator as a
        // user would, presses OK and hands back the dialog's result.
        prompter.onExec = [](QDialog& d) {
            auto& s = dynamic_cast<FrmSpecial&>(d);
            // The row chooser follows the grid's current row, set by setCurrentCell(4, 0) above.
            EXPECT_EQ(s.Combo1[0]->currentText(), QStringLiteral("4"));
            s.Combo1[1]->setCurrentIndex(1);
            emit s.Combo1[1]->activated(1);
            s.Text1[1]->setText(QStringLiteral("12345"));
            // Separator entry 4 is D, which is stored as ANI_InterChar 13 at the check below.
            s.Combo3->setCurrentIndex(4);
            emit s.Combo3->activated(4);
            s.CommandOK->click();
            return d.result();
        };
        w.Command1->click();
        // Cleared so that no later dialog run is driven by this script.
        prompter.onExec = nullptr;
        w.CommandOK->click();
    }
    saveAndReopen();
    // On failure all recorded messages are printed, joined by |.
    ASSERT_TRUE(messages().filter(QStringLiteral("M900C")).isEmpty()) << messages().join(u'|').toStdString();
    EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5, 5).Tones), QStringLiteral("12345D67890"));
    EXPECT_EQ(gTone5.ANI_InterChar, 13);

    // Reopened: row 5 is an ANI call; the own ID becomes 54321, OK, saved, reopened.
    {
        Frm5Tone w;
        EXPECT_EQ(w.MSHFlexGrid1->item(4, 1)->text(), QStringLiteral("ANI"));
        EXPECT_EQ(w.MSHFlexGrid1->item(4, 2)->text(), QStringLiteral("12345D"));
        w.Text2->setText(QStringLiteral("54321"));
        // setText does not leave the box, so the own-ID acceptance is run by hand before OK.
        w.logic().Text2_LostFocus();
        w.CommandOK->click();
    }
    saveAndReopen();
    EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5, 5).Tones), QStringLiteral("12345D54321"));
    {
        Frm5Tone w;
        EXPECT_EQ(w.MSHFlexGrid1->item(4, 1)->text(), QStringLiteral("ANI"));
        EXPECT_EQ(w.MSHFlexGrid1->item(4, 2)->text(), QStringLiteral("12345D"));
        EXPECT_EQ(w.Text2->text(), QStringLiteral("54321"));
    }
    unsetenv("T410_USER_DIR");
}

// After a scroll the tones editor of row 5 is hidden but still holds 123; moving to another cell
// after composing must not write that 123 back over the composed PTT-ID code.
TEST_F(FivetonecomposerTest, ATonesEditorHiddenByAScrollDoesNotOverwriteTheComposedRow)
{
    setCode(row(gTone5, 5), QStringLiteral("123"));
    load();
    ed.Text2.text = QStringLiteral("67890");
    ed.SetCurrentCell(5, 2);
    ed.Scroll();
    ed.PrepareSpecialCall(SpecialCallTarget::ListRow);
    FrmSpecial_Logic s(ed);
    s.Form_Load();
    s.ChooseKind(FrmSpecial_Logic::PttId);
    ASSERT_TRUE(s.CommandOK_Click());
    ed.SetCurrentCell(6, 5);
    EXPECT_EQ(ModShowFreFun::RTrimNul(row(gTone5Edit, 5).Tones), QStringLiteral("E6SelfID"));
    EXPECT_EQ(cell(5, 1), QStringLiteral("PTTID"));
}

TEST_F(FivetonecomposerTest, ComposerWindow)
{
    // PTT-ID begin: the row chooser is hidden, its label names the code.
    load();
    ed.Text2.text = QStringLiteral("12345");
    ed.PrepareSpecialCall(SpecialCallTarget::PttIdBegin);
    {
        FrmSpecial w(ed, nullptr);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("T60062"));
        EXPECT_TRUE(w.Combo1[0]->isHidden());
        EXPECT_EQ(w.CommandOK->text(), QStringLiteral("T60024"));
        ASSERT_TRUE(ShowAndActivate(w));
        EXPECT_TRUE(w.MessageFrame->isVisible());
        EXPECT_FALSE(w.AniFrame->isVisible());
        // A short called ID is reported when its box is left; the focus goes on.
        w.Text1[0]->setFocus();
        // The lower-case a is taken as A and b is dropped, since Text1[0] refuses B, leaving 1A2.
        QTest::keyClicks(w.Text1[0], "1a2b");
        EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("1A2"));
        // Return on a 3-character called ID reports it once and still moves the focus on to the
        // message box.
        QTest::keyClick(w.Text1[0], Qt::Key_Return);
        EXPECT_TRUE(w.Text2->hasFocus());
        EXPECT_EQ(messages(), QStringList{QStringLiteral("M900C")});
        // The space is refused in the message box and the letters are raised to capitals, giving
        // HI1.
        QTest::keyClicks(w.Text2, "hi 1");
        EXPECT_EQ(w.Text2->text(), QStringLiteral("HI1"));
        // Cancel closes without a check and writes nothing.
        w.Text1[0]->setFocus();
        w.CommandCANCEL->click();
        EXPECT_FALSE(w.isVisible());
        // Cancel adds no message though the focus sits in the short called-ID box, and the PTT-ID
        // begin code stays empty.
        EXPECT_EQ(messages().size(), 1);
        EXPECT_EQ(ed.Text4[0].text, QString());
    }
}

TEST_F(FivetonecomposerTest, FiltersOfTheComposerBoxes)
{
    using B = FrmSpecial_Logic::Box;
    // FilterKey returns the key to insert, folded to upper case where the box takes letters, or 0
    // to drop it; backspace (8) passes.
    EXPECT_EQ(FrmSpecial_Logic::FilterKey(B::Text1_0, 'a'), 'A');
    EXPECT_EQ(FrmSpecial_Logic::FilterKey(B::Text1_0, 'B'), 0);
    EXPECT_EQ(FrmSpecial_Logic::FilterKey(B::Text1_1, '7'), '7');
    EXPECT_EQ(FrmSpecial_Logic::FilterKey(B::Text2, 'z'), 'Z');
    EXPECT_EQ(FrmSpecial_Logic::FilterKey(B::Text2, ' '), 0);
    EXPECT_EQ(FrmSpecial_Logic::FilterKey(B::Text2, 22), 0);
    EXPECT_EQ(FrmSpecial_Logic::FilterKey(B::Text2, 8), 8);
}

} // namespace
