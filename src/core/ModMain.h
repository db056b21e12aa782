#pragma once
// Start-up and shut-down of the program, its run-wide identity and the band-limit parser.
#include <QString>
#include <array>
#include <cstdint>

extern int32_t gUserLcid;          // user locale ID
extern QString gDecimalSep;        // the user's decimal separator as found at start (never changed)
extern QString gSysLcidHex;        // system locale ID as upper-case hex without leading zeros ("804")
extern int16_t gLangIndex;         // 1 English, 2 Chinese, 3 Traditional Chinese
extern QString gLangFilePath;      // "language/<file>" below the program folder
extern int16_t gIsVista;
extern int16_t gOsMajor;
extern bool gIsFirstRun;
extern QString gCommPortNo;        // serial port device name or path; empty = none
extern int16_t gSameName;          // non-zero: channel and contact names may repeat
extern int32_t gCommHandle;
extern QString gRadioModelCode;
extern QString gBandText;
extern int16_t gBandCode;
extern QString gRadioVerCode;
extern QString gRadioFwVer;
extern QString gPassWordInput;

// Band limits, slot 0 for the UHF family, slot 1 for VHF, LHF or MHF.
extern std::array<QString, 2> gBandRxText;
extern std::array<QString, 2> gBandTxText;
extern std::array<double, 2> gBandRxLow;
extern std::array<double, 2> gBandRxHigh;
extern std::array<double, 2> gBandTxLow;
extern std::array<double, 2> gBandTxHigh;

// View flags of the main window, kept in Setting.ini as four little-endian 16-bit integers.
extern int16_t gShow5ToneMenu;
extern int16_t gShow2ToneMenu;
extern int16_t gShowDTMFMenu;
extern int16_t gViewSettingSpare;

#include "core/WindowFit.h"

#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

namespace ModMain {

// Start-up (all steps, then the main window) followed by the event loop; returns the exit code.
int Main();
// Start-up steps 1 to 17 in their fixed order; true when the main window was shown.
bool Startup();

// The steps of start-up, callable one by one (tests run them against a temporary folder).
void LoadEditionAndFlags();      // edition, factory kind flags, feature flags, link defaults
void LoadLocaleAndLanguage();    // user locale facts and the language file
void LoadStartIdentity();        // password, model, band and its limits
void LoadOsVersion();            // gOsMajor, gIsVista
void ReadMySetup();              // the seven keys of mysetup.ini
void ClearStoredCommHandle();    // a handle of an earlier run is forgotten, never closed
void SettleCommPort();           // an unlisted port gives way to the first listed one
void RunFirstRun();              // first-run dialogs, then IsFirstRun=0
void WriteComPort();             // "comPort" is written at every start
void InitCodeplugState();        // grid position, default codeplug, embedded info, test mode
void LoadViewFlags();            // Setting.ini; unreadable or short: all four 1

// Language index 1, 2 or 3 from the system locale (hex) and the edition.
int ChooseLanguageIndex(const QString& sysLcidHex, bool chinaEdition, const QString& editionText);

// One slot of band limits.
struct BandSlot
{
    QString rxText, txText;
    double rxLow = 0, rxHigh = 0, txLow = 0, txHigh = 0;
};
// Parses one slot text ("400 - 480 MHz" or "Rx(136 - 174 MHz) Tx(144 - 148 MHz)"); nullopt when
// it holds no usable range. "." is the decimal separator whatever the locale.
std::optional<BandSlot> ParseBandSlot(const QString& text);
// Parses a whole band text into both slots; nullopt when it names no band family or a range is unusable.
std::optional<std::array<BandSlot, 2>> ParseBandText(const QString& bandText);

// Parses gBandText into the band-limit globals. On failure shows "Band Error!" and keeps the
// previous limits; the program goes on and the caller refuses the band.
bool InitBandLimit();
// Fills slot 0 or 1 from one slot text; false (nothing changed) when the text is unusable.
bool SetBandLimit(const QString& text, int slot);

// Writes "SameName" to mysetup.ini.
void WriteSameName(int16_t value);

// The main window's frame position as stored in twips in the per-user settings store, in pixels
// (15 twips each); a value that is absent or not a number is missing.
WindowFit::Stored LoadStoredWindowPosition();
// The frame rectangle to open the main window with: the stored position fitted into the available
// area and raised to minimum (WindowFit::Fit); without a stored position the whole area.
QRect LoadWindowPosition(const QRect& available, const QSize& minimum);
// Stores the frame rectangle in twips.
void StoreWindowPosition(const QRect& frame);
// Writes the view flags to Setting.ini; failure is silent.
bool SaveViewFlags();

// Shut-down duties of the main window's unload: port closed, other windows closed, position stored
// unless minimised, view flags written. The user's decimal separator was never changed, so there
// is nothing to restore.
void UnloadMainWindow(const std::function<void()>& closeOtherWindows, const QRect& geometry, bool minimized);

} // namespace ModMain
