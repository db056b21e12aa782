#pragma once
// Playing a recording through the radio's own speaker: playback mode on ("recording") and off
// ("END"), and play/stop commands ('Z'). No handshake: each step opens the port, sends one
// command and the port closes on its acknowledgement.
#include <QDateTime>
#include <array>
#include <cstdint>
#include <functional>

extern int16_t gPlayMode;    // -1 off, 0 switching, 1 on
extern int32_t gPlayIndex;   // position of the recording last started, -1 none
extern int32_t gPlaySeconds; // its Duration
extern QDateTime gPlayStart; // when its play command was acknowledged
extern QDateTime gPlayEnd;   // gPlayStart + gPlaySeconds
extern int32_t gPlayNext;    // 1-based row to play after an acknowledged stop

namespace Mod_Record_Play {

// Playback state back to its start values (the list window's load).
void ResetPlayState();
// The play command for a position: mode 1 play, 0 stop (exposed for tests).
std::array<uint8_t, 8> PlayFrame(int32_t position, uint8_t mode);

// Sends the enter command.
void SendPlayMode();
// Sends the leave command.
void SendPlayEnd();
// Sends the play command for gPlayIndex with the given mode.
void SendPlayFrame(uint8_t mode);
// Plays row (1-based) of gRecordList, stopping the one still playing first.
void PlayRecord(int32_t row);

// True when the last frame sent is the enter command.
bool CheckPlayModeReply();
// True when the last frame sent is the leave command of a playback session.
bool IsLastFramePlayEnd();
// Takes the single 0x06 that answers a play or stop command; false when none is in flight.
bool CheckPlayReply(const uint8_t* reply, int size);
// Hands the end of an enter or leave step to the open list window, if any.
void EndPlayMode(bool failed);

// The list window's handler of EndPlayMode (empty when the window is not open).
void SetPlayModeOverCallback(std::function<void(bool failed)> cb);
// Tests: the clock PlayRecord and the play acknowledgement use (empty: the real clock).
void SetClock(std::function<QDateTime()> clock);

// Connects playback to the radio session's dispatcher.
void InstallHooks();

} // namespace Mod_Record_Play
