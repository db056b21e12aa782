#include "link/Mod_basComm.h"

#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/RunGlobals.h"
#include "link/LinkHooks.h"
#include "link/ModCommFun.h"
#include "link/ModFun_Pro.h"
#include "link/Mod_Log.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/SerialPort.h"
#include "platform/SystemError.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <poll.h>
#include <unistd.h>

bool gCommWaitReply = false;
CommFrame gCommTxFrame;
int gCommReplyLen = 0;
double gCommReadTimeout = 100;
std::array<uint8_t, 128> gCommRxBuf{};
int gCommRxCount = 0;
int gCommRetryCount = 0;

namespace {

using Clock = std::chrono::steady_clock;

// The window system gets a pass at most this often during a session: often enough that the
// progress window repaints and timers fire, rare enough to cost next to nothing per frame.
constexpr auto kWindowPassEvery = std::chrono::milliseconds(5);

int gFd = -1; // the session's port, -1 when closed
Mod_basComm::OpenError gLastOpenError = Mod_basComm::OpenError::None;
QString gLinkLost; // why the open port stopped working; the first reason counts
std::function<Mod_basComm::OpenError(const QString&)> gOpenFault;
std::function<bool()> gWaitEnd;
std::function<bool()> gReplyOwed;
int gWriteTimeout = 300;
std::array<uint8_t, 128> gReadBuf{};
Clock::time_point gLastWindowPass;
uint64_t gFramesWritten = 0;

int fdFor(int32_t handle)
{
    return handle != 0 && handle == gFd ? gFd : -1;
}

Mod_basComm::OpenError toOpenError(platform::serial::OpenError e)
{
    switch (e) {
    case platform::serial::OpenError::None:
        return Mod_basComm::OpenError::None;
    case platform::serial::OpenError::NotFound:
        return Mod_basComm::OpenError::NotFound;
    case platform::serial::OpenError::Permission:
        return Mod_basComm::OpenError::Permission;
    case platform::serial::OpenError::Busy:
        return Mod_basComm::OpenError::Busy;
    case platform::serial::OpenError::NotSerial:
        return Mod_basComm::OpenError::NotSerial;
    case platform::serial::OpenError::Other:
        break;
    }
    return Mod_basComm::OpenError::Other;
}

Clock::duration msToDuration(double ms)
{
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms));
}

constexpr short kHangUp = POLLHUP | POLLERR | POLLNVAL;

// Whether fd has bytes to read (or hung up) now, without waiting.
bool bytesWaiting(int fd)
{
    pollfd p {fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
}

// Waits until fd is readable (or writable), hung up, or until the deadline; returns the events
// seen, 0 at the deadline.
short waitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero())
            return 0;
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        const timespec ts {time_t(ns / 1000000000), long(ns % 1000000000)};
        pollfd p {fd, events, 0};
        const int r = ::ppoll(&p, 1, &ts, nullptr);
        if (r > 0)
            return p.revents;
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return 0;
    }
}

void linkLost(const QString& reason)
{
    if (gLinkLost.isEmpty())
        gLinkLost = reason;
}

// The system's words for an error number.
QString systemError(int error)
{
    return platform::systemReason(error);
}

bool windowPassDue(Clock::time_point now)
{
    return now - gLastWindowPass >= kWindowPassEvery;
}

void windowPass(QEventLoop::ProcessEventsFlags flags)
{
    QCoreApplication::processEvents(flags);
    gLastWindowPass = Clock::now();
}

} // namespace

namespace Mod_basComm {

void WriteCommHandle(int32_t handle)
{
    platform::ini::write(platform::paths::userFile(platform::paths::UserFile::MySetup), QStringLiteral("language"),
                         QStringLiteral("CommHandle"), QString::number(handle));
}

int32_t OpenPort(const QString& port)
{
    gLastOpenError = OpenError::None;
    if (port.trimmed().isEmpty()) {
        gLastOpenError = OpenError::NotFound;
        return 0;
    }
    if (gOpenFault) {
        const OpenError e = gOpenFault(port);
        if (e != OpenError::None) {
            gLastOpenError = e;
            return 0;
        }
    }
    platform::serial::OpenError e = platform::serial::OpenError::None;
    const int fd = platform::serial::open(port, &e);
    if (fd < 0) {
        gLastOpenError = toOpenError(e);
        return 0;
    }
    if (gFd >= 0)
        platform::serial::close(gFd); // one session port at a time
    gFd = fd;
    gLinkLost.clear();
    return fd;
}

OpenError LastOpenError()
{
    return gLastOpenError;
}

bool SetPortState(int32_t handle, int32_t baudRate, int byteSize, int parity)
{
    const int fd = fdFor(handle);
    if (fd < 0 || byteSize != 8 || parity != 0)
        return false;
    // One stop bit: the radio's line needs no more, and 1.5 is not valid with 8 data bits.
    return platform::serial::setLine(fd, baudRate);
}

bool SetPortTimeouts(int32_t handle, double t, int w)
{
    if (fdFor(handle) < 0)
        return false;
    gCommReadTimeout = t;
    gWriteTimeout = w;
    return true;
}

void PurgePort(int32_t handle, bool rx, bool tx)
{
    platform::serial::purge(fdFor(handle), rx, tx);
}

int ReadPort(int32_t handle)
{
    const int fd = fdFor(handle);
    const int want = std::clamp(gCommReplyLen, 0, static_cast<int>(gReadBuf.size()));
    if (fd < 0 || want == 0)
        return 0;
    const double tMs = std::max(1.0, gCommReadTimeout);
    const auto t = msToDuration(tMs);
    const auto start = Clock::now();
    const auto total = start + msToDuration(tMs * want + tMs); // overall deadline of the read
    auto lastByteAt = start;
    // Only a wait that goes on (a silent radio) gets passes of its own; the short wait for a
    // reply leaves the window system to the pass between frames, which also takes user input.
    auto passAt = std::max(gLastWindowPass, start) + kWindowPassEvery;
    int got = 0;
    // A test's peer that still owes its reply holds the deadline; once it has sent it, what it
    // sent is taken even where the deadline passed meanwhile.
    auto overAt = [&](Clock::time_point now, Clock::time_point deadline) {
        return now >= deadline && !(gReplyOwed && (gReplyOwed() || bytesWaiting(fd)));
    };
    // The reply cannot be there yet when the frame has just gone out: wait first, then read.
    while (got < want) {
        const auto deadline = got > 0 ? std::min(total, lastByteAt + t) : total; // gap after the last byte
        auto now = Clock::now();
        if (overAt(now, deadline))
            break;
        const short seen = waitFor(fd, POLLIN, now >= deadline ? passAt : std::min(deadline, passAt));
        if (seen == 0) {
            now = Clock::now();
            if (overAt(now, deadline))
                break;
            if (now >= passAt) {
                // Repaints and timers, but no user input: nothing may start another session step.
                windowPass(QEventLoop::ExcludeUserInputEvents);
                passAt = gLastWindowPass + kWindowPassEvery;
                if (fdFor(handle) < 0)
                    break; // closed meanwhile
                if (gWaitEnd && gWaitEnd())
                    break;
            }
            continue;
        }
        const ssize_t n = ::read(fd, gReadBuf.data() + got, static_cast<size_t>(want - got));
        if (n > 0) {
            got += static_cast<int>(n);
            lastByteAt = Clock::now();
        } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
            linkLost(systemError(errno)); // the device went away (EIO after a hang-up)
            break;
        } else if (seen & kHangUp) {
            linkLost(ModFunLang::GetLangText(99411));
            break;
        } else if (n == 0) {
            break;
        }
    }
    // What arrived before the line went down is not a reply.
    return gLinkLost.isEmpty() ? got : 0;
}

const uint8_t* ReadBuffer()
{
    return gReadBuf.data();
}

int WritePort(int32_t handle, const uint8_t* frame, int size)
{
    const int fd = fdFor(handle);
    if (fd < 0 || size <= 0)
        return 0;
    const auto deadline = Clock::now() + std::chrono::milliseconds(gWriteTimeout);
    int done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, frame + done, static_cast<size_t>(size - done));
        if (n > 0) {
            done += static_cast<int>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            const short seen = waitFor(fd, POLLOUT, deadline);
            if (seen & kHangUp) {
                linkLost(ModFunLang::GetLangText(99411));
                break;
            }
            if (seen == 0) {
                linkLost(ModFunLang::GetLangText(99412).arg(gWriteTimeout));
                break;
            }
        } else {
            linkLost(n < 0 ? systemError(errno) : ModFunLang::GetLangText(99411));
            break;
        }
    }
    if (done == size)
        ++gFramesWritten;
    return done;
}

uint64_t FramesWritten()
{
    return gFramesWritten;
}

void ClosePort()
{
    if (gFd >= 0) {
        platform::serial::close(gFd);
        gFd = -1;
    }
    gCommHandle = 0;
    gCommPortOpen = false;
    WriteCommHandle(0);
}

QString LinkLostReason()
{
    return gLinkLost;
}

bool IsPortOpen()
{
    return gCommHandle != 0 && gFd >= 0;
}

void PumpComm()
{
    if (!gCommPortOpen)
        return; // a loop runs already: the frame just sent is read there
    gCommPortOpen = false;
    windowPass(QEventLoop::AllEvents);
    while (gCommHandle != 0) {
        if (gCommWaitReply) {
            ReceiveCommData(); // gives the window system its pass first
        } else {
            windowPass(QEventLoop::AllEvents);
            if (gCommHandle != 0 && !gCommWaitReply)
                QThread::msleep(1); // nothing in flight (playback between commands): do not spin
        }
    }
}

void ReceiveCommData()
{
    gCommWaitReply = false;
    if (windowPassDue(Clock::now()))
        windowPass(QEventLoop::AllEvents);
    const int n = ReadPort(gCommHandle);
    if (n <= 0) {
        if (!gLinkLost.isEmpty())
            ModFun_Pro::ConnectionLost(); // no resend can reach a radio that is gone
        else
            ModCommFun::HandleNoReply();
        return;
    }
    if (gCommRxCount + n > 127)
        gCommRxCount = 0; // a flood never writes past the buffer
    std::memcpy(gCommRxBuf.data() + gCommRxCount, gReadBuf.data(), static_cast<size_t>(n));
    gCommRxCount += n;
    if (gCommLogOn)
        Mod_Log::AddLogFrame(gCommRxBuf.data(), gCommRxCount, 1);
    if (gCommRxCount < gCommReplyLen) {
        gCommWaitReply = true; // the rest comes with the next read
        return;
    }
    // The handlers send the next frame, which empties the buffer: they get their own copy.
    std::array<uint8_t, 128> reply;
    const int size = gCommRxCount;
    std::memcpy(reply.data(), gCommRxBuf.data(), static_cast<size_t>(size));
    DispatchReply(reply.data(), size);
}

void DispatchReply(const uint8_t* reply, int size)
{
    auto& h = LinkHooks::hooks();
    if (ModCommFun::CheckProgramReply(reply, size)) {
        if (h.playClaimsProgramReply()) {
            ClosePort();
            h.endPlayMode();
        } else {
            ModCommFun::StepSession();
        }
    } else if (ModFun_Pro::IsAckReply(reply, size)) {
        if (!h.checkPlayReply(reply, size))
            ModCommFun::StepSession();
    } else if (ModCommFun::CheckIdentifyReply(reply, size)) {
        if (ModFun_Pro::CheckRadioModel())
            ModCommFun::StepSession();
        else
            ModFun_Pro::FinishSession(false);
    } else if (ModCommFun::CheckInfo3Reply(reply, size) || ModCommFun::CheckInfo4Reply(reply, size)
               || h.checkRecordCountReply(reply, size) || h.checkRecordIndexReply(reply, size)
               || h.checkRecordDataReply(reply, size)) {
        ModCommFun::StepSession();
    } else if (h.checkPicReadReply(reply, size)) {
        ModCommFun::SaveReadReply(reply, size);
        ModCommFun::StepSession();
    } else if (ModCommFun::CheckReadReply(reply, size)) {
        ModCommFun::SaveReadReply(reply, size);
        if (h.passwordAccepted(reply, size))
            ModCommFun::StepSession();
        else
            ModFun_Pro::FinishSession(false);
    } else {
        ModCommFun::HandleNoReply();
    }
}

void SetOpenFault(std::function<OpenError(const QString&)> fault)
{
    gOpenFault = std::move(fault);
}

void SetWaitEnd(std::function<bool()> ended)
{
    gWaitEnd = std::move(ended);
}

void SetReplyOwed(std::function<bool()> owed)
{
    gReplyOwed = std::move(owed);
}

} // namespace Mod_basComm
