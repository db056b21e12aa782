/*
 * Times a series of request and reply exchanges over a serial device. run opens the device,
 * flushes it, then for each exchange writes its frame and reads exactly as many bytes as its
 * expected reply into one preallocated buffer, with an optional 1 ms pause first. Wall and thread
 * CPU time cover only that loop; the replies are compared with the expected bytes after the clock
 * stops, counting mismatches. A failed write or read ends the loop, and the result names the first
 * exchange that got no reply.
 */
#include "FloorClient.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace floorclient {

namespace {

double now(clockid_t clock)
{
    timespec ts {};
    ::clock_gettime(clock, &ts);
    // Joins seconds and nanoseconds into one value, e.g. 2 s and 500,000,000 ns give 2.5.
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

bool writeAll(int fd, const uint8_t* p, size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        // A zero-byte write, or any error other than EINTR, ends the write as a failure.
        if (w <= 0)
            return false;
        p += w;
        n -= size_t(w);
    }
    return true;
}

// Reads exactly n bytes, giving up after a second of silence.
bool readAll(int fd, uint8_t* p, size_t n)
{
    while (n > 0) {
        pollfd pfd {fd, POLLIN, 0};
        const int r = ::poll(&pfd, 1, 1000);
        if (r < 0 && errno == EINTR)
            continue;
        // A result of 0 means a whole second passed with no byte to read.
        if (r <= 0)
            return false;
        const ssize_t got = ::read(fd, p, n);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        p += got;
        n -= size_t(got);
    }
    return true;
}

} // namespace

Result run(const std::string& ttyPath, const std::vector<Exchange>& exchanges)
{
    Result res;
    const int fd = ::open(ttyPath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        res.error = ttyPath + ": " + std::strerror(errno);
        return res;
    }
    ::tcflush(fd, TCIOFLUSH);
    size_t total = 0;
    for (const Exchange& x : exchanges)
        total += x.reply.size();
    std::vector<uint8_t> replies(total); // compared once the clock has stopped
    uint8_t* at = replies.data();
    const double cpu0 = now(CLOCK_THREAD_CPUTIME_ID), t0 = now(CLOCK_MONOTONIC);
    size_t done = 0;
    for (const Exchange& x : exchanges) {
        if (x.pauseBefore) {
            const timespec ms {0, 1000000};
            ::nanosleep(&ms, nullptr);
        }
        if (!writeAll(fd, x.frame.data(), x.frame.size()) || !readAll(fd, at, x.reply.size()))
            break;
        at += x.reply.size();
        ++done;
    }
    res.seconds = now(CLOCK_MONOTONIC) - t0;
    res.cpuSeconds = now(CLOCK_THREAD_CPUTIME_ID) - cpu0;
    ::close(fd);
    at = replies.data();
    // Only completed exchanges are compared, walking the buffer in the same order and sizes as it
    // was filled.
    for (size_t i = 0; i < done; ++i) {
        const auto& want = exchanges[i].reply;
        if (!std::equal(want.begin(), want.end(), at))
            ++res.mismatches;
        at += want.size();
    }
    res.ok = done == exchanges.size();
    if (!res.ok)
        res.error = "no reply to exchange " + std::to_string(done + 1);
    return res;
}

} // namespace floorclient
