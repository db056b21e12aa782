#pragma once
// Slots through which a radio session reaches the transfers that other parts of the link own
// (recordings, playback, boot picture, embedded information, programming password). Each slot
// has a harmless default (accept nothing, do nothing, go on) until its owner assigns it.
#include <cstdint>
#include <functional>

namespace LinkHooks {

using ReplyCheck = std::function<bool(const uint8_t* reply, int size)>;

struct Hooks
{
    // Reply checks of the dispatcher, in its order after the information replies.
    ReplyCheck checkRecordCountReply;   // recording count
    ReplyCheck checkRecordIndexReply;   // recording index entry
    ReplyCheck checkRecordDataReply;    // recording data
    ReplyCheck checkPicReadReply;       // boot picture block (saved like a read reply)

    // Playback: does it claim a "ZV" 0x06 reply (its last frame was a play-mode command)?
    std::function<bool()> playClaimsProgramReply;
    // Playback: takes a single 0x06 when it is waiting for one.
    ReplyCheck checkPlayReply;
    // Playback: does the last frame sent belong to it (give-up path)?
    std::function<bool()> playClaimsLastFrame;
    // Playback: ends play mode.
    std::function<void()> endPlayMode;

    // Programming-password decision after the password block was saved: true goes on.
    ReplyCheck passwordAccepted;
    // The identify reply's band byte for the embedded information (RadioFre).
    std::function<void(int bandCode)> storeRadioFre;

    // Next frames of the recording and picture sessions (StepSession of types 4, 5, 7, 8).
    std::function<void()> sendRecordCountRequest;
    std::function<void()> sendNextRecordIndex;
    std::function<void()> sendNextRecordData;
    std::function<void()> sendNextPicRead;
    std::function<void()> sendNextPicWrite;

    // Consumers at the end of a successful session (FinishSession).
    std::function<void()> finishEmbeddedInfo;  // decode the image and show the window
    std::function<void()> finishRecordList;
    std::function<void()> finishRecording;
    std::function<void()> finishPicRead;
    // Hides the picture window's progress bar when that window is open.
    std::function<void()> hidePicProgress;
};

// The one set of hooks (defaults on first use).
Hooks& hooks();
// Every hook back to its default (tests).
void resetHooks();

} // namespace LinkHooks
