// A FIFO for tests of code that must refuse one without touching it. The test holds both of its
// ends open, so that nothing opening it can block, and keeps a few bytes in it: unread() shows
// whether anything read from it or wrote into it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

class HeldFifo
{
public:
    static constexpr int kBytes = 8;

    explicit HeldFifo(const QString& path)
    {
        const QByteArray p = QFile::encodeName(path);
        if (::mkfifo(p.constData(), 0600) == 0)
            fd_ = ::open(p.constData(), O_RDWR | O_NONBLOCK);
        if (fd_ >= 0 && ::write(fd_, "12345678", kBytes) != kBytes) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~HeldFifo()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    HeldFifo(const HeldFifo&) = delete;
    HeldFifo& operator=(const HeldFifo&) = delete;

    bool ok() const { return fd_ >= 0; }
    // Bytes waiting in the FIFO: kBytes while nobody has read from it or written into it.
    int unread() const
    {
        int n = -1;
        if (fd_ >= 0)
            ::ioctl(fd_, FIONREAD, &n);
        return n;
    }

private:
    int fd_ = -1;
};
