/*
 * Opens serial devices as raw, non-blocking, exclusively locked descriptors and returns plain file
 * descriptors, which setLine, purge and close then act on. open stores the terminal settings it
 * found in gSaved, keyed by descriptor, and close writes them back and drops the entry, so close
 * must get the same descriptor open returned. Every function treats descriptor 0 as "no port",
 * which is why open moves a descriptor 0 to another number.
 */
#include "platform/SerialPort.h"

#include <cerrno>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace platform::serial {

namespace {

// Settings found at open, given back at close.
std::map<int, termios> gSaved;

// Maps the errno of a failed open or lock onto the reasons callers tell apart; any value not
// listed gives Other.
OpenError errorOf(int e)
{
    switch (e) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTDIR:
        return OpenError::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return OpenError::Permission;
    case EBUSY:
    case EWOULDBLOCK:
        return OpenError::Busy;
    default:
        return OpenError::Other;
    }
}

// Only these rates are accepted; any other baud, such as 14400, gives B0, which setLine treats as
// a refusal.
speed_t speedOf(int baud)
{
    static const std::pair<int, speed_t> rates[] = {
        {1200, B1200},     {2400, B2400},     {4800, B4800},     {9600, B9600},       {19200, B19200},
        {38400, B38400},   {57600, B57600},   {115200, B115200}, {230400, B230400},   {460800, B460800},
        {500000, B500000}, {921600, B921600}, {1000000, B1000000}, {1500000, B1500000}, {2000000, B2000000},
    };
    for (const auto& [rate, code] : rates)
        if (rate == baud)
            return code;
    return B0;
}

// USB-serial adapters hold each reply for their latency timer unless asked not to; drivers and
// pseudo-terminals without the setting are left as they are.
void requestLowLatency(int fd)
{
    serial_struct ss;
    std::memset(&ss, 0, sizeof ss);
    // A driver that rejects TIOCGSERIAL, or already has the flag set, is left untouched; the
    // result of setting the flag is not checked.
    if (::ioctl(fd, TIOCGSERIAL, &ss) != 0 || (ss.flags & ASYNC_LOW_LATENCY))
        return;
    ss.flags |= ASYNC_LOW_LATENCY;
    (void)::ioctl(fd, TIOCSSERIAL, &ss);
}

// Closes a partly opened descriptor, stores the reason when asked, and gives the -1 that open
// returns.
int fail(int fd, OpenError reason, OpenError* error)
{
    if (fd >= 0)
        ::close(fd);
    if (error)
        *error = reason;
    return -1;
}

} // namespace

QString devicePath(const QString& port)
{
    return port.startsWith(QLatin1Char('/')) ? port : QStringLiteral("/dev/") + port;
}

int open(const QString& port, OpenError* error)
{
    if (error)
        *error = OpenError::None;
    const QByteArray path = devicePath(port).toLocal8Bit();
    // O_NONBLOCK keeps the open from waiting on modem lines, and O_NOCTTY keeps the port from
    // becoming the controlling terminal.
    int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(-1, errorOf(errno), error);
    if (fd == 0) { // 0 means "closed" to the callers
        // F_DUPFD_CLOEXEC takes the lowest free descriptor at or above 3, so the copy is never 0.
        const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
        ::close(fd);
        if (moved < 0)
            return fail(-1, OpenError::Other, error);
        fd = moved;
    }
    // Another program (or another run of this one) holding the port keeps it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return fail(fd, errno == EWOULDBLOCK ? OpenError::Busy : OpenError::Other, error);
    // tcgetattr failing with ENOTTY or EINVAL tells a non-terminal, such as a plain file, apart
    // from other errors.
    termios saved {};
    if (::tcgetattr(fd, &saved) != 0)
        return fail(fd, errno == ENOTTY || errno == EINVAL ? OpenError::NotSerial : OpenError::Other, error);
    (void)::ioctl(fd, TIOCEXCL);
    termios t = saved;
    ::cfmakeraw(&t);
    // With VMIN and VTIME at 0, a read returns at once with whatever is buffered, possibly
    // nothing; CLOCAL ignores modem control lines and CREAD enables the receiver.
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &t) != 0) {
        (void)::ioctl(fd, TIOCNXCL);
        return fail(fd, OpenError::Other, error);
    }
    requestLowLatency(fd);
    // Saved only once open has succeeded, so every key in gSaved is a descriptor that was handed
    // out.
    gSaved[fd] = saved;
    return fd;
}

bool setLine(int fd, int baudRate)
{
    const speed_t speed = speedOf(baudRate);
    termios t {};
    // An fd of 0 or below, or an unknown rate, is refused before the device is touched.
    if (fd <= 0 || speed == B0 || ::tcgetattr(fd, &t) != 0)
        return false;
    if (::cfsetispeed(&t, speed) != 0 || ::cfsetospeed(&t, speed) != 0)
        return false;
    // Clears the size, two-stop-bit, parity and hardware flow bits, then sets 8 data bits;
    // software flow control and parity checking are turned off too.
    t.c_cflag &= ~tcflag_t(CSIZE | CSTOPB | PARENB | CRTSCTS);
    t.c_cflag |= CS8 | CLOCAL | CREAD;
    t.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY | INPCK);
    return ::tcsetattr(fd, TCSANOW, &t) == 0;
}

void purge(int fd, bool rx, bool tx)
{
    // Asking for neither direction does nothing; otherwise one flush covers exactly the directions
    // asked for.
    if (fd <= 0 || (!rx && !tx))
        return;
    (void)::tcflush(fd, rx && tx ? TCIOFLUSH : rx ? TCIFLUSH : TCOFLUSH);
}

void close(int fd)
{
    if (fd <= 0)
        return;
    // Settings are restored only for descriptors open() recorded; any other descriptor is still
    // closed.
    if (const auto it = gSaved.find(fd); it != gSaved.end()) {
        (void)::tcsetattr(fd, TCSANOW, &it->second);
        gSaved.erase(it);
    }
    (void)::ioctl(fd, TIOCNXCL);
    ::close(fd);
}

} // namespace platform::serial
