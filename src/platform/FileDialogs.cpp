/*
 * Opens Qt file dialogs at a size drawn from the per-user stored size, at least kLeastSize and
 * within the parent's screen, then spreads their columns and side bar and stores the size at
 * close. getOpenFileName and getSaveFileName build the dialog in Run, which goes through Exec; a
 * caller with its own dialog calls Exec directly. Exec must resize before SpreadColumns, because
 * the side bar's share is taken from the dialog's width.
 */
#include "platform/FileDialogs.h"

#include "platform/UserSettings.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <QWidget>
#include <algorithm>

namespace platform::filedialogs {

namespace {

// StoredSize reads the width and height that StoreSize writes, as two keys in one group.
const QString kGroup = QStringLiteral("Settings");
const QString kWidth = QStringLiteral("FileDialogWidth");
const QString kHeight = QStringLiteral("FileDialogHeight");

// The available area of the parent's screen, less the frame its window has (a title bar).
QSize Room(const QWidget* parent)
{
    // Without a parent the primary screen is used and no frame is subtracted.
    const QWidget* top = parent ? parent->window() : nullptr;
    QScreen* screen = top ? top->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return kLeastSize;
    QSize room = screen->availableGeometry().size();
    if (top)
        room -= top->frameGeometry().size() - top->geometry().size();
    return room;
}

// Qt's own dialog keeps its columns and side bar at their small first widths whatever its size:
// the size, type and date columns get room for their texts, the name takes the rest, the side bar
// shows its folder names. A native dialog has none of these children and keeps its own layout.
void SpreadColumns(QFileDialog& dlg)
{
    if (auto* view = dlg.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = view->header();
        const QFontMetrics fm = view->fontMetrics();
        const QString date =
            QLocale::system().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat);
        const int samples[] = {fm.horizontalAdvance(QStringLiteral("999.99 KiB")),
                               fm.horizontalAdvance(QStringLiteral("Folder")), fm.horizontalAdvance(date)};
        // Columns 1 to 3 take samples[c - 1]; each gets the wider of sample and title plus 32 px,
        // and a view with fewer columns resizes only those it has.
        for (int c = 1; c < header->count() && c <= 3; ++c) {
            const QString title = view->model()->headerData(c, Qt::Horizontal).toString();
            header->resizeSection(c, std::max(samples[c - 1], header->fontMetrics().horizontalAdvance(title)) + 32);
        }
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (auto* split = dlg.findChild<QSplitter*>(QStringLiteral("splitter")); split && split->count() == 2) {
        // The side bar keeps its width unless that is under a fifth of the dialog: at 900 wide,
        // 120 becomes 180 and the list gets 720.
        const int side = std::max(split->sizes().value(0), dlg.width() / 5);
        split->setSizes({side, std::max(1, dlg.width() - side)});
    }
}

QString Run(QFileDialog::AcceptMode mode, QWidget* parent, const QString& caption, const QString& dir,
            const QString& filter, QString* selectedFilter, QFileDialog::Options options)
{
    QFileDialog dlg(parent, caption, dir, filter);
    dlg.setOptions(options);
    dlg.setAcceptMode(mode);
    dlg.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // An empty filter leaves the dialog's default filter selected.
    if (selectedFilter && !selectedFilter->isEmpty())
        dlg.selectNameFilter(*selectedFilter);
    if (Exec(dlg) != QDialog::Accepted)
        return {};
    // The chosen filter is written back only on acceptance; a cancel leaves it as passed.
    if (selectedFilter)
        *selectedFilter = dlg.selectedNameFilter();
    return dlg.selectedFiles().value(0);
}

} // namespace

QSize StartSize(const std::optional<QSize>& stored, const QSize& room)
{
    // Stored 1200x400 becomes 1200x550, and a 1000x700 room makes it 1000x550; the final
    // expandedTo keeps an empty room from giving a zero size.
    const QSize wanted = stored ? stored->expandedTo(kLeastSize) : kLeastSize;
    return wanted.boundedTo(room).expandedTo(QSize(1, 1));
}

std::optional<QSize> StoredSize()
{
    bool okW = false, okH = false;
    const int w = usersettings::value(kGroup, kWidth).toInt(&okW);
    const int h = usersettings::value(kGroup, kHeight).toInt(&okH);
    // A missing, non-numeric or non-positive width or height counts as no stored size at all.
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
    SpreadColumns(dlg);
    const int result = dlg.exec();
    // The size is stored whether the dialog was accepted or cancelled.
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
