// Codec of the scan lists: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

void ModComm::SetCommDataByScan()
{
}

void ModComm::GetScanFromCommData()
{
}
