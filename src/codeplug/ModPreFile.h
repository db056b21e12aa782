#pragma once
// The codeplug file (*.rdt): save, open, the whole default-file load and the settings-only read;
// the file-image twins (snapshot, restore with band adoption) and the test for unsaved changes.
//
// Layout: "V1020", a 7-byte language tag ("English" or "GBK" + four blanks), the general settings
// record (13,028 bytes) at 12, 100 record counts (Long) at 13,040, from 13,440 the used records
// of the lists with the packed contact stream, then the fixed blocks. No zone bars, no checksum.
//
// Saving is atomic (a failed save leaves the earlier file and the twins as they were, so the
// codeplug still counts as changed). Opening reads into fresh storage: a refused or failed open
// leaves tables, twins, gFileName and gUntitled exactly as before.
#include "codeplug/Mod_File_Optimization.h"
#include "codeplug/Tables.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace ModPreFile {

extern QString gLanguageTag;      // the tag being written, 7 characters
extern QString gFileMagic;        // the five bytes read from the start of the last file
extern QString gFileLanguageTag;  // the tag of the last file read, cleaned

// Fixed identity of every saved codeplug.
inline constexpr char kFileMagic[] = "V1020";
inline constexpr char kModelCode[] = "MR47K";
inline constexpr char kVersion[] = "V110";
// Offsets of the head of the file.
constexpr int kSettingsOffset = 12;
constexpr int kCountsOffset = 13040;
constexpr int kBlocksOffset = 13440;

// Writes a whole file; replaceable in tests (a full disk, a failing writer). The default is the
// platform's atomic write.
using FileWriter = std::function<bool(const QString& path, const QByteArray& data, QString* error)>;
void SetFileWriter(FileWriter writer);

// The tag an edition writes: "English" for "Soft_English", else "GBK" padded to 7.
QString LanguageTagForEdition(const QString& editionText);
// The codeplug's texts follow the tag the edition writes (File New, a radio read, the default
// codeplug; ModShowFreFun::SetCodeplugLanguageTag).
void TakeEditionLanguageTag();
// True when this system may not write or open a "GBK" file (not a Chinese locale, Windows < 6).
bool IsGbkRefusedOnThisSystem();

// Texts that a file stores with "?" for characters it cannot hold (the code page of its tag, the
// 7-bit contact packing of an "English" file): how many, and the first in file order with the
// list (a language text ID) and record number (0 for a settings record without one).
struct ReplacedTexts
{
    int count = 0;
    int listTextId = 0;
    int record = 0;
    QString text;  // as shown (cleaned)
};

// The complete file image of data (counts filled in, texts in the code page of the tag, contacts
// packed by the tag). One progress unit per record of the variable blocks and per packed contact.
// Nothing when the contacts do not pack ("SetContacts_Compression_Error" shown once): such a file
// would lose contacts. replaced, when given, learns the texts the image holds with "?".
std::optional<QByteArray> BuildFileImage(const CodeplugData& data, const QString& tag,
                          Mod_File_Optimization::RecordCounts& counts, ReplacedTexts* replaced = nullptr);
// The texts of data that a file tagged tag would hold with "?" (a walk of every text; BuildFileImage
// counts them on its way and calls this only when there are some).
ReplacedTexts FindReplacedTexts(const CodeplugData& data, const QString& tag);
// The facts of a save that replaces texts: count, tag, the first text with its list and record.
QString ReplacedTextsFacts(const ReplacedTexts& replaced, const QString& tag);

// What a save does when texts would be stored with "?": Ask (the window's question, Yes saves),
// Refuse (the facts, nothing written: the headless session without its option) or Accept (saves,
// then tells which texts were replaced).
enum class ReplacePolicy { Ask, Refuse, Accept };
void SetReplacePolicy(ReplacePolicy policy);
ReplacePolicy GetReplacePolicy();

// File Save to path: identity stamp, language refusal, atomic write (texts in the code page of
// the tag written); on success the twins take the tables, the codeplug takes the tag written,
// gFileName := path, the caption shows it, gUntitled False, "Save File OK". Texts the file would
// hold with "?" go by the ReplacePolicy first (one question in the window). On failure (refusal,
// contacts that do not fit the stream, replaced texts declined or refused, write error) shows its
// one message and returns false with nothing written and nothing else changed.
bool SaveCodeplugFile(const QString& path);
// File Save to gFileName.
bool SaveCodeplugFile();

// File Open of path with every check and message, texts read in the code page of the file's tag;
// on success the codeplug takes that tag, gFileName := path, gUntitled False, the window redrawn,
// "Load File OK". False, with nothing changed, when refused or unreadable. What the open reads
// otherwise than the file holds it, as a save then keeps it (texts, contacts, repeated and
// negative zone and scan-list members, bytes after the last block that no count explains), is told
// after "Load File OK", line by line; then, under a heading of their own, what it keeps as the file
// holds it though the program takes it otherwise (a zone's or scan list's member count below zero).
bool OpenCodeplugFile(const QString& path);
// The lines of what an open or a read changed, under their heading, for the end of its message:
// "" when there are none, else a blank line, the heading and the first 20 lines (then how many more).
QString MendsText(const QString& heading, const QStringList& lines);
// File Open of gFileName.
bool OpenCodeplugFile();

// Loads a whole default codeplug file (texts in the code page of its tag; the codeplug keeps the
// edition's): no model check, progress window, de-duplication, redraw or success message;
// gUntitled untouched. On failure (silent but for the magic and language messages) the tables
// stay and the twins take them.
bool LoadCodeplugFileByPath(const QString& path);

// Takes only the general settings record of a file, then stamps the program's identity and
// snapshots every table. A missing or empty file is silent; on any failure the settings stay.
bool ReadFileHeader(const QString& path);

// 0 for "V1020"; otherwise "File Version Error!" and 1.
int CheckFileMagic(const QString& magic);
// 1 when the cleaned model code is not "MR47K", else 2 when the cleaned version is not "V110", else 0.
int CheckFileModel(const QString& modelCode, const QString& version);

// File New: the default codeplug, then the window redrawn.
void NewCodeplug();

// Stamps model code, version and gBandCode into the settings, then copies every table into its twin.
void SaveTablesToImage();
// Copies every twin into its table (zone bars included), gOptionEdit := gOption, and takes model
// code and band from the settings. False when the band is unknown: the band then stays as it was.
bool LoadTablesFromImage();

// True when a table or the settings differ from the twins in anything the file stores (zone bars
// and the channels' Call_ID_Index and GroupID_Index aside).
bool IsCodeplugChanged();
// The list tables equal their twins.
bool SameTablesAsImage();
// The settings records, offsets, decode entries, alert tones, APRS and ZDC1200 equal their twins.
bool SameSettingsAsImage();

// Band text of a band code; "" for an unknown one.
QString GetBandRangeText(int bandCode);

} // namespace ModPreFile
