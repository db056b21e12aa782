#pragma once
// The application's prompter: real message boxes, file dialogs and modal dialogs.
#include "platform/Prompt.h"

namespace platform {

class QtPrompter : public Prompter
{
public:
    // A QMessageBox with the icon and buttons asked for, over the active window; a text too tall
    // for the screen in the scrolling dialog of ExecFitted.
    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    // QFileDialog choices; empty when cancelled.
    QString openFileName(const QString& title, const QString& dir, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& dir, const QString& filter) override;
    // dialog.exec().
    int exec(QDialog& dialog) override;
    // A QMessageBox with the buttons given, in their order; the default one takes Enter and
    // Escape.
    int choose(const QString& text, const QString& title, const QStringList& buttons, int defaultIndex,
               Icon icon) override;
};

} // namespace platform
