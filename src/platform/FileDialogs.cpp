#include "platform/FileDialogs.h"

#include "platform/UserSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform::filedialogs {

namespace {

const QString kGroup = QStringLiteral("Settings");
const QString kWidth = QStringLiteral("FileDialogWidth");
const QString kHeight = QStringLiteral("FileDialogHeight");

// The available area of the parent's screen, less the frame its window has (a title bar).
QSize Room(const QWidget* parent)
{
    const QWidget* top = parent ? parent->window() : nullptr;
    QScreen* screen = top ? top->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return kLeastSize;
    QSize room = screen->availableGeometry().size();
    if (top)
        room -= top->frameGeometry().size() - top->geometry().size();
    return room;
}

QString Run(QFileDialog::AcceptMode mode, QWidget* parent, const QString& caption, const QString& dir,
            const QString& filter, QString* selectedFilter, QFileDialog::Options options)
{
    QFileDialog dlg(parent, caption, dir, filter);
    dlg.setOptions(options);
    dlg.setAcceptMode(mode);
    dlg.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (selectedFilter && !selectedFilter->isEmpty())
        dlg.selectNameFilter(*selectedFilter);
    if (Exec(dlg) != QDialog::Accepted)
        return {};
    if (selectedFilter)
        *selectedFilter = dlg.selectedNameFilter();
    return dlg.selectedFiles().value(0);
}

} // namespace

QSize StartSize(const std::optional<QSize>& stored, const QSize& room)
{
    const QSize wanted = stored ? stored->expandedTo(kLeastSize) : kLeastSize;
    return wanted.boundedTo(room).expandedTo(QSize(1, 1));
}

std::optional<QSize> StoredSize()
{
    bool okW = false, okH = false;
    const int w = usersettings::value(kGroup, kWidth).toInt(&okW);
    const int h = usersettings::value(kGroup, kHeight).toInt(&okH);
    if (!okW || !okH || w <= 0 || h <= 0)
        return std::nullopt;
    return QSize(w, h);
}

void StoreSize(const QSize& size)
{
    usersettings::setValue(kGroup, kWidth, size.width());
    usersettings::setValue(kGroup, kHeight, size.height());
}

int Exec(QFileDialog& dlg)
{
    dlg.resize(StartSize(StoredSize(), Room(dlg.parentWidget())));
    const int result = dlg.exec();
    StoreSize(dlg.size());
    return result;
}

QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                        QString* selectedFilter, QFileDialog::Options options)
{
    return Run(QFileDialog::AcceptOpen, parent, caption, dir, filter, selectedFilter, options);
}

QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                        QString* selectedFilter, QFileDialog::Options options)
{
    return Run(QFileDialog::AcceptSave, parent, caption, dir, filter, selectedFilter, options);
}

} // namespace platform::filedialogs
