#pragma once
// The serial port of a radio session and the exchange of one frame and its reply: open and set up
// the port, per-frame read timeouts, the polling loop and the receive buffer that gathers a reply
// before the reply checks see it. The port is named by its device name or path (gCommPortNo).
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

// The last frame sent, kept for resends (the largest frame of any transfer fits).
struct CommFrame
{
    std::array<uint8_t, 64> bytes{};
    int size = 0;
};

extern bool gCommWaitReply;                 // a reply is awaited
extern CommFrame gCommTxFrame;              // last frame sent
extern int gCommReplyLen;                   // reply bytes the frame in flight calls for
extern double gCommReadTimeout;             // read timeout t (ms) of the frame in flight
extern std::array<uint8_t, 128> gCommRxBuf; // receive buffer
extern int gCommRxCount;                    // bytes held in gCommRxBuf
extern int gCommRetryCount;                 // resends of the frame in flight

namespace Mod_basComm {

// Why the last OpenPort failed: no such device, no permission, held by another program, not a
// serial device, anything else.
enum class OpenError { None, NotFound, Permission, Busy, NotSerial, Other };

// Opens the named port (device name such as "ttyUSB0" or a path) for exclusive reading and
// writing; returns its descriptor, 0 on failure (see LastOpenError).
int32_t OpenPort(const QString& port);
// Reason of the last failed OpenPort.
OpenError LastOpenError();
// Line settings: baud rate, data bits, one stop bit, no parity, no flow control. False (nothing
// done) for handle 0 or when the driver refuses.
bool SetPortState(int32_t handle, int32_t baudRate, int byteSize, int parity);
// Read timeout t (interval, per byte, constant) and write timeout w, in ms.
bool SetPortTimeouts(int32_t handle, double t, int w);
// Discards buffered received (rx) and unsent (tx) bytes.
void PurgePort(int32_t handle, bool rx, bool tx);
// One blocking read of up to gCommReplyLen bytes into ReadBuffer(): waits at most t x N + t and
// stops early when more than t passes between bytes. Returns the bytes read, 0 on timeout.
int ReadPort(int32_t handle);
// Bytes of the last ReadPort.
const uint8_t* ReadBuffer();
// Writes the whole frame (write timeout applies); returns the bytes written, 0 for handle 0 or
// an empty frame.
int WritePort(int32_t handle, const uint8_t* frame, int size);
// Frames written whole since the program started (resends included).
uint64_t FramesWritten();
// Closes the port when open, gCommHandle and gCommPortOpen to 0, writes "CommHandle" = "0".
void ClosePort();
// Why the session's port stopped working while open (a read or write error, a hang-up, a write
// that timed out), in the user's words; empty while it works. Cleared when a port opens.
QString LinkLostReason();
// True while the session's port is open.
bool IsPortOpen();

// The polling loop: runs only when gCommPortOpen is set (which it clears), until the port closes;
// between reads it lets the window system process events.
void PumpComm();
// One read, gathering into gCommRxBuf and, once the reply is complete, the dispatch to the checks.
void ReceiveCommData();
// Offers a complete reply to the reply checks in their fixed order.
void DispatchReply(const uint8_t* reply, int size);

// Writes "CommHandle" of mysetup.ini.
void WriteCommHandle(int32_t handle);

// Tests: makes OpenPort fail with the returned error for a port (None lets it open normally).
void SetOpenFault(std::function<OpenError(const QString& port)> fault);

// Tests: ends a read's wait as its timeout would, once ended returns true; it is asked after each
// window pass the wait gives (none: a wait ends at its timeout, as in the program). A test can so
// end a wait on what happened during it rather than on the clock.
void SetWaitEnd(std::function<bool()> ended);
// Tests: while owed returns true (the peer has not yet sent all of its reply to the frame in
// flight) a read waits past its timeout; bytes the peer sent by then are read whatever the clock
// says. A busy machine that delays the peer so never turns its reply into a timeout.
void SetReplyOwed(std::function<bool()> owed);

} // namespace Mod_basComm
