// The DTMF settings logic without widgets: code conversion, own-ID upkeep, the pause list, the
// kill/stun check, the shown corrections and the store on OK.
#include "signalling/FrmDTMF_Logic.h"

#include "codeplug/ModInitData.h"
#include "core/ModPubFun.h"
#include "support/SignalFixture.h"

#include <cstring>

namespace {

using L = FrmDTMF_Logic;

// code() builds a record directly without SaveCode, so ShowCode can be fed raw stored forms,
// including an invalid length.
class DtmfLogic : public SignalTest
{
protected:
    static DtmfCodeRec code(const QString& stored, int16_t length)
    {
        DtmfCodeRec c;
        c.Code = stored;
        c.Length = length;
        return c;
    }
};

TEST_F(DtmfLogic, CodesShowAndStoreInTheirForms)
{
    // SaveCode stores * as E and # as F and pads the code to 16 characters with spaces. The Length
    // field counts the typed characters.
    const DtmfCodeRec c = L::SaveCode(QStringLiteral("12*#"));
    EXPECT_EQ(c.Code.str(), QStringLiteral("12EF") + QString(12, u' '));
    EXPECT_EQ(c.Length, 4);
    EXPECT_EQ(L::ShowCode(c), QStringLiteral("12*#"));
    // A negative length shows as empty. Length 20 is held to the 16 stored characters, and their E
    // and F show as * and #.
    EXPECT_EQ(L::ShowCode(code(QStringLiteral("123"), -1)), QString());
    EXPECT_EQ(L::ShowCode(code(QStringLiteral("0123456789ABCDEF"), 20)), QStringLiteral("0123456789ABCD*#"));
    EXPECT_EQ(L::SaveCode(QString()).Length, 0);
}

TEST_F(DtmfLogic, OwnIdRewriteTouchesSpecialCallFormsOnly)
{
    // Only two forms are rewritten: three characters, the separator and the ID, or the separator
    // and the ID alone. Two or four leading digits, a non-digit or another separator leave the
    // code as it is.
    const struct { const char* in; const char* sep; const char* out; } cases[] = {
        {"123*456", "*", "123*789"}, {"*456", "*", "*789"},   {"123#456", "*", "123#456"},
        {"#456", "*", "#456"},       {"123A456", "A", "123A789"}, {"12*456", "*", "12*456"},
        {"1234*456", "*", "1234*456"}, {"12X*456", "*", "12X*456"}, {"", "*", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(L::RewriteOwnId(QString::fromLatin1(c.in), QString::fromLatin1(c.sep), QStringLiteral("789")),
                  QString::fromLatin1(c.out)) << c.in;
}

TEST_F(DtmfLogic, PauseListFollowsTheResetTime)
{
    // Reset 3.5 leaves only Off. Reset 12.7 gives Off plus 5 to 12, which is nine entries.
    EXPECT_EQ(L::PauseItemsFor(QStringLiteral("3.5"), QStringLiteral("Off")), QStringList{"Off"});
    const QStringList l = L::PauseItemsFor(QStringLiteral("12.7"), QStringLiteral("Off"));
    ASSERT_EQ(l.size(), 9);
    EXPECT_EQ(l.at(1), QStringLiteral("5"));
    EXPECT_EQ(l.last(), QStringLiteral("12"));

    // DECTM 127 is reset 12.7, under which the stored pause 8 is an offered entry.
    gDtmf.DTMF_DECTM = 127;
    gDtmf.DTMF_LOCKOUTTM = 8;
    L logic;
    logic.Form_Load();
    EXPECT_EQ(logic.pauseItems.value(logic.pause), QStringLiteral("8"));  // remembered text kept
    logic.SelectReset(35);                                                // 3.5: only Off is left
    EXPECT_EQ(logic.pauseItems.size(), 1);
    EXPECT_EQ(logic.pause, 0);
    // After Off was forced, raising the reset to 20.0 leaves the pause on Off.
    logic.SelectReset(200);
    EXPECT_EQ(logic.pause, 0);                                            // Off stays Off
}

TEST_F(DtmfLogic, KillStunClashAndSpecialCode)
{
    // Trailing spaces do not count in the comparison, and an empty kill code never clashes.
    EXPECT_TRUE(L::KillStunClash(QStringLiteral("123"), QStringLiteral("123  ")));
    EXPECT_FALSE(L::KillStunClash(QString(), QStringLiteral("123")));
    EXPECT_FALSE(L::KillStunClash(QString(), QString()));
    EXPECT_FALSE(L::KillStunClash(QStringLiteral("123"), QStringLiteral("124")));
    // The number is padded to three digits with zeros: "7" becomes "700" and an empty number
    // becomes "000".
    EXPECT_EQ(L::SpecialCode(QStringLiteral("7"), QStringLiteral("*"), QStringLiteral("456")), QStringLiteral("700*456"));
    EXPECT_EQ(L::SpecialCode(QString(), QStringLiteral("#"), QStringLiteral("456")), QStringLiteral("000#456"));
}

TEST_F(DtmfLogic, ShowingStoresNothingAndValuesNoEntryStandsForShowAsStored)
{
    // The own ID as shown, as stored after OK untouched, and after its box was left.
    const struct { const char* stored; const char* shown; const char* okStores; const char* leftStores; } ids[] = {
        {"12", "120", "12 ", "12 "}, {"7", "700", "7  ", "7  "}, {"x1", "", "x1 ", "000"},
        {"456", "456", "456", "456"}, {"", "", "   ", "000"},
    };
    for (const auto& c : ids) {
        ResetCodeplugState();
        gDtmf.DTMFID = QString::fromLatin1(c.stored);
        L logic;
        logic.Form_Load();
        EXPECT_EQ(logic.ownId, QString::fromLatin1(c.shown)) << c.stored;
        EXPECT_EQ(logic.Stored(gDtmf).DTMFID.str(), QString::fromLatin1(c.okStores)) << c.stored;
        logic.OwnIdLostFocus();
        EXPECT_EQ(logic.Stored(gDtmf).DTMFID.str(), QString::fromLatin1(c.leftStores)) << c.stored;
    }
    ResetCodeplugState();
    DtmfRec& d = gDtmf;
    d.DTMFSpeed = 9;
    d.InterCode = 3;
    d.GroupCode = 255;
    d.DTMF_LOCKOUTTM = 4;
    d.PTTID = 10;
    d.DTMF_Beep = 1;
    d.DTMF_TM = 7;
    d.DTMF_ENDTM = 999;
    d.D_Code = 20;
    const DtmfRec before = gDtmf;
    L logic;
    logic.Form_Load();
    EXPECT_EQ(gDtmf, before);  // showing changes nothing in the codeplug
    // Values no entry stands for show as an extra last entry.
    EXPECT_EQ(logic.speed, 5);
    EXPECT_EQ(logic.speedItems.value(5), ModPubFun::KeptEntryText(9));
    EXPECT_EQ(logic.separator(), QString());
    EXPECT_EQ(logic.group, 0);
    EXPECT_EQ(logic.pauseItems.value(logic.pause), ModPubFun::KeptEntryText(4));
    EXPECT_FALSE(logic.pttId);
    EXPECT_TRUE(logic.sideTone);
    // Stored pre-send time 7 shows as "70".
    EXPECT_EQ(logic.preSendItems.value(logic.preSend), QStringLiteral("70"));
    EXPECT_EQ(logic.postSendItems.value(logic.postSend), ModPubFun::KeptEntryText(999));
    EXPECT_EQ(logic.dCodeItems.value(logic.dCode), ModPubFun::KeptEntryText(20));
    // The extra entries store what they show; OK keeps every field no control changed.
    const DtmfRec s = logic.Stored(gDtmf);
    EXPECT_EQ(s.DTMFSpeed, 9);
    EXPECT_EQ(s.InterCode, 3);
    EXPECT_EQ(s.GroupCode, 255);
    EXPECT_EQ(s.DTMF_LOCKOUTTM, 4);
    EXPECT_EQ(s.DTMF_ENDTM, 999);
    EXPECT_EQ(s.D_Code, 20);
    EXPECT_TRUE(logic.Ok());
    EXPECT_EQ(gDtmf, before);

    // Groups 9 and 0 show as kept entries and store back unchanged. Picking entry 0 stores 255
    // instead.
    for (int16_t g : {9, 0}) {
        gDtmf.GroupCode = g;
        L l2;
        l2.Form_Load();
        EXPECT_EQ(l2.groupItems.value(l2.group), ModPubFun::KeptEntryText(g)) << g;
        EXPECT_EQ(l2.Stored(gDtmf).GroupCode, g) << g;
        l2.group = 0;
        EXPECT_EQ(l2.Stored(gDtmf).GroupCode, 255) << g;
    }
    gDtmf.GroupCode = 12;
    L l3;
    l3.Form_Load();
    // Group code 12 shows as "C".
    EXPECT_EQ(l3.groupItems.value(l3.group), QStringLiteral("C"));
    EXPECT_EQ(l3.Stored(gDtmf).GroupCode, 12);
}

TEST_F(DtmfLogic, NewCodeplugPauseIsOffAndAPauseBeyondTheResetShowsAsStored)
{
    // A new codeplug holds what the window offers: no pause beside the reset time 0.0.
    ModInitData::InitDtmfData();
    {
        L logic;
        logic.Form_Load();
        EXPECT_EQ(logic.resetItems.value(logic.reset), QStringLiteral("0.0"));
        // Text 1755 is the Off entry. With reset 0.0 it is the only pause offered, and storing the
        // untouched new codeplug gives back gDtmf.
        EXPECT_EQ(logic.pauseItems, QStringList({ModFunLang::GetLangText(1755)}));
        EXPECT_EQ(logic.pause, 0);
        EXPECT_FALSE(logic.pttId);
        EXPECT_EQ(logic.Stored(gDtmf), gDtmf);
    }
    // Another tool's pause of 10 s with that reset time stays until the reset time is picked.
    gDtmf.DTMF_LOCKOUTTM = 10;
    L logic;
    logic.Form_Load();
    EXPECT_EQ(logic.pauseItems, QStringList({ModFunLang::GetLangText(1755), ModPubFun::KeptEntryText(10)}));
    EXPECT_EQ(logic.Stored(gDtmf).DTMF_LOCKOUTTM, 10);
    // Reset 7.0 offers Off, 5, 6 and 7, which is four entries. The kept 10 no longer fits, so
    // pause 0 is stored.
    logic.SelectReset(70);  // 7.0 s: pauses up to 7, the stored 10 gives way
    EXPECT_EQ(logic.pauseItems.size(), 4);
    EXPECT_EQ(logic.Stored(gDtmf).DTMF_LOCKOUTTM, 0);
}

TEST_F(DtmfLogic, OwnIdLeaveAndSpecialTargets)
{
    gDtmf.DTMFID = QStringLiteral("456");
    gDtmf.InterCode = 14;  // "*"
    L logic;
    logic.Form_Load();
    // Box 0 is the starting special-call target, so PutSpecial fills codes[0].
    EXPECT_EQ(logic.CurDTMFEditID, 0);
    logic.PutSpecial(L::SpecialCode(QString(), logic.separator(), logic.ownId));
    EXPECT_EQ(logic.codes[0], QStringLiteral("000*456"));
    logic.codes[17] = QStringLiteral("*456");
    logic.codes[18] = QStringLiteral("123*456");
    logic.ownId = QStringLiteral("78");
    // "78" is zero-padded to "780". Codes 0 and 17 are rewritten, but codes[18], the kill box, is
    // not.
    logic.OwnIdLostFocus();
    EXPECT_EQ(logic.ownId, QStringLiteral("780"));
    EXPECT_EQ(logic.codes[0], QStringLiteral("000*780"));
    EXPECT_EQ(logic.codes[17], QStringLiteral("*780"));
    EXPECT_EQ(logic.codes[18], QStringLiteral("123*456"));  // the kill box is left alone
    // Box 19, stun, refuses special calls; box 17 accepts them.
    logic.CodeBoxEntered(19);
    EXPECT_FALSE(logic.SpecialAllowed());
    logic.CodeBoxEntered(17);
    EXPECT_TRUE(logic.SpecialAllowed());
}

TEST_F(DtmfLogic, OkRefusesEqualKillAndStunElseStoresAndRepairsReferences)
{
    // Code 5 (Codes[4]) is referenced by the channel and the quick call. Code 2 (Codes[1]) is the
    // only other code defined.
    gDtmf.Codes[1] = L::SaveCode(QStringLiteral("11"));
    gDtmf.Codes[4] = L::SaveCode(QStringLiteral("55"));
    ChannelRec& ch = gChannelList[0];
    ch.Valid = 1;
    ch.DTMFCode = 4;  // code 5
    gOneTouch.QuickCalls[0].Kind = 1;
    gOneTouch.QuickCalls[0].Call_ID = 5;

    L logic;
    logic.Form_Load();
    logic.codes[18] = QStringLiteral("123");
    logic.codes[19] = QStringLiteral("123");
    const DtmfRec before = gDtmf;
    EXPECT_FALSE(logic.Ok());
    EXPECT_EQ(messages(), QStringList{text(3001)});
    EXPECT_EQ(gDtmf, before);

    logic.codes[18].clear();
    logic.codes[4].clear();
    // shown[0] is the earlier clash message and shown[1] is the question that this Yes answers.
    prompter.answers << platform::Answer::Yes;  // move the channel and the quick call
    EXPECT_TRUE(logic.Ok());
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[1].buttons, platform::Buttons::YesNoDefaultNo);
    EXPECT_TRUE(prompter.shown[1].text.startsWith(text(99724).arg(1).arg(0).arg(1) + "\n"));
    EXPECT_TRUE(prompter.shown[1].text.contains(
        text(99696).arg(text(99401).arg(text(12000), "1"), text(20030), text(99882).arg(5), text(99882).arg(2))))
        << prompter.shown[1].text.toStdString();
    EXPECT_EQ(gDtmf.Codes[4].Length, 0);
    // The stun code "123" is stored in ExtraCodes[3] with length 3.
    EXPECT_EQ(gDtmf.ExtraCodes[3].Length, 3);
    // The channel moves to index 1, code 2, the first code still defined.
    EXPECT_EQ(ch.DTMFCode, 1);                       // moved to the first defined code
    EXPECT_EQ(gOneTouch.QuickCalls[0].Call_ID, 0);   // quick call to it cleared
    EXPECT_FALSE(redraw.grids.empty());
    EXPECT_EQ(redraw.grids.back(), ListKind::Channel);
}

} // namespace
