#pragma once
// Run-wide flags shared by start-up, the main window and the radio session. They live at the bottom
// layer because start-up sets them before anything else exists.
#include <QString>
#include <array>
#include <cstdint>

extern int16_t gCommLogOn;                        // traffic trace on (About box), off at start
extern std::array<int16_t, 2> gCommObjSel;        // (0) unused, (1) the codeplug is transferred
extern std::array<int16_t, 18> gFactoryKindSel;   // factory export selection, all 1 at start
extern QString gRadioInfo3Text;                   // information texts of the last radio session
extern QString gRadioInfo4Text;
extern bool gFactoryImageMode;                    // encoders mark the factory map instead of the pass map
extern bool gWriteAllMode;                        // encoders mark blocks for a radio write
extern bool gCommPortOpen;
extern bool gTestMode;                            // factory test mode
extern int16_t gImportDone;                       // the list import window imported since it was loaded

// Puts every flag above back to its start-up value.
void ResetRunGlobals();
