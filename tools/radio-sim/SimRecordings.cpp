/*
 * Reads the line-based text fixture that fills the simulated radio's recording store. Each line is
 * either "count=N", which overrides the count the radio reports, or "rec" followed by key=value
 * fields for one recording. Numbers go through parseNumber, and data bytes go through
 * parseHexBytes, which reuses parseNumber on each "0x"-prefixed pair. A store is assigned only
 * after the whole text parses, and each error is reported as "line N: message".
 */
#include "SimRecordings.h"

#include <fstream>
#include <limits>
#include <sstream>

namespace radiosim {

bool parseNumber(const std::string& s, int64_t* out)
{
    if (s.empty())
        return false;
    size_t i = 0;
    bool neg = false;
    if (s[0] == '-') {
        neg = true;
        i = 1;
    }
    int base = 10;
    // The 0x prefix counts only when at least one digit follows it, so "0x" alone is read in base
    // 10 and then fails on the 'x'; "-" alone fails the next check.
    if (s.size() > i + 2 && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= s.size())
        return false;
    uint64_t v = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        v = v * uint64_t(base) + uint64_t(d);
        // Capping the magnitude at 2^40 stops overflow and keeps the negated value inside int64_t;
        // every range the fixture allows is far below this cap.
        if (v > (uint64_t(1) << 40))
            return false;
    }
    *out = neg ? -int64_t(v) : int64_t(v);
    return true;
}

namespace {

bool parseHexBytes(const std::string& s, std::vector<uint8_t>* out)
{
    if (s.size() % 2 != 0)
        return false;
    out->clear();
    out->reserve(s.size() / 2);
    for (size_t i = 0; i < s.size(); i += 2) {
        int64_t v;
        // Each pair is parsed as "0x" plus the pair, so "0aFF" gives {0x0A, 0xFF}, while "-1"
        // fails because '-' is not a hex digit after the prefix.
        if (!parseNumber("0x" + s.substr(i, 2), &v))
            return false;
        out->push_back(uint8_t(v));
    }
    return true;
}

} // namespace

bool parseRecordFixture(const std::string& text, SimRecordStore* store, std::string* err)
{
    // Recordings are collected here and moved into store only at the end, so store is left
    // unchanged when any line fails.
    SimRecordStore result;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& msg) {
        if (err)
            *err = "line " + std::to_string(lineNo) + ": " + msg;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string word;
        if (!(words >> word))
            continue;
        if (word.rfind("count=", 0) == 0) {
            int64_t v;
            // Accepts the signed and unsigned 32-bit ranges together, and the cast through
            // uint32_t wraps large values, so count=0xFFFFFFFF stores -1.
            if (!parseNumber(word.substr(6), &v) || v < std::numeric_limits<int32_t>::min() || v > 0xFFFFFFFFLL)
                return fail("bad count");
            result.reportedCount = int32_t(uint32_t(v));
            continue;
        }
        if (word != "rec")
            return fail("expected 'rec' or 'count='");
        SimRecording r;
        bool sizeGiven = false, dataGiven = false;
        // Keys may come in any order, and a repeated key overwrites its earlier value.
        while (words >> word) {
            const auto eq = word.find('=');
            if (eq == std::string::npos)
                return fail("expected key=value: " + word);
            const std::string key = word.substr(0, eq), val = word.substr(eq + 1);
            if (key == "data") {
                if (!parseHexBytes(val, &r.data))
                    return fail("bad hex data");
                dataGiven = true;
                continue;
            }
            int64_t v;
            if (!parseNumber(val, &v))
                return fail("bad number for " + key);
            auto inRange = [&](int64_t lo, int64_t hi) { return v >= lo && v <= hi; };
            bool ok = true;
            if (key == "no") {
                ok = inRange(0, 0xFFFFFFFFLL);
                r.recordNo = uint32_t(v);
            } else if (key == "size") {
                ok = inRange(0, 0xFFFFFFFFLL);
                r.dataSize = uint32_t(v);
                sizeGiven = true;
            } else if (key == "duration" || key == "year" || key == "spare") {
                ok = inRange(0, 0xFFFF);
                (key == "duration" ? r.duration : key == "year" ? r.year : r.spare) = uint16_t(v);
            } else if (key == "month" || key == "day" || key == "hour" || key == "minute" || key == "dir"
                       || key == "type") {
                ok = inRange(0, 0xFF);
                uint8_t* f = key == "month" ? &r.month : key == "day" ? &r.day : key == "hour" ? &r.hour
                           : key == "minute" ? &r.minute : key == "dir" ? &r.direction : &r.callType;
                *f = uint8_t(v);
            } else if (key == "callid") {
                ok = inRange(std::numeric_limits<int32_t>::min(), 0xFFFFFFFFLL);
                r.callId = int32_t(uint32_t(v));
            } else {
                return fail("unknown key " + key);
            }
            if (!ok)
                return fail("value out of range for " + key);
        }
        // Without size=, the size is the number of data bytes given, or 0 when no data was given
        // either.
        if (!sizeGiven)
            r.dataSize = uint32_t(r.data.size());
        if (!dataGiven) {
            // A recording without data bytes gets a pattern that tells positions apart.
            const uint32_t n = r.dataSize < 0x1000000 ? r.dataSize : 0;
            r.data.resize(n);
            for (uint32_t i = 0; i < n; ++i)
                r.data[i] = uint8_t(r.recordNo + i);
        }
        result.recordings.push_back(std::move(r));
    }
    *store = std::move(result);
    return true;
}

bool loadRecordFixture(const std::string& path, SimRecordStore* store, std::string* err)
{
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        if (err)
            *err = "cannot open " + path;
        return false;
    }
    std::ostringstream ss;
    ss << f.rdbuf();
    if (!parseRecordFixture(ss.str(), store, err)) {
        // The path is placed in front of the parser's message, so err reads "path: line N:
        // message".
        if (err)
            *err = path + ": " + *err;
        return false;
    }
    return true;
}

} // namespace radiosim
