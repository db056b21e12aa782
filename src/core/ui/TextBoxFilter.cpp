/*
 * Each filter is a child of its line edit with a fixed object name, so Of can find it, and Install
 * replaces any earlier filter before connecting textChanged and textEdited. Keys and input-method
 * text are filtered in eventFilter; text that arrives by other paths is refiltered in
 * onTextEdited, which then hands over to onTextChanged. onTextChanged applies the byte limit,
 * telling typed text from program-set text by the modified and redo flags, and keeps loaded text
 * in loaded_ so that storedText can return it. inChange_ marks the filter's own setText calls so
 * that neither slot re-enters.
 */
#include "core/ui/TextBoxFilter.h"

#include "core/ui/WindowRules.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace {

// Dynamic property read on the widget that receives focus in the FocusOut case, and set only by
// SkipLosingFocusRules.
constexpr char kSkipProperty[] = "t410SkipLosingFocusRules";

bool isClipboardKey(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut))
        return true;
    // The control codes themselves (Ctrl+X, Ctrl+V, Ctrl+C), whatever the key bindings say.
    const QString t = e->text();
    return t.size() == 1 && (t.at(0).unicode() == 24 || t.at(0).unicode() == 22 || t.at(0).unicode() == 3);
}

bool isMouseEvent(QEvent::Type t)
{
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick;
}

bool isDropEvent(QEvent::Type t)
{
    return t == QEvent::DragEnter || t == QEvent::DragMove || t == QEvent::Drop;
}

} // namespace

TextBoxFilter::TextBoxFilter(QLineEdit* box, Options options)
    : QObject(box), box_(box), options_(std::move(options))
{
    // Of searches the box's direct children for this name; a different name would make Of return
    // nullptr and let Install stack filters.
    setObjectName(QStringLiteral("TextBoxFilter"));
}

TextBoxFilter* TextBoxFilter::Install(QLineEdit* box, Options options)
{
    if (!box)
        return nullptr;
    // Removing and deleting the old filter first keeps one filter per box, and its signal
    // connections go with it.
    if (TextBoxFilter* old = Of(box)) {
        box->removeEventFilter(old);
        delete old;
    }
    auto* f = new TextBoxFilter(box, std::move(options));
    box->installEventFilter(f);
    connect(box, &QLineEdit::textChanged, f, &TextBoxFilter::onTextChanged);
    connect(box, &QLineEdit::textEdited, f, &TextBoxFilter::onTextEdited);
    f->applyOptions();
    return f;
}

void TextBoxFilter::SetText(QLineEdit* box, const QString& text)
{
    // Comparing with the stored text, not the shown one, leaves a box that shows a cut of this
    // same text untouched.
    if (StoredText(box) == text)
        return;
    if (box->text() != text) {
        box->setText(text);  // the filter takes it as loaded
    } else if (TextBoxFilter* f = Of(box)) {
        // setText would change nothing and say nothing: the box now shows this text, not a cut.
        f->ShownLoaded(text);
    }
}

TextBoxFilter* TextBoxFilter::Of(const QLineEdit* box)
{
    // Only direct children are searched, so a filter on a nested line edit is not mistaken for
    // this box's.
    return box ? box->findChild<TextBoxFilter*>(QStringLiteral("TextBoxFilter"), Qt::FindDirectChildrenOnly) : nullptr;
}

void TextBoxFilter::SkipLosingFocusRules(QWidget* w)
{
    if (w)
        w->setProperty(kSkipProperty, true);
}

void TextBoxFilter::NoDefaultButtons(QWidget* dialog)
{
    if (!dialog)
        return;
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        // Both flags are cleared because an auto-default button becomes the default while it has
        // focus.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

void TextBoxFilter::applyOptions()
{
    if (options_.blockClipboard) {
        box_->setAcceptDrops(false);
        box_->setContextMenuPolicy(Qt::NoContextMenu);
    }
}

void TextBoxFilter::onTextChanged()
{
    // The filter's own setText below would otherwise run this slot again.
    if (inChange_)
        return;
    const QString text = box_->text();
    // setText leaves the box unmodified; typing marks it (an undo back to the start leaves a redo).
    const bool typed = box_->isModified() || box_->isRedoAvailable();
    std::optional<QString> cut;
    if (typed) {
        // The typed path only cuts; loaded_ is left as it is, so storedText follows what the user
        // typed.
        cut = TextBoxRules::ApplyByteLimit(text, options_.maxBytes, options_.kept);
    } else {
        // Program-set text: loaded_ records it and returns what the box may show, and a difference
        // means it had to be cut.
        tip_.Clear();
        if (const QString shown = loaded_.Load(text, options_.maxBytes, options_.kept); shown != text)
            cut = shown;
    }
    if (cut) {
        // A character the radio cannot keep leaves the box: where the user looks, it says why.
        const std::optional<QString> why = typed ? TextBoxRules::DropReason(text, options_.kept) : std::nullopt;
        inChange_ = true;
        box_->setText(*cut);
        // Keeping the modified flag as it was keeps the next change on the same path (typed or
        // loaded), and the cursor goes to the end of the cut text.
        box_->setModified(typed);
        box_->setCursorPosition(static_cast<int>(cut->size()));
        inChange_ = false;
        if (why) {
            tip_.Dropped(*why, *cut, cut->size());
            // The tip appears just below the box's left edge.
            QToolTip::showText(box_->mapToGlobal(QPoint(0, box_->height())), *why, box_);
        }
    }
    showTip();
}

void TextBoxFilter::showTip()
{
    const QString text = box_->text();
    tip_.Update(text);
    const QString tip = tip_.For(text, loaded_);
    // A tool tip the window gave the box stays while the filter has none to say.
    if (box_->toolTip() != tip && (!tip.isEmpty() || box_->toolTip() == shownTip_))
        box_->setToolTip(tip);
    shownTip_ = tip;
}

void TextBoxFilter::ShownLoaded(const QString& loaded)
{
    // What the box shows of it, unless the user has changed it since.
    if (box_->text() == loaded_.Load(loaded, options_.maxBytes, options_.kept))
        tip_.Clear();
    showTip();
}

QString TextBoxFilter::storedText() const
{
    return loaded_.Stored(box_->text());
}

QString TextBoxFilter::StoredText(const QLineEdit* box)
{
    const TextBoxFilter* f = Of(box);
    // Without a filter the box's text is the stored text.
    return f ? f->storedText() : box->text();
}

bool TextBoxFilter::fieldJudges(QChar c) const
{
    // For example, in a OneByte field a character with code 233 is above 127, so the field judges
    // it and the key policy does not.
    return options_.kept == TextBoxRules::Kept::OneByte && c.unicode() > 127;
}

int TextBoxFilter::filterKey(QChar c, bool withHook) const
{
    const TextBoxRules::KeyHook& hook = withHook ? options_.keyHook : TextBoxRules::KeyHook();
    if (fieldJudges(c))
        return hook ? hook(c.unicode()) : c.unicode();
    return TextBoxRules::FilterKey(options_.keys, c.unicode(), hook);
}

QString TextBoxFilter::filtered(const QString& text) const
{
    QString taken;
    for (QChar c : text)
        if (const int k = filterKey(c, true); k != 0 && !options_.dropChars.contains(QChar(static_cast<char16_t>(k))))
            taken.append(QChar(static_cast<char16_t>(k)));
    return taken;
}

void TextBoxFilter::onTextEdited()
{
    // Text that arrived past the key filter (a paste or drop the box allows) gets the same policy
    // (the policy only: a box's hook judges one typed key against the text as it stands).
    if (inChange_ || (options_.keys == TextBoxRules::Keys::Any && options_.dropChars.isEmpty()))
        return;
    const QString text = box_->text();
    QString taken;
    for (QChar c : text)
        if (const int k = filterKey(c, false); k != 0 && !options_.dropChars.contains(QChar(static_cast<char16_t>(k))))
            taken.append(QChar(static_cast<char16_t>(k)));
    if (taken == text)
        return;
    // The removed count is taken off the cursor: "abx|y" with the cursor at 5 and "|" dropped
    // gives "abxy" with the cursor at 4, clamped at 0.
    const int cursor = box_->cursorPosition() - static_cast<int>(text.size() - taken.size());
    inChange_ = true;
    box_->setText(taken);
    // Marked modified so that onTextChanged treats the result as typed text and applies the byte
    // limit to it.
    box_->setModified(true);
    box_->setCursorPosition(std::max(0, cursor));
    inChange_ = false;
    // Called by hand because the setText above ran while inChange_ was set, so that slot returned
    // early.
    onTextChanged();
}

bool TextBoxFilter::acceptsText(const QString& text) const
{
    for (QChar c : text)
        if (filterKey(c, true) != c.unicode() || options_.dropChars.contains(c))
            return false;
    return true;
}

bool TextBoxFilter::keyPress(QKeyEvent* e)
{
    // The key is consumed, so nothing is inserted.
    if (options_.blockClipboard && isClipboardKey(e))
        return true;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (options_.enterToTab)
            WindowRules::SendEnterTab(box_);
        // Enter is always consumed, whether or not it moves the focus.
        return true;
    }
    const QString text = e->text();
    // Keys without text (arrows, Backspace) and boxes with no policy go to the box untouched.
    if (text.isEmpty() || (options_.keys == TextBoxRules::Keys::Any && !options_.keyHook && options_.dropChars.isEmpty()))
        return false;
    const QString taken = filtered(text);
    if (taken == text)
        return false;
    // An empty result means every character was refused; the key is still consumed.
    if (!taken.isEmpty())
        box_->insert(taken);
    return true;
}

bool TextBoxFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Only the box's own events are judged here.
    if (watched != box_)
        return false;
    const QEvent::Type type = event->type();
    switch (type) {
    case QEvent::ShortcutOverride: {
        auto* e = static_cast<QKeyEvent*>(event);
        if (options_.blockClipboard && isClipboardKey(e)) {
            e->accept(); // the key press comes here (and is dropped), not to a shortcut
            return true;
        }
        return false;
    }
    case QEvent::KeyPress:
        return keyPress(static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod: {
        // With no policy at all, input-method text is left to the box.
        if (options_.keys == TextBoxRules::Keys::Any && !options_.keyHook && options_.dropChars.isEmpty())
            return false;
        const auto* e = static_cast<QInputMethodEvent*>(event);
        const QString commit = e->commitString();
        if (acceptsText(commit))
            return false;
        // Taken only whole; letters the policy raises go in raised.
        const QString taken = filtered(commit);
        // Inserted only when no character was dropped; otherwise the whole commit is thrown away.
        if (taken.size() == commit.size() && !taken.isEmpty())
            box_->insert(taken);
        return true;
    }
    case QEvent::ContextMenu:
        return options_.blockClipboard;
    case QEvent::FocusIn: {
        const auto* e = static_cast<QFocusEvent*>(event);
        // Focus returning from a pop-up (a menu or a drop-down) is not a new arrival.
        if (e->reason() == Qt::PopupFocusReason || !rulesEnabled_)
            return false;
        if (options_.onFocusIn)
            options_.onFocusIn();
        if (options_.selectAllOnFocus) {
            // A mouse click places the cursor after the focus arrives: select once it is done.
            QPointer<QLineEdit> box = box_;
            // Queued with the box as context, and the QPointer guards against the box being gone
            // or no longer focused when it runs.
            QTimer::singleShot(0, box_, [box] {
                if (box && box->hasFocus())
                    box->selectAll();
            });
        }
        return false;
    }
    case QEvent::FocusOut: {
        const auto* e = static_cast<QFocusEvent*>(event);
        if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason || !rulesEnabled_)
            return false;
        // Already the widget receiving focus when FocusOut arrives.
        const QWidget* next = QApplication::focusWidget();
        if (next && next->property(kSkipProperty).toBool())
            return false;
        if (options_.onFocusOut)
            options_.onFocusOut();
        return false;
    }
    default:
        break;
    }
    // Events that matched no case above reach these clipboard blocks.
    if (options_.blockClipboard) {
        if (isMouseEvent(type) && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
            return true; // the X11 primary-selection paste
        if (isDropEvent(type)) {
            event->ignore();
            return true;
        }
    }
    return false;
}
