#pragma once
// The boot picture transfer: the picture read (2,560 "R" frames from 0x42C0000 into the memory
// image, copied into gPicBin at the end) and write (2,560 "W" frames straight from gPicBin), with
// their own block sequence and progress, riding on the radio session's handshake and state machine.
#include <cstdint>
#include <functional>

extern int32_t gPicCommOffset;  // offset of the block in flight; -16 before the first
extern int32_t gPicCommPercent; // last percent sent to the picture window (kept between transfers)

namespace Mod_Pic_Comm {

constexpr uint32_t PicBaseAddr = 0x42C0000;

// What the picture window offers the transfer while it is open (each may be empty).
struct PicWindowLink
{
    std::function<void(int)> setProgress; // progress bar value
    std::function<void()> reShowBin;      // redraw the preview from gPicBin
    std::function<void()> hideProgress;   // hide the progress bar
};
// Sets (or, with an empty link, clears) the open picture window.
void SetPicWindow(PicWindowLink link);

// gPicCommOffset back to -16 (before each transfer).
void ResetPicComm();
// Next read request, or the end of the session after the last block.
void SendPicReadBlock();
// Next write frame, or the end of the session after the last block.
void SendPicWriteBlock();
// True for the block in flight with 16 data bytes.
bool IsPicReplyAddr(int64_t address, int64_t length);
// True for a well-formed read reply of the block in flight of a picture read.
bool CheckPicReadReply(const uint8_t* reply, int size);
// gPicBin from the memory image (after a successful read).
void GetPicFromCommData();
// Percent of the block in flight; sent to the window only when it changed.
void ShowPicCommProgress();

// Starts a picture read (7) or write (8): busy check, operation, port, offset reset. The caller
// then sends the handshake (ModCommFun::SendProgram). False when busy or the port failed.
bool BeginPicTransfer(int opType);

// Puts the transfer into the radio session's slots (reply check, next frames, end of session).
void InstallPictureHooks();

} // namespace Mod_Pic_Comm
