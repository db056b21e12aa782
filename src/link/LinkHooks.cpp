/*
 * Keeps the single Hooks set in a function-local static that is filled from defaults() on first
 * use; resetHooks copies a fresh set of defaults over it.
 */
#include "link/LinkHooks.h"

namespace LinkHooks {

namespace {
Hooks defaults()
{
    Hooks h;
    const auto none = [](const uint8_t*, int) { return false; };
    h.checkRecordCountReply = none;
    h.checkRecordIndexReply = none;
    h.checkRecordDataReply = none;
    h.checkPicReadReply = none;
    h.playClaimsProgramReply = [] { return false; };
    h.checkPlayReply = none;
    h.playClaimsLastFrame = [] { return false; };
    h.endPlayMode = [] {};
    // The password check defaults to true, so a session goes on while no owner has assigned it,
    // unlike the reply checks, which accept nothing.
    h.passwordAccepted = [](const uint8_t*, int) { return true; };
    h.storeRadioFre = [](int) {};
    h.sendRecordCountRequest = [] {};
    h.sendNextRecordIndex = [] {};
    h.sendNextRecordData = [] {};
    h.sendNextPicRead = [] {};
    h.sendNextPicWrite = [] {};
    h.finishEmbeddedInfo = [] {};
    h.finishRecordList = [] {};
    h.finishRecording = [] {};
    h.finishPicRead = [] {};
    h.hidePicProgress = [] {};
    return h;
}
} // namespace

Hooks& hooks()
{
    static Hooks h = defaults();
    return h;
}

void resetHooks()
{
    hooks() = defaults();
}

} // namespace LinkHooks
