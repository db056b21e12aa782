#pragma once
// Reading the radio's voice recordings: the recording list (count, then one index entry per
// recording) and the data of one recording, 16 bytes per request. The list is read into working
// copies and handed to gRecordList only when the session ends well.
#include "codeplug/Records.h"
#include "codeplug/Tables.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

// Transfer state of the recording sessions; kept between sessions.
struct RecordCommState
{
    int32_t Selected = 0;  // 1-based row chosen in the recording list window
    int32_t Index = -1;    // 0-based position in flight
    int32_t Count = 0;     // recordings the radio reported
    int32_t Offset = -16;  // byte offset of the data chunk in flight
    int32_t Length = 0;    // DataSize of the recording being read
    RecordingTable List{};  // the list being read
    RecordTextTable Data{}; // its data records
};

extern RecordCommState& gRecordComm;
extern RecordingRec gRecordView;     // the recording shown by the view window
extern RecordTextRec gRecordViewData; // its data

namespace Mod_Record {

constexpr int32_t kMaxRecordCount = 50000;

// Frames as sent (exposed for tests): count, index of a position, data of a position and offset.
std::array<uint8_t, 6> CountFrame();
std::array<uint8_t, 6> IndexFrame(int32_t index);
std::array<uint8_t, 10> DataFrame(int32_t index, int32_t offset);

// Sends the count request.
void SendRecordCount();
// Next index request, or the successful end once every position was asked for.
void SendRecordIndex();
// Next data request, or the successful end once the whole recording was read. Right after a
// (re)started handshake it asks again for the chunk in flight, so a Retry loses no chunk.
void SendRecordData();

// Reply checks; true when the reply was accepted and stored.
bool CheckRecordCountReply(const uint8_t* reply, int size);
bool CheckRecordIndexReply(const uint8_t* reply, int size);
bool CheckRecordDataReply(const uint8_t* reply, int size);

// Prepares the data read of gRecordView (slot Selected - 1); false when there is nothing to
// read (free slot, no data, Selected out of range, buffer not available).
bool InitRecordRead();
// Hands the list read into gRecordList / gRecordListData.
void FinishRecordList();
// Hands the data read into gRecordViewData.
void FinishRecordRead();

// Date and time of a recording, seconds always "00".
QString GetRecordDateText(const RecordingRec& r);
// Text of list cell (row 1-based = slot + 1, column 1 to 8) of gRecordList; "" for a free slot,
// a row outside the table or another column.
QString GetRecordCellText(int32_t row, int column);
// A recording file: the record (46 bytes), Loaded and the data block as held.
QByteArray GetRecordFileBytes(const RecordingRec& rec, const RecordTextRec& data);
// Replaces path with the recording file of gRecordView / gRecordViewData (atomically); on
// failure shows 99113 and returns false, an existing file stays as it was.
bool SaveRecordFile(const QString& path);

// Windows that show the result of a finished session (set by the open window, empty otherwise).
void SetListShownCallback(std::function<void()> cb);
void SetRecordShownCallback(std::function<void()> cb);

} // namespace Mod_Record

// Connects the recording list, recording data and playback transfers to the radio session.
void InstallRecordingHooks();
