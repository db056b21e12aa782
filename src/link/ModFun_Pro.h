#pragma once
// Session-level services of the radio link: opening the session's port, sending a frame with its
// read timeout, resends, checksums, the identity check and the end of every session.
#include <QString>
#include <cstdint>
#include <sys/types.h>

namespace ModFun_Pro {

// Opens and sets up gCommPortNo for the session in gCommOpType; false (no message) when the type
// is not 1 to 8, false with message 2002 when the port cannot be opened or set up.
bool OpenCommPort();
// Sets gCommOpType to opType, asks the read confirmation 99105 and opens the port; on Cancel or a
// failed open gCommOpType goes back to none and the result is false.
bool ConfirmReadAndOpenPort(int opType);
// Sends one frame and runs the receive loop; a new frame (not a resend) resets the retry count.
void SendFrame(const uint8_t* frame, int size, int replyLen, bool isResend, bool longTimeout);
// Sends gCommTxFrame again with one more retry counted.
void ResendFrame();
// Low 8 bits of the sum of frame[first..last]; last 0 means the third byte from the end.
uint8_t GetCheckSum(const uint8_t* frame, int size, int first, int last);
// Compares that sum with byte at (0: the second byte from the end).
bool VerifyCheckSum(const uint8_t* frame, int size, int first, int last, int at);
// Exactly one byte, 0x06.
bool IsAckReply(const uint8_t* reply, int size);
// True when both band codes have the same band text.
bool IsSameBand(int bandA, int bandB);
// The identity check after an accepted identify reply; shows 99107 / 99111 / "Band Error!".
bool CheckRadioModel();
// Ends every session: progress window gone, port closed, the result handed to its consumer and
// reported; gCommState and gCommOpType back to 0 whatever happens. A failed codeplug write that
// had sent a block adds to its message that the radio must be written again.
void FinishSession(bool ok);
// The port stopped working during the session (Mod_basComm::LinkLostReason): the session ends
// as failed, its message naming the device and the reason, and for a codeplug write that had
// begun writing, that the radio must be written again. Lost after the last block was answered
// ("END" sent), the session ends as an unanswered "END" does.
void ConnectionLost();
// Outcome of the last finished session (for the headless driver and tests).
bool LastSessionOk();
// Why the user may not open the device at path, whose permission bits are mode and whose owner
// and group are owner and group, with the way to it only where there is one for them.
QString PermissionReason(const QString& path, mode_t mode, uid_t owner, gid_t group);

} // namespace ModFun_Pro
