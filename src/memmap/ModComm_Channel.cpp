// Codec of the channels: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

void ModComm::SetCommDataByChannel()
{
}

void ModComm::GetChannelFromCommData()
{
}
