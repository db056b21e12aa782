#pragma once
// File dialogs at a size that shows their columns and side bar, remembered per user: the open and
// save choices of QFileDialog's static functions, with the same arguments.
#include <QFileDialog>
#include <QSize>
#include <QString>
#include <optional>

namespace platform::filedialogs {

// The least size a file dialog opens at, where the screen allows.
inline constexpr QSize kLeastSize{900, 550};

// The size a file dialog opens at: the stored one, at least kLeastSize, within room (the screen's
// available area less the window frame).
QSize StartSize(const std::optional<QSize>& stored, const QSize& room);
// The size the user last gave a file dialog (per-user settings), if any.
std::optional<QSize> StoredSize();
// Remembers size for the next file dialog.
void StoreSize(const QSize& size);

// Runs dlg modally at its start size and remembers the size it had when it closed.
int Exec(QFileDialog& dlg);

// As QFileDialog::getOpenFileName and getSaveFileName; empty when cancelled.
QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                        QString* selectedFilter = nullptr, QFileDialog::Options options = {});
QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                        QString* selectedFilter = nullptr, QFileDialog::Options options = {});

} // namespace platform::filedialogs
