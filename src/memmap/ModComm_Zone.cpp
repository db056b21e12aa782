// Codec of the zones: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

void ModComm::SetCommDataByZone()
{
}

void ModComm::GetZoneFromCommData()
{
}
