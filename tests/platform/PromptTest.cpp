/*
 * Checks the prompting layer that message boxes, file choices and dialog runs go through. msgBox()
 * and prompt() use the current prompter. With none installed, a headless default answers at once
 * and shows nothing. A ScopedPrompter installs a RecordingPrompter for its scope; the recorder
 * plays back scripted answers in order and logs what was asked. QtPrompter shows real Qt boxes and
 * file dialogs, which each test drives from a zero-delay timer that finds the active modal widget
 * inside its event loop. Also covered: the caption helpers, file-dialog start folders and sizes
 * kept in user settings, and sys::startDetached.
 */
#include "platform/FileDialogs.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/QtPrompter.h"
#include "platform/System.h"
#include "platform/UserSettings.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTreeView>
#include <QDateTime>
#include <QScreen>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(Prompt, HeadlessDefaultTakesTheDefaultButtonAndShowsNothing)
{
    // Each button set paired with the answer the headless default gives: the first button, except
    // YesNoDefaultNo, which gives No.
    const std::pair<Buttons, Answer> cases[] = {
        {Buttons::Ok, Answer::Ok},           {Buttons::OkCancel, Answer::Ok},
        {Buttons::YesNo, Answer::Yes},       {Buttons::YesNoCancel, Answer::Yes},
        {Buttons::RetryCancel, Answer::Retry}, {Buttons::AbortRetryIgnore, Answer::Abort},
        {Buttons::YesNoDefaultNo, Answer::No},
    };
    for (auto [b, a] : cases)
        EXPECT_EQ(msgBox("text", "title", b, Icon::Question), a);
    // Without a prompter, a file question yields an empty name, the same as a cancelled dialog.
    EXPECT_TRUE(prompt().openFileName("t", "", "*.rdt").isEmpty());
    EXPECT_TRUE(prompt().saveFileName("t", "", "*.rdt").isEmpty());
    QDialog d;
    // The dialog is never shown, so exec answers Rejected and the dialog stays hidden.
    EXPECT_EQ(prompt().exec(d), QDialog::Rejected);
    EXPECT_FALSE(d.isVisible());
}

TEST(Prompt, RecordingPrompterScriptsAnswersAndRestores)
{
    // Each script is a queue, and each call takes the next entry.
    RecordingPrompter rec;
    rec.answers = {Answer::No};
    rec.fileNames = {"/tmp/a.rdt"};
    rec.dialogResults = {QDialog::Accepted};
    {
        ScopedPrompter scope(rec);
        EXPECT_EQ(msgBox("Save?", "T410", Buttons::YesNoCancel, Icon::Question), Answer::No);
        EXPECT_EQ(msgBox("Again?", "", Buttons::RetryCancel), Answer::Retry); // script used up
        EXPECT_EQ(prompt().openFileName("", "", ""), "/tmp/a.rdt");
        // The single scripted name went to openFileName, so saveFileName finds nothing left and
        // returns an empty name.
        EXPECT_EQ(prompt().saveFileName("", "", ""), "");
        QDialog d;
        d.setObjectName("FrmZone");
        EXPECT_EQ(prompt().exec(d), QDialog::Accepted);
        // dialogResults is used up, so exec returns 0, the value of Rejected.
        EXPECT_EQ(prompt().exec(d), 0);
        // Once onExec is set it decides the result; here it returns 7 for the dialog's object
        // name.
        rec.onExec = [](QDialog& dlg) { return dlg.objectName() == "FrmZone" ? 7 : -1; };
        EXPECT_EQ(prompt().exec(d), 7);
    }
    // Only the two message boxes are logged in shown; file questions and dialog runs are not.
    ASSERT_EQ(rec.shown.size(), 2);
    EXPECT_EQ(rec.shown[0].text, "Save?");
    EXPECT_EQ(rec.shown[0].title, "T410");
    EXPECT_EQ(rec.shown[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(rec.shown[0].icon, Icon::Question);
    // Every exec records the dialog's object name, including the one answered by onExec.
    EXPECT_EQ(rec.dialogsRun, (QStringList{"FrmZone", "FrmZone", "FrmZone"}));
    // Out of scope: back to the headless default.
    EXPECT_EQ(msgBox("x", "", Buttons::YesNo), Answer::Yes);
    // The recorder, no longer in scope, logs nothing more.
    EXPECT_EQ(rec.shown.size(), 2);
}

TEST(QtPrompter, ShowsRealMessageBoxWithButtonsAndIcon)
{
    QtPrompter qt;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    int seenButtons = 0, seenWidth = 0;
    // A zero-delay timer fires only once the box's modal loop is running, so the lambda finds the
    // box as the active modal widget; the ASSERT there returns from the lambda only.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenIcon = box->icon();
        seenButtons = int(box->buttons().size());
        box->button(QMessageBox::No)->click();
    });
    // Icon::Exclamation is expected to show as QMessageBox::Warning, and YesNoCancel as three
    // buttons; the click on No comes back as Answer::No.
    EXPECT_EQ(qt.message("Delete?", "T410", Buttons::YesNoCancel, Icon::Exclamation), Answer::No);
    EXPECT_EQ(seenIcon, QMessageBox::Warning);
    EXPECT_EQ(seenButtons, 3);
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenWidth = box->width();
        box->button(QMessageBox::Ok)->click();
    });
    qt.message("Done!", "T410", Buttons::Ok, Icon::None);
    // The box is expected to be at least 240 pixels wide even when the text is short.
    EXPECT_GE(seenWidth, 240) << "a short text still leaves room for the title";

    QDialog d;
    // The dialog is the timer's context object, so the call is dropped if the dialog is gone;
    // done(5) shows that exec passes the dialog's own result through.
    QTimer::singleShot(0, &d, [&] { d.done(5); });
    EXPECT_EQ(qt.exec(d), 5);
}

// A question whose Yes loses data: Enter and Esc both answer No, only a click on Yes says Yes.
TEST(QtPrompter, EnterAndEscapeAnswerNoWhereYesWouldLoseData)
{
    QtPrompter qt;
    // Each key gets a fresh box: Return and Enter press the default button, and Escape the escape
    // button, and both must be No.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape)}) {
        bool noIsDefault = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // The default button is read before the key is sent.
            noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
        });
        EXPECT_EQ(qt.message("Replace?", "", Buttons::YesNoDefaultNo, Icon::Exclamation), Answer::No) << key;
        EXPECT_TRUE(noIsDefault);
    }
    // A click on Yes is the only way to get Yes.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(qt.message("Replace?", "", Buttons::YesNoDefaultNo, Icon::Exclamation), Answer::Yes);
}

TEST(Prompt, PlainCaptionDropsMarkersAndEllipsis)
{
    // An "&" marker is dropped and "&&" becomes "&"; a trailing "..." or "…" is dropped; a "(&O)"
    // accelerator, in ASCII or full-width parentheses, goes as a whole; a lone "&" leaves nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"&Open...", "Open"},          {"Save &As...", "Save As"},   {"E&xit", "Exit"},
        {"Fish && Chips", "Fish & Chips"}, {"Accessory Functions", "Accessory Functions"},
        {"打开(&O)...", "打开"},        {"語言(&L)...", "語言"},       {"通讯端口（&C）…", "通讯端口"},
        {"Wait…", "Wait"},             {"", ""},                     {"&", ""},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(PlainCaption(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
    EXPECT_EQ(ProgramTitle(), "T410");
}

// A box without a title of its own carries the program's title, never the executable's name; a
// title given keeps its words without markers.
TEST(QtPrompter, MessageBoxesCarryTheProgramTitle)
{
    QtPrompter qt;
    // An empty title takes the program title; a given title loses its markers.
    for (auto [given, shown] : {std::pair{"", "T410"}, std::pair{"&Warning...", "Warning"}}) {
        QString seen;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        qt.message("Text", given, Buttons::Ok, Icon::None);
        EXPECT_EQ(seen, shown);
    }
}

// File dialogs show plain titles and start in a real folder: the one asked for, else the one
// last used (remembered from the choice), documents or home; never the working directory.
TEST(QtPrompter, FileDialogsShowPlainTitlesAndStartInAFolder)
{
    QTemporaryDir dir;
    // User settings are pointed at the temporary folder, so the remembered folder never touches
    // the real user's settings; removing LastFolder makes the start folder come from the defaults.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    usersettings::remove("Settings", "LastFolder");
    QtPrompter qt;
    QString title, folder, selected;
    // An empty pick cancels the dialog; otherwise the file is selected and the dialog's accept
    // slot is called by name.
    const auto capture = [&](const QString& pick) {
        QTimer::singleShot(0, [&, pick] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            title = d->windowTitle();
            folder = d->directory().absolutePath();
            selected = d->selectedFiles().value(0);
            if (pick.isEmpty()) {
                d->reject();
            } else {
                d->selectFile(pick);
                QMetaObject::invokeMethod(d, "accept");
            }
        });
    };
    capture({});
    // When a folder is asked for, the dialog starts in it.
    EXPECT_TRUE(qt.openFileName("&Open...", dir.path(), "*.rdt").isEmpty());
    EXPECT_EQ(title, "Open");
    EXPECT_EQ(folder, dir.path());

    capture({});
    // A bare file name is placed in paths::fileDialogFolder(), not in the working directory.
    qt.saveFileName("Save &As...", "new.rdt", "*.rdt");
    EXPECT_EQ(title, "Save As");
    EXPECT_EQ(QFileInfo(selected).fileName(), "new.rdt");
    EXPECT_EQ(QFileInfo(selected).absolutePath(), paths::fileDialogFolder());
    EXPECT_NE(QFileInfo(selected).absolutePath(), QDir::currentPath());

    ASSERT_TRUE(QDir().mkpath(dir.filePath("codeplugs")));
    capture(dir.filePath("codeplugs/x.rdt"));
    // An accepted save remembers the chosen file's folder, so fileDialogFolder() now returns
    // codeplugs.
    EXPECT_EQ(qt.saveFileName("Save As", dir.filePath("codeplugs/x.rdt"), "*.rdt"), dir.filePath("codeplugs/x.rdt"));
    EXPECT_EQ(paths::fileDialogFolder(), dir.filePath("codeplugs")) << "the folder last used";
    capture({});
    // With no folder asked for, the dialog opens in the remembered one.
    qt.openFileName("Open", {}, "*.rdt");
    EXPECT_EQ(folder, dir.filePath("codeplugs"));
    usersettings::remove("Settings", "LastFolder");
}

// File dialogs open large enough for their columns (at least 900 x 550 where the screen allows)
// and at the size the user last gave one (per-user settings).
TEST(QtPrompter, FileDialogsOpenLargeAndRememberTheirSize)
{
    using filedialogs::StartSize;
    const QSize wide(1366, 700);
    // StartSize(stored, screen) takes the stored size, or 900x550 with none, never goes below
    // 900x550, and is capped by the screen: 400x300 gives 900x550; 2000x1500 on 1366x700 gives
    // 1366x700.
    EXPECT_EQ(StartSize(std::nullopt, wide), QSize(900, 550));
    EXPECT_EQ(StartSize(QSize(1000, 640), wide), QSize(1000, 640));
    EXPECT_EQ(StartSize(QSize(400, 300), wide), QSize(900, 550)) << "never below the least size";
    EXPECT_EQ(StartSize(QSize(2000, 1500), wide), wide) << "never beyond the screen";
    EXPECT_EQ(StartSize(std::nullopt, QSize(800, 500)), QSize(800, 500)) << "a small screen";

    QTemporaryDir dir;
    // Settings are redirected again, and both size keys are cleared, so the first dialog opens at
    // the size used when none is stored.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    usersettings::remove("Settings", "FileDialogWidth");
    usersettings::remove("Settings", "FileDialogHeight");
    // The primary screen's available area is the limit the expected start sizes are worked out
    // against.
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    QtPrompter qt;
    QSize opened;
    const auto openThenResize = [&](const QSize& to) {
        QTimer::singleShot(0, [&, to] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            opened = d->size();
            // The date column has room for a date of the user's format.
            auto* view = d->findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_NE(view, nullptr);
            // 28 December at 23:58 has two-digit day, month and hour, which gives a wide
            // short-format date.
            const QString date = QLocale::system().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)),
                                                            QLocale::ShortFormat);
            EXPECT_GE(view->header()->sectionSize(3), view->fontMetrics().horizontalAdvance(date));
            // The resize before reject is what gets stored, because the size is kept even on
            // cancel.
            d->resize(to);
            d->reject();
        });
    };
    openThenResize(QSize(700, 560));
    qt.openFileName("Open", dir.path(), "*.rdt");
    EXPECT_EQ(opened, StartSize(std::nullopt, room));
    EXPECT_EQ(filedialogs::StoredSize(), QSize(700, 560)) << "remembered also when cancelled";
    openThenResize(QSize(700, 560));
    qt.saveFileName("Save As", dir.filePath("x.rdt"), "*.rdt");
    // The second dialog starts from the stored 700x560, passed through the same rules for this
    // screen.
    EXPECT_EQ(opened, StartSize(QSize(700, 560), room));
    // Clears the size keys so later runs start from no stored size.
    usersettings::remove("Settings", "FileDialogWidth");
    usersettings::remove("Settings", "FileDialogHeight");
}

} // namespace

namespace {

TEST(System, StartDetachedReportsFailure)
{
    // The program "true" starts and exits at once, so success is reported; a path that does not
    // exist gives false.
    EXPECT_TRUE(platform::sys::startDetached("true"));
    EXPECT_FALSE(platform::sys::startDetached("/nonexistent/t410-tool", {"-x"}));
}

} // namespace
