// Codec of the roaming channels and zones: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

void ModComm::SetCommDataByRoam()
{
}

void ModComm::GetRoamFromCommData()
{
}
