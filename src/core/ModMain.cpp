#include "core/ModMain.h"

int32_t gUserLcid = 0;
QString gDecimalSep;
QString gSysLcidHex;
int16_t gLangIndex = 1;
QString gLangFilePath;
int16_t gIsVista = 0;
int16_t gOsMajor = 0;
bool gIsFirstRun = false;
QString gCommPortNo;
int16_t gSameName = 0;
int32_t gCommHandle = 0;
QString gRadioModelCode = QStringLiteral("MR47K");
QString gBandText = QStringLiteral("UHF{400 - 480 MHz}");
int16_t gBandCode = 0;
QString gRadioVerCode = QStringLiteral("V100");
QString gRadioFwVer = QStringLiteral("1.03");
QString gPassWordInput;

std::array<QString, 2> gBandRxText;
std::array<QString, 2> gBandTxText;
std::array<double, 2> gBandRxLow{};
std::array<double, 2> gBandRxHigh{};
std::array<double, 2> gBandTxLow{};
std::array<double, 2> gBandTxHigh{};
