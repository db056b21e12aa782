// Codec of the digital contacts: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

void ModComm::SetCommDataByContact()
{
}

void ModComm::GetContactFromCommData()
{
}
