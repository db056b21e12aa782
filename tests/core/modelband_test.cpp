// Band table, model name and the model dialog with its band switch.
#include "core/FrmModel_Logic.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/ui/FrmModel.h"
#include "core/ui/ModPubFun_Captions.h"
#include "core/ModPubFun.h"
#include "platform/Prompt.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The build copies the language files next to the program; the tests read them from there.
void useProgramDir()
{
    // The variable is set only when it is empty, so a directory already given in the environment
    // wins. The default is the bin directory beside the directory that holds the test binary.
    if (qEnvironmentVariableIsEmpty("T410_PROGRAM_DIR"))
        qputenv("T410_PROGRAM_DIR", (QCoreApplication::applicationDirPath() + "/../bin").toUtf8());
}

// One expected row of the band table: a band code and the exact range text the model module must
// return for it.
struct BandRow
{
    int code;
    const char* text;
};

// Codes come in families that start at 0 (UHF), 32 (VHF), 64 (LHF) and 96 (MHF). Codes in the
// gaps, such as 12, 31, 37, 65 and 101, are tested as unknown below.
const BandRow kBands[] = {
    {0, "UHF{400 - 480 MHz}"},  {1, "UHF{430 - 440 MHz}"},  {2, "UHF{440 - 480 MHz}"},
    {3, "UHF{446 - 447 MHz}"},  {4, "UHF{400 - 520 MHz}"},  {5, "UHF{450 - 520 MHz}"},
    {6, "UHF{400 - 470 MHz}"},  {7, "UHF{420 - 450 MHz}"},  {8, "UHF{403 - 470 MHz}"},
    {9, "UHF{466 - 467 MHz}"},  {10, "UHF{400 - 440 MHz}"}, {11, "UHF{450 - 470 MHz}"},
    {32, "VHF{136 - 174 MHz}"}, {33, "VHF{144 - 146 MHz}"},
    {34, "VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}"},
    {35, "VHF{Rx(136 - 174 MHz) Tx(144 - 146 MHz)}"},
    {36, "VHF{144 - 148 MHz}"}, {64, "LHF{66 - 88 MHz}"},   {96, "MHF{220 - 280 MHz}"},
    {97, "MHF{220 - 260 MHz}"}, {98, "MHF{Rx(220 - 260 MHz) Tx(222 - 225 MHz)}"},
    {99, "MHF{245 - 246.9875 MHz}"}, {100, "MHF{244 - 247 MHz}"},
};

// Band globals back to their state after each test; the new-codeplug handler counts its calls.
class BandModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useProgramDir();
        // The language path and model code are saved before they are overwritten, so TearDown can
        // put back whatever the process had.
        savedLang = gLangFilePath;
        savedModel = gRadioModelCode;
        gLangFilePath = QStringLiteral("language/english.ini");
        gRadioModelCode = QStringLiteral("MR47K");
        // Every test starts on band 0 with its limits computed. Tests that need another band call
        // setBand again.
        setBand(0);
        // The handler copies the band code and the first receive low limit at the moment a new
        // codeplug is made. This lets a test check that the band limits were switched before the
        // codeplug was built.
        ModModel::SetNewCodeplugHandler([this] {
            ++newCodeplugs;
            bandAtNewCodeplug = gBandCode;
            lowAtNewCodeplug = gBandRxLow[0];
        });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it is cleared before the fixture is destroyed.
        ModModel::SetNewCodeplugHandler(nullptr);
        setBand(0);
        gLangFilePath = savedLang;
        gRadioModelCode = savedModel;
    }
    // Keeps the three band globals in step: the code, its range text, and the limits that
    // InitBandLimit derives from them. An ASSERT inside a void helper ends only the helper, not
    // the calling test.
    static void setBand(int code)
    {
        gBandCode = static_cast<int16_t>(code);
        gBandText = ModModel::GetBandRangeText(code);
        ASSERT_TRUE(ModMain::InitBandLimit());
    }

    QString savedLang, savedModel;
    int newCodeplugs = 0;
    // The value -1 means the handler never ran.
    int bandAtNewCodeplug = -1;
    double lowAtNewCodeplug = 0;
};

using bandmodel_Dialog = BandModel;

} // namespace

// Each known code must have the listed range text, and that text must parse. The show text equals
// the range text except for codes 34 and 35.
TEST(bandmodel_Table, EveryCodeHasItsTextAndEveryTextParses)
{
    for (const BandRow& b : kBands) {
        SCOPED_TRACE(b.code);
        EXPECT_TRUE(ModModel::IsKnownBandCode(b.code));
        EXPECT_EQ(ModModel::GetBandRangeText(b.code), QString::fromLatin1(b.text));
        EXPECT_TRUE(ModMain::ParseBandText(ModModel::GetBandRangeText(b.code)).has_value());
        // Codes 34 and 35 have separate Rx and Tx ranges and show on two lines joined by CRLF;
        // these are checked after the loop.
        if (b.code != 34 && b.code != 35) {
            EXPECT_EQ(ModModel::GetBandShowText(b.code), QString::fromLatin1(b.text));
        }
    }
    EXPECT_EQ(ModModel::GetBandShowText(34), "VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 148 MHz)");
    EXPECT_EQ(ModModel::GetBandShowText(35), "VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 146 MHz)");
    // Code 98 also has separate Rx and Tx ranges, but its show text stays on one line.
    EXPECT_FALSE(ModModel::GetBandShowText(98).contains(u'\n'));
    // Codes just outside each family, plus -1 and 128, are unknown and give empty range and show
    // texts.
    for (int code : {-1, 12, 31, 37, 65, 101, 128}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(ModModel::IsKnownBandCode(code));
        EXPECT_TRUE(ModModel::GetBandRangeText(code).isEmpty());
        EXPECT_TRUE(ModModel::GetBandShowText(code).isEmpty());
    }
}

// Trailing blanks and NUL characters are trimmed from the model. For MR47K, band 127 keeps the
// name and band 128 gives an empty name. XY12 keeps its name even at band 500.
TEST(bandmodel_Table, ModelName)
{
    struct Row { QString model; int band; const char* name; };
    const Row rows[] = {
        {"MR47K", 0, "MR47K"},     {"MR47K", 100, "MR47K"},   {"MR47K", 127, "MR47K"},
        {"MR47K", 128, ""},        {QString("MR47K") + QChar(0) + QChar(0), 5, "MR47K"},
        {"MR47K   ", 5, "MR47K"},
        {"XY12  ", 500, "XY12"},   {"XY12", 0, "XY12"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ModModel::GetModelName(r.model, r.band), QString::fromLatin1(r.name)) << r.model.toStdString();
}

// Band 7 is the eighth of twelve variants. Ok with no change returns false, shows no prompt and
// makes no codeplug.
TEST_F(bandmodel_Dialog, LogicShowsTheCurrentVariantAndKeepsTheCodeplugWhenUnchanged)
{
    setBand(7);
    platform::RecordingPrompter p;
    platform::ScopedPrompter sp(p);
    FrmModel_Logic l;
    l.Load();
    EXPECT_EQ(l.modelItems, QStringList{"T410"});
    EXPECT_EQ(l.modelIndex, 0);
    ASSERT_EQ(l.variantItems.size(), 12);
    EXPECT_EQ(l.variantItems.first(), "Band 1");
    EXPECT_EQ(l.variantItems.last(), "Band 12");
    EXPECT_EQ(l.variantItems.at(l.variantIndex), "Band 8");
    EXPECT_EQ(l.showText, "UHF{420 - 450 MHz}");
    EXPECT_FALSE(l.Ok());
    EXPECT_TRUE(p.shown.isEmpty());
    EXPECT_EQ(newCodeplugs, 0);
    EXPECT_EQ(gBandCode, 7);
}

// Band 33 is VHF, outside the twelve variants, and Load shows Band 2 (code 1) in its place.
// Because the shown variant differs from the current code, confirming switches to code 1.
TEST_F(bandmodel_Dialog, BandFromAnotherFamilyMapsOntoTheUhfVariantAndSwitchesOnConfirm)
{
    setBand(33);
    platform::RecordingPrompter p;
    platform::ScopedPrompter sp(p);
    FrmModel_Logic l;
    l.Load();
    EXPECT_EQ(l.variantItems.at(l.variantIndex), "Band 2");
    EXPECT_EQ(l.showText, "UHF{430 - 440 MHz}");
    // The prompter gives back the queued answers in order, so one Ok accepts the warning.
    p.answers = {platform::Answer::Ok};
    EXPECT_TRUE(l.Ok());
    ASSERT_EQ(p.shown.size(), 1);
    EXPECT_EQ(p.shown[0].text, ModFunLang::GetLangText(99117));
    EXPECT_EQ(p.shown[0].title, ModFunLang::GetLangText(99118));
    // This fails if the language entry is missing, which would otherwise let both sides of the
    // check above be empty.
    EXPECT_FALSE(p.shown[0].text.isEmpty());
    EXPECT_EQ(p.shown[0].buttons, platform::Buttons::OkCancel);
    EXPECT_EQ(p.shown[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(gBandCode, 1);
    EXPECT_EQ(gBandText, "UHF{430 - 440 MHz}");
    // The new codeplug is built for the new band, with its limits already in place.
    EXPECT_EQ(newCodeplugs, 1);
    EXPECT_EQ(bandAtNewCodeplug, 1);
    // 430 is the low end of "UHF{430 - 440 MHz}", which shows the limits were set before the
    // handler ran.
    EXPECT_DOUBLE_EQ(lowAtNewCodeplug, 430);
}

// Variant 7 differs from band 0, so Ok asks the question. Cancel leaves the band, its text, its
// limits and the codeplug as they were.
TEST_F(bandmodel_Dialog, CancelInTheQuestionChangesNothing)
{
    platform::RecordingPrompter p;
    p.answers = {platform::Answer::Cancel};
    platform::ScopedPrompter sp(p);
    FrmModel_Logic l;
    l.Load();
    l.SelectVariant(7);
    EXPECT_FALSE(l.Ok());
    EXPECT_EQ(p.shown.size(), 1);
    EXPECT_EQ(gBandCode, 0);
    EXPECT_EQ(gBandText, "UHF{400 - 480 MHz}");
    EXPECT_DOUBLE_EQ(gBandRxLow[0], 400);
    EXPECT_EQ(newCodeplugs, 0);
}

TEST_F(bandmodel_Dialog, DialogFlowFromTheMenu)
{
    platform::RecordingPrompter p;
    p.answers = {platform::Answer::Ok};
    bool closed = false;
    // onExec takes the place of the modal loop. It receives the dialog, finds its widgets by
    // object name, changes the band and presses OK. Its return value becomes the exec result.
    p.onExec = [&](QDialog& d) {
        auto* dlg = dynamic_cast<FrmModel*>(&d);
        EXPECT_NE(dlg, nullptr);
        // A failed EXPECT does not stop the lambda, so it returns here rather than use a null
        // widget.
        if (!dlg)
            return 0;
        EXPECT_EQ(dlg->windowTitle(), "Model Information");
        auto* model = dlg->findChild<QComboBox*>("Combo1_0");
        auto* band = dlg->findChild<QComboBox*>("Combo1_1");
        auto* text = dlg->findChild<QPlainTextEdit*>("Text1");
        auto* label0 = dlg->findChild<QLabel*>("Label1_0");
        auto* label1 = dlg->findChild<QLabel*>("Label1_1");
        auto* ok = dlg->findChild<QPushButton*>("CommandOK");
        EXPECT_TRUE(model && band && text && label0 && label1 && ok);
        if (!(model && band && text && label0 && label1 && ok))
            return 0;
        EXPECT_FALSE(model->isEnabled());
        EXPECT_EQ(model->count(), 1);
        EXPECT_EQ(model->currentText(), "T410");
        EXPECT_EQ(band->count(), 12);
        EXPECT_EQ(band->currentText(), "Band 1");
        EXPECT_EQ(text->toPlainText(), "UHF{400 - 480 MHz}");
        EXPECT_EQ(label0->text(), "Model");
        EXPECT_EQ(label1->text(), "Band");
        EXPECT_EQ(ok->text(), "OK");
        // Each label must end 50 twips, converted to pixels, to the left of its combo box.
        const int gap = ModPubFun::TwipsToPixels(50);
        EXPECT_EQ(label0->x() + label0->width() + gap, model->x());
        EXPECT_EQ(label1->x() + label1->width() + gap, band->x());

        // The text box follows the band combo at once, before OK is pressed.
        band->setCurrentIndex(7);
        EXPECT_EQ(text->toPlainText(), "UHF{420 - 450 MHz}");
        ok->click();
        // This is read inside the callback, while the dialog is still being shown.
        closed = d.result() == QDialog::Accepted && !d.isVisible();
        return d.result();
    };
    platform::ScopedPrompter sp(p);
    FrmModel::ShowModal(nullptr);
    EXPECT_TRUE(closed);
    ASSERT_EQ(p.shown.size(), 1);
    EXPECT_EQ(p.shown[0].text, ModFunLang::GetLangText(99117));
    EXPECT_EQ(gBandCode, 7);
    EXPECT_EQ(gBandText, "UHF{420 - 450 MHz}");
    EXPECT_DOUBLE_EQ(gBandRxLow[0], 420);
    EXPECT_DOUBLE_EQ(gBandRxHigh[0], 450);
    EXPECT_EQ(newCodeplugs, 1);
}

// Cancelling the question still accepts and closes the dialog, but the band and the codeplug stay
// unchanged.
TEST_F(bandmodel_Dialog, DialogClosesAfterCancelInTheQuestion)
{
    platform::RecordingPrompter p;
    p.answers = {platform::Answer::Cancel};
    platform::ScopedPrompter sp(p);
    FrmModel dlg;
    dlg.findChild<QComboBox*>("Combo1_1")->setCurrentIndex(3);
    dlg.findChild<QPushButton*>("CommandOK")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(p.shown.size(), 1);
    EXPECT_EQ(gBandCode, 0);
    EXPECT_EQ(newCodeplugs, 0);
}
