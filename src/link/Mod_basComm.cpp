#include "link/Mod_basComm.h"

#include "core/ModMain.h"
#include "core/RunGlobals.h"
#include "link/LinkHooks.h"
#include "link/ModCommFun.h"
#include "link/ModFun_Pro.h"
#include "link/Mod_Log.h"
#include "platform/Ini.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QThread>

#include <cstring>
#include <memory>

#include <linux/serial.h>
#include <sys/ioctl.h>

bool gCommWaitReply = false;
CommFrame gCommTxFrame;
int gCommReplyLen = 0;
double gCommReadTimeout = 100;
std::array<uint8_t, 128> gCommRxBuf{};
int gCommRxCount = 0;
int gCommRetryCount = 0;

namespace {

std::unique_ptr<QSerialPort> gPort;
Mod_basComm::OpenError gLastOpenError = Mod_basComm::OpenError::None;
std::function<Mod_basComm::OpenError(const QString&)> gOpenFault;
int gWriteTimeout = 300;
double gTimeoutScale = 1.0;
std::array<uint8_t, 128> gReadBuf{};

QSerialPort* portFor(int32_t handle)
{
    if (handle == 0 || !gPort || !gPort->isOpen())
        return nullptr;
    return gPort.get();
}

Mod_basComm::OpenError mapError(QSerialPort::SerialPortError e)
{
    switch (e) {
    case QSerialPort::NoError:
        return Mod_basComm::OpenError::None;
    case QSerialPort::DeviceNotFoundError:
        return Mod_basComm::OpenError::NotFound;
    case QSerialPort::PermissionError:
        return Mod_basComm::OpenError::Permission;
    case QSerialPort::OpenError:
        return Mod_basComm::OpenError::Busy;
    default:
        return Mod_basComm::OpenError::Other;
    }
}

// USB-serial adapters hold each reply for their latency timer unless asked not to; drivers and
// pseudo-terminals without the setting are left as they are.
void requestLowLatency(int fd)
{
    serial_struct ss;
    std::memset(&ss, 0, sizeof ss);
    if (::ioctl(fd, TIOCGSERIAL, &ss) != 0)
        return;
    if (ss.flags & ASYNC_LOW_LATENCY)
        return;
    ss.flags |= ASYNC_LOW_LATENCY;
    (void)::ioctl(fd, TIOCSSERIAL, &ss);
}

} // namespace

namespace Mod_basComm {

void WriteCommHandle(int32_t handle)
{
    platform::ini::write(platform::paths::userFile(platform::paths::UserFile::MySetup), QStringLiteral("language"),
                         QStringLiteral("CommHandle"), QString::number(handle));
}

int32_t OpenPort(const QString& port)
{
    gLastOpenError = OpenError::None;
    if (port.trimmed().isEmpty()) {
        gLastOpenError = OpenError::NotFound;
        return 0;
    }
    if (gOpenFault) {
        const OpenError e = gOpenFault(port);
        if (e != OpenError::None) {
            gLastOpenError = e;
            return 0;
        }
    }
    auto p = std::make_unique<QSerialPort>();
    p->setPortName(port);
    if (!p->open(QIODevice::ReadWrite)) {
        gLastOpenError = mapError(p->error());
        if (gLastOpenError == OpenError::None)
            gLastOpenError = OpenError::Other;
        return 0;
    }
    const int fd = static_cast<int>(p->handle());
    if (fd <= 0) {
        p->close();
        gLastOpenError = OpenError::Other;
        return 0;
    }
    requestLowLatency(fd);
    gPort = std::move(p);
    return fd;
}

OpenError LastOpenError()
{
    return gLastOpenError;
}

bool SetPortState(int32_t handle, int32_t baudRate, int byteSize, int parity)
{
    QSerialPort* p = portFor(handle);
    if (!p || byteSize != 8 || parity != 0)
        return false;
    // One stop bit: the radio's line needs no more, and 1.5 is not valid with 8 data bits.
    return p->setBaudRate(baudRate) && p->setDataBits(QSerialPort::Data8) && p->setParity(QSerialPort::NoParity)
        && p->setStopBits(QSerialPort::OneStop) && p->setFlowControl(QSerialPort::NoFlowControl);
}

bool SetPortTimeouts(int32_t handle, double t, int w)
{
    if (!portFor(handle))
        return false;
    gCommReadTimeout = t;
    gWriteTimeout = w;
    return true;
}

void PurgePort(int32_t handle, bool rx, bool tx)
{
    QSerialPort* p = portFor(handle);
    if (!p || (!rx && !tx))
        return;
    if (rx && p->bytesAvailable() > 0)
        p->skip(p->bytesAvailable());
    p->clear(rx && tx ? QSerialPort::AllDirections : rx ? QSerialPort::Input : QSerialPort::Output);
}

int ReadPort(int32_t handle)
{
    QSerialPort* p = portFor(handle);
    const int want = std::clamp(gCommReplyLen, 0, static_cast<int>(gReadBuf.size()));
    if (!p || want == 0)
        return 0;
    const qint64 t = std::max<qint64>(1, static_cast<qint64>(gCommReadTimeout * gTimeoutScale));
    const qint64 total = t * want + t; // overall deadline of the read
    QElapsedTimer clock;
    clock.start();
    qint64 lastByteAt = 0;
    int got = 0;
    char* out = reinterpret_cast<char*>(gReadBuf.data());
    while (got < want) {
        if (p->bytesAvailable() > 0) {
            const qint64 n = p->read(out + got, want - got);
            if (n < 0)
                break;
            if (n > 0) {
                got += static_cast<int>(n);
                lastByteAt = clock.elapsed();
                continue;
            }
        }
        const qint64 now = clock.elapsed();
        qint64 wait = total - now;
        if (got > 0)
            wait = std::min(wait, lastByteAt + t - now); // the gap after the last byte
        if (wait <= 0)
            break;
        if (!p->waitForReadyRead(static_cast<int>(wait)) && p->error() != QSerialPort::NoError
            && p->error() != QSerialPort::TimeoutError)
            break;
    }
    return got;
}

const uint8_t* ReadBuffer()
{
    return gReadBuf.data();
}

int WritePort(int32_t handle, const uint8_t* frame, int size)
{
    QSerialPort* p = portFor(handle);
    if (!p || size <= 0)
        return 0;
    const qint64 n = p->write(reinterpret_cast<const char*>(frame), size);
    if (n != size)
        return n > 0 ? static_cast<int>(n) : 0;
    QElapsedTimer clock;
    clock.start();
    while (p->bytesToWrite() > 0) {
        const qint64 left = gWriteTimeout - clock.elapsed();
        if (left <= 0 || !p->waitForBytesWritten(static_cast<int>(left)))
            break;
    }
    return size - static_cast<int>(p->bytesToWrite());
}

void ClosePort()
{
    if (gPort) {
        if (gPort->isOpen())
            gPort->close();
        gPort.reset();
    }
    gCommHandle = 0;
    gCommPortOpen = false;
    WriteCommHandle(0);
}

bool IsPortOpen()
{
    return gCommHandle != 0 && gPort && gPort->isOpen();
}

void PumpComm()
{
    if (!gCommPortOpen)
        return; // a loop runs already: the frame just sent is read there
    gCommPortOpen = false;
    while (gCommHandle != 0) {
        if (gCommWaitReply) {
            ReceiveCommData(); // lets the window system process its events first
        } else {
            QCoreApplication::processEvents();
            if (gCommHandle != 0 && !gCommWaitReply)
                QThread::msleep(1); // nothing in flight (playback between commands): do not spin
        }
    }
}

void ReceiveCommData()
{
    gCommWaitReply = false;
    QCoreApplication::processEvents();
    const int n = ReadPort(gCommHandle);
    if (n <= 0) {
        ModCommFun::HandleNoReply();
        return;
    }
    if (gCommRxCount + n > 127)
        gCommRxCount = 0; // a flood never writes past the buffer
    std::memcpy(gCommRxBuf.data() + gCommRxCount, gReadBuf.data(), static_cast<size_t>(n));
    gCommRxCount += n;
    if (gCommLogOn)
        Mod_Log::AddLogFrame(gCommRxBuf.data(), gCommRxCount, 1);
    if (gCommRxCount < gCommReplyLen) {
        gCommWaitReply = true; // the rest comes with the next read
        return;
    }
    // The handlers send the next frame, which empties the buffer: they get their own copy.
    std::array<uint8_t, 128> reply;
    const int size = gCommRxCount;
    std::memcpy(reply.data(), gCommRxBuf.data(), static_cast<size_t>(size));
    DispatchReply(reply.data(), size);
}

void DispatchReply(const uint8_t* reply, int size)
{
    auto& h = LinkHooks::hooks();
    if (ModCommFun::CheckProgramReply(reply, size)) {
        if (h.playClaimsProgramReply()) {
            ClosePort();
            h.endPlayMode();
        } else {
            ModCommFun::StepSession();
        }
    } else if (ModFun_Pro::IsAckReply(reply, size)) {
        if (!h.checkPlayReply(reply, size))
            ModCommFun::StepSession();
    } else if (ModCommFun::CheckIdentifyReply(reply, size)) {
        if (ModFun_Pro::CheckRadioModel())
            ModCommFun::StepSession();
        else
            ModFun_Pro::FinishSession(false);
    } else if (ModCommFun::CheckInfo3Reply(reply, size) || ModCommFun::CheckInfo4Reply(reply, size)
               || h.checkRecordCountReply(reply, size) || h.checkRecordIndexReply(reply, size)
               || h.checkRecordDataReply(reply, size)) {
        ModCommFun::StepSession();
    } else if (h.checkPicReadReply(reply, size)) {
        ModCommFun::SaveReadReply(reply, size);
        ModCommFun::StepSession();
    } else if (ModCommFun::CheckReadReply(reply, size)) {
        ModCommFun::SaveReadReply(reply, size);
        if (h.passwordAccepted(reply, size))
            ModCommFun::StepSession();
        else
            ModFun_Pro::FinishSession(false);
    } else {
        ModCommFun::HandleNoReply();
    }
}

void SetTimeoutScale(double scale)
{
    gTimeoutScale = scale > 0 ? scale : 1.0;
}

void SetOpenFault(std::function<OpenError(const QString&)> fault)
{
    gOpenFault = std::move(fault);
}

} // namespace Mod_basComm
