// Codec of the ZDC1200: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

void ModComm::SetCommDataByMDC()
{
}

void ModComm::GetMDCFromCommData()
{
}
