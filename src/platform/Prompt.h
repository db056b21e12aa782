#pragma once
// Message boxes, questions, file choices and modal dialogs behind one small interface, so whole
// flows run headless in tests. The application installs the real one; tests install a double.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class QDialog;

namespace platform {

enum class Icon { None, Information, Exclamation, Critical, Question };
// YesNoDefaultNo: a question whose Yes loses or replaces data; Enter and Esc answer No.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore, YesNoDefaultNo };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

class Prompter
{
public:
    virtual ~Prompter() = default;
    // Shows text with a title, an icon and buttons; returns the button chosen.
    virtual Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) = 0;
    // File choices; an empty result means the user cancelled. filter as in QFileDialog.
    virtual QString openFileName(const QString& title, const QString& dir, const QString& filter) = 0;
    virtual QString saveFileName(const QString& title, const QString& dir, const QString& filter) = 0;
    // Runs a dialog modally; returns its result code.
    virtual int exec(QDialog& dialog) = 0;
    // A question with buttons of its own (captions in order): returns the index of the button
    // chosen. Enter, Escape and closing the box answer defaultIndex, as does a prompter that shows
    // nothing (this default).
    virtual int choose(const QString& text, const QString& title, const QStringList& buttons, int defaultIndex,
                       Icon icon);
};

// The installed prompter. Without one, a headless default answers with the default button
// (Ok, Yes, Retry or Abort; No where Yes would lose data), cancels file choices and does not run
// dialogs.
Prompter& prompt();
// Installs p (not owned); nullptr returns to the headless default. Returns the previous one.
Prompter* setPrompter(Prompter* p);

// The program's title, carried by every message box ("T410").
QString ProgramTitle();
// A menu caption as a title or tooltip shows it: the "&" mnemonic markers removed ("&&" keeps one
// "&") and a trailing "..." or "…" dropped: "&Open..." gives "Open".
QString PlainCaption(const QString& caption);

// The default button of a set (Ok, Yes, Retry or Abort; No for YesNoDefaultNo): what the headless
// default answers.
Answer defaultAnswer(Buttons buttons);

// Shorthand for prompt().message(text, title, buttons, icon).
Answer msgBox(const QString& text, const QString& title = {}, Buttons buttons = Buttons::Ok,
              Icon icon = Icon::None);
// Shorthand for prompt().choose(text, {}, buttons, defaultIndex, icon).
int choiceBox(const QString& text, const QStringList& buttons, int defaultIndex, Icon icon = Icon::Question);

// A test double: records every message and answers from a script (then with the default button).
// Questions with buttons of their own are recorded among the messages and in choices, and
// answered from choiceAnswers (then with their default). File choices come from fileNames (then cancelled);
// dialogs are not shown.
class RecordingPrompter : public Prompter
{
public:
    struct Shown
    {
        QString text, title;
        Buttons buttons;
        Icon icon;
    };
    // A question with buttons of its own (also among shown, with Buttons::Ok).
    struct Choice
    {
        QString text;
        QStringList buttons;
        int defaultIndex;
    };
    struct FileChoice
    {
        QString title, dir, filter;
        bool save;
    };
    QList<Shown> shown;
    QList<Choice> choices;       // every question with buttons of its own
    QList<FileChoice> fileChoices; // every open and save choice asked for
    QList<Answer> answers;       // consumed front to back
    QList<int> choiceAnswers;    // button indexes, consumed front to back by choose
    std::function<int(const Choice&)> onChoose; // optional: answers choose (then choiceAnswers
                                                 // is not used)
    QStringList fileNames;       // consumed front to back by open/save
    QList<int> dialogResults;    // consumed front to back by exec; 0 when empty
    QStringList dialogsRun;      // objectName of each dialog run
    std::function<int(QDialog&)> onExec; // optional: drives a dialog before it "closes"
                                         // (then dialogResults is not used)

    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    QString openFileName(const QString& title, const QString& dir, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& dir, const QString& filter) override;
    int exec(QDialog& dialog) override;
    int choose(const QString& text, const QString& title, const QStringList& buttons, int defaultIndex,
               Icon icon) override;

    // Texts of the messages shown so far, in order.
    QStringList texts() const;
};

// Installs a prompter for the lifetime of the scope.
class ScopedPrompter
{
public:
    explicit ScopedPrompter(Prompter& p) : prev_(setPrompter(&p)) {}
    ~ScopedPrompter() { setPrompter(prev_); }

private:
    Prompter* prev_;
};

} // namespace platform
