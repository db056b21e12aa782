// Codec of the optional settings, alert tones, PC time stamp, password block and APRS: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

void ModComm::SetCommDataByOption()
{
}

void ModComm::GetOptionFromCommData()
{
}
