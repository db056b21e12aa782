/*
 * Defines the run-wide flags with their start-up values, and ResetRunGlobals assigns the same
 * values again, so a flag added here needs one start value in both places to make a reset match a
 * fresh start.
 */
#include "core/RunGlobals.h"

int16_t gCommLogOn = 0;
std::array<int16_t, 2> gCommObjSel{0, 1};
std::array<int16_t, 18> gFactoryKindSel{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
QString gRadioInfo3Text;
QString gRadioInfo4Text;
bool gFactoryImageMode = false;
bool gWriteAllMode = true;
bool gCommPortOpen = false;
bool gTestMode = false;
int16_t gImportDone = 0;

void ResetRunGlobals()
{
    gCommLogOn = 0;
    gCommObjSel = {0, 1};
    gFactoryKindSel.fill(1);
    gRadioInfo3Text.clear();
    gRadioInfo4Text.clear();
    gFactoryImageMode = false;
    gWriteAllMode = true;
    gCommPortOpen = false;
    gTestMode = false;
    gImportDone = 0;
}
