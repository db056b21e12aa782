// Taking over the band a radio reported after a read.
#include "memmap/ModComm.h"

#include "core/ModMain.h"

bool ModComm::ApplyRadioBand(const QString& radioBandName, int16_t radioBandCode)
{
    const QString previousText = gBandText;
    gBandText = radioBandName;
    // The parser keeps the previous limits and tells the user when the text is unusable.
    if (!ModMain::InitBandLimit()) {
        gBandText = previousText;
        return false;
    }
    gBandCode = radioBandCode;
    return true;
}
