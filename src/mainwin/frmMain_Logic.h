#pragma once
// The main window's rules that need no widgets: caption, menu states at load, grid shapes and
// set-up, the view-flags file, the closing question and the twips conversion.
#include <QByteArray>
#include <QString>
#include <vector>

class ListGridModel;

namespace frmMain_Logic {

// "T410:T410:<band text>][<text 2012>:<file name>]".
QString BuildCaption(const QString& bandText, const QString& fileLabel, const QString& fileName);

// Which of the edition-, mode- and view-dependent menu entries are shown at load.
struct MenuVisibility
{
    bool toolMode = false;     // MnuToolMode: not in the China edition
    bool setLanguage = false;  // MnuSetLanguage: only in the China edition
    bool helpAutoTest = false; // MnuHelpAutoTest: only in test mode
    bool view5Tone = false, view2Tone = false, viewDtmf = false;
};
// From gChinaEdition, gTestMode and the view flags.
MenuVisibility CurrentMenuVisibility();

// The load duties on the run flags: factory image mode off, write-all mode on, port closed.
void ApplyLoadFlags();

// Twips to device-independent pixels (15 twips a pixel), rounded.
int TwipsToPx(double twips);
// Pixels to twips.
double PxToTwips(int px);

// The tree's width at start, in twips: the design's 2760, widened so that the widest node
// (neededPx) shows whole, but not beyond a third of the screen width.
double StartSplitTwips(int neededPx, int screenWidthPx);

// Shape of grid kind: row and column counts (title row, label and filler columns included) and
// the widths in twips of columns 0 .. cols - 1 (the filler's entry is whatever the design gave).
struct GridShape
{
    int rows = 2;
    int cols = 2;
    std::vector<int> widths;
};
// The shape of grid kind with the current feature flags.
GridShape GridShapeOf(int kind);
// Sets up one grid: shape, widths, titles and labels, every data cell empty.
void InitGrid(ListGridModel& grid);
// Applies the contact grid's optional-column rule again (after the feature flags changed).
void ApplyContactColumnWidths(ListGridModel& grid);
// Redraws every data row of one grid with one model reset.
void RedrawGrid(ListGridModel& grid);

// The view flags as Setting.ini's first 8 bytes replace the first 8 of old (the rest is kept).
QByteArray ViewFlagsFileContent(const QByteArray& old);
// Writes the view flags to Setting.ini atomically, keeping bytes beyond the first 8; failure is
// silent (returns false).
bool SaveViewFlags();

// The closing question when the codeplug changed: false when the window must stay open (Cancel,
// or Yes and the codeplug is still unsaved afterwards).
bool QueryUnload();

} // namespace frmMain_Logic
