// Codec of the encryption keys: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

void ModComm::SetCommDataByEMG_Code()
{
}

void ModComm::GetEMG_CodeFromCommData()
{
}
