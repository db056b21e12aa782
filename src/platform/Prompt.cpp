#include "platform/Prompt.h"

#include <QDialog>

namespace platform {

namespace {

Answer firstButton(Buttons b)
{
    switch (b) {
    case Buttons::Ok:
    case Buttons::OkCancel: return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::Yes;
    case Buttons::RetryCancel: return Answer::Retry;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    }
    return Answer::Ok;
}

// Without a screen or a scripted double: every box takes its first button, nothing is shown.
class HeadlessPrompter : public Prompter
{
public:
    Answer message(const QString&, const QString&, Buttons buttons, Icon) override { return firstButton(buttons); }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    int exec(QDialog&) override { return QDialog::Rejected; }
};

HeadlessPrompter gHeadless;
Prompter* gCurrent = nullptr;

} // namespace

Answer defaultAnswer(Buttons buttons)
{
    return firstButton(buttons);
}

Prompter& prompt()
{
    return gCurrent ? *gCurrent : gHeadless;
}

Prompter* setPrompter(Prompter* p)
{
    Prompter* prev = gCurrent;
    gCurrent = p;
    return prev;
}

Answer msgBox(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    return prompt().message(text, title, buttons, icon);
}

Answer RecordingPrompter::message(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    shown.append({text, title, buttons, icon});
    return answers.isEmpty() ? firstButton(buttons) : answers.takeFirst();
}

QString RecordingPrompter::openFileName(const QString&, const QString&, const QString&)
{
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

QString RecordingPrompter::saveFileName(const QString&, const QString&, const QString&)
{
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

int RecordingPrompter::exec(QDialog& dialog)
{
    dialogsRun.append(dialog.objectName());
    if (onExec)
        return onExec(dialog);
    return dialogResults.isEmpty() ? 0 : dialogResults.takeFirst();
}

} // namespace platform
