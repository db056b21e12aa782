#pragma once
// The session protocol: frame builders, reply checks and the state machine that picks the next
// frame after each accepted reply, for every kind of radio session.
#include <QString>
#include <cstdint>

// What a session does (gCommOpType).
enum CommOpType : int32_t {
    OpNone = 0,
    OpReadCodeplug = 1,
    OpWriteCodeplug = 2,
    OpReadEmbeddedMessage = 3,
    OpReadRecordList = 4,
    OpReadRecording = 5,
    OpPlayRecording = 6,
    OpReadBootPicture = 7,
    OpWriteBootPicture = 8,
};

// Which reply a session waits for (gCommState).
enum CommState : int16_t {
    StIdle = 0,
    StHandshake = 1,
    StIdentify = 11,
    StInfo3 = 12,
    StInfo4 = 2,
    StTransfer = 3,
    StRecordList = 21,
    StWriting = 4,
    StEndFail = 68,
    StEndOk = 69,
};

extern int32_t gCommOpType;   // the session's CommOpType; 0 outside a session
extern int16_t gCommState;    // the session's CommState
extern int16_t gRadioBandCode; // band byte of the last identify reply
extern QString gRadioBandName; // its band text ("" for an unknown code)
// A block write of the session went out to the radio; a restart keeps it, a new session clears it.
extern bool gCommBlockWritten;

namespace ModCommFun {

// Frame builders; each sends one frame and runs the receive loop.
void SendProgram();       // state 1, "PROGRAM" (3-byte reply, long timeout)
void SendIdentify();      // 0x02 (16-byte reply)
void SendInfo3();         // 0x03 (18-byte reply)
void SendInfo4();         // 0x04 (18-byte reply)
void SendNextReadBlock(); // next "R" frame of the schedule, or the pass change / the end
void SendNextWriteBlock();// next "W" frame of pass 1, or the end
void SendEnd();           // "END" after a 1 ms pause (1-byte reply)

// Reply checks, given exactly the bytes received.
bool CheckProgramReply(const uint8_t* reply, int size);  // "ZV" 0x06
bool CheckIdentifyReply(const uint8_t* reply, int size); // stores the radio's identity
bool CheckInfo3Reply(const uint8_t* reply, int size);    // stores gRadioInfo3Text
bool CheckInfo4Reply(const uint8_t* reply, int size);    // stores gRadioInfo4Text
bool CheckReadReply(const uint8_t* reply, int size);     // block reply of the block in flight
// True when address is the block in flight and length is 16.
bool IsReplyForBlock(int64_t address, int length);
// Copies an accepted read reply's data into the memory image (bytes outside it are left out).
void SaveReadReply(const uint8_t* reply, int size);

// Advances the state machine after an accepted reply and sends the next frame.
void StepSession();
// Ends the transfer: state 69 (ok) or 68, then "END".
void EndSession(bool ok);
// The schedule afresh and "PROGRAM" again (Retry).
void RestartSession();
// True when the last frame sent is "PROGRAM".
bool IsLastFrameProgram();
// No reply, or a reply no check accepted: resend (three tries in all), then give up by state.
void HandleNoReply();

// Identify reply fields, exposed for tests: model code of bytes 1-7, firmware text and version
// code text.
QString ParseModelCode(const uint8_t* reply);
QString ParseFwVer(const uint8_t* reply);
QString ParseVerCode(uint8_t versionByte);
// Text of bytes first..last up to the first 0x00 or 0xFF, one character per byte.
QString AsciiUntilEnd(const uint8_t* bytes, int first, int last);

} // namespace ModCommFun
