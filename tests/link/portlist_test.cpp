// The port list with a fake enumerator, the port dialog (logic and window, its 3-second refresh)
// and start-up's fallback through the link's port-list slots.
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/StartupHooks.h"
#include "link/FrmComSet_Logic.h"
#include "link/ModSetComm2.h"
#include "link/ui/FrmComSet.h"
#include "platform/Ini.h"
#include "platform/Paths.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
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
    gCommPortNo = QStringLiteral("ttyUSB1");
    EXPECT_EQ(ModSetComm2::FillComPortList(), (QStringList{"ttyUSB0", "ttyUSB1"}));
    EXPECT_EQ(ModSetComm2::GetFirstComPort(), QStringLiteral("ttyUSB0"));
    EXPECT_TRUE(ModSetComm2::IsComPortPresent(QStringLiteral("ttyUSB1")));
    EXPECT_FALSE(ModSetComm2::IsComPortPresent(QStringLiteral("ttyUSB7")));
    EXPECT_FALSE(ModSetComm2::IsComPortPresent(QString()));

    FrmComSet_Logic logic;
    logic.Load();
    EXPECT_EQ(logic.current, 1);
    EXPECT_EQ(logic.PortID, QStringLiteral("ttyUSB1"));
}

TEST_F(PortListTest, UnlistedSavedPortSelectsTheFirstAndOkStoresIt)
{
    gCommPortNo = QStringLiteral("ttyUSB7");
    FrmComSet_Logic logic;
    logic.Load();
    EXPECT_EQ(logic.current, 0);
    logic.Ok(logic.entries.value(logic.current));
    EXPECT_EQ(gCommPortNo, QStringLiteral("ttyUSB0"));
    EXPECT_EQ(storedComPort(), QStringLiteral("ttyUSB0"));
}

TEST_F(PortListTest, RefreshKeepsTheChoiceWhileItsPortExists)
{
    FrmComSet_Logic logic;
    logic.Load();
    logic.Choose(1);
    ports.append(QStringLiteral("ttyACM0"));
    logic.Refresh();
    EXPECT_EQ(logic.PortID, QStringLiteral("ttyUSB1"));
    EXPECT_EQ(logic.entries.value(logic.current), QStringLiteral("ttyUSB1"));

    ports.removeAll(QStringLiteral("ttyUSB1"));
    logic.Refresh();
    EXPECT_EQ(logic.current, 0);
    EXPECT_EQ(logic.PortID, QStringLiteral("ttyACM0"));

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
    EXPECT_EQ(ModSetComm2::FillComPortList(), (QStringList{"ttyUSB0", "ttyUSB1", pts}));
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
    EXPECT_EQ(gCommPortNo, QStringLiteral("ttyUSB0"));
    gCommPortNo = QStringLiteral("ttyUSB1");
    ModMain::SettleCommPort();
    EXPECT_EQ(gCommPortNo, QStringLiteral("ttyUSB1"));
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
    EXPECT_EQ(dlg.Combo1->currentText(), QStringLiteral("ttyUSB1"));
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
    EXPECT_EQ(dlg.Combo1->currentText(), QStringLiteral("ttyUSB0"));
    dlg.CommandCANCEL->click();
    EXPECT_FALSE(dlg.ReShowComPortTimer->isActive());
    EXPECT_EQ(gCommPortNo, QStringLiteral("ttyUSB1"));
    EXPECT_EQ(storedComPort(), QStringLiteral("untouched"));
}

} // namespace
