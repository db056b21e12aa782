/*
 * Runs playback on the radio as short port steps: text commands enter and leave playback mode, and
 * 8-byte frames play or stop one recording. Globals hold the recording playing and when it should
 * end, so PlayRecord can stop it before starting another, and the stop's acknowledgement starts
 * the queued row. The dispatcher recognises playback replies by comparing the last frame sent with
 * the text commands.
 */
#include "link/Mod_Record_Play.h"

#include "codeplug/Tables.h"
#include "link/LinkHooks.h"
#include "link/ModCommFun.h"
#include "link/ModFun_Pro.h"
#include "link/Mod_basComm.h"

#include <cstring>

int16_t gPlayMode = -1;
int32_t gPlayIndex = -1;
int32_t gPlaySeconds = 0;
QDateTime gPlayStart;
QDateTime gPlayEnd;
int32_t gPlayNext = -1;

namespace {

constexpr char EnterCmd[] = "recording";
constexpr char LeaveCmd[] = "END";

std::function<void(bool)> gPlayModeOver;
std::function<QDateTime()> gClock;
// Whether the enter/leave step being handed back failed (set by the claim that precedes it).
bool gStepFailed = false;

QDateTime now()
{
    return gClock ? gClock() : QDateTime::currentDateTime();
}

bool lastFrameIs(const char* text)
{
    const int n = int(std::strlen(text));
    return gCommTxFrame.size == n && std::memcmp(gCommTxFrame.bytes.data(), text, size_t(n)) == 0;
}

void sendText(const char* text)
{
    gCommOpType = OpPlayRecording; // every step is a playback session while it waits
    ModFun_Pro::SendFrame(reinterpret_cast<const uint8_t*>(text), int(std::strlen(text)), 3, false, false);
}

bool claimsLastFrame()
{
    // Either text command marks the step as playback's own, so the dispatcher hands its reply to
    // EndPlayMode instead of stepping the session.
    return Mod_Record_Play::CheckPlayModeReply() || Mod_Record_Play::IsLastFramePlayEnd();
}

} // namespace

namespace Mod_Record_Play {

void ResetPlayState()
{
    gPlayMode = -1;
    gPlayIndex = -1;
    gPlayNext = -1;
}

std::array<uint8_t, 8> PlayFrame(int32_t position, uint8_t mode)
{
    std::array<uint8_t, 8> f{0x5A, uint8_t(uint32_t(position) >> 24), uint8_t(uint32_t(position) >> 16),
                             uint8_t(uint32_t(position) >> 8), uint8_t(position), mode, 0, 0x06};
    // The checksum fills byte 6 after the other fields are set; position 2 with mode 1 gives 5A 00
    // 00 00 02 01, then the sum, then 06.
    f[6] = ModFun_Pro::GetCheckSum(f.data(), int(f.size()), 0, 5);
    return f;
}

void SendPlayMode()
{
    sendText(EnterCmd);
}

void SendPlayEnd()
{
    sendText(LeaveCmd);
}

void SendPlayFrame(uint8_t mode)
{
    gCommOpType = OpPlayRecording;
    const auto f = PlayFrame(gPlayIndex, mode);
    ModFun_Pro::SendFrame(f.data(), int(f.size()), 1, false, false);
}

void PlayRecord(int32_t row)
{
    // A 30-second recording acknowledged at time t ends at t+30s. A call at t+10s queues the row
    // in gPlayNext and sends a stop first, and the stop's acknowledgement then plays the queued
    // row.
    if (gPlayIndex >= 0 && gPlayEnd.isValid() && gPlayEnd > now()) {
        gPlayNext = row;
        SendPlayFrame(0);
        return;
    }
    // Row -1, which gPlayNext holds when no row is queued, also ends here.
    if (row < 1 || row > kRecordingSlots) {
        // Nothing to play: the step ends without a command.
        Mod_basComm::ClosePort();
        gCommOpType = OpNone;
        return;
    }
    gPlayIndex = row - 1;
    gPlaySeconds = gRecordList[size_t(row - 1)].Duration;
    SendPlayFrame(1);
}

bool CheckPlayModeReply()
{
    return lastFrameIs(EnterCmd);
}

bool IsLastFramePlayEnd()
{
    return gCommOpType == OpPlayRecording && lastFrameIs(LeaveCmd);
}

bool CheckPlayReply(const uint8_t* reply, int size)
{
    if (!ModFun_Pro::IsAckReply(reply, size))
        return false;
    const auto& f = gCommTxFrame;
    if (f.size != 8 || f.bytes[0] != 0x5A || f.bytes[7] != 0x06)
        return false;
    // Mode byte 0 means a stop was acknowledged. gPlayIndex is cleared first so that the follow-up
    // PlayRecord does not send another stop.
    if (f.bytes[5] == 0) {
        gPlayIndex = -1;
        PlayRecord(gPlayNext);
    } else {
        Mod_basComm::ClosePort();
        gCommOpType = OpNone; // the step is over; a view window may close again
        gPlayStart = now();
        gPlayEnd = gPlayStart.addSecs(gPlaySeconds);
    }
    return true;
}

void EndPlayMode(bool failed)
{
    if (!failed)
        gCommOpType = OpNone; // the step is over (a failure resets it through the session end)
    if (gPlayModeOver)
        gPlayModeOver(failed);
}

void SetPlayModeOverCallback(std::function<void(bool)> cb)
{
    gPlayModeOver = std::move(cb);
}

void SetClock(std::function<QDateTime()> clock)
{
    gClock = std::move(clock);
}

void InstallHooks()
{
    auto& h = LinkHooks::hooks();
    // An accepted program reply clears the failure flag and the other claim sets it; endPlayMode
    // then reports the flag left by whichever claim ran last.
    h.playClaimsProgramReply = [] {
        const bool mine = claimsLastFrame();
        if (mine)
            gStepFailed = false;
        return mine;
    };
    h.playClaimsLastFrame = [] {
        const bool mine = claimsLastFrame();
        if (mine)
            gStepFailed = true;
        return mine;
    };
    h.checkPlayReply = CheckPlayReply;
    h.endPlayMode = [] { EndPlayMode(gStepFailed); };
}

} // namespace Mod_Record_Play
