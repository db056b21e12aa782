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
