// Recording store of the simulated radio and its text fixture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace radiosim {

// One stored recording: the raw index fields as the radio sends them, and its bytes.
struct SimRecording {
    uint32_t recordNo = 0;
    uint32_t dataSize = 0;   // sent as is, so a fixture can give 0x80000000 and up
    uint16_t duration = 0;
    uint16_t year = 0;
    uint8_t month = 0, day = 0, hour = 0, minute = 0;
    uint8_t direction = 0, callType = 0;
    uint16_t spare = 0;
    int32_t callId = 0;
    std::vector<uint8_t> data;
};

struct SimRecordStore {
    std::vector<SimRecording> recordings;
    std::optional<int32_t> reportedCount; // count sent instead of the list size
    // Count the radio reports.
    int32_t count() const { return reportedCount ? *reportedCount : int32_t(recordings.size()); }
};

// Parses the fixture text; err gets "line N: ..." on failure.
bool parseRecordFixture(const std::string& text, SimRecordStore* store, std::string* err);
// Reads and parses a fixture file.
bool loadRecordFixture(const std::string& path, SimRecordStore* store, std::string* err);

// Parses a number: decimal, or hexadecimal with 0x; optional leading '-'.
bool parseNumber(const std::string& s, int64_t* out);

} // namespace radiosim
