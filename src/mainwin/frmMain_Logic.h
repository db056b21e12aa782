#pragma once
// The main window's rules that need no widgets: its caption and which menu entries it shows.
#include <QString>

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

} // namespace frmMain_Logic
