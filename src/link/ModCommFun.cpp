/*
 * Runs a radio session over the serial link as a state machine kept in gCommState. Each Send
 * function builds one frame and passes it to ModFun_Pro::SendFrame with the reply length it
 * expects. Each Check function validates a reply and stores what it carries, and StepSession picks
 * the next frame after an accepted reply. Block sessions go through PROGRAM, identify, info 3 and
 * info 4, then read blocks in the passes ModCommSpeed chooses, with a write pass for codeplug
 * writes; other session types hand their transfers to LinkHooks. EndSession sends END and records
 * the outcome, and HandleNoReply either resends or gives up, depending on the state.
 */
#include "link/ModCommFun.h"

#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/RunGlobals.h"
#include "link/LinkHooks.h"
#include "link/ModCommSpeed.h"
#include "link/ModFun_Pro.h"
#include "link/Mod_Log.h"
#include "link/Mod_basComm.h"
#include "link/SessionUi.h"
#include "memmap/ModComm.h"
#include "platform/Prompt.h"
#include "platform/SerialPort.h"

#include <QThread>

int32_t gCommOpType = 0;
int16_t gCommState = 0;
int16_t gRadioBandCode = 0;
QString gRadioBandName;
bool gCommBlockWritten = false;

namespace {

constexpr uint8_t Ack = 0x06;
constexpr uint8_t Program[] = {'P', 'R', 'O', 'G', 'R', 'A', 'M'};

// A no-answer message followed by the port it waited on, so a user with several ports sees
// which one was tried.
QString withPort(long long id)
{
    return ModFunLang::GetLangText(id) + QStringLiteral("\n\n")
           + ModFunLang::GetLangText(99410).arg(platform::serial::devicePath(gCommPortNo));
}

bool isBlockSession()
{
    // Op types 1 to 3 (codeplug read, codeplug write, embedded message) use the block protocol
    // with the info 3 and info 4 exchange; the other types go straight to their hooks.
    return gCommOpType >= OpReadCodeplug && gCommOpType <= OpReadEmbeddedMessage;
}

uint32_t be32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void putBe32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

void sendByte(uint8_t cmd, int replyLen)
{
    ModFun_Pro::SendFrame(&cmd, 1, replyLen, false, false);
}

bool checkInfoReply(const uint8_t* r, int size, uint8_t which, QString& text)
{
    // An info reply is 18 bytes: the echoed command byte, 16 text bytes cut at the first 0x00 or
    // 0xFF, and a closing Ack.
    if (size != 18 || r[0] != which || r[17] != Ack)
        return false;
    text = ModCommFun::AsciiUntilEnd(r, 1, 16);
    return true;
}

} // namespace

namespace ModCommFun {

QString AsciiUntilEnd(const uint8_t* bytes, int first, int last)
{
    QString s;
    for (int i = first; i <= last; ++i) {
        if (bytes[i] == 0x00 || bytes[i] == 0xFF)
            break;
        s += QChar(bytes[i]);
    }
    return s;
}

QString ParseModelCode(const uint8_t* reply)
{
    return AsciiUntilEnd(reply, 1, 7);
}

QString ParseFwVer(const uint8_t* reply)
{
    QString s;
    for (int i = 9; i <= 12; ++i)
        if (reply[i] != 0x00 && reply[i] != 0xFF)
            s += QChar(reply[i]);
    // Keeps the bytes from 9 to 12 that are neither 0x00 nor 0xFF; bytes "1","0","2","0" give
    // "1020", which is formatted as "1.02".
    return s.left(1) + QLatin1Char('.') + s.mid(1, 2);
}

QString ParseVerCode(uint8_t versionByte)
{
    if (versionByte == 0x00 || versionByte == 0xFF)
        return QStringLiteral("V");
    // The byte in upper-case hex between V and 0: 0x1A gives "V1A0", while 0x00 or 0xFF give just
    // "V".
    return QLatin1Char('V') + QString::number(versionByte, 16).toUpper() + QLatin1Char('0');
}

void SendProgram()
{
    // The state is set before the send, so the reply that comes back is checked and stepped as the
    // handshake.
    gCommState = StHandshake;
    if (gCommLogOn)
        Mod_Log::AddLogText(QStringLiteral("发送联机指令"));
    ModFun_Pro::SendFrame(Program, sizeof Program, 3, false, true);
}

void SendIdentify()
{
    sendByte(0x02, 16);
}

void SendInfo3()
{
    sendByte(0x03, 18);
}

void SendInfo4()
{
    sendByte(0x04, 18);
}

void SendNextReadBlock()
{
    // Blocks are 16 bytes, so the search resumes just after the block in flight; a negative result
    // is taken as the end of the current pass.
    gCommBlockAddr = ModCommSpeed::FindNextBlock(gCommBlockAddr + 16);
    if (gCommBlockAddr < 0) {
        if (!ModCommSpeed::NextPass(gCommOpType)) {
            EndSession(true);
        } else if (gCommOpType == OpWriteCodeplug && gCommPass == 1) {
            // Encode-all ran on entering pass 1 and marked what to write.
            if (!gEncodeOk) {
                EndSession(false);
            } else {
                gCommState = StWriting;
                StepSession();
            }
        } else {
            StepSession();
        }
        return;
    }
    if (ModCommSpeed::IsProgressPass(gCommOpType))
        ModCommSpeed::StepProgress();
    // An "R" frame holds the command, the 4-byte big-endian address and length 0x10; the 24-byte
    // reply has the layout that CheckReadReply tests.
    uint8_t frame[6] = {0x52, 0, 0, 0, 0, 0x10};
    putBe32(frame + 1, static_cast<uint32_t>(gCommBlockAddr));
    ModFun_Pro::SendFrame(frame, sizeof frame, 24, false, false);
}

void SendNextWriteBlock()
{
    gCommBlockAddr = ModCommSpeed::FindNextBlock(gCommBlockAddr + 16);
    if (gCommBlockAddr < 0) {
        if (ModCommSpeed::NextPass(gCommOpType))
            StepSession();
        else
            EndSession(true);
        return;
    }
    if (ModCommSpeed::IsProgressPass(gCommOpType))
        ModCommSpeed::StepProgress();
    // A "W" frame is 24 bytes: command, address, length 0x10, 16 image bytes at 6 to 21, the
    // checksum at 22 and Ack at 23; the radio answers with one byte.
    uint8_t frame[24];
    frame[0] = 0x57;
    putBe32(frame + 1, static_cast<uint32_t>(gCommBlockAddr));
    frame[5] = 0x10;
    gMemImage.read(gCommBlockAddr, frame + 6, 16);
    frame[22] = ModFun_Pro::GetCheckSum(frame, 24, 1, 21);
    frame[23] = Ack;
    gCommBlockWritten = true; // from here on the radio may hold part of the codeplug
    ModFun_Pro::SendFrame(frame, sizeof frame, 1, false, false);
}

void SendEnd()
{
    static const uint8_t end[] = {'E', 'N', 'D'};
    QThread::msleep(1);
    ModFun_Pro::SendFrame(end, sizeof end, 1, false, false);
}

bool CheckProgramReply(const uint8_t* r, int size)
{
    return size == 3 && r[0] == 'Z' && r[1] == 'V' && r[2] == Ack;
}

bool CheckIdentifyReply(const uint8_t* r, int size)
{
    if (size != 16 || r[0] != 0x49 || r[15] != Ack)
        return false;
    gRadioModelCode = ParseModelCode(r);
    gRadioBandCode = r[8];
    LinkHooks::hooks().storeRadioFre(r[8]);
    gRadioBandName = ModModel::GetBandRangeText(r[8]);
    gRadioFwVer = ParseFwVer(r);
    gRadioVerCode = ParseVerCode(r[14]);
    return true;
}

bool CheckInfo3Reply(const uint8_t* r, int size)
{
    return checkInfoReply(r, size, 0x03, gRadioInfo3Text);
}

bool CheckInfo4Reply(const uint8_t* r, int size)
{
    return checkInfoReply(r, size, 0x04, gRadioInfo4Text);
}

bool IsReplyForBlock(int64_t address, int length)
{
    return address == gCommBlockAddr && length == 16;
}

bool CheckReadReply(const uint8_t* r, int size)
{
    // Accepts only a 24-byte reply that echoes the address and length of the block in flight, has
    // a valid checksum at byte 22 and ends with Ack, so a reply for an earlier block fails.
    return size == 24 && r[0] == 0x57 && IsReplyForBlock(be32(r + 1), r[5])
        && ModFun_Pro::VerifyCheckSum(r, size, 1, 21, 22) && r[23] == Ack;
}

void SaveReadReply(const uint8_t* r, int size)
{
    // n is capped by the bytes actually received after the 6-byte header, so a length byte larger
    // than the frame never reads past size.
    const int n = std::min<int>(r[5], size - 6);
    if (n > 0)
        gMemImage.write(be32(r + 1), r + 6, n); // bytes outside the image are dropped
}

void StepSession()
{
    auto& h = LinkHooks::hooks();
    const int op = gCommOpType;
    switch (gCommState) {
    case StHandshake:
        gCommState = StIdentify;
        if (op == OpReadCodeplug || op == OpWriteCodeplug)
            sessionUi().SetProgressValue(0);
        // Playback sends no identify frame here, although the state still moves to StIdentify.
        if (op != OpPlayRecording)
            SendIdentify();
        break;
    case StIdentify:
        if (isBlockSession()) {
            gCommState = StInfo3;
            SendInfo3();
        } else {
            gCommState = StInfo4;
            // Sessions outside the block range skip both info frames: they recurse once into the
            // StInfo4 case without sending anything.
            StepSession();
        }
        break;
    case StInfo3:
        gCommState = StInfo4;
        if (isBlockSession())
            SendInfo4();
        else
            StepSession();
        break;
    case StInfo4:
    case StTransfer: {
        // Entering from StInfo4 marks the first transfer step, where a record-list session sends
        // the count request before any index request.
        const bool first = gCommState == StInfo4;
        gCommState = StTransfer;
        if (isBlockSession())
            SendNextReadBlock();
        else if (op == OpReadRecordList && first) {
            gCommState = StRecordList;
            h.sendRecordCountRequest();
        } else if (op == OpReadRecordList)
            h.sendNextRecordIndex();
        else if (op == OpReadRecording)
            h.sendNextRecordData();
        else if (op == OpReadBootPicture)
            h.sendNextPicRead();
        else if (op == OpWriteBootPicture)
            h.sendNextPicWrite();
        break;
    }
    case StRecordList:
        h.sendNextRecordIndex();
        break;
    case StWriting:
        if (op == OpWriteCodeplug)
            SendNextWriteBlock();
        break;
    case StEndFail:
        ModFun_Pro::FinishSession(false);
        // A failed end finishes the session first and only then shows the failure message.
        platform::msgBox(ModFunLang::GetLangText(99005));
        break;
    case StEndOk:
        ModFun_Pro::FinishSession(true);
        break;
    default:
        break;
    }
}

void EndSession(bool ok)
{
    // The outcome is held in the state until the END reply is stepped; HandleNoReply in StEndOk
    // also counts the session as a success.
    gCommState = ok ? StEndOk : StEndFail;
    SendEnd();
}

void RestartSession()
{
    ModCommSpeed::InitBlockMap(gCommOpType);
    SendProgram();
}

bool IsLastFrameProgram()
{
    return gCommTxFrame.size == static_cast<int>(sizeof Program)
        && std::equal(Program, Program + sizeof Program, gCommTxFrame.bytes.begin());
}

void HandleNoReply()
{
    if (gCommRetryCount < 2) {
        ModFun_Pro::ResendFrame();
        return;
    }
    switch (gCommState) {
    case StHandshake:
    case StInfo4:
    case StTransfer:
    case StWriting:
        // A Retry rebuilds the block map and sends PROGRAM again, leaving gCommBlockWritten as it
        // is; Cancel fails the session.
        if (platform::msgBox(withPort(2003), {}, platform::Buttons::RetryCancel,
                             platform::Icon::Exclamation)
            == platform::Answer::Retry)
            RestartSession();
        else
            ModFun_Pro::FinishSession(false);
        break;
    case StEndOk:
        ModFun_Pro::FinishSession(true); // the transfer was complete
        break;
    default:
        // Any other state closes the port first, then ends play mode if the unanswered frame
        // belonged to playback, and only then tells the user.
        Mod_basComm::ClosePort();
        if (LinkHooks::hooks().playClaimsLastFrame())
            LinkHooks::hooks().endPlayMode();
        platform::msgBox(withPort(99017));
        ModFun_Pro::FinishSession(false);
        break;
    }
}

} // namespace ModCommFun
