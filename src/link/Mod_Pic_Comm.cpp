#include "link/Mod_Pic_Comm.h"

#include "link/LinkHooks.h"
#include "link/ModCommFun.h"
#include "link/ModFun_Pro.h"
#include "link/Mod_Pic.h"
#include "link/Mod_basComm.h"
#include "memmap/ModComm.h"

#include <cmath>

int32_t gPicCommOffset = -16;
int32_t gPicCommPercent = 0;

namespace Mod_Pic_Comm {

namespace {

constexpr uint8_t Ack = 0x06;
PicWindowLink gWindow;

void putBe32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

uint32_t be32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Was the last frame sent this transfer's frame for the block in flight? When it was not (the
// session was restarted from the handshake after that frame went unanswered), the block in
// flight has not been moved and is sent again instead of being skipped.
bool lastFrameWasPicBlock(uint8_t kind, int size)
{
    const auto& f = gCommTxFrame;
    return f.size == size && f.bytes[0] == kind
        && be32(f.bytes.data() + 1) == PicBaseAddr + static_cast<uint32_t>(gPicCommOffset);
}

// Steps to the next block; true when the transfer is complete (the session is then ended).
bool nextBlock(uint8_t kind, int size)
{
    if (gPicCommOffset >= 0 && !lastFrameWasPicBlock(kind, size))
        gPicCommOffset -= 16; // resume with the block whose frame failed
    gPicCommOffset += 16;
    if (gPicCommOffset >= Mod_Pic::PicBytes) {
        ModCommFun::EndSession(true);
        return true;
    }
    ShowPicCommProgress();
    return false;
}

} // namespace

void SetPicWindow(PicWindowLink link)
{
    gWindow = std::move(link);
}

void ResetPicComm()
{
    gPicCommOffset = -16;
}

void SendPicReadBlock()
{
    if (nextBlock('R', 6))
        return;
    uint8_t frame[6];
    frame[0] = 'R';
    putBe32(frame + 1, PicBaseAddr + static_cast<uint32_t>(gPicCommOffset));
    frame[5] = 0x10;
    ModFun_Pro::SendFrame(frame, sizeof frame, 24, false, false);
}

void SendPicWriteBlock()
{
    if (nextBlock('W', 24))
        return;
    uint8_t frame[24];
    frame[0] = 'W';
    putBe32(frame + 1, PicBaseAddr + static_cast<uint32_t>(gPicCommOffset));
    frame[5] = 0x10;
    std::copy_n(gPicBin.begin() + gPicCommOffset, 16, frame + 6);
    frame[22] = ModFun_Pro::GetCheckSum(frame, 24, 1, 21);
    frame[23] = Ack;
    ModFun_Pro::SendFrame(frame, sizeof frame, 1, false, false);
}

bool IsPicReplyAddr(int64_t address, int64_t length)
{
    return address == static_cast<int64_t>(PicBaseAddr) + gPicCommOffset && length == 16;
}

bool CheckPicReadReply(const uint8_t* r, int size)
{
    // Only a picture read claims replies, so no other session's block can be taken for one.
    return gCommOpType == OpReadBootPicture && size == 24 && r[0] == 'W'
        && IsPicReplyAddr(be32(r + 1), r[5]) && ModFun_Pro::VerifyCheckSum(r, size, 1, 21, 22)
        && r[23] == Ack;
}

void GetPicFromCommData()
{
    gMemImage.read(PicBaseAddr, gPicBin.data(), Mod_Pic::PicBytes);
}

void ShowPicCommProgress()
{
    const int percent = std::min(100, static_cast<int>(std::rint(gPicCommOffset * 100.0 / Mod_Pic::PicBytes)));
    if (percent == gPicCommPercent)
        return;
    gPicCommPercent = percent;
    if (gWindow.setProgress)
        gWindow.setProgress(percent);
}

bool BeginPicTransfer(int opType)
{
    if (gCommOpType != OpNone || (opType != OpReadBootPicture && opType != OpWriteBootPicture))
        return false;
    gCommOpType = opType;
    if (!ModFun_Pro::OpenCommPort()) {
        gCommOpType = OpNone;
        return false;
    }
    ResetPicComm();
    return true;
}

void InstallPictureHooks()
{
    auto& h = LinkHooks::hooks();
    h.checkPicReadReply = [](const uint8_t* r, int size) { return CheckPicReadReply(r, size); };
    h.sendNextPicRead = [] { SendPicReadBlock(); };
    h.sendNextPicWrite = [] { SendPicWriteBlock(); };
    h.finishPicRead = [] {
        GetPicFromCommData();
        gPicLoaded = true;
        if (gWindow.reShowBin)
            gWindow.reShowBin();
    };
    h.hidePicProgress = [] {
        if (gWindow.hideProgress)
            gWindow.hideProgress();
    };
}

} // namespace Mod_Pic_Comm
