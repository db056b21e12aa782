#pragma once
// The factory production image: the channel table the channel encoder fills while the factory
// image tool is open, the export (clear, encode-all into the factory map) and the EPM file.
#include "codeplug/Records.h"
#include "memmap/BlockMap.h"
#include "memmap/MemImage.h"

#include <QString>
#include <cstdint>
#include <vector>

// The channel table: row r, field k at index r * 10 + k, each "caption|value".
extern std::vector<QString> gFactoryTestTable;

namespace Mod_AutoTest {

constexpr int kTestFields = 10;         // fields per channel row
constexpr int kTestTableSize = 32768;   // entries of gFactoryTestTable

// Appends one channel row (only while gWriteAllMode is False); field 0 = ID + displayOffset,
// field 1 = ID + commOffset, then frequencies, tones, power, bandwidth, signalling and type texts.
void AddChannelTestData(const ChannelRec& channel, int displayOffset, int commOffset);
// Sets field of the current row (gFactoryTestCount) to caption, "|", value.
void SetTestField(int32_t field, const QString& caption, const QString& value);
// Lets the channel encoder feed AddChannelTestData(channel, 0, -1).
void InstallChannelTestHook();

// Writes the EPM production file: count line, channel rows, block map, image, lines ended by
// CR LF in the system code page, through a temporary file renamed at the end (an earlier file
// survives a failure). blockLines and imageLines shorten the dump for tests only.
bool SaveEpmFile(const QString& path, int64_t blockLines = BlockMap::BlockCount,
                 int64_t imageLines = MemImage::Size);

enum class ExportResult { Written, EncodeFailed, WriteFailed };
// The export behind the dialog's button, after the file is chosen: selects the codeplug, clears
// the image and the factory map, encodes everything and writes the file unless an encoder failed.
ExportResult ExportEpm(const QString& path);

} // namespace Mod_AutoTest
