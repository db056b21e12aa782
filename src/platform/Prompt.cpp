/*
 * Routes every message box, file choice and modal dialog through one process-wide Prompter
 * pointer. prompt() returns the installed prompter, or a headless one that answers each message
 * with its set's default button, cancels file choices and rejects dialogs. setPrompter swaps the
 * pointer and returns the previous one, which is how ScopedPrompter restores it. RecordingPrompter
 * logs each request and takes scripted answers from the front of its lists, falling back to the
 * same defaults once a list runs dry.
 */
#include "platform/Prompt.h"

#include <QDialog>
#include <QRegularExpression>

namespace platform {

namespace {

// YesNoDefaultNo picks No, so an unattended run never confirms a question that loses data; the
// return after the switch covers a value outside the enum.
Answer defaultButton(Buttons b)
{
    switch (b) {
    case Buttons::Ok:
    case Buttons::OkCancel: return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::Yes;
    case Buttons::RetryCancel: return Answer::Retry;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    case Buttons::YesNoDefaultNo: return Answer::No;
    }
    return Answer::Ok;
}

// Without a screen or a scripted double: every box takes its default button, nothing is shown.
class HeadlessPrompter : public Prompter
{
public:
    Answer message(const QString&, const QString&, Buttons buttons, Icon) override { return defaultButton(buttons); }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    // Rejected is the result of a dialog closed without accepting, so callers treat a headless
    // dialog as cancelled.
    int exec(QDialog&) override { return QDialog::Rejected; }
};

HeadlessPrompter gHeadless;
// Not owned; nullptr means the headless prompter is in use.
Prompter* gCurrent = nullptr;

} // namespace

Answer defaultAnswer(Buttons buttons)
{
    return defaultButton(buttons);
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

QString ProgramTitle()
{
    return QStringLiteral("T410");
}

QString PlainCaption(const QString& caption)
{
    // Example: " &Save &As... " trims to "&Save &As...", loses "...", then loses both lone
    // markers, giving "Save As".
    QString t = caption.trimmed();
    if (t.endsWith(QLatin1String("...")))
        t.chop(3);
    else if (t.endsWith(QChar(0x2026)))
        t.chop(1);
    // The Chinese form names its key in brackets at the end: "打开(&O)" gives "打开".
    static const QRegularExpression keyInBrackets(QStringLiteral("\\s*[(\\x{FF08}]&[^&][)\\x{FF09}]$"));
    t.remove(keyInBrackets);
    QString out;
    out.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        // A "&&" pair yields one "&" and skips its second half; a single "&" is dropped, including
        // one at the very end.
        if (t[i] == u'&') {
            if (i + 1 < t.size() && t[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue; // a lone marker
        }
        out += t[i];
    }
    return out.trimmed();
}

Answer msgBox(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    return prompt().message(text, title, buttons, icon);
}

// For prompters that show nothing, the default index comes back unchanged, whether or not it lies
// within buttons.
int Prompter::choose(const QString&, const QString&, const QStringList&, int defaultIndex, Icon)
{
    return defaultIndex;
}

int choiceBox(const QString& text, const QStringList& buttons, int defaultIndex, Icon icon)
{
    return prompt().choose(text, {}, buttons, defaultIndex, icon);
}

Answer RecordingPrompter::message(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    shown.append({text, title, buttons, icon});
    // Scripted answers are consumed in order; once they run out, each message gets its set's
    // default button.
    return answers.isEmpty() ? defaultButton(buttons) : answers.takeFirst();
}

QString RecordingPrompter::openFileName(const QString& title, const QString& dir, const QString& filter)
{
    fileChoices.append({title, dir, filter, false});
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

QString RecordingPrompter::saveFileName(const QString& title, const QString& dir, const QString& filter)
{
    fileChoices.append({title, dir, filter, true});
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

int RecordingPrompter::exec(QDialog& dialog)
{
    dialogsRun.append(dialog.objectName());
    if (onExec)
        return onExec(dialog);
    // onExec takes precedence over dialogResults; with neither, 0 is returned, the value of
    // QDialog::Rejected.
    return dialogResults.isEmpty() ? 0 : dialogResults.takeFirst();
}

int RecordingPrompter::choose(const QString& text, const QString& title, const QStringList& buttons,
                              int defaultIndex, Icon icon)
{
    // Also recorded as a message with Buttons::Ok, so texts() lists questions and messages in the
    // order they were asked.
    shown.append({text, title, Buttons::Ok, icon});
    choices.append({text, buttons, defaultIndex});
    if (onChoose)
        return onChoose(choices.back());
    return choiceAnswers.isEmpty() ? defaultIndex : choiceAnswers.takeFirst();
}

QStringList RecordingPrompter::texts() const
{
    QStringList out;
    for (const Shown& s : shown)
        out << s.text;
    return out;
}

} // namespace platform
