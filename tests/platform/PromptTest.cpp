#include "platform/Prompt.h"
#include "platform/QtPrompter.h"
#include "platform/System.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(Prompt, HeadlessDefaultTakesFirstButtonAndShowsNothing)
{
    const std::pair<Buttons, Answer> cases[] = {
        {Buttons::Ok, Answer::Ok},           {Buttons::OkCancel, Answer::Ok},
        {Buttons::YesNo, Answer::Yes},       {Buttons::YesNoCancel, Answer::Yes},
        {Buttons::RetryCancel, Answer::Retry}, {Buttons::AbortRetryIgnore, Answer::Abort},
    };
    for (auto [b, a] : cases)
        EXPECT_EQ(msgBox("text", "title", b, Icon::Question), a);
    EXPECT_TRUE(prompt().openFileName("t", "", "*.rdt").isEmpty());
    EXPECT_TRUE(prompt().saveFileName("t", "", "*.rdt").isEmpty());
    QDialog d;
    EXPECT_EQ(prompt().exec(d), QDialog::Rejected);
    EXPECT_FALSE(d.isVisible());
}

TEST(Prompt, RecordingPrompterScriptsAnswersAndRestores)
{
    RecordingPrompter rec;
    rec.answers = {Answer::No};
    rec.fileNames = {"/tmp/a.rdt"};
    rec.dialogResults = {QDialog::Accepted};
    {
        ScopedPrompter scope(rec);
        EXPECT_EQ(msgBox("Save?", "T410", Buttons::YesNoCancel, Icon::Question), Answer::No);
        EXPECT_EQ(msgBox("Again?", "", Buttons::RetryCancel), Answer::Retry); // script used up
        EXPECT_EQ(prompt().openFileName("", "", ""), "/tmp/a.rdt");
        EXPECT_EQ(prompt().saveFileName("", "", ""), "");
        QDialog d;
        d.setObjectName("FrmZone");
        EXPECT_EQ(prompt().exec(d), QDialog::Accepted);
        EXPECT_EQ(prompt().exec(d), 0);
        rec.onExec = [](QDialog& dlg) { return dlg.objectName() == "FrmZone" ? 7 : -1; };
        EXPECT_EQ(prompt().exec(d), 7);
    }
    ASSERT_EQ(rec.shown.size(), 2);
    EXPECT_EQ(rec.shown[0].text, "Save?");
    EXPECT_EQ(rec.shown[0].title, "T410");
    EXPECT_EQ(rec.shown[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(rec.shown[0].icon, Icon::Question);
    EXPECT_EQ(rec.dialogsRun, (QStringList{"FrmZone", "FrmZone", "FrmZone"}));
    // Out of scope: back to the headless default.
    EXPECT_EQ(msgBox("x", "", Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(rec.shown.size(), 2);
}

TEST(QtPrompter, ShowsRealMessageBoxWithButtonsAndIcon)
{
    QtPrompter qt;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    int seenButtons = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenIcon = box->icon();
        seenButtons = int(box->buttons().size());
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(qt.message("Delete?", "T410", Buttons::YesNoCancel, Icon::Exclamation), Answer::No);
    EXPECT_EQ(seenIcon, QMessageBox::Warning);
    EXPECT_EQ(seenButtons, 3);

    QDialog d;
    QTimer::singleShot(0, &d, [&] { d.done(5); });
    EXPECT_EQ(qt.exec(d), 5);
}

} // namespace

namespace {

TEST(System, StartDetachedReportsFailure)
{
    EXPECT_TRUE(platform::sys::startDetached("true"));
    EXPECT_FALSE(platform::sys::startDetached("/nonexistent/t410-tool", {"-x"}));
}

} // namespace
