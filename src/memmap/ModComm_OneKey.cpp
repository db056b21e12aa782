// Codec of the one-touch keys, quick calls and status messages: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

void ModComm::SetCommDataByOneKey()
{
}

void ModComm::GetOneKeyFromCommData()
{
}
