#include "appdb/frm_dataExport_Rows.h"

// The rows of every table come later; until then each step writes nothing.
namespace frm_dataExport_Rows {

bool insert_channels(DbConnection&) { return true; }
bool insert_zones(DbConnection&) { return true; }
bool insert_modeSetting(DbConnection&) { return true; }
bool insert_optFreqTime(DbConnection&) { return true; }
bool insert_aprs(DbConnection&) { return true; }
bool insert_scanLists(DbConnection&) { return true; }
bool insert_contacts(DbConnection&) { return true; }
bool insert_groupLists(DbConnection&) { return true; }
bool insert_wanderChannels(DbConnection&) { return true; }
bool insert_romaZones(DbConnection&) { return true; }
bool insert_emgCode32(DbConnection&) { return true; }
bool insert_emgCode(DbConnection&) { return true; }
bool insert_oneTouch(DbConnection&) { return true; }
bool insert_selfCode(DbConnection&) { return true; }
bool insert_sms(DbConnection&) { return true; }
bool insert_groupCalls(DbConnection&) { return true; }
bool insert_communicationUnit(DbConnection&) { return true; }
bool insert_tone2(DbConnection&) { return true; }
bool insert_tone5(DbConnection&) { return true; }
bool insert_dtmf(DbConnection&) { return true; }
bool insert_alert(DbConnection&) { return true; }

} // namespace frm_dataExport_Rows
