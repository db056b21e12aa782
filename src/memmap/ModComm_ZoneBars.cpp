// Codec of the zone bars: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

void ModComm::SetCommDataByZoneBars()
{
}

void ModComm::GetZoneBarsFromCommData()
{
}
