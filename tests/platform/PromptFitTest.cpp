// Messages on small screens: offscreen screens of 1024x768 and 1366x768 side by side. A question
// with dozens of long lines (the import's question about its changes, in English and Chinese)
// opens within the available area of its parent's screen, its opening, last line and buttons in
// sight and the lines between scrolling from the top; Enter and Escape still answer No. Short
// texts keep the message box; every window a message opens fits, however long its text.
#include "OffscreenScreens.h"

#include "platform/Ini.h"
#include "platform/Locale.h"
#include "platform/MessageBoxFit.h"
#include "platform/MessageParts.h"
#include "platform/QtPrompter.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const OffscreenScreens kScreens({QSize(1024, 768), QSize(1366, 768)});
// Accessibility on from the start, as a desktop with a screen reader runs the program.
const bool kAccessibility = setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1) == 0;

// A text of the program's language file (english.ini, chinese.ini) with its places filled.
QString langText(const QString& file, int id)
{
    const QString path = qEnvironmentVariable("T410_PROGRAM_DIR") + QStringLiteral("/language/") + file;
    QString text = ini::read(path, QStringLiteral("OTHER"), QString::number(id));
    const QStringList fill = {QStringLiteral("37"), QStringLiteral("112"), QStringLiteral("Downtown Repeater 12"),
                              QStringLiteral("Fire Dispatch North"), QStringLiteral("Harbour Ops 3")};
    for (int i = 0; i < fill.size(); ++i)
        text.replace(QStringLiteral("%") + QString::number(i + 1), fill[i]);
    return text;
}

// A text of a language file with its places as they stand.
QString rawText(const QString& file, int id)
{
    const QString path = qEnvironmentVariable("T410_PROGRAM_DIR") + QStringLiteral("/language/") + file;
    return ini::read(path, QStringLiteral("OTHER"), QString::number(id));
}

// A line of the import's question about kind i of reference (0 to 31), as the import composes it:
// the field, the reason, the count and its first item.
QString changeLine(const QString& file, int i)
{
    const QString first = rawText(file, 99983)
                              .arg(rawText(file, 99874).arg(QStringLiteral("\"Downtown Repeater 12\"")),
                                   rawText(file, 99875).arg(112), rawText(file, 99875).arg(37));
    return rawText(file, 99899).arg(rawText(file, 99940 + i), rawText(file, 99972 + i % 11), QStringLiteral("37"), first);
}

// The import's question as the import builds it: what it changes beyond its files, one line per
// kind of change (the facts that block a radio write first), then the question.
QString importQuestion(const QString& file)
{
    QString text = langText(file, 99700);
    // A stand-in for the facts that block a radio write, which come first.
    text += QStringLiteral("\n- Radio IDs left empty: The codeplug can then not be written to the radio.");
    for (int i = 0; i < 32; ++i)
        text += QStringLiteral("\n- ") + changeLine(file, i);
    // Lists whose members all leave.
    for (const int id : {99711, 99714, 99717, 99719})
        text += QStringLiteral("\n- ") + langText(file, id);
    return text + QStringLiteral("\n\n") + langText(file, 99701);
}

// Runs f on the window a message opens, once its modal loop runs; a window f leaves open (a check
// that failed) is closed, so that a failing test ends.
void whenShown(std::function<void(QWidget*)> f)
{
    QTimer::singleShot(0, [f] {
        QWidget* w = QApplication::activeModalWidget();
        f(w);
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
            d->done(QDialog::Rejected);
    });
}

QRect globalRect(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// Where a window must lie: the available area of the screen its parent is on.
QRect availableOf(const QWidget* parent)
{
    return parent->screen()->availableGeometry();
}

// Every button of the window a message opened: shown whole, inside the window and the area.
void expectButtonsInside(QWidget* w, const QRect& area)
{
    const auto buttons = w->findChildren<QPushButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (QPushButton* b : buttons) {
        EXPECT_TRUE(b->isVisible()) << b->text().toStdString();
        EXPECT_EQ(b->visibleRegion().boundingRect(), b->rect()) << "cut off: " << b->text().toStdString();
        EXPECT_TRUE(area.contains(globalRect(b))) << b->text().toStdString();
        EXPECT_TRUE(w->geometry().contains(globalRect(b))) << b->text().toStdString();
    }
}

class PromptFit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kScreens.inPlace()) << "the screens of 1024x768 and 1366x768 are not in place";
        parent.resize(500, 400);
    }
    void TearDown() override { locale::useQtTranslations({}); }
    // The main window on the given screen.
    void openParentOn(int screen)
    {
        QScreen* s = QGuiApplication::screens().at(screen);
        parent.move(s->availableGeometry().topLeft() + QPoint(150, 100));
        parent.show();
        ASSERT_EQ(parent.screen(), s);
    }
    // The main window active again, as the window manager makes it when a message closes: the
    // next message opens over it.
    void activate()
    {
        QApplication::setActiveWindow(&parent);
        ASSERT_EQ(QApplication::activeWindow(), &parent);
    }
    QWidget parent;
    QtPrompter qt;
};

// The opening (the first paragraph where lines are left between it and the last line, else the
// first line) and the last line hold still; the lines between scroll; a text of one or two lines,
// or with nothing between, scrolls whole.
TEST(MessageParts, OpeningAndLastLineHoldStillTheRestScrolls)
{
    using H = MessageHead;
    struct Case
    {
        const char* text;
        H head;
        MessageParts parts;
    };
    const Case cases[] = {
        {"Changes:\n- a\n- b\n\nImport anyway?", H::FirstParagraph, {"Changes:", "- a\n- b", "Import anyway?"}},
        {"\n\nChanges:\n\n- a\n\n- b\n\n\nImport anyway?\n\n", H::FirstParagraph,
         {"Changes:", "- a\n\n- b", "Import anyway?"}},
        {"Changes:\n- blocks\n- blocks too\n\n- a\n- b\n\nImport anyway?", H::FirstParagraph,
         {"Changes:\n- blocks\n- blocks too", "- a\n- b", "Import anyway?"}},
        {"Changes:\n- blocks\n- blocks too\n\n- a\n- b\n\nImport anyway?", H::FirstLine,
         {"Changes:", "- blocks\n- blocks too\n\n- a\n- b", "Import anyway?"}},
        {"Done:\n- a\nThese files were not imported:\nx.csv: cut off\nadvice", H::FirstParagraph,
         {"Done:", "- a\nThese files were not imported:\nx.csv: cut off", "advice"}},
        {"A\nB\n\nC", H::FirstParagraph, {"A", "B", "C"}},
        {"One line", H::FirstParagraph, {"", "One line", ""}},
        {"Two\nlines", H::FirstParagraph, {"", "Two\nlines", ""}},
        {"Two\n\n\nlines", H::FirstLine, {"", "Two\n\n\nlines", ""}},
        {"", H::FirstParagraph, {"", "", ""}},
    };
    for (const Case& c : cases) {
        const MessageParts p = SplitMessage(QString::fromUtf8(c.text), c.head);
        EXPECT_EQ(p.head, c.parts.head) << c.text;
        EXPECT_EQ(p.body, c.parts.body) << c.text;
        EXPECT_EQ(p.tail, c.parts.tail) << c.text;
    }
}

// The question of an import that changes many kinds of thing, on each screen and in each
// language: inside the available area, the first line above, the question and the buttons below
// in sight, the lines between scrolling from the first; Enter (both keys), Escape and the window's
// close answer No, only Yes answers Yes.
TEST_F(PromptFit, ALongQuestionFitsTheScreenAndStillAnswersNo)
{
    for (const int screen : {0, 1}) {
        ASSERT_NO_FATAL_FAILURE(openParentOn(screen));
        for (const QString& file : {QStringLiteral("english.ini"), QStringLiteral("chinese.ini")}) {
            locale::useQtTranslations(file == QLatin1String("chinese.ini") ? QStringLiteral("zh_CN") : QString());
            const QString text = importQuestion(file);
            const MessageParts parts = SplitMessage(text);
            ASSERT_GE(parts.body.count(QLatin1Char('\n')), 35) << "dozens of kinds of change";
            const std::string where = QStringLiteral("screen %1, %2").arg(screen).arg(file).toStdString();
            // Each way of answering: a key, 0 for the window's close, -1 for a click on Yes.
            for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape), 0, -1}) {
                bool checked = false;
                whenShown([&](QWidget* w) {
                    ASSERT_NE(w, nullptr);
                    ASSERT_EQ(qobject_cast<QMessageBox*>(w), nullptr) << "a message box runs off the screen";
                    ASSERT_TRUE(w->isVisible());
                    const QRect area = availableOf(&parent);
                    EXPECT_TRUE(area.contains(w->frameGeometry())) << where;
                    EXPECT_EQ(w->windowTitle(), "T410");
                    ASSERT_NO_FATAL_FAILURE(expectButtonsInside(w, area));
                    auto* head = w->findChild<QLabel*>("head");
                    auto* tail = w->findChild<QLabel*>("tail");
                    auto* body = w->findChild<QPlainTextEdit*>("body");
                    ASSERT_TRUE(head && tail && body);
                    EXPECT_EQ(head->text(), parts.head);
                    EXPECT_EQ(tail->text(), parts.tail);
                    EXPECT_EQ(body->toPlainText(), parts.body);
                    for (QWidget* text : {static_cast<QWidget*>(head), static_cast<QWidget*>(tail),
                                          static_cast<QWidget*>(body)}) {
                        EXPECT_TRUE(text->isVisible());
                        EXPECT_EQ(text->visibleRegion().boundingRect(), text->rect()) << text->objectName().toStdString();
                        EXPECT_TRUE(area.contains(globalRect(text)));
                    }
                    EXPECT_TRUE(globalRect(head).bottom() < globalRect(body).top());
                    EXPECT_TRUE(globalRect(body).bottom() < globalRect(tail).top());
                    EXPECT_EQ(body->verticalScrollBar()->value(), 0) << "the blocking facts are seen first";
                    EXPECT_GT(body->verticalScrollBar()->maximum(), 0) << "the rest scrolls";
                    EXPECT_GE(body->viewport()->height(), 10 * body->fontMetrics().lineSpacing());
                    auto* box = w->findChild<QDialogButtonBox*>("buttons");
                    ASSERT_NE(box, nullptr);
                    ASSERT_EQ(box->buttons().size(), 2);
                    QAbstractButton* yes = nullptr;
                    QPushButton* noButton = nullptr;
                    for (QAbstractButton* b : box->buttons()) {
                        if (box->buttonRole(b) == QDialogButtonBox::YesRole)
                            yes = b;
                        else if (box->buttonRole(b) == QDialogButtonBox::NoRole)
                            noButton = qobject_cast<QPushButton*>(b);
                    }
                    ASSERT_TRUE(yes && noButton);
                    // The words a message box gives its buttons, in the language of the run.
                    QMessageBox plain(QMessageBox::NoIcon, {}, {}, QMessageBox::Yes | QMessageBox::No);
                    EXPECT_EQ(yes->text(), plain.button(QMessageBox::Yes)->text());
                    EXPECT_EQ(noButton->text(), plain.button(QMessageBox::No)->text());
                    EXPECT_TRUE(noButton->isDefault());
                    EXPECT_EQ(w->focusWidget(), noButton);
                    checked = true;
                    if (key == -1)
                        yes->click();
                    else if (key == 0)
                        w->close();
                    else
                        QTest::keyClick(w->focusWidget(), Qt::Key(key));
                });
                ASSERT_NO_FATAL_FAILURE(activate());
                const Answer a = qt.message(text, {}, Buttons::YesNoDefaultNo, Icon::Exclamation);
                EXPECT_TRUE(checked) << where;
                EXPECT_EQ(a, key == -1 ? Answer::Yes : Answer::No) << where << ", key " << key;
            }
        }
    }
}

// Enter where the user clicked into the scrolling lines (to read or copy them) still answers No;
// the keys that page through the lines do not answer.
TEST_F(PromptFit, EnterInTheScrollingLinesAnswersNo)
{
    ASSERT_NO_FATAL_FAILURE(openParentOn(0));
    bool checked = false;
    whenShown([&](QWidget* w) {
        auto* body = w->findChild<QPlainTextEdit*>("body");
        ASSERT_NE(body, nullptr);
        body->setFocus();
        QTest::keyClick(body, Qt::Key_PageDown);
        QTest::keyClick(body, Qt::Key_End, Qt::ControlModifier);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(body->verticalScrollBar()->value(), body->verticalScrollBar()->maximum());
        checked = true;
        QTest::keyClick(body, Qt::Key_Return);
    });
    ASSERT_NO_FATAL_FAILURE(activate());
    EXPECT_EQ(qt.message(importQuestion("english.ini"), {}, Buttons::YesNoDefaultNo, Icon::Exclamation), Answer::No);
    EXPECT_TRUE(checked);
}

// The end message after Yes names the changes again and the files that failed, with advice last:
// its OK button and its advice in sight; Enter and Escape close it.
TEST_F(PromptFit, ALongEndMessageShowsItsLastLineAndOk)
{
    QString text = langText("english.ini", 99703);
    for (int i = 0; i < 32; ++i)
        text += QStringLiteral("\n- ") + changeLine("english.ini", i);
    text += QLatin1Char('\n') + langText("english.ini", 29181);
    for (int i = 0; i < 15; ++i)
        text += QStringLiteral("\nZone Bars (18): /home/dealer/exports/set-%1/ZoneBars.CSV: ").arg(i)
            + langText("english.ini", 29189);
    text += QLatin1Char('\n') + langText("english.ini", 99541);
    ASSERT_NO_FATAL_FAILURE(openParentOn(1));
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
        bool checked = false;
        whenShown([&](QWidget* w) {
            ASSERT_EQ(qobject_cast<QMessageBox*>(w), nullptr);
            const QRect area = availableOf(&parent);
            EXPECT_TRUE(area.contains(w->frameGeometry()));
            ASSERT_NO_FATAL_FAILURE(expectButtonsInside(w, area));
            auto* tail = w->findChild<QLabel*>("tail");
            ASSERT_NE(tail, nullptr);
            EXPECT_EQ(tail->text(), langText("english.ini", 99541));
            EXPECT_TRUE(area.contains(globalRect(tail)));
            checked = true;
            QTest::keyClick(w->focusWidget(), Qt::Key(key));
        });
        ASSERT_NO_FATAL_FAILURE(activate());
        EXPECT_EQ(qt.message(text, {}, Buttons::Ok, Icon::None), Answer::Ok);
        EXPECT_TRUE(checked);
    }
}

// However long a message, the window it opens lies within the available area with its buttons
// whole, on either screen: a message box while it fits, the scrolling dialog beyond. Lines of
// Chinese and of English, and lines with a path that cannot wrap at a space, line by line across
// the change from the one window to the other. A short message keeps the message box with No as
// its default.
TEST_F(PromptFit, EveryMessageFitsWhateverItsLength)
{
    // Wider than the message box's limit on the wider screen, not on the narrower one.
    const QString path = QStringLiteral("/home/dealer/exports/") + QString(120, QLatin1Char('x')) + ".CSV";
    const QStringList kinds = {changeLine("chinese.ini", 0), changeLine("english.ini", 0),
                               QStringLiteral("Zone Bars (18): ") + path + QStringLiteral(": cut off")};
    for (const int screen : {0, 1}) {
        ASSERT_NO_FATAL_FAILURE(openParentOn(screen));
        for (const QString& line : kinds) {
            bool boxSeen = false, dialogSeen = false;
            for (int lines = 1; lines <= 45; ++lines) {
                QString text = QStringLiteral("Intro");
                for (int i = 0; i < lines; ++i)
                    text += QStringLiteral("\n- ") + line;
                text += QStringLiteral("\nQuestion?");
                const std::string where = QStringLiteral("%1 lines on screen %2 of \"%3\"")
                                              .arg(lines).arg(screen).arg(line.left(20)).toStdString();
                bool checked = false;
                whenShown([&](QWidget* w) {
                    ASSERT_NE(w, nullptr) << where;
                    const QRect area = availableOf(&parent);
                    EXPECT_TRUE(area.contains(w->frameGeometry())) << where;
                    ASSERT_NO_FATAL_FAILURE(expectButtonsInside(w, area)) << where;
                    if (auto* box = qobject_cast<QMessageBox*>(w)) {
                        boxSeen = true;
                        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
                    } else {
                        dialogSeen = true;
                    }
                    checked = true;
                    QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
                });
                ASSERT_NO_FATAL_FAILURE(activate());
                EXPECT_EQ(qt.message(text, "Question", Buttons::YesNoDefaultNo, Icon::Question), Answer::No) << where;
                EXPECT_TRUE(checked) << where;
            }
            EXPECT_TRUE(boxSeen);
            EXPECT_TRUE(dialogSeen);
        }
    }
}

// A question with buttons of its own (as the encoding question's three answers) runs through
// ExecFitted as well: the chosen button is the box's own, Escape chooses its Escape button, and a
// box without one stays open on Escape as a message box does.
TEST_F(PromptFit, ALongQuestionWithButtonsOfItsOwn)
{
    ASSERT_NO_FATAL_FAILURE(openParentOn(0));
    QString text = QStringLiteral("The file reads two ways:");
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("\nLine %1: STRAßE in UTF-8, STRAÃŸE in the code page").arg(i);
    text += QStringLiteral("\nRead it how?");
    for (const bool withEscape : {true, false}) {
        QMessageBox box(QMessageBox::Question, "T410", text, QMessageBox::NoButton, &parent);
        QPushButton* codePage = box.addButton("Windows-1252", QMessageBox::AcceptRole);
        QPushButton* utf8 = box.addButton("UTF-8", QMessageBox::AcceptRole);
        QPushButton* nothing = box.addButton("Import nothing", withEscape ? QMessageBox::RejectRole
                                                                          : QMessageBox::AcceptRole);
        box.setDefaultButton(nothing);
        EXPECT_FALSE(FitsScreen(box));
        bool checked = false;
        whenShown([&](QWidget* w) {
            ASSERT_EQ(qobject_cast<QMessageBox*>(w), nullptr);
            ASSERT_NO_FATAL_FAILURE(expectButtonsInside(w, availableOf(&parent)));
            QStringList texts;
            for (QPushButton* b : w->findChildren<QPushButton*>())
                texts << b->text();
            texts.sort();
            EXPECT_EQ(texts, (QStringList{"Import nothing", "UTF-8", "Windows-1252"}));
            QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
            EXPECT_EQ(w->isVisible(), !withEscape);
            if (w->isVisible()) {
                for (QPushButton* b : w->findChildren<QPushButton*>())
                    if (b->text() == "UTF-8")
                        b->click();
            }
            checked = true;
        });
        ASSERT_NO_FATAL_FAILURE(activate());
        QAbstractButton* chosen = ExecFitted(box);
        EXPECT_TRUE(checked);
        EXPECT_EQ(chosen, withEscape ? static_cast<QAbstractButton*>(nothing) : utf8);
        (void)codePage;
    }
}

// A message that ends its first paragraph after its weightiest lines (the facts that block a radio
// write) keeps them above the scrolling lines; a first paragraph too long to hold still leaves
// its first line there and scrolls the rest.
TEST_F(PromptFit, AShortFirstParagraphHoldsStill)
{
    ASSERT_NO_FATAL_FAILURE(openParentOn(0));
    QStringList lines = importQuestion("english.ini").split(QLatin1Char('\n'));
    const QString intro = lines[0], blocking = lines[1];
    for (const int paragraphLines : {2, 20}) {
        QStringList split = lines;
        split.insert(paragraphLines, QString());
        const QString text = split.join(QLatin1Char('\n'));
        const bool held = paragraphLines == 2;
        bool checked = false;
        whenShown([&](QWidget* w) {
            auto* head = w->findChild<QLabel*>("head");
            auto* body = w->findChild<QPlainTextEdit*>("body");
            ASSERT_TRUE(head && body);
            EXPECT_EQ(head->text(), held ? intro + QLatin1Char('\n') + blocking : intro);
            EXPECT_EQ(body->toPlainText().startsWith(blocking), !held);
            EXPECT_TRUE(availableOf(&parent).contains(w->frameGeometry()));
            ASSERT_NO_FATAL_FAILURE(expectButtonsInside(w, availableOf(&parent)));
            checked = true;
            QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
        });
        ASSERT_NO_FATAL_FAILURE(activate());
        EXPECT_EQ(qt.message(text, {}, Buttons::YesNoDefaultNo, Icon::Exclamation), Answer::No);
        EXPECT_TRUE(checked) << paragraphLines;
    }
}

// A first or last line that cannot wrap to the dialog's width (a long path) scrolls with the
// rest instead of widening the dialog past the screen. A short message that is such a path alone,
// which a message box would make as wide as a small screen, leaving its frame beyond the edges,
// opens in the dialog as well.
TEST_F(PromptFit, ALineThatCannotWrapScrolls)
{
    ASSERT_NO_FATAL_FAILURE(openParentOn(0));
    const QString path = QStringLiteral("/home/dealer/") + QString(300, QLatin1Char('x')) + QStringLiteral(".CSV");
    QString text = path;
    for (int i = 0; i < 80; ++i)
        text += QStringLiteral("\nline %1").arg(i);
    text += QLatin1Char('\n') + path;
    for (const QString& message : {text, path}) {
        bool checked = false;
        whenShown([&](QWidget* w) {
            const QRect area = availableOf(&parent);
            EXPECT_TRUE(area.contains(w->frameGeometry()));
            ASSERT_NO_FATAL_FAILURE(expectButtonsInside(w, area));
            EXPECT_EQ(w->findChild<QLabel*>("head"), nullptr);
            EXPECT_EQ(w->findChild<QLabel*>("tail"), nullptr);
            auto* body = w->findChild<QPlainTextEdit*>("body");
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(body->toPlainText(), message);
            checked = true;
            QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        });
        ASSERT_NO_FATAL_FAILURE(activate());
        EXPECT_EQ(qt.message(message, {}, Buttons::Ok, Icon::Critical), Answer::Ok);
        EXPECT_TRUE(checked);
    }
}

// Made smaller than it opened (by the window manager, or its size grip), the dialog cuts no text:
// its opening and its last line show whole, or, where they no longer can above and below the
// least of the scrolling lines, the whole message scrolls; made large again, they hold still
// again. Its buttons stay whole throughout; the line at the top of the scrolling box stays there.
TEST_F(PromptFit, AShrunkDialogScrollsWhatNoLongerShowsWhole)
{
    ASSERT_NO_FATAL_FAILURE(openParentOn(0));
    QStringList lines = importQuestion("english.ini").split(QLatin1Char('\n'));
    lines.insert(2, QString()); // an opening of two lines
    const QString text = lines.join(QLatin1Char('\n'));
    bool checked = false;
    whenShown([&](QWidget* w) {
        auto* head = w->findChild<QLabel*>("head");
        auto* tail = w->findChild<QLabel*>("tail");
        auto* body = w->findChild<QPlainTextEdit*>("body");
        ASSERT_TRUE(head && tail && body);
        const QString bodyText = body->toPlainText();
        const QSize opening = w->size();
        // Every text shows whole where it is: a label as tall and as wide as its text needs at its
        // width, or hidden with the whole message in the scrolling lines.
        const auto expectWhole = [&](const std::string& where) {
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            EXPECT_EQ(head->isVisible(), tail->isVisible()) << where;
            if (head->isVisible()) {
                EXPECT_EQ(body->toPlainText(), bodyText) << where;
                for (QLabel* l : {head, tail}) {
                    const QRect room = l->contentsRect();
                    EXPECT_LE(l->heightForWidth(l->width()), l->height()) << where << " " << l->objectName().toStdString();
                    EXPECT_LE(l->fontMetrics().boundingRect(QRect(0, 0, room.width(), INT_MAX), Qt::TextWordWrap, l->text()).width(),
                              room.width()) << where;
                    EXPECT_EQ(l->visibleRegion().boundingRect(), l->rect()) << where << " " << l->objectName().toStdString();
                }
            } else {
                EXPECT_EQ(body->toPlainText(), text.trimmed()) << where;
            }
            EXPECT_EQ(body->visibleRegion().boundingRect(), body->rect()) << where;
            expectButtonsInside(w, w->geometry());
            return head->isVisible();
        };
        ASSERT_TRUE(expectWhole("as opened"));
        bool scrolledWhole = false;
        for (const int width : {opening.width(), 600, 480, 360, 240, 1})
            for (const int height : {opening.height(), 420, 320, 250, 200, 1}) {
                w->resize(width, height);
                const std::string where = QStringLiteral("at %1x%2").arg(w->width()).arg(w->height()).toStdString();
                scrolledWhole = !expectWhole(where) || scrolledWhole;
            }
        EXPECT_TRUE(scrolledWhole) << "made small enough, the whole message scrolls";
        // Lines shown from their first show the whole message from its first; a line scrolled to
        // the top stays at the top both ways.
        w->resize(opening);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ASSERT_TRUE(head->isVisible());
        body->verticalScrollBar()->setValue(0);
        w->resize(1, 1);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(body->cursorForPosition(QPoint(4, 4)).block().text().toStdString(),
                  head->text().section(QLatin1Char('\n'), 0, 0).toStdString());
        w->resize(opening);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        body->verticalScrollBar()->setValue(10);
        const std::string top = body->cursorForPosition(QPoint(4, 4)).block().text().toStdString();
        w->resize(1, 1);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_FALSE(head->isVisible());
        EXPECT_EQ(body->cursorForPosition(QPoint(4, 4)).block().text().toStdString(), top);
        w->resize(opening);
        EXPECT_TRUE(expectWhole("opened again"));
        EXPECT_EQ(body->cursorForPosition(QPoint(4, 4)).block().text().toStdString(), top);
        checked = true;
        QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    });
    ASSERT_NO_FATAL_FAILURE(activate());
    EXPECT_EQ(qt.message(text, {}, Buttons::YesNoDefaultNo, Icon::Exclamation), Answer::No);
    EXPECT_TRUE(checked);
}

// Wherever the reader scrolled, the line at the top of the scrolling box stays there when the
// dialog is made too small for its opening and made large again, in English and in Chinese (lines
// of other heights, wrapped elsewhere). Made large again, the box first gets its new size with the
// whole message still in it, where a taller box scrolls back lines it no longer needs to hide.
TEST_F(PromptFit, TheLineScrolledToTheTopStaysThereWhenTheDialogIsResized)
{
    ASSERT_NO_FATAL_FAILURE(openParentOn(0));
    for (const QString& file : {QStringLiteral("english.ini"), QStringLiteral("chinese.ini")}) {
        locale::useQtTranslations(file == QLatin1String("chinese.ini") ? QStringLiteral("zh_CN") : QString());
        QStringList lines = importQuestion(file).split(QLatin1Char('\n'));
        lines.insert(2, QString()); // an opening of two lines
        bool checked = false;
        whenShown([&](QWidget* w) {
            auto* head = w->findChild<QLabel*>("head");
            auto* body = w->findChild<QPlainTextEdit*>("body");
            ASSERT_TRUE(head && body);
            const QSize opening = w->size();
            const auto resize = [&](const QSize& s) {
                w->resize(s);
                QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            };
            const auto topBlock = [&] { return body->cursorForPosition(QPoint(4, 4)).block(); };
            const auto topLine = [&] { return topBlock().text().toStdString(); };
            const int last = body->verticalScrollBar()->maximum();
            ASSERT_GT(last, 10);
            const QList<QSize> smalls = {QSize(1, 1), QSize(opening.width() / 2, 1),
                                         QSize(opening.width() * 2 / 3, 1)};
            for (int value = 0; value <= last; ++value)
                for (const QSize& small : smalls) {
                    resize(opening);
                    body->verticalScrollBar()->setValue(value);
                    const std::string top = topLine();
                    const bool fromFirst = topBlock().blockNumber() == 0;
                    const std::string where = QStringLiteral("%1, scrolled to %2, made %3x%4")
                                                  .arg(file).arg(value).arg(small.width()).arg(small.height())
                                                  .toStdString();
                    resize(small);
                    if (head->isVisible())
                        continue; // still room for the opening: nothing moved
                    // Lines shown from their first show the whole message from its first.
                    const std::string first = head->text().section(QLatin1Char('\n'), 0, 0).toStdString();
                    EXPECT_EQ(topLine(), fromFirst ? first : top) << where;
                    resize(opening);
                    ASSERT_TRUE(head->isVisible()) << where;
                    EXPECT_EQ(topLine(), top) << where << ", and large again";
                    checked = true;
                }
            QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
        });
        ASSERT_NO_FATAL_FAILURE(activate());
        EXPECT_EQ(qt.message(lines.join(QLatin1Char('\n')), {}, Buttons::YesNoDefaultNo, Icon::Exclamation),
                  Answer::No);
        EXPECT_TRUE(checked) << file.toStdString() << ": made small, the whole message scrolls";
    }
}

// A screen reader names the scrolling lines by the message's opening and describes them by its
// question, whichever way the dialog is arranged.
TEST_F(PromptFit, TheScrollingLinesAreNamedForAScreenReader)
{
    ASSERT_TRUE(kAccessibility);
    ASSERT_NO_FATAL_FAILURE(openParentOn(0));
    const QString text = importQuestion("english.ini");
    const QStringList lines = text.split(QLatin1Char('\n'));
    bool checked = false;
    whenShown([&](QWidget* w) {
        auto* body = w->findChild<QPlainTextEdit*>("body");
        ASSERT_NE(body, nullptr);
        for (const QSize size : {w->size(), QSize(w->width(), 1)}) {
            w->resize(size);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(body);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->role(), QAccessible::EditableText);
            EXPECT_EQ(a->text(QAccessible::Name).toStdString(), lines.first().toStdString());
            EXPECT_EQ(a->text(QAccessible::Description).toStdString(), lines.last().toStdString());
            // Found as a child of the window, as a screen reader walks it.
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(window, nullptr);
            bool found = false;
            for (int i = 0; i < window->childCount(); ++i)
                found = found || window->child(i) == a;
            EXPECT_TRUE(found);
        }
        checked = true;
        QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    });
    ASSERT_NO_FATAL_FAILURE(activate());
    EXPECT_EQ(qt.message(text, {}, Buttons::YesNoDefaultNo, Icon::Exclamation), Answer::No);
    EXPECT_TRUE(checked);
}

} // namespace
