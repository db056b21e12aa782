#pragma once
// Defaults of a new codeplug: every table and settings record filled with its defaults, then
// replaced from the model-and-band default file of the program's Init folder when there is one
// (else only the settings record of Init/T720RS_0.rdt is taken).
#include <QString>
#include <cstdint>

extern int16_t gSkipInitFile;  // non-zero: no default file is loaded (0 throughout a run)

namespace ModInitData {

// Builds the default codeplug (File New, start-up): untitled "new.rdt", clipboard flags cleared,
// then MakeNewCodeplug.
void InitAllTables();
// The one new codeplug that File New, start-up, a radio read and the headless tool all start
// from: every table, record and twin back to the zero state of program start (nothing of the
// codeplug before is kept), the edition's language tag, every initialiser in its fixed order for
// the current band, then the default file. File name, clipboard and run state are left alone.
void MakeNewCodeplug();
// Path of the model-and-band default file; "" when the model code is not a plain name.
QString InitDefaultFilePath();
// Loads Init/<model>_<band>.rdt whole when present, else the settings of Init/T720RS_0.rdt.
void LoadInitDefaultFile();

// Makes start-up's default codeplug and the model dialog's band change use these defaults.
void InstallHooks();

// Header identity: model code "MR47K", version "V110", band gBandCode.
void SetFileHeadModel();

// The initialisers, in the order MakeNewCodeplug calls them, each over the zero state: fields
// they do not name stay 0 (empty).
void InitTone5Data();
void InitDtmfData();
void InitTone2Data();
void InitOptionData();
void InitAprsData();
void InitRoamData();
void InitAlarmData();
void InitOneTouchData();
void InitEncryptCodeTable();
void InitChannelData();      // template, every slot, then channels 1 and 2
void InitChannelTable();     // every channel slot: ID, Valid 0, no contact or group reference
void InitRadioIdTable();
void InitZoneTable();
void InitScanListTable();
void InitAddressBookTable();
void InitContactTable();
void InitCallLogTables();
void InitSmsTables();
void InitRecordIndexTable();
void InitRecordListTable();
void InitGCallListTable();
void InitAutoRepOffsetTable();

} // namespace ModInitData
