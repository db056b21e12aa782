#pragma once
// Look-ups that turn the texts of list files back into the indexes and codes the codeplug
// stores, the list index file (*.LST) and the import entry points over sets.
#include <QString>
#include <cstdint>
#include <vector>

// One entry of a list index file.
struct ListSetEntry
{
    int Kind = 0;
    QString FileName;  // file name without folder
};
extern std::vector<ListSetEntry> gListSet;

namespace Mod_List_Fun {

// ---- Validity of stored signalling references ----
// 0-based five-tone row kept when defined, else the lowest defined row, else fallback.
int ValidTone5Index(int index, int fallback);
// The same over the 24 two-tone encode entries.
int ValidTone2Index(int index, int fallback);
// The same over the 16 DTMF codes (defined = Length > 0).
int ValidDtmfIndex(int index, int fallback);
// 1-based numbers: unchanged when that entry is defined, else 0.
int CheckTone5Number(int number);
int CheckTone2Number(int number);
int CheckDtmfNumber(int number);

// ---- Channels ----
// First used channel with this cleaned name and these frequency texts, when a used zone holds it
// (the first such zone goes into zone); -1 otherwise.
int FindZonedChannelByNameFreqs(int& zone, const QString& name, double rx, double tx);
// As above by name alone; stored names are trimmed on both sides, the wanted name is not.
int FindZonedChannelByName(int& zone, const QString& name);
// Index + 2 of the first used channel with the cleaned name and frequencies; 0 when none.
int FindChannelChoiceByNameFreqs(const QString& name, double rx, double tx);
// First used channel of the mode (1 digital only) with the cleaned name and frequencies; else the
// lowest used channel of the mode; fallback when there is none.
int FindChannelByNameFreqsMode(const QString& name, double rx, double tx, int fallback, int mode);
int FindChannelByNameMode(const QString& name, int fallback, int mode);
// First member channel of the zone with the name (and frequencies); fallback when none.
int FindZoneMemberByNameFreqs(int zone, const QString& name, double rx, double tx, int fallback);
int FindZoneMemberByName(int zone, const QString& name, int fallback);

// ---- Contacts ----
// First used contact of call type 1 with the cleaned name (and call ID); -1 when none.
int32_t FindMemberContactByName(const QString& name);
int32_t FindMemberContactByNameAndId(const QString& name, int32_t id);

// ---- Codes and numbers ----
// Name of the five-tone standard (0..14 the named ones, 15 OTHER 3102); "" otherwise.
QString GetTone5StandardName(int code);
// Code of the cleaned standard name; OTHER 3102 gives 15; 0 when nothing matches.
int GetTone5StandardCode(const QString& text);
// Record number given by an import row's number cell: a whole number from 1 to the list's capacity
// (a one-touch key also by its name); -1 for anything else.
long GetRecordNumber(int kind, const QString& text);

// ---- Files ----
// Folder of a path (without the trailing separator).
QString GetFolderOfPath(const QString& path);
// Writes the list index file at path (offered kinds of gListSet, in order) and one CSV per
// offered kind beside it, as one set: every file is made and written before any replaces the file
// of its name, so that a set that fails (a list that cannot be written as the format asks, a full
// disk) leaves the files as they were, and the message says so. Only a rename failing after all
// were written leaves some files new, and the message names which hold this codeplug's lists and
// which still hold what they held before. Returns false when anything failed (the message shown).
bool ExportToFileList(const QString& path);
// Name of the index file a headless set export writes ("ListSet.LST").
QString DefaultIndexFileName();
// gListSet filled as the export dialog fills it: kinds 0..19 with their default file names.
void FillDefaultListSet();

} // namespace Mod_List_Fun
