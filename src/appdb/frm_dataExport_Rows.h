#pragma once
// The 21 insert steps of the companion-app database export, one function each, in export order.
// Each reads the committed codeplug (never an editor's working copy), writes every row of its
// tables through one prepared statement per table and returns false at the first row the
// database refuses.
class DbConnection;

namespace frm_dataExport_Rows {

bool insert_channels(DbConnection& db);          // 1: used channels, 8 scan-list rows each
bool insert_zones(DbConnection& db);             // 2: 16 zones, 16 member rows each
bool insert_modeSetting(DbConnection& db);       // 3: optional settings and the 10 keys
bool insert_optFreqTime(DbConnection& db);       // 4: the three alert tones, step by step
bool insert_aprs(DbConnection& db);              // 5: APRS and its 8 + 8 slots
bool insert_scanLists(DbConnection& db);         // 6: 16 scan lists, 32 + 32 member rows each
bool insert_contacts(DbConnection& db);          // 7: 10,000 contacts
bool insert_groupLists(DbConnection& db);        // 8: 250 group lists, 64 member rows each
bool insert_wanderChannels(DbConnection& db);    // 9: 250 roaming channels
bool insert_romaZones(DbConnection& db);         // 10: 64 roaming zones, 64 member rows each
bool insert_emgCode32(DbConnection& db);         // 11: 255 encryption keys
bool insert_emgCode(DbConnection& db);           // 12: 32 encryption codes
bool insert_oneTouch(DbConnection& db);          // 13: quick calls, status messages, one-touch keys
bool insert_selfCode(DbConnection& db);          // 14: 250 radio IDs
bool insert_sms(DbConnection& db);               // 15: 100 preset messages
bool insert_groupCalls(DbConnection& db);        // 16: the group lists once more
bool insert_communicationUnit(DbConnection& db); // 17: 128 address-book entries
bool insert_tone2(DbConnection& db);             // 18: two-tone
bool insert_tone5(DbConnection& db);             // 19: five-tone
bool insert_dtmf(DbConnection& db);              // 20: DTMF
bool insert_alert(DbConnection& db);             // 21: the alarm

} // namespace frm_dataExport_Rows
