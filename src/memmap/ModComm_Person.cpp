// Codec of the radio IDs: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

void ModComm::SetCommDataByPerson()
{
}

void ModComm::GetPersonFromCommData()
{
}
