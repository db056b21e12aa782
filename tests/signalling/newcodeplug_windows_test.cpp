// File > New, then every settings and signalling window opened over the new codeplug (their logic,
// headless), and every grid of the main window: nothing shows the mark of a value no entry stands
// for, which is the mark of another tool's values. The program's own new codeplug holds only what
// its windows offer.
#include "codeplug/FileCommands.h"
#include "codeplug/GridText.h"
#include "codeplug/ModInitData.h"
#include "codeplug/Tables.h"
#include "core/ModPubFun.h"
#include "mainwin/ListGridModel.h"
#include "mainwin/Mod_Edit_Rows.h"
#include "mainwin/frmMain_Logic.h"
#include "settings/FrmAlert_Logic.h"
#include "settings/Frm_APRS_Logic.h"
#include "settings/Frm_AlertVoice_Logic.h"
#include "settings/Frm_OneKey_Logic.h"
#include "settings/Frm_Opt_Logic.h"
#include "signalling/Frm2Tone_Logic.h"
#include "signalling/Frm5ToneDefTS_Logic.h"
#include "signalling/Frm5Tone_Logic.h"
#include "signalling/FrmDTMF_Logic.h"
#include "signalling/FrmSpecial_Logic.h"
#include "signalling/Frm_MDC_Logic.h"
#include "support/SignalFixture.h"

#include <memory>

namespace {

// The texts a window shows, gathered with where they stand; those with the mark are kept.
class Marks
{
public:
    // The mark is the kept-entry text with surrounding blanks removed, so it is found inside any
    // longer text that holds it.
    Marks() : mark_(ModPubFun::KeptEntryText(QString()).trimmed()) {}
    const QString& mark() const { return mark_; }
    void text(const QString& where, const QString& t)
    {
        // Every text offered is counted, even without the mark, so a window that gives no texts at
        // all fails the EXPECT_GT check in the test.
        ++seen_;
        // With an empty mark nothing could be found, which is why the test first checks the mark's
        // text.
        if (!mark_.isEmpty() && t.contains(mark_))
            found_ << where + QStringLiteral(": ") + t;
    }
    void texts(const QString& where, const QStringList& list)
    {
        for (const QString& t : list)
            text(where, t);
    }
    const QStringList& found() const { return found_; }
    int seen() const { return seen_; }

private:
    QString mark_;
    QStringList found_;
    int seen_ = 0;
};

// Builds a place name such as row(3) from at("row", 3); calls are chained as in row(3) col(2).
QString at(const char* what, int i)
{
    return QString::fromLatin1(what) + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
}

// Only the lists that are visible in the window are checked.
void optionalSettings(Marks& m)
{
    Frm_Opt_Logic w;
    w.Form_Load();
    for (int k = 0; k < Frm_Opt_Logic::kListCount; ++k)
        if (w.Combo1[size_t(k)].visible)
            m.texts(at("Combo1", k), w.Combo1[size_t(k)].texts);
    for (const OptBoxState& b : w.Text1)
        m.text(QStringLiteral("Text1"), b.text);
    m.text(QStringLiteral("Text2"), w.Text2.text);
    m.text(QStringLiteral("txtText3"), w.txtText3.text);
    for (int i = 0; i < Frm_Opt_Logic::kNoteCount; ++i) {
        m.text(at("Text5", i), w.Text5[size_t(i)].text);
        m.text(at("Text6", i), w.Text6[size_t(i)].text);
    }
}

void alarm(Marks& m)
{
    FrmAlert_Logic w;
    w.Form_Load();
    for (std::size_t k = 0; k < w.Combo1.size(); ++k)
        m.texts(at("Combo1", int(k)), w.Combo1[k].texts);
    for (std::size_t k = 0; k < w.Combo2.size(); ++k)
        m.texts(at("Combo2", int(k)), w.Combo2[k].texts);
    for (std::size_t k = 0; k < w.Combo3.size(); ++k)
        m.texts(at("Combo3", int(k)), w.Combo3[k].texts);
    m.texts(QStringLiteral("Combo4"), w.Combo4.texts);
    m.texts(QStringLiteral("Text1"), QStringList(w.Text1.begin(), w.Text1.end()));
    m.texts(QStringLiteral("txtText1"), QStringList(w.txtText1.begin(), w.txtText1.end()));
}

// The kept lists hold the extra entries a list would show after its own; empty slots are skipped.
void alarmPatterns(Marks& m)
{
    Frm_AlertVoice_Logic w;
    w.Form_Load();
    // The extra entries a list would show after its own.
    for (const auto* kept : {&w.Kept1, &w.Kept2})
        for (std::size_t i = 0; i < kept->size(); ++i)
            if (!(*kept)[i].isEmpty())
                m.text(at("pattern", int(i)), (*kept)[i]);
    for (const auto* kept : {&w.Kept3, &w.Kept4})
        for (std::size_t j = 0; j < kept->size(); ++j)
            if (!(*kept)[j].isEmpty())
                m.text(at("segment", int(j)), (*kept)[j]);
    m.texts(QStringLiteral("entries"), Frm_AlertVoice_Logic::RepeatEntries() + Frm_AlertVoice_Logic::PauseEntries()
                                           + Frm_AlertVoice_Logic::FreqEntries());
}

void aprs(Marks& m)
{
    Frm_APRS_Logic w;
    w.Form_Load();
    for (std::size_t k = 0; k < w.Combo1.size(); ++k)
        m.texts(at("Combo1", int(k)), w.Combo1[k].texts);
    for (std::size_t r = 0; r < w.Combo2.size(); ++r) {
        m.texts(at("Combo2", int(r)), w.Combo2[r].texts);
        m.texts(at("Combo3", int(r)), w.Combo3[r].texts);
    }
    for (std::size_t b = 0; b < w.Text1.size(); ++b)
        m.text(at("Text1", int(b)), w.Text1[b].text);
}

// Rows and columns start at 1, passing over the header row and column 0.
void oneTouch(Marks& m)
{
    using L = Frm_OneKey_Logic;
    L w;
    w.Form_Load();
    for (int g = 0; g < L::GridCount; ++g)
        for (int row = 1; row < L::RowCount(g); ++row)
            for (int col = 1; col < L::ColumnCount(g); ++col) {
                const QString where = at("grid", g) + at(" row", row) + at(" col", col);
                m.text(where, w.cell(g, row, col));
                // The list a double-click opens over the cell.
                if (w.OpenEditor(g, row, col)) {
                    for (const ComboItemRec& e : w.editor().items)
                        m.text(where + QStringLiteral(" editor"), e.Text);
                    m.text(where + QStringLiteral(" editor"), w.editor().caption);
                    w.HideEditors();
                }
            }
}

void dtmf(Marks& m)
{
    FrmDTMF_Logic w;
    w.Form_Load();
    const std::pair<const char*, const QStringList*> lists[] = {
        {"send time", &w.speedItems},        {"group code", &w.groupItems},     {"decode response", &w.ackItems},
        {"first-digit delay", &w.firstDelayItems}, {"pre-send delay", &w.preSendItems}, {"reset time", &w.resetItems},
        {"post-send delay", &w.postSendItems}, {"pause time", &w.pauseItems},    {"D-code pause", &w.dCodeItems},
        {"separator", &w.sepItems}};
    for (const auto& [name, items] : lists)
        m.texts(QString::fromLatin1(name), *items);
    m.texts(QStringLiteral("codes"), QStringList(w.codes.begin(), w.codes.end()));
    m.text(QStringLiteral("own ID"), w.ownId);
}

void twoTone(Marks& m)
{
    using L = Frm2Tone_Logic;
    L w;
    w.Form_Load();
    for (int l = 0; l < L::kSettingLists; ++l)
        m.texts(at("list", l), w.Entries(L::SettingList(l)));
    for (int r = 1; r <= L::kEncodeRows; ++r)
        for (int c = 1; c <= L::kEncodeCols; ++c)
            m.text(at("encode row", r) + at(" col", c), w.enc[size_t(r)][size_t(c)]);
    for (int r = 1; r <= L::kDecodeRows; ++r) {
        for (int c = 1; c <= L::kDecodeCols; ++c)
            m.text(at("decode row", r) + at(" col", c), w.dec[size_t(r)][size_t(c)]);
        // Opening column 3 of a decode row fills decAckItems for that row, so the response list is
        // read per row.
        w.OpenDecodeEditor(r, 3);
        m.texts(at("decode row", r) + QStringLiteral(" response editor"), w.decAckItems);
    }
}

// Checks the five-tone window with every code it lists, then the user tone set and the
// special-call composer built over the same loaded logic.
void fiveTone(Marks& m)
{
    using L = Frm5Tone_Logic;
    auto w = std::make_unique<L>();
    w->Form_Load();
    for (std::size_t i = 1; i < w->Combo1.size(); ++i)
        m.texts(at("Combo1", int(i)), w->Combo1[i].items);
    for (int k = 0; k < 2; ++k) {
        m.text(at("PTT-ID code", k), w->Text4[size_t(k)].text);
        m.texts(at("PTT-ID standard", k), w->Combo4[size_t(k)].items);
        m.texts(at("PTT-ID tone length", k), w->Combo5[size_t(k)].items);
    }
    // Rows run from 0 to kRows inclusive, so the header row is checked along with the ID rows.
    for (int r = 0; r <= L::kRows; ++r)
        for (int c = 0; c < L::kCols; ++c)
            m.text(at("ID row", r) + at(" col", c), w->Cells[size_t(r)][size_t(c)]);
    m.texts(QStringLiteral("Combo2"), w->Combo2.items);
    m.texts(QStringLiteral("Combo3"), w->Combo3.items);
    // Every information code as the list of codes shows it.
    for (int code = 0; code < w->Combo6.count(); ++code) {
        // Choosing each code in turn fills Combo7, Text5 and Text7 with that code's values before
        // they are read.
        w->ChooseCombo6(code);
        m.texts(at("information code", code + 1) + QStringLiteral(" function"), w->Combo7[0].items);
        m.texts(at("information code", code + 1) + QStringLiteral(" response"), w->Combo7[1].items);
        m.text(at("information code", code + 1) + QStringLiteral(" tones"), w->Text5.text);
        m.text(at("information code", code + 1) + QStringLiteral(" name"), w->Text7.text);
    }
    Frm5ToneDefTS_Logic set;
    set.Form_Load();
    m.texts(QStringLiteral("user tone set"), QStringList(set.Text1.begin(), set.Text1.end()));
    FrmSpecial_Logic special(*w);
    special.Form_Load();
    m.texts(QStringLiteral("special call rows"), special.Combo1[0].items);
    m.texts(QStringLiteral("special call kinds"), special.Combo1[1].items);
    m.texts(QStringLiteral("special call separator"), special.Combo3.items);
}

void zdc1200(Marks& m)
{
    using L = Frm_MDC_Logic;
    L w;
    w.Form_Load();
    for (const QStringList* items : {&w.preSendItems, &w.resetItems, &w.ackWaitItems, &w.retryItems, &w.extraItems,
                                     &w.callTypeItems, &w.ackItems, &w.opItems})
        m.texts(QStringLiteral("lists"), *items);
    m.texts(QStringLiteral("boxes"), QStringList(w.box.begin(), w.box.end()));
    for (int r = 1; r <= L::kRows; ++r)
        for (int c = 1; c <= L::kCols; ++c) {
            const QString where = at("row", r) + at(" col", c);
            m.text(where, w.cells[size_t(r)][size_t(c)]);
            // Only cells that can be opened are entered; entering one fills the three edit lists
            // read next.
            if (w.CanOpen(r, c)) {
                w.EnterCell(r, c);
                m.texts(where + QStringLiteral(" editor"), w.editCallTypeItems + w.editOpItems + w.editAckItems);
            }
        }
}

class NewCodeplugWindows : public SignalTest
{
protected:
    // gSkipNewConfirm is -1 during FileNew and set back to 0 in TearDown; prompts raised by
    // FileNew go to the recording prompter only while scope lives.
    void SetUp() override
    {
        SignalTest::SetUp();
        FileCommands::gSkipNewConfirm = -1;
        platform::ScopedPrompter scope(prompter);
        FileCommands::FileNew();
    }
    void TearDown() override
    {
        FileCommands::gSkipNewConfirm = 0;
        SignalTest::TearDown();
    }
    platform::RecordingPrompter prompter;
};

TEST_F(NewCodeplugWindows, NoWindowShowsAValueAsStored)
{
    // The new.rdt name shows that FileNew ran before any window is opened.
    ASSERT_EQ(gFileName, QStringLiteral("new.rdt"));
    Marks probe;
    // The mark must be this text, or the search below could find nothing whatever the windows
    // show.
    ASSERT_EQ(probe.mark(), QStringLiteral("(as stored)"));
    const std::pair<const char*, void (*)(Marks&)> windows[] = {
        {"Optional settings", optionalSettings}, {"Alarm", alarm},     {"Alarm sound patterns", alarmPatterns},
        {"APRS", aprs},                          {"One touch", oneTouch}, {"DTMF", dtmf},
        {"Two tone", twoTone},                   {"Five tone", fiveTone}, {"ZDC1200", zdc1200},
    };
    for (const auto& [name, open] : windows) {
        SCOPED_TRACE(name);
        // Each window gets its own Marks, so its count and findings are judged apart from the
        // others.
        Marks m;
        open(m);
        EXPECT_GT(m.seen(), 0);
        EXPECT_TRUE(m.found().isEmpty()) << m.found().join(u'\n').toStdString();
    }
}

TEST_F(NewCodeplugWindows, NoGridShowsAValueAsStored)
{
    // The zone name list is rebuilt first, as grid rows are filled from the codeplug data below.
    Mod_Edit::RebuildZoneNameList();
    // Checks 20 grids, kinds 0 to 19, filling each data row from the new codeplug and reading
    // every cell past column 0.
    for (int k = 0; k < 20; ++k) {
        ListGridModel grid(static_cast<int16_t>(k));
        frmMain_Logic::InitGrid(grid);
        Marks m;
        for (int r = 1; r < grid.rowCount(); ++r) {
            Mod_Edit::ShowGridRowByData(static_cast<int16_t>(k), r, grid);
            for (int c = 1; c < grid.columnCount(); ++c)
                m.text(at("row", r) + at(" col", c), grid.text(r, c));
        }
        EXPECT_TRUE(m.found().isEmpty()) << k << "\n" << m.found().join(u'\n').toStdString();
    }
}

} // namespace
