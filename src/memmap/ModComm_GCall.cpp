// Codec of the receive group lists: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

void ModComm::SetCommDataByGCall()
{
}

void ModComm::GetGCallFromCommData()
{
}
