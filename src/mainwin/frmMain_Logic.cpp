/*
 * Holds the main window's rules that need no widgets. They cover the caption, the menu states, the
 * run flags at load, twip and pixel conversion, grid shapes and set-up, the view-flags file and
 * the closing question. Grid shapes come from three parallel tables indexed by list kind: row
 * counts, column counts and design widths. The contact kind's optional columns are decided by the
 * feature flags when the shape is asked for. InitGrid and RedrawGrid wrap their cell writes in
 * beginBulk and endBulk, so the model sees one bulk update.
 */
#include "mainwin/frmMain_Logic.h"

#include "codeplug/FileCommands.h"
#include "codeplug/ModPreFile.h"
#include "codeplug/Mod_Channel.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModMain.h"
#include "core/ModTestData.h"
#include "core/RunGlobals.h"
#include "mainwin/ListGridModel.h"
#include "mainwin/Mod_Edit_Rows.h"
#include "platform/BinaryIO.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

#include <cmath>

namespace frmMain_Logic {

QString BuildCaption(const QString& bandText, const QString& fileLabel, const QString& fileName)
{
    // E.g. band "UHF", label "File" and name "a.dat" give "T410:T410:UHF][File:a.dat]".
    return QStringLiteral("T410:T410:") + bandText + QStringLiteral("][") + fileLabel + QLatin1Char(':') + fileName
           + QLatin1Char(']');
}

MenuVisibility CurrentMenuVisibility()
{
    MenuVisibility v;
    v.toolMode = !gChinaEdition;
    v.setLanguage = gChinaEdition;
    v.helpAutoTest = gTestMode;
    v.view5Tone = gShow5ToneMenu != 0;
    v.view2Tone = gShow2ToneMenu != 0;
    v.viewDtmf = gShowDTMFMenu != 0;
    return v;
}

void ApplyLoadFlags()
{
    gFactoryImageMode = false;
    gWriteAllMode = true;
    gCommPortOpen = false;
}

int TwipsToPx(double twips)
{
    // Rounds to the nearest pixel, halves away from zero: 2760 twips give 184 px, and 22 twips
    // (1.47) give 1 px.
    return static_cast<int>(std::lround(twips / 15.0));
}

double PxToTwips(int px)
{
    return px * 15.0;
}

double StartSplitTwips(int neededPx, int screenWidthPx)
{
    constexpr double kDesignTwips = 2760;
    // The cap never falls below the design width. With neededPx 250 and a 1920 px screen, 3750
    // twips are needed, the cap is max(2760, 640*15 = 9600), so the result is 3750; on a 600 px
    // screen the cap is 3000, so the result is 3000.
    const double cap = std::max(kDesignTwips, PxToTwips(screenWidthPx / 3));
    return std::min(std::max(kDesignTwips, PxToTwips(neededPx)), cap);
}

namespace {

// Row counts per ListKind (13 and 17 keep their two design rows).
constexpr int kRows[20] = {257, 251, 17, 17, 129, 10001, 65, 251, 257, 17, 101, 101, 101, 2, 2, 251, 33, 2, 251, 256};

// kind must be 0..19; GridShapeOf checks this before calling.
const std::vector<int>& designWidths(int kind)
{
    // Widths of columns 1 .. cols - 2; the contact columns 4..9 are settled by the flags.
    static const std::vector<std::vector<int>> w = {
        {1200, 1200, 1200, 800, 800, 1000, 1000, 0, 3600, 1500, 1200},
        {1200, 0, 3500},
        {0, 0, 3500, 1200, 0, 0},
        {1500, 1000, 1200, 2000, 2000, 1200, 1200, 1500, 1200},
        {1200, 1500},
        {1200, 1800, 3600, 3500, 1200, 2000, 3500, 3500, 3500},
        {3500, 2000},
        {1200, 1200, 1200, 1200, 3500},
        {1200, 2000, 1500},
        {1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200},
        {1200, 1000, 1000, 5500},
        {1200, 0, 1000, 5500},
        {0, 0, 0, 10500},
        {2200, 1000},
        {1200, 1500, 2500, 1500, 1500, 1000, 1500, 1500},
        {7680, 1200, 16500},
        {1200, 0},
        {1200, 1800, 3600, 3500, 1200, 2000, 3500, 3500, 3500},
        {2200},
        {1200, 7000},
    };
    return w[static_cast<std::size_t>(kind)];
}

// Column counts per kind, parallel to kRows and the width table; each count includes the label and
// filler columns.
constexpr int kCols[20] = {13, 5, 8, 11, 4, 11, 4, 7, 5, 13, 6, 6, 6, 4, 10, 5, 4, 11, 3, 4};

} // namespace

GridShape GridShapeOf(int kind)
{
    GridShape s;
    // A kind outside 0..19 gets the default 2 by 2 shape with an empty widths vector.
    if (kind < 0 || kind >= 20)
        return s;
    s.rows = kRows[kind];
    s.cols = kCols[kind];
    // Column 0 always gets 800. Design widths fill from column 1 and stop at the last column, so
    // kind 1 (5 columns, three design widths) gives {800, 1200, 0, 3500, 0}, and kind 18 gives
    // {800, 2200, 0}.
    s.widths.assign(static_cast<std::size_t>(s.cols), 0);
    s.widths[0] = 800;
    const auto& w = designWidths(kind);
    for (std::size_t i = 0; i < w.size() && i + 1 < s.widths.size(); ++i)
        s.widths[i + 1] = w[i];
    // Overrides the design entries for columns 4..9. Column 5 is always 1200, and each other field
    // gets its width only while its feature flag is set, else 0.
    if (kind == ListKind::Contact) {
        const auto on = [](int flag) { return gFeatureFlags[static_cast<std::size_t>(flag)] != 0; };
        s.widths[4] = on(FeatureFlag::ContactCity) ? 3500 : 0;
        s.widths[5] = 1200;
        s.widths[6] = on(FeatureFlag::ContactCallsign) ? 2000 : 0;
        s.widths[7] = on(FeatureFlag::ContactState) ? 3500 : 0;
        s.widths[8] = on(FeatureFlag::ContactCountry) ? 3500 : 0;
        s.widths[9] = on(FeatureFlag::ContactRemarks) ? 3500 : 0;
    }
    return s;
}

void InitGrid(ListGridModel& grid)
{
    const int kind = grid.listKind();
    const GridShape s = GridShapeOf(kind);
    grid.beginBulk();
    // The shape is set first, so the widths, titles and labels that follow address columns that
    // exist.
    grid.setShape(s.rows, s.cols);
    for (int c = 0; c < s.cols; ++c)
        grid.setColumnWidth(c, s.widths[static_cast<std::size_t>(c)]);
    Mod_Channel::SetGridHeaderTexts(static_cast<int16_t>(kind), grid);
    Mod_Channel::SetGridRowLabels(static_cast<int16_t>(kind), grid, 0);
    grid.endBulk();
}

void ApplyContactColumnWidths(ListGridModel& grid)
{
    const GridShape s = GridShapeOf(ListKind::Contact);
    // Stops at the grid's own column count, so a grid with fewer columns only gets the widths that
    // fit.
    for (int c = 4; c <= 9 && c < grid.columnCount(); ++c)
        grid.setColumnWidth(c, s.widths[static_cast<std::size_t>(c)]);
}

void RedrawGrid(ListGridModel& grid)
{
    grid.beginBulk();
    const auto kind = static_cast<int16_t>(grid.listKind());
    // Row 0 holds the titles, so rendering starts at row 1; each call clears and rewrites that
    // row's data columns.
    for (int row = 1; row < grid.rowCount(); ++row)
        Mod_Edit::ShowGridRowByData(kind, row, grid);
    grid.endBulk();
}

QByteArray ViewFlagsFileContent(const QByteArray& old)
{
    platform::LeWriter w;
    // Four 16-bit values (8 bytes) in this order; an old file of 20 bytes keeps its bytes 8..19
    // after them, and one of 5 bytes is replaced entirely.
    w.i16(gShow5ToneMenu);
    w.i16(gShow2ToneMenu);
    w.i16(gShowDTMFMenu);
    w.i16(gViewSettingSpare);
    QByteArray out = w.data();
    if (old.size() > out.size())
        out += old.mid(out.size());
    return out;
}

bool SaveViewFlags()
{
    const QString path = platform::paths::userFile(platform::paths::UserFile::Setting);
    const auto old = platform::files::readAll(path);
    // When readAll yields nothing, old counts as empty and only the 8 flag bytes are written.
    return platform::files::writeAtomic(path, ViewFlagsFileContent(old ? *old : QByteArray()));
}

bool QueryUnload()
{
    // An unchanged codeplug closes with no question.
    if (!ModPreFile::IsCodeplugChanged())
        return true;
    const platform::Answer a = platform::msgBox(FileCommands::UnsavedQuestionText(), {},
                                                platform::Buttons::YesNoCancel, platform::Icon::Exclamation);
    if (a == platform::Answer::Cancel)
        return false;
    if (a == platform::Answer::Yes) {
        FileCommands::FileSave();
        // A save that did not happen (cancelled or failed) keeps the window and the edits.
        return !ModPreFile::IsCodeplugChanged();
    }
    // No closes the window without saving.
    return true;
}

} // namespace frmMain_Logic
