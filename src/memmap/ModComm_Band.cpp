// Taking over the band a radio reported after a read.
#include "memmap/ModComm.h"

#include "core/ModMain.h"

bool ModComm::ApplyRadioBand(const QString& radioBandName, int16_t radioBandCode)
{
    return false;
}
