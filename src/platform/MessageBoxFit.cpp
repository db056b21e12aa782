#include "platform/MessageBoxFit.h"

#include "platform/MessageParts.h"

#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QtMath>
#include <algorithm>
#include <climits>

namespace platform {

namespace {

// Widest the scrolling dialog opens: lines of about 90 Latin letters, still easy to read.
constexpr int kLongWidth = 720;
// Lines of the scrolling box that stay in sight however small the dialog is made.
constexpr int kLeastBodyLines = 4;

// The screen a box opens on: its parent's, else the one under the mouse (as QDialog places a
// box without parent), else the primary one.
QScreen* screenFor(const QWidget* parent)
{
    if (parent)
        if (QScreen* s = parent->window()->screen())
            return s;
    if (QScreen* s = QGuiApplication::screenAt(QCursor::pos()))
        return s;
    return QGuiApplication::primaryScreen();
}

// What the window manager's frame adds to a window: the parent's frame where it has one; before a
// window is framed its frame is unknown, so room for a title bar and borders.
QSize frameFor(const QWidget* parent)
{
    const QWidget* top = parent ? parent->window() : nullptr;
    const QSize extra = top ? top->frameGeometry().size() - top->size() : QSize();
    return extra.height() > 0 ? extra : QSize(16, 48);
}

// The room a box has on screen, frame excluded.
QRect availableFor(const QWidget* parent)
{
    QScreen* s = screenFor(parent);
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The Escape button as QMessageBox finds it: the one set, else Cancel, else the only button,
// else the one button with the reject role, else the one with the No role; none otherwise
// (Escape then does nothing and the window cannot be closed without a choice).
QAbstractButton* escapeButtonOf(const QMessageBox& box)
{
    if (QAbstractButton* b = box.escapeButton())
        return b;
    if (QAbstractButton* b = box.button(QMessageBox::Cancel))
        return b;
    const QList<QAbstractButton*> buttons = box.buttons();
    if (buttons.size() == 1)
        return buttons.front();
    for (const auto role : {QMessageBox::RejectRole, QMessageBox::NoRole}) {
        QAbstractButton* found = nullptr;
        int count = 0;
        for (QAbstractButton* b : buttons)
            if (box.buttonRole(b) == role) {
                found = b;
                ++count;
            }
        if (count == 1)
            return found;
    }
    return nullptr;
}

// A read-only text that asks for the height of all its lines at the width it gets; the dialog
// cuts that to the screen and the text scrolls. The line last scrolled to the top stays there
// through every resize: QPlainTextEdit scrolls back whatever a taller box no longer needs to hide,
// and the dialog resizes the box in steps (first with the text it had, then with the text it
// swapped in and the labels shown or hidden), each of which could otherwise move it.
class ScrollingText : public QPlainTextEdit
{
public:
    explicit ScrollingText(const QString& text)
    {
        setObjectName(QStringLiteral("body"));
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // every line wraps
        setPlainText(text);
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
            if (!keeping_)
                top_ = firstVisibleBlock().blockNumber();
        });
    }
    int heightFor(int width) const
    {
        const int margins = 2 * (frameWidth() + qCeil(document()->documentMargin())) + 2;
        const int textWidth = std::max(1, width - margins - verticalScrollBar()->sizeHint().width());
        const QRect r = fontMetrics().boundingRect(QRect(0, 0, textWidth, INT_MAX),
                                                   Qt::TextWordWrap | Qt::TextWrapAnywhere, toPlainText());
        return r.height() + margins;
    }
    int leastHeight() const
    {
        return kLeastBodyLines * fontMetrics().lineSpacing() + 2 * (frameWidth() + qCeil(document()->documentMargin()));
    }
    void setWanted(int height) { wanted_ = height; updateGeometry(); }
    // Shows text instead, the line at the top moved down by lines (up where negative) so that
    // it stays at the top; lines shown from their first show the new text from its first.
    void replaceText(const QString& text, int lines)
    {
        keeping_ = true;
        setPlainText(text);
        keeping_ = false;
        top_ = top_ == 0 ? 0 : std::clamp(top_ + lines, 0, std::max(0, blockCount() - 1));
        keepTop();
    }
    QSize sizeHint() const override { return {QPlainTextEdit::sizeHint().width(), wanted_}; }
    QSize minimumSizeHint() const override { return {QPlainTextEdit::minimumSizeHint().width(), leastHeight()}; }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        keeping_ = true;
        QPlainTextEdit::resizeEvent(e);
        keeping_ = false;
        if (firstVisibleBlock().blockNumber() != top_)
            keepTop();
    }

private:
    // Scrolls line top_ to the top, as far as the lines below it fill the box.
    void keepTop()
    {
        const QTextBlock b = document()->findBlockByNumber(top_);
        if (!b.isValid())
            return;
        keeping_ = true;
        verticalScrollBar()->setValue(b.firstLineNumber());
        keeping_ = false;
    }

    int wanted_ = 0;
    int top_ = 0;          // the line the reader scrolled to the top, by block
    bool keeping_ = false; // scrolling by resize or by keepTop, not by the reader
};

// The scrolling form of a message box: its title, icon, opening, the lines between in a
// scrolling box, the last line, and a copy of each of its buttons. Made too small (by the window
// manager, or on a small screen) to show its opening and its last line whole above and below
// the least of the scrolling lines, the whole message scrolls.
class LongMessageDialog : public QDialog
{
public:
    LongMessageDialog(QMessageBox& box, const QRect& available, const QSize& frame)
        : QDialog(box.parentWidget())
    {
        setObjectName(QStringLiteral("LongMessage"));
        setWindowTitle(box.windowTitle());
        setWindowIcon(box.windowIcon());
        setSizeGripEnabled(true);
        const QSize room = (available.size() - frame).expandedTo(QSize(1, 1));
        const int width = std::min(room.width(), kLongWidth);

        grid_ = new QGridLayout(this);
        int textColumn = 0;
        if (!box.iconPixmap().isNull()) {
            auto* icon = new QLabel;
            icon->setObjectName(QStringLiteral("icon"));
            icon->setPixmap(box.iconPixmap());
            grid_->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
            textColumn = 1;
            iconRoom_ = icon->sizeHint().width() + std::max(0, grid_->horizontalSpacing());
        }
        const int textWidth = textWidthAt(width);

        // An opening or last line too long to hold still (a path that cannot wrap, a long
        // paragraph) scrolls with the rest: a first paragraph then leaves only its first line.
        const auto holdsStill = [&](const QString& text) {
            const QRect r = fontMetrics().boundingRect(QRect(0, 0, textWidth, INT_MAX), Qt::TextWordWrap, text);
            return r.width() <= textWidth && r.height() <= room.height() / 5;
        };
        parts_ = SplitMessage(box.text());
        if (!holdsStill(parts_.head))
            parts_ = SplitMessage(box.text(), MessageHead::FirstLine);
        if (!parts_.head.isEmpty() && !holdsStill(parts_.head)) {
            parts_.body = parts_.head + QLatin1Char('\n') + parts_.body;
            parts_.head.clear();
        }
        if (!parts_.tail.isEmpty() && !holdsStill(parts_.tail)) {
            parts_.body += QLatin1Char('\n') + parts_.tail;
            parts_.tail.clear();
        }
        whole_ = box.text();
        while (whole_.startsWith(QLatin1Char('\n')))
            whole_.remove(0, 1);
        while (whole_.endsWith(QLatin1Char('\n')))
            whole_.chop(1);
        const auto label = [&](const QString& name, const QString& text, int row) -> QLabel* {
            if (text.isEmpty())
                return nullptr;
            auto* l = new QLabel(text);
            l->setObjectName(name);
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
            grid_->addWidget(l, row, textColumn);
            return l;
        };
        head_ = label(QStringLiteral("head"), parts_.head, 0);
        body_ = new ScrollingText(parts_.body);
        body_->setWanted(body_->heightFor(textWidth));
        // A screen reader names the lines by what the message is about and tells what it asks.
        const QString first = whole_.section(QLatin1Char('\n'), 0, 0).trimmed();
        const QString last = whole_.section(QLatin1Char('\n'), -1).trimmed();
        body_->setAccessibleName(first.isEmpty() ? windowTitle() : first);
        if (last != first)
            body_->setAccessibleDescription(last);
        grid_->addWidget(body_, 1, textColumn);
        grid_->setRowStretch(1, 1);
        tail_ = label(QStringLiteral("tail"), parts_.tail, 2);

        buttons_ = new QDialogButtonBox;
        buttons_->setObjectName(QStringLiteral("buttons"));
        QPushButton* byDefault = nullptr;
        for (QAbstractButton* b : box.buttons()) {
            QPushButton* copy =
                buttons_->addButton(b->text(), static_cast<QDialogButtonBox::ButtonRole>(box.buttonRole(b)));
            copy->setIcon(b->icon());
            original_.insert(copy, b);
            if (b == box.defaultButton())
                byDefault = copy;
        }
        grid_->addWidget(buttons_, 3, 0, 1, textColumn + 1);
        connect(buttons_, &QDialogButtonBox::clicked, this, [this](QAbstractButton* b) {
            chosen_ = original_.value(b);
            done(QDialog::Accepted);
        });
        escape_ = escapeButtonOf(box);
        // As in a message box, Enter answers the default button (No where Yes would lose data)
        // from every focus but another button, which takes Enter as its own press. The dialog
        // gives the default back to that button when the focus leaves a button only if it was
        // made the default inside the dialog: set before, the last button to have had the focus
        // would keep it, and a Tab or a click into the lines would make Enter answer Yes.
        if (byDefault) {
            byDefault->setDefault(true);
            byDefault->setFocus();
        }

        grid_->activate();
        const int wanted =
            grid_->hasHeightForWidth() ? grid_->totalHeightForWidth(width) : grid_->totalSizeHint().height();
        const QSize opening(width, std::min(wanted, room.height()));
        arrange(opening);
        resize(opening);
        place(available, frame);
    }

    QAbstractButton* chosen() const { return chosen_; }

protected:
    // Escape and the window's close choose the Escape button, as in a message box; without one
    // the dialog stays.
    void reject() override
    {
        if (!escape_)
            return;
        chosen_ = escape_;
        done(QDialog::Rejected);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QDialog::resizeEvent(e);
        arrange(e->size());
    }

private:
    int textWidthAt(int width) const
    {
        const QMargins m = grid_->contentsMargins();
        return std::max(1, width - m.left() - m.right() - iconRoom_);
    }
    // Whether the opening and the last line show whole at size s above and below the least of the
    // scrolling lines and the buttons.
    bool holdStillAt(const QSize& s) const
    {
        if (!head_ && !tail_)
            return true;
        const QMargins m = grid_->contentsMargins();
        const int spacing = std::max(0, grid_->verticalSpacing());
        const int w = textWidthAt(s.width());
        int need = m.top() + m.bottom() + buttons_->sizeHint().height() + spacing + body_->leastHeight();
        for (const QLabel* l : {head_, tail_}) {
            if (!l)
                continue;
            const QRect r = l->fontMetrics().boundingRect(QRect(0, 0, w, INT_MAX), Qt::TextWordWrap, l->text());
            if (r.width() > w)
                return false;
            need += l->heightForWidth(w) + spacing;
        }
        return need <= s.height();
    }
    // The opening and the last line above and below the scrolling lines where they show whole at
    // size s, else in them; the line at the top of the scrolling box stays there.
    void arrange(const QSize& s)
    {
        const bool still = holdStillAt(s);
        if (still == still_)
            return;
        still_ = still;
        const qsizetype at = whole_.indexOf(parts_.body);
        const int before = at > 0 ? static_cast<int>(whole_.left(at).count(QLatin1Char('\n'))) : 0;
        body_->replaceText(still ? parts_.body : whole_, still ? -before : before);
        for (QLabel* l : {head_, tail_})
            if (l)
                l->setVisible(still);
    }
    // Centred over the parent window (or the available area), moved inside the available area.
    void place(const QRect& available, const QSize& frame)
    {
        const QWidget* parent = parentWidget();
        const QRect over = parent ? parent->window()->frameGeometry() : available;
        QRect f(QPoint(), size() + frame);
        f.moveCenter(over.center());
        f.moveLeft(std::max(available.left(), std::min(f.left(), available.right() + 1 - f.width())));
        f.moveTop(std::max(available.top(), std::min(f.top(), available.bottom() + 1 - f.height())));
        move(f.topLeft());
    }

    QGridLayout* grid_ = nullptr;
    QLabel* head_ = nullptr;           // nullptr when the message has no opening that holds still
    QLabel* tail_ = nullptr;           // so for its last line
    ScrollingText* body_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    int iconRoom_ = 0;                 // the icon's column and its gap
    MessageParts parts_;
    QString whole_;                    // the message without blank lines at its ends
    bool still_ = true;                // the opening and the last line hold still
    QHash<QAbstractButton*, QAbstractButton*> original_; // each button shown, box's button
    QAbstractButton* escape_ = nullptr;                 // box's
    QAbstractButton* chosen_ = nullptr;                 // box's
};

} // namespace

bool FitsScreen(QMessageBox& box)
{
    const QRect available = availableFor(box.parentWidget());
    const QSize room = available.size() - frameFor(box.parentWidget());
    box.ensurePolished();
    QLayout* layout = box.layout();
    if (!layout)
        return true;
    // QMessageBox wraps a text wider than half the screen (at most 500 pixels) at that width or at
    // the least width its layout needs, never wider than its limit (the screen up to 1024 pixels,
    // else 480 less, at most 1000), where a word too long for the line breaks anywhere. Its height
    // is then the layout's for that width.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label)
        label->setWordWrap(true);
    layout->activate();
    const int soft = std::min(available.width() / 2, 500);
    const int hard = available.width() <= 1024 ? available.width() : std::min(available.width() - 480, 1000);
    const int width = std::min(std::max(soft, layout->totalMinimumSize().width()), hard);
    int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalMinimumSize().height();
    if (label) {
        layout->setGeometry(QRect(0, 0, width, height));
        const int w = label->width();
        const QRect anywhere = label->fontMetrics().boundingRect(QRect(0, 0, w, INT_MAX),
                                                                  Qt::TextWordWrap | Qt::TextWrapAnywhere, box.text());
        height += std::max(0, anywhere.height() - label->heightForWidth(w));
    }
    // On a small screen its limit is the whole width, leaving its frame beyond the edge.
    return width <= room.width() && height <= room.height();
}

QAbstractButton* ExecFitted(QMessageBox& box)
{
    if (FitsScreen(box)) {
        box.exec();
        return box.clickedButton();
    }
    if (box.buttons().isEmpty())
        box.addButton(QMessageBox::Ok); // as a message box does when it opens without buttons
    LongMessageDialog dlg(box, availableFor(box.parentWidget()), frameFor(box.parentWidget()));
    dlg.exec();
    return dlg.chosen();
}

} // namespace platform
