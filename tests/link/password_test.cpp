// Programming password: the decision on the password block, the password dialog, whole sessions
// against the simulated radio holding a password, and the time-check dialog of the write command.
#include "RadioSim.h"

#include "codeplug/ModInitData.h"
#include "codeplug/ModPreFile.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/ModPubFun.h"
#include "core/RunGlobals.h"
#include "link/LinkHooks.h"
#include "link/ModCommFun.h"
#include "link/ModFun_Pro.h"
#include "link/ModPassWord.h"
#include "link/Mod_basComm.h"
#include "link/RadioSession.h"
#include "link/SessionUi.h"
#include "link/ui/FrmPassWord.h"
#include "link/ui/Frm_TimeCheck.h"
#include "memmap/ModComm.h"
#include "memmap/ModComm_Option.h"
#include "platform/Prompt.h"
#include "core/ui/WindowRules.h"
#include "FixtureLanguage.h"
#include "KeyboardWalk.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

using Bytes = std::vector<uint8_t>;

namespace {

// Shorthand for the text of a language id, so expected dialog texts follow whatever language
// resetAll sets.
QString T(long long id)
{
    return ModFunLang::GetLangText(id);
}

// A block-read reply for addr carrying data: 'W', address, 16, data, sum, ACK.
Bytes readReply(uint32_t addr, const Bytes& data)
{
    // 0x57 is 'W', the address goes most significant byte first, then 0x10; for 0x2FA0020 the
    // header is 57 02 FA 00 20 10.
    Bytes r{0x57, uint8_t(addr >> 24), uint8_t(addr >> 16), uint8_t(addr >> 8), uint8_t(addr), 0x10};
    for (uint8_t b : data)
        r.push_back(b);
    uint8_t sum = 0;
    // The sum starts at index 1, so it covers address, length and data but not the leading 'W',
    // and wraps modulo 256.
    for (size_t i = 1; i < r.size(); ++i)
        sum = static_cast<uint8_t>(sum + r[i]);
    r.push_back(sum);
    // The closing 0x06 is the ACK the decision code expects after the sum.
    r.push_back(0x06);
    return r;
}

// A password block: bytes 0-7 and 12-15 the embedded information, 8-11 the given four bytes.
Bytes passBlock(Bytes pw)
{
    // Fixed filler around the password lets the tests check that all 16 bytes of the block are
    // kept, not only bytes 8-11.
    Bytes b{0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8};
    // A shorter password is padded with zeros and a longer one cut to four bytes: text("ab") gives
    // 'a','b',0,0.
    pw.resize(4, 0);
    b.insert(b.end(), pw.begin(), pw.end());
    b.insert(b.end(), {0xB1, 0xB2, 0xB3, 0xB4});
    return b;
}

Bytes text(const char* s)
{
    // The bytes carry no terminating NUL, so text("1234") is exactly four bytes.
    return Bytes(s, s + std::strlen(s));
}

class PassWordTest : public ::testing::Test
{
protected:
    platform::RecordingPrompter prompter;
    // Members are built in declaration order, so the prompter exists before the scope that
    // installs it and outlives it at teardown.
    platform::ScopedPrompter scoped{prompter};

    // Resetting both before and after keeps the password, hook and time-check globals of one test
    // out of the next.
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }
    static void resetAll()
    {
        ModFunLang::SetLanguage(1);
        ResetCodeplugState();
        ModPassWord::ResetPassWordState();
        ModPassWord::SetPassWordAsker({});
        LinkHooks::resetHooks();
        gPassWordInput.clear();
        gTimeCheck = 0;
    }
};

using password_decision = PassWordTest;
using password_dialog = PassWordTest;
using timecheck = PassWordTest;

TEST_F(password_decision, DecisionTable)
{
    struct Case
    {
        const char* name;
        Bytes radio;                     // block bytes 8-11
        const char* codeplug;
        const char* typedBefore;
        // Whether the dialog is answered by OK or Cancel, the asker is counted; only OK changes
        // gPassWordInput.
        std::optional<const char*> type; // the dialog's OK with this text; nullopt = Cancel
        bool accepted;
        int asked;
    };
    // Radio bytes end at the first 0x00 or 0xFF and lose trailing blanks: {'1','2',0,'9'} reads as
    // "12" and matches the codeplug without asking. A match must respect letter case.
    const Case cases[] = {
        {"no password (FF)", {0xFF, 0xFF, 0xFF, 0xFF}, "", "", std::nullopt, true, 0},
        {"no password (00)", {0, 0, 0, 0}, "9999", "", std::nullopt, true, 0},
        {"codeplug's password", text("1234"), "1234", "", std::nullopt, true, 0},
        {"typed earlier in the run", text("1234"), "", "1234", std::nullopt, true, 0},
        {"right text typed", text("1234"), "", "", "1234", true, 1},
        {"wrong text typed", text("1234"), "", "", "1235", false, 1},
        {"cancel keeps the old input", text("1234"), "", "12", std::nullopt, false, 1},
        {"case differs", text("abcd"), "ABCD", "", "ABCD", false, 1},
        {"ended by 0x00", {'1', '2', 0, '9'}, "12", "", std::nullopt, true, 0},
        {"ended by 0xFF", {'7', 0xFF, '1', '1'}, "", "", "7", true, 1},
        {"trailing blanks cleaned", text("ab  "), "ab", "", std::nullopt, true, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from a clean state, so a block stored or a password typed in one case
        // cannot decide the next.
        resetAll();
        gOption.ProgramPassWord = QString::fromLatin1(c.codeplug);
        gPassWordInput = QString::fromLatin1(c.typedBefore);
        int asked = 0;
        // Stands in for the dialog: on OK it leaves the typed text in gPassWordInput, as the real
        // dialog does.
        ModPassWord::SetPassWordAsker([&] {
            ++asked;
            if (c.type)
                gPassWordInput = QString::fromLatin1(*c.type);
        });
        const Bytes reply = readReply(0x2FA0020, passBlock(c.radio));
        EXPECT_EQ(ModPassWord::PassWordAccepted(reply.data(), static_cast<int>(reply.size())), c.accepted) << c.name;
        EXPECT_EQ(asked, c.asked) << c.name;
        // The block read from the radio is kept whole in every case, whether the password is
        // accepted or refused.
        ASSERT_TRUE(gRadioPassBlock.has_value()) << c.name;
        EXPECT_EQ(Bytes(gRadioPassBlock->begin(), gRadioPassBlock->end()), passBlock(c.radio)) << c.name;
    }
}

TEST_F(password_decision, OtherBlocksPassUntouched)
{
    int asked = 0;
    ModPassWord::SetPassWordAsker([&] { ++asked; });
    // Addresses 0x10 either side of the password block, and one far off: only the exact address
    // triggers the check.
    for (uint32_t addr : {0x2FA0010u, 0x2FA0030u, 0x2500000u}) {
        const Bytes reply = readReply(addr, passBlock(text("1234")));
        EXPECT_FALSE(ModPassWord::GetPassWordFromCommData(reply.data(), static_cast<int>(reply.size())));
        // A block that is not the password block is accepted without asking.
        EXPECT_TRUE(ModPassWord::PassWordAccepted(reply.data(), static_cast<int>(reply.size())));
    }
    // A reply at the right address but with no data is too short to hold the block, so nothing is
    // taken from it.
    const Bytes shortReply = readReply(0x2FA0020, {});
    EXPECT_FALSE(ModPassWord::GetPassWordFromCommData(shortReply.data(), static_cast<int>(shortReply.size())));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(gRadioPassBlock.has_value());
    EXPECT_TRUE(gRadioPassword.isEmpty());
}

TEST_F(password_dialog, ShowsTheMaskedInputAndOkStoresTheCleanedText)
{
    gPassWordInput = QStringLiteral("12");
    bool checked = false;
    prompter.onExec = [&](QDialog& d) {
        auto& f = static_cast<FrmPassWord&>(d);
        EXPECT_EQ(f.windowTitle(), T(3100));
        EXPECT_FALSE(T(3100).isEmpty());
        EXPECT_EQ(f.Label1->text(), T(3101));
        // The label ends 50 twips left of the text box.
        EXPECT_EQ(f.Label1->geometry().right() + 1, f.Text1->x() - ModPubFun::TwipsToPixels(50));
        EXPECT_EQ(f.Text1->echoMode(), QLineEdit::Password);
        EXPECT_EQ(f.Text1->text(), QStringLiteral("12"));
        EXPECT_EQ(f.CommandOK->text(), T(90000));
        EXPECT_EQ(f.CommandCANCEL->text(), T(90001));
        // The screenshot goes under the screens directory of T410_USER_DIR; mkpath creates it if
        // missing.
        const QString dir = QDir(qEnvironmentVariable("T410_USER_DIR")).filePath(QStringLiteral("screens"));
        QDir().mkpath(dir);
        EXPECT_TRUE(f.grab().save(QDir(dir).filePath(QStringLiteral("FrmPassWord.png"))));
        // Trailing blanks typed here are dropped: OK stores "ab".
        f.Text1->setText(QStringLiteral("ab  "));
        f.CommandOK->click();
        checked = true;
        // Returning the dialog's result stands in for what exec would have returned.
        return f.result();
    };
    FrmPassWord::Ask();
    EXPECT_TRUE(checked);
    EXPECT_EQ(prompter.dialogsRun, QStringList{QStringLiteral("FrmPassWord")});
    EXPECT_EQ(gPassWordInput, QStringLiteral("ab"));

    // Cancel after changing the text keeps the "ab" stored by the earlier OK.
    prompter.onExec = [](QDialog& d) {
        auto& f = static_cast<FrmPassWord&>(d);
        f.Text1->setText(QStringLiteral("zz"));
        f.CommandCANCEL->click();
        return f.result();
    };
    FrmPassWord::Ask();
    EXPECT_EQ(gPassWordInput, QStringLiteral("ab"));
}

// The password is all the dialog asks: Enter in its box is OK, from the keyboard alone.
TEST_F(password_dialog, EnterInTheBoxIsOk)
{
    WindowRules::Install();
    gPassWordInput.clear();
    prompter.onExec = [](QDialog& d) {
        auto& f = static_cast<FrmPassWord&>(d);
        EXPECT_TRUE(ShowAndActivate(f));
        // Focus starts in the password box, so the text can be typed without Tab.
        EXPECT_EQ(KeyboardWalk::Focus(), f.Text1);
        QTest::keyClicks(KeyboardWalk::Focus(), QStringLiteral("4321"));
        KeyboardWalk::Press(Qt::Key_Return);
        // Return in the box accepts and closes the dialog.
        EXPECT_FALSE(f.isVisible());
        return f.result();
    };
    FrmPassWord::Ask();
    EXPECT_EQ(gPassWordInput, QStringLiteral("4321"));
}

TEST_F(password_dialog, InstalledHookAsksThroughTheDialog)
{
    // After Install, the link's password hook opens this dialog; the single dialog run below
    // proves it.
    FrmPassWord::Install();
    prompter.onExec = [](QDialog& d) {
        auto& f = static_cast<FrmPassWord&>(d);
        // The box is empty because resetAll cleared gPassWordInput.
        EXPECT_TRUE(f.Text1->text().isEmpty());
        f.Text1->setText(QStringLiteral("4321"));
        f.CommandOK->click();
        return f.result();
    };
    const Bytes reply = readReply(0x2FA0020, passBlock(text("4321")));
    EXPECT_TRUE(LinkHooks::hooks().passwordAccepted(reply.data(), static_cast<int>(reply.size())));
    EXPECT_EQ(prompter.dialogsRun.size(), 1);
}

TEST_F(timecheck, ShowsTheLastChoiceAndOnlyOkStoresIt)
{
    struct Step { bool tick; bool ok; int16_t after; };
    // Tick and OK store 1; untick and Cancel keep 1; untick and OK store 0.
    const Step steps[] = {{true, true, 1}, {false, false, 1}, {false, true, 0}};
    bool shownChecked = false;
    for (const Step& s : steps) {
        // Taken before the dialog runs, so the box must show the choice stored by the previous
        // step.
        const bool before = gTimeCheck > 0;
        prompter.onExec = [&](QDialog& d) {
            auto& f = static_cast<Frm_TimeCheck&>(d);
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Time Check"));
            EXPECT_EQ(f.Check1->text(), T(91002));
            shownChecked = f.Check1->isChecked();
            f.Check1->setChecked(s.tick);
            if (s.ok)
                f.CommandOK->click();
            else
                f.reject();
            return f.result();
        };
        Frm_TimeCheck::Ask();
        EXPECT_EQ(shownChecked, before);
        EXPECT_EQ(gTimeCheck, s.after);
    }
    EXPECT_EQ(prompter.dialogsRun.size(), 3);
    EXPECT_FALSE(T(91002).isEmpty());
}

TEST_F(timecheck, Screenshot)
{
    // Built directly rather than through Ask, so no prompter runs it; adjustSize gives it its
    // natural size before the grab.
    Frm_TimeCheck dlg;
    dlg.adjustSize();
    const QString dir = QDir(qEnvironmentVariable("T410_USER_DIR")).filePath(QStringLiteral("screens"));
    QDir().mkpath(dir);
    EXPECT_TRUE(dlg.grab().save(QDir(dir).filePath(QStringLiteral("Frm_TimeCheck.png"))));
}

// Whole sessions against the simulated radio preloaded with the password "1234".
class password_session : public PassWordTest
{
protected:
    radiosim::Simulator sim;
    HeadlessSessionUi ui;
    const Bytes radioBlock = passBlock(text("1234"));

    void SetUp() override
    {
        PassWordTest::SetUp();
        ResetRunGlobals();
        ModInitData::InitAllTables();
        ASSERT_TRUE(ModModel::ApplyBandCode(0));
        gRadioModelCode = QStringLiteral("MR47K");
        gFileName = QStringLiteral("mine.rdt");
        gUntitled = 0;
        // The tables are saved to the image before any session starts, after the model, file name
        // and band are set.
        ModPreFile::SaveTablesToImage();
        ModComm::ResetCodecSteps();
        gCommOpType = 0;
        gCommState = 0;
        FrmPassWord::Install();
        setSessionUi(&ui);
        std::string err;
        ASSERT_TRUE(sim.open(&err)) << err;
        // Written before start, so the radio holds the password "1234" from the first frame it
        // answers.
        sim.writeMemory(0x2FA0020, radioBlock);
        sim.start();
        // The session opens the simulator's terminal as its port.
        gCommPortNo = QString::fromStdString(sim.ttyPath());
    }
    void TearDown() override
    {
        sim.stop();
        setSessionUi(nullptr);
        ModComm::ResetCodecSteps();
        PassWordTest::TearDown();
    }
    // Answers the password dialog: OK with text, or Cancel (nullopt).
    void answer(std::optional<QString> typed)
    {
        prompter.onExec = [typed](QDialog& d) {
            auto& f = static_cast<FrmPassWord&>(d);
            if (typed) {
                f.Text1->setText(*typed);
                f.CommandOK->click();
            } else {
                // A typed text does not count when the dialog ends with Cancel.
                f.Text1->setText(QStringLiteral("1234")); // Cancel ends it even with a text
                f.CommandCANCEL->click();
            }
            return f.result();
        };
    }
    bool endSent() const
    {
        // A session that completed sends the literal text END from the PC; its absence shows the
        // session stopped early.
        for (const auto& e : sim.frameLog())
            if (e.dir == radiosim::Direction::FromPc && e.bytes == text("END"))
                return true;
        return false;
    }
    QStringList texts() const
    {
        return prompter.texts();
    }
};

TEST_F(password_session, CancelEndsEachKindOfSessionWithoutEnd)
{
    struct Case { const char* name; bool (*run)(); long long failText; };
    const Case cases[] = {
        {"read", RadioSession::ReadCodeplug, 2006},
        {"write", RadioSession::WriteCodeplug, 2007},
        {"embedded", RadioSession::ReadEmbeddedInfo, 2008},
    };
    for (const Case& c : cases) {
        prompter.shown.clear();
        prompter.dialogsRun.clear();
        sim.clearLogs();
        answer(std::nullopt);
        // The run itself returns true; its failure shows only through the failure text and
        // LastSessionOk.
        ASSERT_TRUE(c.run()) << c.name;
        EXPECT_EQ(prompter.dialogsRun, QStringList{QStringLiteral("FrmPassWord")}) << c.name;
        EXPECT_TRUE(texts().contains(T(c.failText))) << c.name;
        EXPECT_FALSE(ModFun_Pro::LastSessionOk()) << c.name;
        EXPECT_FALSE(endSent()) << c.name;
        EXPECT_TRUE(sim.writtenBlocks().empty()) << c.name;
        // Cancel leaves no typed password behind for later sessions of the run.
        EXPECT_TRUE(gPassWordInput.isEmpty()) << c.name;
    }
}

TEST_F(password_session, RightPasswordReadsOnceThenTheRunRemembersIt)
{
    answer(QStringLiteral("1234"));
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    EXPECT_EQ(prompter.dialogsRun.size(), 1);
    EXPECT_TRUE(ModFun_Pro::LastSessionOk());
    EXPECT_TRUE(endSent());
    // An accepted typed password is copied into the codeplug's password option.
    EXPECT_EQ(gOption.ProgramPassWord.str(), QStringLiteral("1234"));

    // A second session of the run, and an embedded-information read that meets the block twice.
    gOption.ProgramPassWord = QString();
    // With the codeplug password cleared, the text typed earlier in the run still satisfies the
    // radio, so no second dialog opens.
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    // The embedded-information read meets the password block twice, yet the dialog count stays at
    // one.
    ASSERT_TRUE(RadioSession::ReadEmbeddedInfo());
    EXPECT_EQ(prompter.dialogsRun.size(), 1);
    EXPECT_TRUE(ModFun_Pro::LastSessionOk());
}

TEST_F(password_session, WrongCaseIsRefused)
{
    // The radio now holds lowercase "abcd"; the uppercase answer must be refused.
    sim.writeMemory(0x2FA0020, passBlock(text("abcd")));
    answer(QStringLiteral("ABCD"));
    ASSERT_TRUE(RadioSession::ReadCodeplug());
    EXPECT_EQ(prompter.dialogsRun.size(), 1);
    // 2006 is the read session's failure text, as in the cancel case.
    EXPECT_TRUE(texts().contains(T(2006)));
    EXPECT_FALSE(endSent());
}

TEST_F(password_session, WriteSendsTheRadiosBlockWithTheCodeplugPassword)
{
    // Only the encoder that carries the password block: the test is about that block.
    ModComm::EncodeSteps() = {{QStringLiteral("SetCommDataByOption"), QStringLiteral("SetCommDataByOptionError"),
                               ModComm::SetCommDataByOption}};
    gPassWordInput = QStringLiteral("1234"); // typed earlier in the run: no dialog
    // The codeplug's password differs from the radio's, so the typed text is what lets this write
    // in.
    gOption.ProgramPassWord = QStringLiteral("ab");
    ASSERT_TRUE(RadioSession::WriteCodeplug());
    EXPECT_TRUE(prompter.dialogsRun.isEmpty());
    EXPECT_TRUE(ModFun_Pro::LastSessionOk()) << texts().join(u'|').toStdString();
    EXPECT_TRUE(sim.writtenBlocks().count(0x2FA0020));
    // The written block keeps the radio's filler bytes and carries the codeplug's "ab" padded with
    // zeros in bytes 8-11.
    EXPECT_EQ(sim.readMemory(0x2FA0020, 16), passBlock(text("ab")));

    // The radio now holds the codeplug's password: the next write needs nothing typed.
    gPassWordInput.clear();
    // The radio's password now equals the codeplug's, so with nothing typed the write still passes
    // without a dialog.
    ASSERT_TRUE(RadioSession::WriteCodeplug());
    EXPECT_TRUE(prompter.dialogsRun.isEmpty());
    EXPECT_TRUE(ModFun_Pro::LastSessionOk());
}

} // namespace
