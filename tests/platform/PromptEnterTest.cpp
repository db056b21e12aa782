// Enter from every focus of a question, in the message box and in the scrolling form a text too
// long for the screen opens: a push button with the focus takes Enter as its own press; from every
// other focus (as opened, after Tabs either way, after a click into the text, a line selected and
// copied) Enter answers the default: No where Yes changes data, "Import nothing" in a question with
// buttons of its own, Yes where Yes is the default. The scrolling text is named for a screen reader.
#include "EnterRoutes.h"
#include "OffscreenScreens.h"

#include "platform/Prompt.h"
#include "platform/QtPrompter.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSet>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const OffscreenScreens kScreens({QSize(1366, 768)});

// The caption a message box gives a standard button, in the language of the run.
QString caption(QMessageBox::StandardButton b)
{
    QMessageBox box(QMessageBox::NoIcon, {}, {}, b);
    return box.button(b)->text();
}

QString caption(Answer a)
{
    switch (a) {
    case Answer::Yes: return caption(QMessageBox::Yes);
    case Answer::No: return caption(QMessageBox::No);
    case Answer::Ok: return caption(QMessageBox::Ok);
    default: return QStringLiteral("(other)");
    }
}

// A question's text: short (a message box) or with 60 lines between its opening and its question
// (the scrolling form).
QString questionText(bool scrolling)
{
    QString text = QStringLiteral("What the import changes beyond its files:");
    if (scrolling)
        for (int i = 0; i < 60; ++i)
            text += QStringLiteral("\n- Zone %1 loses channel \"Downtown Repeater %1\"").arg(i);
    return text + QStringLiteral("\n\nImport anyway?");
}

const QStringList kThree{"Read as Windows-1252", "Read as UTF-8", "Import nothing"};
const QStringList kTwo{"Read as UTF-8", "Import nothing"};

struct Question
{
    const char* name;
    QString safe;  // what Enter answers from every focus but a push button
    std::function<QString(QtPrompter&, const QString&)> ask; // asks; the caption of the answer
};

std::vector<Question> questions()
{
    return {
        {"Yes/No, No the default", caption(QMessageBox::No),
         [](QtPrompter& q, const QString& t) {
             return caption(q.message(t, {}, Buttons::YesNoDefaultNo, Icon::Exclamation));
         }},
        {"Yes/No, Yes the default", caption(QMessageBox::Yes),
         [](QtPrompter& q, const QString& t) { return caption(q.message(t, {}, Buttons::YesNo, Icon::Question)); }},
        {"three answers", kThree.back(),
         [](QtPrompter& q, const QString& t) { return kThree.value(q.choose(t, {}, kThree, 2, Icon::Question)); }},
        {"two answers", kTwo.back(),
         [](QtPrompter& q, const QString& t) { return kTwo.value(q.choose(t, {}, kTwo, 1, Icon::Question)); }},
    };
}

class PromptEnter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kScreens.inPlace());
        parent.setGeometry(200, 150, 500, 400);
        parent.show();
        QApplication::setActiveWindow(&parent);
    }
    QWidget parent;
    QtPrompter qt;
};

TEST_F(PromptEnter, EnterAnswersTheFocusedButtonElseTheDefault)
{
    for (const bool scrolling : {false, true}) {
        const QString text = questionText(scrolling);
        for (const Question& q : questions()) {
            QSet<QString> focused, everyFocus;
            for (const EnterRoutes::Route& route : EnterRoutes::All()) {
                for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                    const std::string where = std::string(q.name) + (scrolling ? ", scrolling" : ", message box") + ", "
                        + route.name() + (key == Qt::Key_Enter ? ", keypad Enter" : ", Return");
                    EnterRoutes::Result r;
                    bool formRight = false;
                    QTimer::singleShot(0, [&] {
                        QWidget* w = QApplication::activeModalWidget();
                        ASSERT_NE(w, nullptr) << where;
                        formRight = (qobject_cast<QMessageBox*>(w) == nullptr) == scrolling;
                        for (QWidget* b : EnterRoutes::Buttons(w))
                            everyFocus << EnterRoutes::FocusName(b);
                        if (auto* body = w->findChild<QPlainTextEdit*>())
                            everyFocus << EnterRoutes::FocusName(body);
                        r = EnterRoutes::Drive(w, route, key, q.safe);
                    });
                    QApplication::setActiveWindow(&parent);
                    const QString answer = q.ask(qt, text);
                    EXPECT_TRUE(formRight) << where;
                    if (!r.taken)
                        continue;
                    focused << r.focus;
                    EXPECT_TRUE(r.ok()) << where << ": " << r;
                    EXPECT_EQ(answer, r.pressed) << where;
                }
            }
            // Every button and the scrolling text had the focus on some route.
            for (const QString& f : everyFocus)
                EXPECT_TRUE(focused.contains(f)) << q.name << (scrolling ? ", scrolling" : "") << ": never on "
                                                 << f.toStdString();
        }
    }
}

} // namespace
