// Codec of the alarms: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

void ModComm::SetCommDataByAlarm()
{
}

void ModComm::GetAlarmFromCommData()
{
}
