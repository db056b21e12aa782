// Embedded information: the block decoder, the customer code, the start-up defaults, the dialog's
// captions and hidden controls, and the whole read from the simulated radio up to the dialog.
#include "RadioSim.h"
#include "support/SimSessionFixture.h"

#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/ModShowFreFun.h"
#include "core/RunGlobals.h"
#include "core/StartupHooks.h"
#include "link/LinkHooks.h"
#include "link/ModCommFun.h"
#include "link/ModEMG.h"
#include "link/ModFun_Pro.h"
#include "link/Mod_basComm.h"
#include "link/RadioSession.h"
#include "link/SessionUi.h"
#include "link/ui/FrmEMG.h"
#include "memmap/ModComm.h"
#include "platform/Prompt.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstring>

using Bytes = std::vector<uint8_t>;

namespace {

// Address of the embedded block. loadBlock writes it into gMemImage here, and the simulated read
// puts the sample into the radio's memory here too.
constexpr uint32_t kBlock = 0x2FA0000;

template <class T>
QString clean(const T& s)
{
    // Fields of any string type come back as a QString without their trailing NUL fill, so they
    // can be compared with plain literals.
    return ModShowFreFun::RTrimNul(s);
}

void putText(Bytes& block, int at, const char* text)
{
    // Copies only the characters and no terminator, so the caller writes the NUL itself where a
    // field needs one. A text that fills its field, like the 16-character serial at 0x30, runs
    // straight into the next field at 0x40.
    std::memcpy(block.data() + at, text, std::strlen(text));
}

// A block as a dealer tool leaves it: 0xFF where nothing was written, texts ended by NUL.
Bytes sampleBlock()
{
    // Starts from all 0xFF, the dealer tool's unwritten state, so any byte not set below decodes
    // as "nothing written".
    Bytes b(256, 0xFF);
    putText(b, 0x10, "T410");
    b[0x14] = 0x00;
    // Customer code with the low BCD byte first: 0x34 then 0x12 gives 1234, as the BCD test below
    // traces.
    b[0x24] = 0x34;
    b[0x25] = 0x12;
    putText(b, 0x2C, "86");
    b[0x2E] = 0x00;
    putText(b, 0x30, "2024061500000042"); // 16 characters, no NUL
    putText(b, 0x40, "2024-06-15");
    b[0x4A] = 0x00;
    putText(b, 0x50, "06-1-E-1");
    putText(b, 0x60, "2024-07-01");
    b[0x6A] = 0x00;
    // Six bytes 0x70..0x75 with two trailing blanks, then the NUL at 0x76; the decoded dealer code
    // is expected without the blanks.
    putText(b, 0x70, "D-77  ");
    b[0x76] = 0x00;
    // "Antenna replaced" is 16 characters filling 0xB0..0xBF, so its NUL lands at 0xC0.
    putText(b, 0xB0, "Antenna replaced");
    b[0xC0] = 0x00;
    return b;
}

void loadBlock(const Bytes& b)
{
    // GetEMGFromCommData decodes from gMemImage at kBlock, so each test loads the block there
    // first.
    gMemImage.write(kBlock, b.data(), int64_t(b.size()));
}

TEST(embedded, BlockDecodesIntoTheRecord)
{
    loadBlock(sampleBlock());
    ModEMG::GetEMGFromCommData();
    const auto& e = gEmgInfo;
    EXPECT_EQ(e.RadioTypeStr, QStringLiteral("T410"));
    EXPECT_EQ(e.UserCode, 1234);
    EXPECT_EQ(e.AreaCode, QStringLiteral("86"));
    EXPECT_EQ(clean(e.SerialNum), QStringLiteral("2024061500000042"));
    EXPECT_EQ(clean(e.ManufactureDate), QStringLiteral("2024-06-15"));
    EXPECT_EQ(clean(e.ManufactureGroup), QStringLiteral("06-1-E-1"));
    EXPECT_EQ(clean(e.MaintainDate), QStringLiteral("2024-07-01"));
    EXPECT_EQ(clean(e.DealerCode), QStringLiteral("D-77")); // trailing blanks cleaned
    EXPECT_EQ(clean(e.MaintainRemark), QStringLiteral("Antenna replaced"));
    // Unwritten text fields (all 0xFF) are empty.
    EXPECT_TRUE(clean(e.StockDate).isEmpty());
    EXPECT_TRUE(clean(e.SellMan).isEmpty());
}

TEST(embedded, AllFFBlockGivesEmptyCodesAndZeroCustomerCode)
{
    loadBlock(Bytes(256, 0xFF));
    ModEMG::GetEMGFromCommData();
    EXPECT_TRUE(gEmgInfo.RadioTypeStr.isEmpty());
    EXPECT_TRUE(gEmgInfo.AreaCode.isEmpty());
    EXPECT_EQ(gEmgInfo.UserCode, 0);
    EXPECT_TRUE(clean(gEmgInfo.SerialNum).isEmpty());
    EXPECT_TRUE(clean(gEmgInfo.MaintainRemark).isEmpty());
    // An all-zero block must also read as empty texts, not only an all-0xFF one.
    loadBlock(Bytes(256, 0x00));
    ModEMG::GetEMGFromCommData();
    EXPECT_TRUE(clean(gEmgInfo.SerialNum).isEmpty());
    EXPECT_TRUE(clean(gEmgInfo.MaintainRemark).isEmpty());
    EXPECT_TRUE(gEmgInfo.RadioTypeStr.isEmpty());
}

TEST(embedded, CustomerCodeIsBcdWithFFAsZeroAndBadDigitsGiveZero)
{
    // Each case gives the low and high byte and the expected code. A 0xFF byte counts as 00, so
    // {0xFF, 0x12} gives 1200. A nibble above 9 in either byte, as in 0x1A or 0xB0, gives 0 for
    // the whole code.
    struct Case { uint8_t lo, hi; int32_t want; };
    const Case cases[] = {
        {0x34, 0x12, 1234}, {0xFF, 0x12, 1200}, {0x34, 0xFF, 34}, {0xFF, 0xFF, 0},
        {0x00, 0x00, 0},    {0x99, 0x99, 9999}, {0x1A, 0x00, 0},  {0x00, 0xB0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModEMG::UserCodeFromBytes(c.lo, c.hi), c.want) << int(c.lo) << " " << int(c.hi);
    // Two upper-case hex digits, zero-padded.
    EXPECT_EQ(ModEMG::ByteToHex(0x0A), QStringLiteral("0A"));
    EXPECT_EQ(ModEMG::ByteToHex(0xFF), QStringLiteral("FF"));
    EXPECT_EQ(ModEMG::ByteToHex(0x00), QStringLiteral("00"));
}

TEST(embedded, DefaultsComeFromTheDate)
{
    const QDate day(2024, 3, 9);
    ModInitData::InitEmbeddedInfoFor(day);
    // Dates are expected in the system locale's short format, so this expectation follows the
    // machine running the test.
    const QString date = QLocale::system().toString(day, QLocale::ShortFormat);
    const auto& e = gEmgInfo;
    // The serial is the day as yyyyMMdd followed by 00000001.
    EXPECT_EQ(clean(e.SerialNum), QStringLiteral("2024030900000001"));
    EXPECT_EQ(clean(e.ManufactureDate), date);
    EXPECT_EQ(clean(e.MaintainDate), date);
    EXPECT_EQ(clean(e.StockDate), date);
    EXPECT_EQ(clean(e.SellDate), date);
    // The group starts with the day's two-digit month, here 03.
    EXPECT_EQ(clean(e.ManufactureGroup), QStringLiteral("03-1-E-1"));
    EXPECT_EQ(e.RadioTypeStr, QStringLiteral("T410"));
    EXPECT_TRUE(e.AreaCode.isEmpty());
    EXPECT_TRUE(clean(e.DealerCode).isEmpty());
    EXPECT_EQ(e.UserCode, 0);
    EXPECT_EQ(e.RadioFre, 0);

    // Start-up reaches the defaults through its slot.
    StartupHooks::resetHooks();
    // Puts the embedded-info defaults into the start-up hook slot that is called below.
    ModEMG::InstallEmbeddedInfoHooks();
    // Cleared so that the serial checked next can only have come from the hook.
    gEmgInfo = EmgInfoRec{};
    // The day before and after, as the run may cross midnight.
    const QString dayBefore = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    StartupHooks::hooks().initEmbeddedInfo();
    const QString dayAfter = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // The first eight serial characters are the yyyyMMdd day.
    const QString serialDay = clean(gEmgInfo.SerialNum).left(8);
    EXPECT_TRUE(serialDay == dayBefore || serialDay == dayAfter) << serialDay.toStdString();
    // Hooks are reset so later tests do not inherit this slot.
    StartupHooks::resetHooks();
    LinkHooks::resetHooks();
}

TEST(embedded, DialogCaptionsFollowTheLanguageAndShowTheDefaults)
{
    struct Case { int lang; const char* title; const char* label7; };
    // Language 2 has a Chinese title and an empty caption at Label1[7]; languages 1 and 3 read the
    // same in English.
    const Case cases[] = {{1, "Embedded Message", "Description"}, {2, "嵌入信息", ""},
                          {3, "Embedded Message", "Description"}};
    ModInitData::InitEmbeddedInfoFor(QDate(2024, 3, 9));
    gRadioFwVer = QStringLiteral("1.03");
    for (const auto& c : cases) {
        ModFunLang::SetLanguage(c.lang);
        // Both the language and gLangIndex are set for every case, and the dialog is built afresh
        // each time.
        gLangIndex = int16_t(c.lang);
        FrmEMG dlg;
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.title)) << c.lang;
        EXPECT_EQ(dlg.Label1[7]->text(), QString::fromUtf8(c.label7)) << c.lang;
        EXPECT_EQ(dlg.Text1[1]->text(), QStringLiteral("2024030900000001"));
        // The firmware field shows gRadioFwVer as set above.
        EXPECT_EQ(dlg.Text1[14]->text(), QStringLiteral("1.03"));
        EXPECT_EQ(dlg.Combo1[0]->currentText(), QStringLiteral("T410"));
        EXPECT_TRUE(dlg.CommandHelp->isHidden());
        EXPECT_TRUE(dlg.Combo1[1]->isHidden());
        for (int i : {8, 9, 14})
            EXPECT_TRUE(dlg.Label1[size_t(i)]->isHidden()) << i;
        EXPECT_FALSE(dlg.Combo1[0]->isEnabled());
        EXPECT_FALSE(dlg.Combo1[1]->isEnabled());
        // Captions end left of their text columns.
        EXPECT_LT(dlg.Label1[3]->geometry().right(), dlg.Text1[0]->x());
        EXPECT_LT(dlg.Label1[12]->geometry().right(), dlg.Text1[8]->x());
    }
    // Language 1 is restored for the tests that follow.
    ModFunLang::SetLanguage(1);
    gLangIndex = 1;
}

TEST(embedded, BandVariantListFollowsTheRadioType)
{
    FrmEMG dlg;
    // Before any click, the band list holds 12 entries.
    EXPECT_EQ(dlg.Combo1[1]->count(), 12);
    for (auto [index, count] : {std::pair{1, 5}, std::pair{2, 1}, std::pair{3, 5}, std::pair{0, 12}}) {
        // Each radio-type index refills the list: 1 and 3 give 5 entries, 2 gives 1, 0 gives 12
        // again. In each case "Band 1" comes first.
        dlg.Combo1_Click(index);
        EXPECT_EQ(dlg.Combo1[1]->count(), count) << index;
        EXPECT_EQ(dlg.Combo1[1]->itemText(0), QStringLiteral("Band 1"));
    }
}

TEST(embedded, ReadFromTheRadioShowsItsBlockInTheDialog)
{
    radiosim::Simulator sim;
    platform::RecordingPrompter prompter;
    // Routes prompts and dialogs to the recording prompter while this scope lasts.
    platform::ScopedPrompter scoped{prompter};
    HeadlessSessionUi ui;
    ModFunLang::SetLanguage(1);
    ResetRunGlobals();
    ASSERT_TRUE(ModModel::ApplyBandCode(0));
    LinkHooks::resetHooks();
    FrmEMG::Install();
    setSessionUi(&ui);
    // startSim may fail with assertions of its own, and this stops the test when it does.
    ASSERT_NO_FATAL_FAILURE(startSim(sim));
    radiosim::Identity id;
    id.model = "MR47K";
    id.band = 2;
    // The identity's band 2 is what gEmgInfo.RadioFre is expected to hold after the read.
    sim.setIdentity(id);
    const Bytes block = sampleBlock();
    // The radio's memory gets the sample from offset 0x10 on; the sample's first 16 bytes are 0xFF
    // anyway.
    sim.writeMemory(kBlock + 0x10, Bytes(block.begin() + 0x10, block.end()));

    QString serial, dealer;
    // Fields are read while the dialog is being run, because after the read they can no longer be
    // reached. Returning 1 ends the dialog.
    prompter.onExec = [&](QDialog& d) {
        auto* f = dynamic_cast<FrmEMG*>(&d);
        if (f) {
            serial = f->Text1[1]->text();
            dealer = f->Text1[8]->text();
        }
        return 1;
    };
    ASSERT_TRUE(RadioSession::ReadEmbeddedInfo());
    // The simulator, session UI and hooks are put back before the checks, so a failed check still
    // leaves them reset.
    sim.stop();
    setSessionUi(nullptr);
    LinkHooks::resetHooks();
    StartupHooks::resetHooks();

    EXPECT_TRUE(ModFun_Pro::LastSessionOk());
    // FrmEMG is expected to be the only dialog the read runs.
    EXPECT_EQ(prompter.dialogsRun, QStringList{QStringLiteral("FrmEMG")});
    EXPECT_EQ(serial, QStringLiteral("2024061500000042"));
    EXPECT_EQ(dealer, QStringLiteral("D-77"));
    EXPECT_EQ(gEmgInfo.RadioFre, 2);
    EXPECT_EQ(gEmgInfo.UserCode, 1234);
    EXPECT_TRUE(prompter.shown.isEmpty()); // no message on success
    // After the session, gCommOpType is expected to be back at 0.
    EXPECT_EQ(gCommOpType, 0);
}

} // namespace
