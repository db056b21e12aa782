#pragma once
// Screens of given sizes for the offscreen platform, side by side from the left, the first the
// primary one. The application reads them when it starts, so a test program declares one object
// at namespace scope (initialised before main):
//     const OffscreenScreens screens({QSize(1024, 768), QSize(1366, 768)});
// A platform other than offscreen (a real display, for a look) is left as it is.
#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QTemporaryFile>
#include <cstdlib>
#include <memory>
#include <vector>

class OffscreenScreens
{
public:
    explicit OffscreenScreens(std::vector<QSize> sizes) : sizes_(std::move(sizes))
    {
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        if (platform && QByteArray(platform) != "offscreen")
            return;
        QByteArray json = "{\"screens\":[";
        int x = 0;
        for (size_t i = 0; i < sizes_.size(); ++i) {
            json += (i ? "," : "") + QByteArray("{\"name\":\"screen") + QByteArray::number(int(i)) + "\",\"x\":"
                + QByteArray::number(x) + ",\"y\":0,\"width\":" + QByteArray::number(sizes_[i].width())
                + ",\"height\":" + QByteArray::number(sizes_[i].height()) + ",\"logicalDpi\":96,\"dpr\":1}";
            x += sizes_[i].width();
        }
        json += "]}";
        file_ = std::make_unique<QTemporaryFile>();
        if (!file_->open())
            return;
        file_->write(json);
        file_->flush();
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file_->fileName().toLocal8Bit()).constData(), 1);
    }
    // Whether the application runs on exactly these screens (else a test would measure others).
    bool inPlace() const
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() != static_cast<qsizetype>(sizes_.size()))
            return false;
        for (size_t i = 0; i < sizes_.size(); ++i)
            if (screens[static_cast<qsizetype>(i)]->size() != sizes_[i])
                return false;
        return true;
    }

private:
    std::vector<QSize> sizes_;
    std::unique_ptr<QTemporaryFile> file_;
};
