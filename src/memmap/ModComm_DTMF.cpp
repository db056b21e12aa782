// Codec of the DTMF: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

void ModComm::SetCommDataByDTMF()
{
}

void ModComm::GetDTMFFromCommData()
{
}
