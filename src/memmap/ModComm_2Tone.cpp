// Codec of the two-tone: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

void ModComm::SetCommDataBy2Tone()
{
}

void ModComm::Get2ToneFromCommData()
{
}
