#pragma once
// The one event filter behind every text box of the editors and settings dialogs: key policy
// (core/TextBoxRules.h), blocked clipboard and paste paths, Enter as Tab, the byte-limit change
// rule, select-all on focus, and the getting- and losing-focus rules of the dialog.
//
//   auto* f = TextBoxFilter::Install(box, {.keys = TextBoxRules::Keys::Number,
//                                          .blockClipboard = true, .enterToTab = true,
//                                          .maxBytes = 8});
//   f->options().onFocusOut = [this] { ... };
//
// Enter never reaches the dialog (so it never presses OK): it moves the focus on (enterToTab,
// following the tab order of setTabOrder) or is dropped. Losing focus because another window came
// up (a message box of the rule itself) or a pop-up opened does not count, nor does a move to a
// widget marked with SkipLosingFocusRules (the Cancel buttons).
//
// The byte limit cuts the text the program puts in as well (a name from an older file may hold
// more bytes, or a character the radio cannot keep); a box still showing such a text stores it as
// loaded: mirror a box into its logic by StoredText(box), not box->text(). The box's tool tip says
// why it shows a loaded text cut, or dropped a character typed, while the box holds the cause.
#include "core/TextBoxRules.h"

#include <QObject>
#include <functional>

class QLineEdit;
class QWidget;

class TextBoxFilter : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        TextBoxRules::Keys keys = TextBoxRules::Keys::Any;
        // Runs after the policy on every typed character it let through (changes or drops it).
        TextBoxRules::KeyHook keyHook;
        // Ctrl+X, Ctrl+V, Ctrl+C (and every other cut, copy and paste key), middle-click paste,
        // drops, input-method text the policy refuses, and the context menu are all blocked.
        bool blockClipboard = false;
        // Enter moves the focus to the next control; otherwise Enter is dropped.
        bool enterToTab = false;
        // Characters the box never takes, however they arrive (typed, pasted, dropped, input
        // method): a name other lists join by "|" must not hold one.
        QString dropChars;
        // Byte limit of the change rule (TextBoxRules::ApplyByteLimit); 0 = none.
        int maxBytes = 0;
        // Whether the radio keeps the text too (then it is measured in the radio's code page too).
        TextBoxRules::Kept kept = TextBoxRules::Kept::Codeplug;
        bool selectAllOnFocus = true;
        // Getting focus: runs before the text is selected (a default name may be put in).
        std::function<void()> onFocusIn;
        // Losing focus (see above for the moves that do not count).
        std::function<void()> onFocusOut;
    };

    // Installs a filter with these options on box (the filter is the box's child).
    static TextBoxFilter* Install(QLineEdit* box, Options options);
    // The filter installed on box, or nullptr.
    static TextBoxFilter* Of(const QLineEdit* box);

    // Moving the focus to w does not run losing-focus rules (Cancel: nothing is stored anyway).
    static void SkipLosingFocusRules(QWidget* w);
    // Every push button of dialog stops being a default button, so Enter presses none of them.
    static void NoDefaultButtons(QWidget* dialog);

    Options& options() { return options_; }
    QLineEdit* box() const { return box_; }
    // The text to store for box: the text the program last put in while the box still shows it as
    // the byte limit cut it, else what the box shows (a box without filter: its text).
    static QString StoredText(const QLineEdit* box);
    QString storedText() const;
    // Puts the program's text into box unless the box already stores it (the cursor and
    // selection stay then); a box showing it already takes it as loaded.
    static void SetText(QLineEdit* box, const QString& text);
    // The program has put loaded into the box with its signals blocked (the box shows it as the
    // byte limit cuts it): stored as loaded and told in the tool tip while the box shows it so.
    void ShownLoaded(const QString& loaded);
    // Suspends the focus rules (a dialog that is closing, or reloading its controls).
    void setRulesEnabled(bool on) { rulesEnabled_ = on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TextBoxFilter(QLineEdit* box, Options options);
    void applyOptions();
    void onTextChanged();
    void onTextEdited();
    // The tool tip for the text the box shows now (TextBoxRules::BoxTip).
    void showTip();
    // Whether the box's field, not its key policy, judges the character (a one-byte field's
    // character above 127).
    bool fieldJudges(QChar c) const;
    int filterKey(QChar c, bool withHook) const;
    QString filtered(const QString& text) const;
    bool keyPress(class QKeyEvent* e);
    bool acceptsText(const QString& text) const;

    QLineEdit* box_;
    Options options_;
    bool rulesEnabled_ = true;
    bool inChange_ = false;
    TextBoxRules::LoadedText loaded_;
    TextBoxRules::BoxTip tip_;
    QString shownTip_;  // the tool tip the filter last gave the box
};
