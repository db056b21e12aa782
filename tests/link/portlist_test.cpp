// The port list with a fake enumerator, the port dialog (logic and window, its 3-second refresh,
// typing while it refreshes) and start-up's fallback through the link's port-list slots.
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/StartupHooks.h"
#include "core/ui/WindowRules.h"
#include "link/FrmComSet_Logic.h"
#include "link/ModSetComm2.h"
#include "link/ui/FrmComSet.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "FixtureLanguage.h"
#include "KeyboardWalk.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString storedComPort()
{
    platform::ini::clearCache();
    return platform::ini::read(platform::paths::userFile(platform::paths::UserFile::MySetup),
                               QStringLiteral("language"), QStringLiteral("comPort"), QStringLiteral("<none>"));
}

void storeComPort(const QString& v)
{
    platform::ini::write(platform::paths::userFile(platform::paths::UserFile::MySetup), QStringLiteral("language"),
                         QStringLiteral("comPort"), v);
}

class PortListTest : public ::testing::Test
{
protected:
    QStringList ports{QStringLiteral("ttyUSB1"), QStringLiteral("ttyUSB0")};

    void SetUp() override
    {
        ModFunLang::SetLanguage(1);
        ModSetComm2::SetEnumerator([this] { return ports; });
        storeComPort(QStringLiteral("untouched"));
        gCommPortNo.clear();
    }
    void TearDown() override
    {
        ModSetComm2::SetEnumerator(nullptr);
        StartupHooks::resetHooks();
    }
};

TEST_F(PortListTest, ListIsSortedAndTheSavedPortIsSelected)
{
    // Listed by device path; a port saved by its bare name (as earlier versions did) is the same port.
    for (const QString& saved : {QStringLiteral("ttyUSB1"), QStringLiteral("/dev/ttyUSB1")}) {
        gCommPortNo = saved;
        EXPECT_EQ(ModSetComm2::FillComPortList(), (QStringList{"/dev/ttyUSB0", "/dev/ttyUSB1"}));
        EXPECT_EQ(ModSetComm2::GetFirstComPort(), QStringLiteral("/dev/ttyUSB0"));
        EXPECT_TRUE(ModSetComm2::IsComPortPresent(saved));
        FrmComSet_Logic logic;
        logic.Load();
        EXPECT_EQ(logic.current, 1) << saved.toStdString();
        EXPECT_EQ(logic.PortID, QStringLiteral("/dev/ttyUSB1"));
    }
    EXPECT_FALSE(ModSetComm2::IsComPortPresent(QStringLiteral("ttyUSB7")));
    EXPECT_FALSE(ModSetComm2::IsComPortPresent(QStringLiteral("/dev/ttyUSB7")));
    EXPECT_FALSE(ModSetComm2::IsComPortPresent(QString()));
    // An enumerator that answers paths gives the same list.
    ports = {QStringLiteral("/dev/ttyUSB1"), QStringLiteral("/dev/ttyUSB0"), QStringLiteral("ttyUSB0")};
    EXPECT_EQ(ModSetComm2::ComPortList(), (QStringList{"/dev/ttyUSB0", "/dev/ttyUSB1"}));
}

TEST(PortListSystem, SystemPortsAreListedByDevicePath)
{
    ModSetComm2::SetEnumerator(nullptr);
    for (const QString& port : ModSetComm2::ComPortList())
        EXPECT_TRUE(port.startsWith(QLatin1Char('/'))) << port.toStdString();
}

TEST_F(PortListTest, UnlistedSavedPortSelectsTheFirstAndOkStoresIt)
{
    gCommPortNo = QStringLiteral("ttyUSB7");
    FrmComSet_Logic logic;
    logic.Load();
    EXPECT_EQ(logic.current, 0);
    logic.Ok(logic.entries.value(logic.current));
    EXPECT_EQ(gCommPortNo, QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(storedComPort(), QStringLiteral("/dev/ttyUSB0"));
}

TEST_F(PortListTest, RefreshKeepsTheChoiceWhileItsPortExists)
{
    FrmComSet_Logic logic;
    logic.Load();
    logic.Choose(1);
    ports.append(QStringLiteral("ttyACM0"));
    logic.Refresh();
    EXPECT_EQ(logic.PortID, QStringLiteral("/dev/ttyUSB1"));
    EXPECT_EQ(logic.entries.value(logic.current), QStringLiteral("/dev/ttyUSB1"));

    ports.removeAll(QStringLiteral("ttyUSB1"));
    logic.Refresh();
    EXPECT_EQ(logic.current, 0);
    EXPECT_EQ(logic.PortID, QStringLiteral("/dev/ttyACM0"));

    ports.clear();
    logic.Refresh();
    EXPECT_EQ(logic.current, -1);
    EXPECT_EQ(logic.PortID, QString());
    gCommPortNo = QStringLiteral("ttyUSB0");
    logic.Ok(QString()); // nothing selected: no port, the file is left alone
    EXPECT_EQ(gCommPortNo, QString());
    EXPECT_EQ(storedComPort(), QStringLiteral("untouched"));
}

TEST_F(PortListTest, SavedPseudoTerminalPathIsListedAndPresent)
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const QString pts = QString::fromLocal8Bit(::ptsname(master));
    gCommPortNo = pts;
    EXPECT_EQ(ModSetComm2::FillComPortList(), (QStringList{"/dev/ttyUSB0", "/dev/ttyUSB1", pts}));
    EXPECT_TRUE(ModSetComm2::IsComPortPresent(pts));
    FrmComSet_Logic logic;
    logic.Load();
    EXPECT_EQ(logic.PortID, pts);
    ::close(master);
    // A plain file or a missing path is no device.
    EXPECT_FALSE(ModSetComm2::IsComPortPresent(platform::paths::userFile(platform::paths::UserFile::MySetup)));
    EXPECT_FALSE(ModSetComm2::IsComPortPresent(QStringLiteral("/nonexistent/tty")));
}

TEST_F(PortListTest, StartupReplacesAWindowsPortNumberByTheFirstListedPort)
{
    ModSetComm2::InstallLinkHooks();
    gIsVista = 0;
    gCommPortNo = QStringLiteral("3");
    ModMain::SettleCommPort();
    EXPECT_EQ(gCommPortNo, QStringLiteral("/dev/ttyUSB0"));
    // A listed port is kept as it was saved, by name or by path.
    for (const QString& saved : {QStringLiteral("ttyUSB1"), QStringLiteral("/dev/ttyUSB1")}) {
        gCommPortNo = saved;
        ModMain::SettleCommPort();
        EXPECT_EQ(gCommPortNo, saved);
    }
    ports.clear();
    ModMain::SettleCommPort();
    EXPECT_EQ(gCommPortNo, QString());
}

TEST_F(PortListTest, DialogShowsTextsAndStoresATypedPath)
{
    gCommPortNo = QStringLiteral("ttyUSB1");
    FrmComSet dlg;
    EXPECT_EQ(dlg.windowTitle(), ModFunLang::GetLangText(1401));
    EXPECT_EQ(dlg.Label1->text(), ModFunLang::GetLangText(1402));
    EXPECT_EQ(dlg.CommandOK->text(), ModFunLang::GetLangText(90000));
    EXPECT_EQ(dlg.CommandCANCEL->text(), ModFunLang::GetLangText(90001));
    EXPECT_EQ(dlg.Combo1->currentText(), QStringLiteral("/dev/ttyUSB1"));
    EXPECT_TRUE(dlg.ReShowComPortTimer->isActive());
    EXPECT_EQ(dlg.ReShowComPortTimer->interval(), 3000);

    dlg.Combo1->lineEdit()->clear();
    QTest::keyClicks(dlg.Combo1->lineEdit(), QStringLiteral("/tmp/radio-tty"));
    dlg.ReShowComPortTimer_Timer(); // a refresh while typing keeps the text
    EXPECT_EQ(dlg.Combo1->currentText(), QStringLiteral("/tmp/radio-tty"));
    dlg.CommandOK->click();
    EXPECT_EQ(gCommPortNo, QStringLiteral("/tmp/radio-tty"));
    EXPECT_EQ(storedComPort(), QStringLiteral("/tmp/radio-tty"));
    EXPECT_FALSE(dlg.ReShowComPortTimer->isActive());
}

// Typing a path from the keyboard while the list refreshes (the refresh driven between the keys,
// not waited for): whether the list stays, changes, or loses the chosen port, the box holds exactly
// what was typed, keeps its selection and cursor, and OK or Enter in the box stores the path.
TEST_F(PortListTest, TypingWhileTheListRefreshesKeepsTheTypedText)
{
    using namespace KeyboardWalk;
    WindowRules::Install();
    struct Case
    {
        const char* name;
        std::function<void(int step)> changePorts;
        bool enterInTheBox; // else Tab to OK and Enter
    };
    const Case cases[] = {
        {"list unchanged", [](int) {}, false},
        {"a port comes and goes",
         [this](int step) {
             if (step % 2)
                 ports.append(QStringLiteral("ttyACM0"));
             else
                 ports.removeAll(QStringLiteral("ttyACM0"));
         },
         true},
        {"the chosen port goes",
         [this](int step) {
             if (step == 0)
                 ports.removeAll(QStringLiteral("ttyUSB1"));
         },
         true},
    };
    const QString path = QStringLiteral("/tmp/radio-tty");
    for (const Case& c : cases) {
        ports = {QStringLiteral("ttyUSB1"), QStringLiteral("ttyUSB0")};
        gCommPortNo = QStringLiteral("ttyUSB1");
        storeComPort(QStringLiteral("untouched"));
        FrmComSet dlg;
        ASSERT_TRUE(ShowAndActivate(dlg)) << c.name;
        ASSERT_EQ(Focus(), dlg.Combo1) << c.name;
        QLineEdit* box = dlg.Combo1->lineEdit();
        int step = 0;
        const auto refresh = [&] {
            c.changePorts(step++);
            dlg.ReShowComPortTimer_Timer();
        };
        Press(Qt::Key_A, Qt::ControlModifier);
        refresh();
        EXPECT_EQ(box->selectedText(), box->text()) << c.name;
        for (QChar ch : path) {
            QTest::keyClicks(Focus(), QString(ch));
            refresh();
        }
        EXPECT_EQ(box->text(), path) << c.name;
        // The last letter selected leftwards and typed over, the cursor taken home: each survives
        // a refresh.
        Press(Qt::Key_Left, Qt::ShiftModifier);
        refresh();
        EXPECT_EQ(box->selectedText(), QStringLiteral("y")) << c.name;
        EXPECT_EQ(box->cursorPosition(), path.size() - 1) << c.name;
        QTest::keyClicks(Focus(), QStringLiteral("x"));
        refresh();
        Press(Qt::Key_Backspace);
        refresh();
        QTest::keyClicks(Focus(), QStringLiteral("y"));
        Press(Qt::Key_Home);
        refresh();
        EXPECT_EQ(box->cursorPosition(), 0) << c.name;
        EXPECT_FALSE(box->hasSelectedText()) << c.name;
        EXPECT_EQ(box->text(), path) << c.name;
        if (!c.enterInTheBox) {
            ASSERT_TRUE(TabTo(dlg.CommandOK, 4)) << c.name;
        }
        Press(Qt::Key_Return);
        EXPECT_FALSE(dlg.isVisible()) << c.name;
        EXPECT_EQ(dlg.result(), QDialog::Accepted) << c.name;
        EXPECT_EQ(gCommPortNo, path) << c.name;
        EXPECT_EQ(storedComPort(), path) << c.name;
    }
}

// A listed port chosen from the drop-down by the keyboard is stored by its device path.
TEST_F(PortListTest, PortChosenByKeysIsStoredByItsPath)
{
    using namespace KeyboardWalk;
    WindowRules::Install();
    gCommPortNo = QStringLiteral("ttyUSB1");
    FrmComSet dlg;
    ASSERT_TRUE(ShowAndActivate(dlg));
    ASSERT_EQ(Focus(), dlg.Combo1);
    Press(Qt::Key_Up);
    dlg.ReShowComPortTimer_Timer();
    EXPECT_EQ(dlg.Combo1->currentText(), QStringLiteral("/dev/ttyUSB0"));
    Press(Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(gCommPortNo, QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(storedComPort(), QStringLiteral("/dev/ttyUSB0"));
}

TEST_F(PortListTest, DialogNoticesARemovedPortAtItsNextRefresh)
{
    gCommPortNo = QStringLiteral("ttyUSB1");
    FrmComSet dlg;
    dlg.show();
    ports = {QStringLiteral("ttyUSB0")};
    // The refresh runs every 3 s (a loaded machine may deliver the timer late; the minute is only a
    // limit for a refresh that never comes).
    QElapsedTimer waited;
    waited.start();
    while (dlg.Combo1->count() != 1 && waited.elapsed() < 60000)
        QTest::qWait(50);
    EXPECT_GE(waited.elapsed(), 2500);
    EXPECT_EQ(dlg.Combo1->count(), 1);
    EXPECT_EQ(dlg.Combo1->currentText(), QStringLiteral("/dev/ttyUSB0"));
    dlg.CommandCANCEL->click();
    EXPECT_FALSE(dlg.ReShowComPortTimer->isActive());
    EXPECT_EQ(gCommPortNo, QStringLiteral("ttyUSB1"));
    EXPECT_EQ(storedComPort(), QStringLiteral("untouched"));
}

} // namespace
