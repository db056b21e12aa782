// The APRS dialog between a saved codeplug and the next save: Cancel, even after a frequency
// outside the band was typed, saves the same bytes; a latitude of 90 degrees 30 minutes confirmed
// with OK is saved without its minutes.
#include "../codeplug/CodeplugFileFixture.h"

#include "core/FeatureFlags.h"
#include "settings/ui/Frm_APRS.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using L = Frm_APRS_Logic;

// SetUp turns on the analog, digital-analog and GPS flags, saves a codeplug to fixture.rdt and
// opens it again, so gAprs holds what that file holds and the file is the baseline for byte
// comparisons; the prompter's messages are cleared so each test sees only its own.
class AprsFile : public CodeplugFileFixture
{
protected:
    void SetUp() override
    {
        CodeplugFileFixture::SetUp();
        gFeatureFlags.fill(0);
        gFeatureFlags[FeatureFlag::AnaAprs] = gFeatureFlags[FeatureFlag::DigiAnaAprs] = 1;
        gFeatureFlags[FeatureFlag::Gps] = 1;
        gAprs.FixPoinsion = 1;
        ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("fixture.rdt")));
        ASSERT_TRUE(ModPreFile::OpenCodeplugFile(path("fixture.rdt")));
        prompter.shown.clear();
    }
    void TearDown() override
    {
        // Clearing the flags here keeps them from leaking into later tests.
        gFeatureFlags.fill(0);
        CodeplugFileFixture::TearDown();
    }
    static QByteArray bytes(const QString& p)
    {
        QFile f(p);
        // A file that cannot be opened reads as empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::unique_ptr<Frm_APRS> open()
    {
        auto dlg = std::make_unique<Frm_APRS>();
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
        // void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
        return dlg;
    }
    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

} // namespace

TEST_F(AprsFile, CancelSavesTheSameBytes)
{
    auto dlg = open();
    type(dlg->Text1[L::FreqBox], "500");
    QTest::mouseClick(dlg->CommandCANCEL, Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(prompter.shown.isEmpty());
    // Saving again after Cancel must give the fixture's bytes exactly, so the typed 500 left no
    // trace.
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("again.rdt")));
    EXPECT_EQ(bytes(path("again.rdt")), bytes(path("fixture.rdt")));
}

TEST_F(AprsFile, LatitudeOfNinetyDegreesKeepsNoMinutes)
{
    auto dlg = open();
    QComboBox* degrees = dlg->Combo1[L::LatDegreeList];
    degrees->setCurrentIndex(90);
    // activated is emitted by hand since setCurrentIndex does not send it.
    emit degrees->activated(90);
    type(dlg->Text1[L::LatMinutesBox], "30");
    dlg->CommandOK->click();
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("ok.rdt")));
    // Resetting the state before reopening means the checked values come from ok.rdt, not from
    // memory.
    ResetCodeplugState();
    ASSERT_TRUE(ModPreFile::OpenCodeplugFile(path("ok.rdt")));
    EXPECT_EQ(gAprs.LatiDegree, 90);
    EXPECT_EQ(gAprs.LatiMinInt, 0);
    EXPECT_EQ(gAprs.LatiMinMark, 0);
}
