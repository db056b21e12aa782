// Codec of the five-tone: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

void ModComm::SetCommDataBy5Tone()
{
}

void ModComm::Get5ToneFromCommData()
{
}
