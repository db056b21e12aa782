// Codec of the encryption codes: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

void ModComm::SetCommDataByEncryptCode()
{
}

void ModComm::GetEncryptCodeFromCommData()
{
}
