/*
 * Boot picture window that keeps a 32-bit preview image. Opening a picture or .bin file goes
 * through Mod_Pic into gPicBin, and the preview is redrawn from gPicPreviewBits. Reading and
 * writing ask for confirmation, call Mod_Pic_Comm::BeginPicTransfer, and then a 100 ms one-shot
 * timer sends the handshake. Mod_Pic_Comm reports back through three callbacks registered in the
 * constructor (progress, redraw, hide bar), which the destructor clears. The window refuses to
 * close while a session runs or the timer is pending.
 */
#include "link/ui/Frm_Pic.h"

#include "core/ModFunLang.h"
#include "link/ModCommFun.h"
#include "link/Mod_Pic.h"
#include "link/Mod_Pic_Comm.h"
#include "platform/Files.h"
#include "platform/Prompt.h"

#include <QCloseEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <cstring>

namespace {

// The conversion target is PicWidth by PicHeight at 32 bits per pixel, with rows of PicWidth * 4
// bytes and no padding.
const PicBitmapInfo kPreviewInfo{0, Mod_Pic::PicWidth, Mod_Pic::PicHeight, Mod_Pic::PicWidth * 4, 1, 32};

QString lang(long long id)
{
    return ModFunLang::GetLangText(id);
}

bool sessionRunning()
{
    return gCommOpType != OpNone;
}

} // namespace

Frm_Pic::Frm_Pic(QWidget* parent) : QDialog(parent), preview_(Mod_Pic::PicWidth, Mod_Pic::PicHeight, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("Frm_Pic"));
    setFixedSize(330, 250);
    // The preview stays black until some picture has been loaded.
    preview_.fill(Qt::black);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(15, 15, Mod_Pic::PicWidth, Mod_Pic::PicHeight);
    Picture1->setFrameShape(QFrame::Box);
    const auto button = [this](const char* name, int y) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(195, y, 120, 26);
        b->setAutoDefault(false);
        return b;
    };
    Command_OpenPic = button("Command_OpenPic", 15);
    Command_OpenBin = button("Command_OpenBin", 45);
    Command_SaveBin = button("Command_SaveBin", 75);
    Command_Read = button("Command_Read", 105);
    Command_Write = button("Command_Write", 135);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setGeometry(15, 160, 300, 20);
    Timer_Comm = new QTimer(this);
    Timer_Comm->setObjectName(QStringLiteral("Timer_Comm"));
    Timer_Comm->setInterval(100);
    Timer_Comm->setSingleShot(true);

    connect(Command_OpenPic, &QPushButton::clicked, this, &Frm_Pic::Command_OpenPic_Click);
    connect(Command_OpenBin, &QPushButton::clicked, this, &Frm_Pic::Command_OpenBin_Click);
    connect(Command_SaveBin, &QPushButton::clicked, this, &Frm_Pic::Command_SaveBin_Click);
    connect(Command_Read, &QPushButton::clicked, this, &Frm_Pic::Command_Read_Click);
    connect(Command_Write, &QPushButton::clicked, this, &Frm_Pic::Command_Write_Click);
    connect(Timer_Comm, &QTimer::timeout, this, &Frm_Pic::Timer_Comm_Timer);

    SetFormText();
    // gPicLoaded and the preview bits are globals, so a picture from an earlier opening shows
    // again.
    if (gPicLoaded)
        showPreviewBits(); // the picture of an earlier opening
    Picture1->setPixmap(QPixmap::fromImage(preview_));

    // The callbacks are given in order: progress value, redraw from gPicBin, hide the progress
    // bar.
    Mod_Pic_Comm::SetPicWindow({[this](int p) { SetProgressValue(p); }, [this] { ReShowBin_Pic(); },
                                [this] { ProgressBar1->hide(); }});
}

Frm_Pic::~Frm_Pic()
{
    Mod_Pic_Comm::SetPicWindow({});
}

void Frm_Pic::SetFormText()
{
    setWindowTitle(lang(30500));
    Command_OpenPic->setText(lang(30501));
    Command_OpenBin->setText(lang(30502));
    Command_SaveBin->setText(lang(30503));
    Command_Read->setText(lang(30504));
    Command_Write->setText(lang(30505));
}

void Frm_Pic::SetProgressValue(int percent)
{
    ProgressBar1->setValue(percent);
}

void Frm_Pic::showPreviewBits()
{
    const auto& info = gPicPreviewInfo;
    // Guards the copy. For example, with bytesPerRow 640 and height 100 the buffer needs at least
    // 64,000 bytes. A short buffer, a smaller image or anything other than 4 bytes per pixel
    // leaves the preview unchanged.
    if (gPicPreviewBits.size() < size_t(info.bytesPerRow) * size_t(info.height) || info.width < Mod_Pic::PicWidth
        || info.height < Mod_Pic::PicHeight || Mod_Pic::BytesPerPixel(info.bitsPerPixel) != 4)
        return;
    for (int y = 0; y < Mod_Pic::PicHeight; ++y) {
        const uint8_t* src = gPicPreviewBits.data() + size_t(y) * size_t(info.bytesPerRow);
        auto* dst = reinterpret_cast<QRgb*>(preview_.scanLine(y));
        for (int x = 0; x < Mod_Pic::PicWidth; ++x)
            dst[x] = qRgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]);
    }
}

void Frm_Pic::ReShowBin_Pic()
{
    // If the conversion fails, the old preview stays.
    if (!Mod_Pic::ShowBinToPic(kPreviewInfo))
        return;
    showPreviewBits();
    Picture1->setPixmap(QPixmap::fromImage(preview_));
}

bool Frm_Pic::OpenPicture(const QString& path)
{
    const auto bytes = platform::files::readAll(path);
    // An unreadable file and undecodable data both give a null image and so return false.
    QImage source = bytes ? QImage::fromData(*bytes) : QImage();
    if (source.isNull())
        return false;
    // bytesPerLine may include row padding, so it is passed as the row stride rather than width *
    // 4.
    source = source.convertToFormat(QImage::Format_RGB32); // blue, green, red, unused per pixel
    PicSource src;
    src.info = {0, source.width(), source.height(), int32_t(source.bytesPerLine()), 1, 32};
    // src.bits points into source, which lives only until this function returns.
    src.bits = source.constBits();
    if (!Mod_Pic::ScalePicToBin(src, kPreviewInfo))
        return false;
    // The label is not updated here. Command_OpenPic_Click sets the pixmap after its message.
    showPreviewBits();
    return true;
}

bool Frm_Pic::OpenBinFile(const QString& path)
{
    // A failed read becomes an empty array and takes the same "too short" path.
    const QByteArray data = platform::files::readAll(path, Mod_Pic::PicBytes).value_or(QByteArray());
    if (data.size() < Mod_Pic::PicBytes) {
        platform::msgBox(lang(99113));
        return false;
    }
    // The whole picture in gPicBin is replaced before the redraw.
    std::memcpy(gPicBin.data(), data.constData(), Mod_Pic::PicBytes);
    ReShowBin_Pic();
    return true;
}

bool Frm_Pic::SaveBinFile(const QString& path)
{
    // Saves whatever gPicBin holds, whether or not a picture was loaded.
    const QByteArray data(reinterpret_cast<const char*>(gPicBin.data()), Mod_Pic::PicBytes);
    if (!platform::files::writeAtomic(path, data)) {
        platform::msgBox(lang(99113));
        return false;
    }
    return true;
}

void Frm_Pic::Command_OpenPic_Click()
{
    const QString path = platform::prompt().openFileName(QString(), QString(), lang(30510) + QStringLiteral(" (*.bmp *.jpg)"));
    // A failed conversion returns silently, with no message.
    if (path.isEmpty() || !OpenPicture(path))
        return;
    platform::msgBox(QStringLiteral("Open Pictrue OK"));
    Picture1->setPixmap(QPixmap::fromImage(preview_));
}

void Frm_Pic::Command_OpenBin_Click()
{
    const QString path = platform::prompt().openFileName(QString(), QString(), lang(30511) + QStringLiteral(" (*.bin)"));
    // The existence check keeps a typed, missing path from reaching OpenBinFile.
    if (path.isEmpty() || !QFile::exists(path) || !OpenBinFile(path))
        return;
    platform::msgBox(QStringLiteral("Open Bin OK"));
    Picture1->setPixmap(QPixmap::fromImage(preview_));
}

void Frm_Pic::Command_SaveBin_Click()
{
    const QString path = platform::prompt().saveFileName(QString(), QString(), lang(30512) + QStringLiteral(" (*.bin)"));
    if (path.isEmpty() || !SaveBinFile(path))
        return;
    platform::msgBox(QStringLiteral("Save Bin OK"));
}

void Frm_Pic::startTransfer(int opType, long long question)
{
    // The bar resets before the question, so cancelling leaves it at 0.
    ProgressBar1->setValue(0);
    if (platform::msgBox(lang(question), {}, platform::Buttons::OkCancel, platform::Icon::Question)
        != platform::Answer::Ok)
        return;
    // The timer starts only if the transfer was set up. The handshake goes out 100 ms later.
    if (Mod_Pic_Comm::BeginPicTransfer(opType))
        Timer_Comm->start();
}

void Frm_Pic::Command_Read_Click()
{
    if (sessionRunning())
        return;
    startTransfer(OpReadBootPicture, 30513);
}

void Frm_Pic::Command_Write_Click()
{
    if (sessionRunning())
        return;
    // Writing needs a picture in gPicBin, either opened or read earlier.
    if (!gPicLoaded) {
        platform::msgBox(lang(30515));
        return;
    }
    startTransfer(OpWriteBootPicture, 30514);
}

void Frm_Pic::Timer_Comm_Timer()
{
    Timer_Comm->stop();
    // The handshake is sent only if the operation type is still a picture transfer when the timer
    // fires.
    if (gCommOpType == OpReadBootPicture || gCommOpType == OpWriteBootPicture)
        ModCommFun::SendProgram();
}

void Frm_Pic::reject()
{
    // An active timer counts as busy, which covers the 100 ms gap between BeginPicTransfer and the
    // handshake.
    if (sessionRunning() || Timer_Comm->isActive())
        return; // the window stays while a transfer runs
    QDialog::reject();
}

void Frm_Pic::closeEvent(QCloseEvent* event)
{
    if (sessionRunning() || Timer_Comm->isActive()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Frm_Pic::ShowModal()
{
    // The dialog lives on the stack, so its destructor unregisters the callbacks as soon as exec
    // returns.
    Frm_Pic dlg(nullptr);
    platform::prompt().exec(dlg);
}

void Frm_Pic::Install()
{
    Mod_Pic_Comm::InstallPictureHooks();
}
