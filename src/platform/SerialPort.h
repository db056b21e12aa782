#pragma once
// A serial device opened straight on its descriptor: exclusive, non-blocking and raw, so the
// radio link reads and writes it with plain system calls and no buffering layer in between.
#include <QString>

namespace platform::serial {

// Why an open failed: no such device, no permission, held by another program, not a serial
// device (a file, /dev/null ...), anything else.
enum class OpenError { None, NotFound, Permission, Busy, NotSerial, Other };

// Device path of a port name: "ttyUSB0" lives in /dev, a path stays as it is.
QString devicePath(const QString& port);

// Opens the port for reading and writing, refused to any other opener while held, non-blocking
// and raw (no echo, no line editing, no character translation). Returns the descriptor (never 0),
// or -1 with the reason in error.
int open(const QString& port, OpenError* error);
// Line settings: baud rate, 8 data bits, one stop bit, no parity, no flow control. False when the
// rate is not one the system knows or the driver refuses.
bool setLine(int fd, int baudRate);
// Discards received (rx) and unsent (tx) bytes.
void purge(int fd, bool rx, bool tx);
// Gives the line settings back as they were before open and closes the descriptor.
void close(int fd);

} // namespace platform::serial
