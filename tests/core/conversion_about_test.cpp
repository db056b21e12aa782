// The About box's version text and the information dialog; both save offscreen screenshots into
// the test's user folder (about.png, info_band34.png) for review.
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/RunGlobals.h"
#include "core/frmAbout_Logic.h"
#include "core/ui/Frm_Normal.h"
#include "core/ui/frmAbout.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Shows the widget and saves its grabbed image as a PNG under the folder named by T410_USER_DIR,
// or under the system temporary folder when that variable is unset. mkpath creates the folder
// first so the save has somewhere to go. A failed save is an EXPECT failure, so the test still
// runs its later checks.
void saveShot(QWidget& w, const QString& file)
{
    const QString dir = qEnvironmentVariable("T410_USER_DIR", QDir::tempPath());
    QDir().mkpath(dir);
    w.show();
    EXPECT_TRUE(w.grab().save(dir + u'/' + file));
}

class AboutDialogs : public ::testing::Test
{
protected:
    // Points the language path at language 1's file, so every GetLangText call in these tests
    // reads the same texts the dialogs use.
    void SetUp() override { gLangFilePath = ModFunLang::LangFilePath(1); }
    // Clears the run globals and the model, firmware and band globals that the information test
    // sets, so a later test does not see this test's radio.
    void TearDown() override
    {
        ResetRunGlobals();
        gRadioModelCode.clear();
        gRadioFwVer.clear();
        gBandCode = 0;
    }
};

} // namespace

TEST(ConversionAbout, VersionNumberText)
{
    // The major number comes first, then a dot, then minor and revision written one after the
    // other: (2, 1, 15) gives "2." then "1" then "15", so "2.115". The text form splits on dots
    // the same way. A text with no revision gives revision 0, so "1.0" gives "1.00".
    EXPECT_EQ(frmAbout_Logic::VersionNumberText(1, 0, 3), "1.03");
    EXPECT_EQ(frmAbout_Logic::VersionNumberText(2, 1, 15), "2.115");
    EXPECT_EQ(frmAbout_Logic::VersionNumberText("1.0.3"), "1.03");
    EXPECT_EQ(frmAbout_Logic::VersionNumberText("2.1.15"), "2.115");
    EXPECT_EQ(frmAbout_Logic::VersionNumberText("1.0"), "1.00");
}

TEST_F(AboutDialogs, AboutBoxShowsVersionAndOkTurnsTraceOff)
{
    frmAbout box;
    EXPECT_EQ(box.windowTitle(), ModFunLang::GetLangText(5052));
    auto* version = box.findChild<QLabel*>("lblVersion");
    ASSERT_NE(version, nullptr);
    // The project is version 1.0 (no revision).
    EXPECT_EQ(version->text(), ModFunLang::GetLangText(2200) + " 1.00");
    EXPECT_EQ(box.findChild<QLabel*>("lblTitle")->text(), "T410");
    EXPECT_EQ(box.findChild<QLabel*>("lblDisclaimer")->text(), ModFunLang::GetLangText(2100));
    EXPECT_EQ(box.findChild<QLabel*>("lblDescription")->text(), ModFunLang::GetLangText(2101));
    auto* ok = box.findChild<QPushButton*>("cmdOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), ModFunLang::GetLangText(101));
    saveShot(box, "about.png");

    // gCommLogOn starts at -1, so reading 0 after the click shows that the OK handler wrote it
    // rather than a leftover default.
    gCommLogOn = -1;
    ok->click();
    EXPECT_EQ(gCommLogOn, 0);
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST_F(AboutDialogs, InformationDialogShowsBandOnTwoLines)
{
    // These globals feed the dialog's five fields: the model name from code and band, the band
    // text, the firmware, and two info texts. Info 4 is empty to show that an empty field stays
    // empty.
    gRadioModelCode = "MR47K";
    gBandCode = 34;
    gRadioFwVer = "1.03";
    gRadioInfo3Text = "INFO-3";
    gRadioInfo4Text = "";
    Frm_Normal dlg;
    EXPECT_EQ(dlg.windowTitle(), ModFunLang::GetLangText(30000));
    for (int i = 0; i < 5; ++i) {
        auto* label = dlg.findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i));
        ASSERT_NE(label, nullptr);
        // Each label's caption is text 30010 plus its index, so label 3 shows text 30013.
        EXPECT_EQ(label->text(), ModFunLang::GetLangText(30010 + i));
        // Labels end 100 twips (about 7 pixels) left of their box.
        auto* box = dlg.findChild<QWidget*>(QStringLiteral("Text1_%1").arg(i));
        // Measures the gap from the label's right edge to the left edge of its box: 7 pixels, with
        // one either way allowed.
        EXPECT_NEAR(box->x() - (label->x() + label->width()), 7, 1);
    }
    EXPECT_EQ(dlg.findChild<QPushButton*>("CommandClose")->text(), ModFunLang::GetLangText(90002));
    EXPECT_EQ(dlg.infoText(0), ModModel::GetModelName("MR47K", 34));
    const QString band = dlg.infoText(1);
    // The band text for band 34 must hold exactly one line break, that is two lines. The expected
    // text is GetBandShowText's with each CR LF turned into a bare LF.
    EXPECT_EQ(band.count(u'\n'), 1) << band.toStdString();
    EXPECT_EQ(band, ModModel::GetBandShowText(34).replace("\r\n", "\n"));
    EXPECT_EQ(dlg.infoText(2), "1.03");
    EXPECT_EQ(dlg.infoText(3), "INFO-3");
    EXPECT_EQ(dlg.infoText(4), "");
    saveShot(dlg, "info_band34.png");
}
