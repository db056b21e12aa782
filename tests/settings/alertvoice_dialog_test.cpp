// The real sound-pattern dialog, offscreen: five tabs with their captions, the stored patterns shown
// (and normalised) in the lists, the bar graph drawn in blue and red with widths that follow the
// durations, a pick redrawing it, OK into gAlarm and Cancel without writing, and a picture under
// the build tree.
#include "support/AlarmFixture.h"

#include "core/ModPubFun.h"
#include "core/ui/PickList.h"
#include "settings/ui/Frm_AlertVoice.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>


namespace {

using L = Frm_AlertVoice_Logic;

class AlertVoiceDialog : public AlarmWindowFixture<Frm_AlertVoice>
{
protected:
    // Widths in pixels of the blue and the red runs along the graph's base line.
    std::pair<int, int> barWidths(int tab)
    {
        const QImage img = dlg->Picture1[size_t(tab)]->grab().toImage();
        const int y = img.height() - 5;  // just above the base line, 50 twips from the bottom
        int blue = 0, red = 0;
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            blue += c == qRgb(0, 0, 255);
            red += c == qRgb(255, 0, 0);
        }
        return {blue, red};
    }
};

} // namespace

TEST_F(AlertVoiceDialog, ShowsThePatternsAndDrawsTheirBars)
{
    AlarmPatternRec& p = gAlarm.Patterns[0];
    p.Num = 12;  // no entry: shown as stored
    p.Space = 50;
    p.Freq = {100, 20, 200};  // 20: no entry either
    p.Time = {10, 0, 30};
    gAlarm.Patterns[2].Freq[13] = 255;
    gAlarm.Patterns[2].Time[13] = 255;
    open();
    EXPECT_EQ(dlg->windowTitle(), "T30261");
    EXPECT_EQ(dlg->SSTab1->count(), 5);
    EXPECT_EQ(dlg->SSTab1->tabText(4), "T302615");
    EXPECT_EQ(dlg->Label5[27]->text(), "T30268 13");
    EXPECT_EQ(dlg->Combo1[0]->currentText(), ModPubFun::KeptEntryText(12));
    EXPECT_EQ(dlg->Combo1[1]->count(), 10) << "only a list showing a stored value has the extra entry";
    EXPECT_EQ(dlg->Combo2[0]->currentText(), "500");
    EXPECT_EQ(dlg->Combo3[0]->currentText(), "1000");
    EXPECT_EQ(dlg->Combo3[1]->currentText(), ModPubFun::KeptEntryText(20));
    EXPECT_EQ(dlg->Combo4[2]->currentText(), "300");
    EXPECT_EQ(dlg->Combo3[2 * L::kSegments + 13]->currentText(), "2550");
    EXPECT_EQ(dlg->Combo3[0]->count(), 217);
    EXPECT_EQ(dlg->Combo4[0]->count(), 256);

    // Segment 0 blue a quarter of the width, segment 2 (even: blue too) three quarters.
    auto [blue, red] = barWidths(0);
    const int w = dlg->Picture1[0]->width() - 7;  // 100 twips less
    EXPECT_NEAR(blue, w, 2);
    EXPECT_EQ(red, 0);
    // Give segment 1 a tone and a duration: it takes its share in red, between the blue boxes.
    pick(dlg->Combo3[1], 100);
    pick(dlg->Combo4[1], 20);
    std::tie(blue, red) = barWidths(0);
    EXPECT_NEAR(red, w / 3, 2);
    EXPECT_NEAR(blue, 2 * w / 3, 2);
    picture(*dlg, "Frm_AlertVoice");

    dlg->CommandOK->click();
    EXPECT_EQ(gAlarm.Patterns[0].Num, 12);
    EXPECT_EQ(gAlarm.Patterns[0].Freq[1], 139);
    EXPECT_EQ(gAlarm.Patterns[0].Time[1], 20);
}

TEST_F(AlertVoiceDialog, CancelWritesNothing)
{
    gAlarm.Patterns[3].Num = 0;
    gAlarm.Patterns[3].Freq[5] = 3;
    const AlarmRec before = gAlarm;
    open();
    pick(dlg->Combo1[3], 5);
    dlg->CommandCANCEL->click();
    EXPECT_TRUE(gAlarm == before);
}

TEST_F(AlertVoiceDialog, PlayStaysEnabledForAPatternOfNoLength)
{
    open();
    gBeepStop = 0;
    dlg->Command1[0]->click();
    EXPECT_TRUE(dlg->Command1[0]->isEnabled());
    // Changing the tab asks a running preview to stop.
    dlg->SSTab1->setCurrentIndex(2);
    EXPECT_EQ(gBeepStop, -1);
}
