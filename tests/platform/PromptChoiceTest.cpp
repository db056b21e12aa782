// Questions with buttons of their own: the headless default, the recording double's script and
// the real message box, whose default button takes Enter and Escape.
#include "platform/Prompt.h"
#include "platform/QtPrompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const QStringList kButtons{"Read as Windows-1252", "Read as UTF-8", "Import nothing"};

TEST(PromptChoice, HeadlessAndRecordedQuestionsAnswerTheirDefault)
{
    EXPECT_EQ(choiceBox("Which?", kButtons, 2), 2);
    RecordingPrompter rec;
    ScopedPrompter scope(rec);
    rec.choiceAnswers = {1};
    EXPECT_EQ(choiceBox("Which?", kButtons, 2), 1);
    EXPECT_EQ(choiceBox("Again?", kButtons, 2), 2);  // script used up
    rec.onChoose = [](const RecordingPrompter::Choice& c) { return static_cast<int>(c.buttons.size()) - 3; };
    EXPECT_EQ(choiceBox("Third?", kButtons, 2), 0);
    ASSERT_EQ(rec.choices.size(), 3);
    EXPECT_EQ(rec.choices[0].text, "Which?");
    EXPECT_EQ(rec.choices[0].buttons, kButtons);
    EXPECT_EQ(rec.choices[0].defaultIndex, 2);
    // Among the messages too, in the order shown.
    EXPECT_EQ(rec.texts(), (QStringList{"Which?", "Again?", "Third?"}));
}

// The real box shows the buttons in their order; Enter and Escape answer the default, a click
// the button clicked.
TEST(PromptChoice, TheMessageBoxTakesEnterAndEscapeAsTheDefault)
{
    QtPrompter qt;
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape)}) {
        QStringList shown;
        bool defaultIsLast = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                shown << b->text();
            defaultIsLast = box->defaultButton() && box->defaultButton()->text() == kButtons.back();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
        });
        EXPECT_EQ(qt.choose("Which?", "", kButtons, 2, Icon::Question), 2) << key;
        EXPECT_EQ(shown, kButtons);
        EXPECT_TRUE(defaultIsLast);
    }
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->buttons().value(1)->click();
    });
    EXPECT_EQ(qt.choose("Which?", "", kButtons, 2, Icon::Question), 1);
}

} // namespace
