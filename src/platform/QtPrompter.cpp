#include "platform/QtPrompter.h"

#include "platform/FileDialogs.h"
#include "platform/MessageBoxFit.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <algorithm>

namespace platform {

namespace {

QMessageBox::Icon toQt(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Buttons in their Windows order; the first is the default (No where Yes would lose data), the
// last the Escape button.
QList<QMessageBox::StandardButton> toQt(Buttons b)
{
    switch (b) {
    case Buttons::Ok: return {QMessageBox::Ok};
    case Buttons::OkCancel: return {QMessageBox::Ok, QMessageBox::Cancel};
    case Buttons::YesNo:
    case Buttons::YesNoDefaultNo: return {QMessageBox::Yes, QMessageBox::No};
    case Buttons::YesNoCancel: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case Buttons::RetryCancel: return {QMessageBox::Retry, QMessageBox::Cancel};
    case Buttons::AbortRetryIgnore: return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    }
    return {QMessageBox::Ok};
}

Answer fromQt(QMessageBox::StandardButton b, Buttons set)
{
    switch (b) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Ignore: return Answer::Ignore;
    default: break;
    }
    // Closed without a button (YesNo and AbortRetryIgnore have no Escape button).
    switch (set) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoDefaultNo: return Answer::No;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    default: return Answer::Cancel;
    }
}

} // namespace

Answer QtPrompter::message(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    // A box without a title of its own carries the program's, never the executable's name.
    const QString caption = title.isEmpty() ? ProgramTitle() : PlainCaption(title);
    QMessageBox box(toQt(icon), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    const auto list = toQt(buttons);
    for (auto b : list)
        box.addButton(b);
    box.setDefaultButton(buttons == Buttons::YesNoDefaultNo ? list.back() : list.front());
    // A short text gives a box too narrow for its own title beside the window manager's buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int least = std::max(240, box.fontMetrics().horizontalAdvance(caption) + 160);
        grid->addItem(new QSpacerItem(least, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    if (buttons == Buttons::Ok || buttons == Buttons::OkCancel || buttons == Buttons::YesNoCancel
        || buttons == Buttons::RetryCancel || buttons == Buttons::YesNoDefaultNo)
        box.setEscapeButton(list.back());
    // A text taller than the screen scrolls between its first and last lines.
    return fromQt(box.standardButton(ExecFitted(box)), buttons);
}

QString QtPrompter::openFileName(const QString& title, const QString& dir, const QString& filter)
{
    const QString path = filedialogs::getOpenFileName(QApplication::activeWindow(), PlainCaption(title),
                                                      paths::fileDialogStart(dir), filter);
    paths::rememberFileFolder(path);
    return path;
}

QString QtPrompter::saveFileName(const QString& title, const QString& dir, const QString& filter)
{
    const QString path = filedialogs::getSaveFileName(QApplication::activeWindow(), PlainCaption(title),
                                                      paths::fileDialogStart(dir), filter);
    paths::rememberFileFolder(path);
    return path;
}

int QtPrompter::exec(QDialog& dialog)
{
    return dialog.exec();
}

int QtPrompter::choose(const QString& text, const QString& title, const QStringList& buttons, int defaultIndex,
                       Icon icon)
{
    const QString caption = title.isEmpty() ? ProgramTitle() : PlainCaption(title);
    QMessageBox box(toQt(icon), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    // One role for all keeps the buttons in the order given on every platform.
    QList<QPushButton*> added;
    for (const QString& b : buttons)
        added << box.addButton(b, QMessageBox::ActionRole);
    QPushButton* fallback = added.value(defaultIndex, nullptr);
    if (fallback) {
        box.setDefaultButton(fallback);
        box.setEscapeButton(fallback);
    }
    // A question taller than the screen scrolls, its buttons in sight.
    const auto chosen = added.indexOf(qobject_cast<QPushButton*>(ExecFitted(box)));
    return chosen >= 0 ? static_cast<int>(chosen) : defaultIndex;
}

} // namespace platform
