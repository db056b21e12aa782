// The serial-port layer on a pseudo-terminal (read timeouts, gathering, "CommHandle", opening
// failures with the permission hint) and the frame-level checks of a session (checksums, block
// replies, identify and information replies).
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/RunGlobals.h"
#include "link/ModCommFun.h"
#include "link/ModCommSpeed.h"
#include "link/ModFun_Pro.h"
#include "link/Mod_basComm.h"
#include "memmap/ModComm.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/SerialPort.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<uint8_t>;

QString T(long long id)
{
    return ModFunLang::GetLangText(id);
}

QString storedCommHandle()
{
    platform::ini::clearCache();
    return platform::ini::read(platform::paths::userFile(platform::paths::UserFile::MySetup),
                               QStringLiteral("language"), QStringLiteral("CommHandle"));
}

// A pseudo-terminal whose far side the test drives.
struct Pty
{
    int master = -1;
    QString path;
    Pty()
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0)
            path = QString::fromLocal8Bit(::ptsname(master));
    }
    ~Pty()
    {
        if (master >= 0)
            ::close(master);
    }
    void send(const Bytes& b) const { ASSERT_EQ(::write(master, b.data(), b.size()), ssize_t(b.size())); }
};

// Bytes received on the session's port and not read yet (its handle is the descriptor).
int waitingBytes(int32_t handle)
{
    int n = -1;
    return ::ioctl(handle, FIONREAD, &n) == 0 ? n : -1;
}

class SerialPortTest : public ::testing::Test
{
protected:
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped{prompter};

    void SetUp() override
    {
        ModFunLang::SetLanguage(1);
        ResetRunGlobals();
        gCommOpType = 0;
    }
    void TearDown() override
    {
        Mod_basComm::SetWaitEnd(nullptr);
        Mod_basComm::ClosePort();
        Mod_basComm::SetOpenFault(nullptr);
        gCommOpType = 0;
    }
    QStringList texts() const
    {
        return prompter.texts();
    }
    // Opens the pty's terminal side as the session's port.
    int32_t openPort(const Pty& pty)
    {
        gCommHandle = Mod_basComm::OpenPort(pty.path);
        EXPECT_NE(gCommHandle, 0);
        EXPECT_TRUE(Mod_basComm::SetPortState(gCommHandle, 921600, 8, 0));
        return gCommHandle;
    }
};

// The peer's reply comes once the read's whole time has passed since the read's first window pass
// (which the read's start precedes): a read that waited longer than t x N + t would take it.
TEST_F(SerialPortTest, SilentPeerTimesOutAfterTTimesNPlusT)
{
    Pty pty;
    ASSERT_FALSE(pty.path.isEmpty());
    const int32_t h = openPort(pty);
    gCommReplyLen = 3;
    ASSERT_TRUE(Mod_basComm::SetPortTimeouts(h, 300, 300)); // 300 ms x 3 + 300 ms
    QElapsedTimer sinceFirstPass;
    bool replied = false;
    Mod_basComm::SetWaitEnd([&] {
        if (!sinceFirstPass.isValid())
            sinceFirstPass.start();
        else if (!replied && sinceFirstPass.elapsed() >= 1200) {
            pty.send({1, 2, 3});
            replied = true;
        }
        return false;
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Mod_basComm::ReadPort(h), 0);
    EXPECT_GE(clock.elapsed(), 1200);
}

// The first part is there before the read starts; the second is sent at the read's first window
// pass after the first was taken (the port holds nothing), a few ms later, well within t.
// How soon the read returns once the reply is complete is a figure of session-bench.
TEST_F(SerialPortTest, ReplyInTwoPartsWithinTIsOneRead)
{
    Pty pty;
    const int32_t h = openPort(pty);
    gCommReplyLen = 24;
    ASSERT_TRUE(Mod_basComm::SetPortTimeouts(h, 2000, 300)); // t longer than any stall of a busy machine
    Bytes reply(24);
    for (int i = 0; i < 24; ++i)
        reply[i] = uint8_t(i + 1);
    pty.send(Bytes(reply.begin(), reply.begin() + 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return waitingBytes(h) == 10; }, 30000));
    bool secondSent = false;
    Mod_basComm::SetWaitEnd([&] {
        if (!secondSent && waitingBytes(h) == 0) {
            pty.send(Bytes(reply.begin() + 10, reply.end()));
            secondSent = true;
        }
        return false;
    });
    ASSERT_EQ(Mod_basComm::ReadPort(h), 24);
    EXPECT_TRUE(secondSent);
    EXPECT_EQ(Bytes(Mod_basComm::ReadBuffer(), Mod_basComm::ReadBuffer() + 24), reply);
}

// The rest of the reply comes well within the whole read's time (2.5 s), but only once t has
// passed since the read took the first part: a read that ignored the gap would take it.
TEST_F(SerialPortTest, GapLongerThanTEndsTheReadWithWhatArrived)
{
    Pty pty;
    const int32_t h = openPort(pty);
    gCommReplyLen = 24;
    ASSERT_TRUE(Mod_basComm::SetPortTimeouts(h, 100, 300));
    pty.send(Bytes(10, 0x57));
    ASSERT_TRUE(QTest::qWaitFor([&] { return waitingBytes(h) == 10; }, 30000));
    QElapsedTimer sinceFirstPartTaken;
    bool restSent = false;
    Mod_basComm::SetWaitEnd([&] {
        if (!sinceFirstPartTaken.isValid()) {
            if (waitingBytes(h) == 0)
                sinceFirstPartTaken.start();
        } else if (!restSent && sinceFirstPartTaken.elapsed() >= 100) {
            pty.send(Bytes(14, 0x58));
            restSent = true;
        }
        return false;
    });
    EXPECT_EQ(Mod_basComm::ReadPort(h), 10);
}

TEST_F(SerialPortTest, CommHandleIsStoredWhileOpenAndZeroAfterClosing)
{
    Pty pty;
    gCommPortNo = pty.path;
    gCommOpType = OpReadCodeplug;
    ASSERT_TRUE(ModFun_Pro::OpenCommPort());
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_TRUE(gCommPortOpen);
    EXPECT_EQ(gCommState, 0);
    EXPECT_NE(gCommHandle, 0);
    EXPECT_EQ(storedCommHandle(), QString::number(gCommHandle));
    // A second open of the busy device is refused.
    EXPECT_EQ(Mod_basComm::OpenPort(pty.path), 0);
    Mod_basComm::ClosePort();
    EXPECT_EQ(gCommHandle, 0);
    EXPECT_FALSE(gCommPortOpen);
    EXPECT_EQ(storedCommHandle(), QStringLiteral("0"));
}

TEST_F(SerialPortTest, NestedPumpReturnsAtOnce)
{
    Pty pty;
    openPort(pty);
    gCommPortOpen = false; // a loop runs already
    gCommWaitReply = true;
    gCommReplyLen = 3;
    bool handled = false; // a window pass or a read would handle it
    QObject scope;
    QTimer::singleShot(0, &scope, [&] { handled = true; });
    Mod_basComm::PumpComm();
    EXPECT_FALSE(handled);
    EXPECT_TRUE(gCommWaitReply);
    gCommWaitReply = false;
}

TEST_F(SerialPortTest, OperationOutsideOneToEightOpensNothingSilently)
{
    for (int op : {0, 9, -1}) {
        gCommOpType = op;
        EXPECT_FALSE(ModFun_Pro::OpenCommPort());
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(SerialPortTest, MissingPortShows2002AndStoresHandleZero)
{
    gCommPortNo = QStringLiteral("/nonexistent/ttyUSB9");
    gCommOpType = OpReadCodeplug;
    EXPECT_FALSE(ModFun_Pro::OpenCommPort());
    EXPECT_EQ(texts(), QStringList{T(2002) + "\n\n" + T(99402).arg("/nonexistent/ttyUSB9")});
    EXPECT_EQ(storedCommHandle(), QStringLiteral("0"));
}

// The message keeps the fixed text and adds the device and what is wrong with it.
TEST_F(SerialPortTest, OpeningFailuresNameTheDeviceAndTheReason)
{
    QFile regular(QDir(platform::paths::userDir()).filePath(QStringLiteral("not-a-tty")));
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    regular.close();
    Pty held;
    ASSERT_FALSE(held.path.isEmpty());
    platform::serial::OpenError heldError;
    const int holder = platform::serial::open(held.path, &heldError); // another program has the port
    ASSERT_GT(holder, 0);
    struct Case
    {
        QString port;
        QString reason;
    };
    const QString deep = "/nonexistent/" + QStringLiteral("folder/").repeated(17000) + "ttyUSB9";
    const Case cases[] = {
        {"/nonexistent/ttyUSB9", T(99402).arg("/nonexistent/ttyUSB9")},
        {"ttyT410none", T(99194).arg("/dev/ttyT410none", "ttyT410none")}, // a bare name lives in /dev
        // A name with folders of its own not beginning with "/" is looked for below /dev too.
        {"serial/by-id/usb-T410none", T(99681).arg("/dev/serial/by-id/usb-T410none", "serial/by-id/usb-T410none")},
        // Folders longer than any the system takes: the path quoted by its start and length.
        {deep, T(99405).arg(ModFunLang::QuotedPart(deep))},
        {regular.fileName(), T(99404).arg(regular.fileName())},
        {"/dev/null", T(99404).arg("/dev/null")},
        {held.path, T(99403).arg(held.path)},
        {"", T(99407)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port.left(100).toStdString());
        prompter.shown.clear();
        gCommPortNo = c.port;
        gCommOpType = OpReadCodeplug;
        EXPECT_FALSE(ModFun_Pro::OpenCommPort());
        EXPECT_EQ(texts(), QStringList{T(2002) + "\n\n" + c.reason});
        EXPECT_FALSE(c.reason.isEmpty());
        EXPECT_LT(c.reason.size(), 1000);
    }
    platform::serial::close(holder);
}

// The owner and the group of the device, as the hints name them.
std::pair<QString, QString> ownersOf(const QString& path)
{
    struct stat st;
    if (::stat(path.toLocal8Bit().constData(), &st) != 0)
        return {};
    const passwd* pw = ::getpwuid(st.st_uid);
    const group* g = ::getgrgid(st.st_gid);
    return {pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(st.st_uid),
            g ? QString::fromLocal8Bit(g->gr_name) : QString::number(st.st_gid)};
}

// A device the user may not open: the hint names its group, to join, only where that group may
// read and write it and is not root's; where only root may, it says so and how the administrator
// grants access; where only another owner may, it says so and names no group; otherwise it names
// neither (joining a group, or asking its owner, would not be the way). Owners and groups as a
// system may have them, the hint worked out from the device's bits alone.
TEST_F(SerialPortTest, ThePermissionHintFollowsWhoMayReadAndWrite)
{
    const QString path = QStringLiteral("/dev/ttyUSB0");
    const uid_t user = 4242;                              // an owner that is not root
    const gid_t dialout = 20;                             // a group that is not root's
    const ::group* g = ::getgrgid(dialout);
    const QString dialoutName = g ? QString::fromLocal8Bit(g->gr_name) : QStringLiteral("20");
    const ::passwd* pw = ::getpwuid(user);
    const QString userName = pw ? QString::fromLocal8Bit(pw->pw_name) : QStringLiteral("4242");
    const struct
    {
        mode_t mode;
        uid_t owner;
        gid_t group;
        QString hint;
    } cases[] = {
        {0660, 0, dialout, T(99190).arg(path, dialoutName)},
        {0666, 0, dialout, T(99190).arg(path, dialoutName)},
        {0660, 0, 0, T(99193).arg(path)},        // root:root: joining group "root" is no advice
        {0600, 0, 0, T(99193).arg(path)},
        {0640, 0, dialout, T(99193).arg(path)},  // the group may only read
        {0060, user, 0, T(99193).arg(path)},
        {0660, user, 0, T(99192).arg(path)},     // its owner and root's group
        {0666, 0, 0, T(99192).arg(path)},
        {0600, user, dialout, T(99191).arg(path, userName)},
        {0620, user, 0, T(99191).arg(path, userName)},
        {0000, 0, 0, T(99192).arg(path)},
        {0606, user, dialout, T(99192).arg(path)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.mode << std::dec << " " << c.owner << ":" << c.group);
        EXPECT_EQ(ModFun_Pro::PermissionReason(path, c.mode, c.owner, c.group), c.hint);
        EXPECT_FALSE(ModFun_Pro::PermissionReason(path, c.mode, c.owner, c.group).contains("\"root\"")) << "no group root to join";
    }
    EXPECT_FALSE(T(99193).isEmpty());
}

// The same on a device node the test makes, as the port's opening shows it.
TEST_F(SerialPortTest, PermissionDeniedNamesAGroupOnlyWhereItMayReadAndWrite)
{
    const QString path = QDir(platform::paths::userDir()).filePath(QStringLiteral("fake-ttyUSB0"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    if (::geteuid() == 0)
        (void)::chown(path.toLocal8Bit().constData(), static_cast<uid_t>(-1), 20); // a dialout-like group
    Mod_basComm::SetOpenFault([&](const QString& port) {
        return port == path ? Mod_basComm::OpenError::Permission : Mod_basComm::OpenError::None;
    });
    const auto [owner, group] = ownersOf(path);
    ASSERT_FALSE(group.isEmpty());
    ASSERT_FALSE(owner.isEmpty());
    // Where the test runs as root the device is root's: only root may, not its owner by name.
    const QString ownerOnly = ::geteuid() == 0 ? T(99193).arg(path) : T(99191).arg(path, owner);
    const struct
    {
        mode_t mode;
        QString hint;
    } cases[] = {
        {0660, T(99190).arg(path, group)},
        {0666, T(99190).arg(path, group)},
        {0600, ownerOnly},
        {0640, ownerOnly},
        {0620, ownerOnly},
        {0000, T(99192).arg(path)},
        {0606, T(99192).arg(path)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), c.mode), 0);
        prompter.shown.clear();
        gCommPortNo = path;
        gCommOpType = OpWriteCodeplug;
        EXPECT_FALSE(ModFun_Pro::OpenCommPort());
        EXPECT_EQ(texts(), (QStringList{T(2002) + "\n\n" + c.hint}));
        EXPECT_EQ(texts().value(0).contains("usermod"), c.hint == T(99190).arg(path, group));
    }
    // A device whose state cannot be read names nothing either.
    gCommPortNo = path + QStringLiteral("-gone");
    Mod_basComm::SetOpenFault([](const QString&) { return Mod_basComm::OpenError::Permission; });
    prompter.shown.clear();
    EXPECT_FALSE(ModFun_Pro::OpenCommPort());
    EXPECT_EQ(texts(), (QStringList{T(2002) + "\n\n" + T(99192).arg(path + QStringLiteral("-gone"))}));
}

TEST_F(SerialPortTest, UnreadableDeviceNodeGivesThePermissionHint)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root opens a mode-000 file";
    const QString path = QDir(platform::paths::userDir()).filePath(QStringLiteral("mode000-tty"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), 0), 0);
    gCommPortNo = path;
    gCommOpType = OpReadCodeplug;
    EXPECT_FALSE(ModFun_Pro::OpenCommPort());
    EXPECT_EQ(texts(), (QStringList{T(2002) + "\n\n" + T(99192).arg(path)}));
}

// ---- frames and reply checks ----

Bytes blockReply(uint32_t addr, const Bytes& data)
{
    Bytes r = {0x57, uint8_t(addr >> 24), uint8_t(addr >> 16), uint8_t(addr >> 8), uint8_t(addr), 0x10};
    r.insert(r.end(), data.begin(), data.end());
    unsigned sum = 0;
    for (int i = 1; i <= 21; ++i)
        sum += r[i];
    r.push_back(uint8_t(sum));
    r.push_back(0x06);
    return r;
}

TEST(SessionFrames, ChecksumsAndBlockReplies)
{
    const Bytes reply = blockReply(0x800000, Bytes(16, 0));
    EXPECT_EQ(reply[22], 0x90);
    EXPECT_EQ(ModFun_Pro::GetCheckSum(reply.data(), 24, 1, 0), 0x90);
    EXPECT_TRUE(ModFun_Pro::VerifyCheckSum(reply.data(), 24, 1, 0, 0));

    gCommBlockAddr = 0x800000;
    EXPECT_TRUE(ModCommFun::CheckReadReply(reply.data(), 24));
    Bytes bad = reply;
    bad[22] ^= 1;
    EXPECT_FALSE(ModCommFun::CheckReadReply(bad.data(), 24)) << "checksum";
    bad = reply;
    bad[23] = 0x15;
    EXPECT_FALSE(ModCommFun::CheckReadReply(bad.data(), 24)) << "trailer";
    bad = reply;
    bad[5] = 0x0F;
    EXPECT_FALSE(ModCommFun::CheckReadReply(bad.data(), 24)) << "length byte";
    const Bytes other = blockReply(0x800010, Bytes(16, 0));
    EXPECT_FALSE(ModCommFun::CheckReadReply(other.data(), 24)) << "address";
    Bytes longer = reply;
    longer.push_back(0);
    EXPECT_FALSE(ModCommFun::CheckReadReply(longer.data(), 25));
    EXPECT_FALSE(ModCommFun::CheckReadReply(reply.data(), 23));

    // Saved into the image; an address outside it is dropped without harm.
    Bytes data(16);
    for (int i = 0; i < 16; ++i)
        data[i] = uint8_t(0xA0 + i);
    const Bytes r2 = blockReply(0x800000, data);
    ModCommFun::SaveReadReply(r2.data(), 24);
    Bytes back(16);
    gMemImage.read(0x800000, back.data(), 16);
    EXPECT_EQ(back, data);
    const Bytes outside = blockReply(0xFFFFFFF0, data);
    ModCommFun::SaveReadReply(outside.data(), 24);
    gMemImage.fill(0x800000, 0, 16);

    EXPECT_TRUE(ModCommFun::CheckProgramReply(Bytes{'Z', 'V', 0x06}.data(), 3));
    EXPECT_FALSE(ModCommFun::CheckProgramReply(Bytes{'Z', 'X', 0x06}.data(), 3));
    EXPECT_TRUE(ModFun_Pro::IsAckReply(Bytes{0x06}.data(), 1));
    EXPECT_FALSE(ModFun_Pro::IsAckReply(Bytes{0x06, 0x06}.data(), 2));
}

Bytes identify(const Bytes& model7, uint8_t band, const Bytes& fw4, uint8_t ver)
{
    Bytes r = {0x49};
    r.insert(r.end(), model7.begin(), model7.end());
    r.push_back(band);
    r.insert(r.end(), fw4.begin(), fw4.end());
    r.push_back(0);
    r.push_back(ver);
    r.push_back(0x06);
    return r;
}

TEST(SessionFrames, IdentifyReplyParsingTable)
{
    struct Case
    {
        Bytes model;
        Bytes fw;
        uint8_t ver;
        const char* wantModel;
        const char* wantFw;
        const char* wantVer;
    };
    const Case cases[] = {
        {{'M', 'R', '4', '7', 'K', 0, 0}, {'1', '0', '3', 0xFF}, 0x10, "MR47K", "1.03", "V100"},
        {{0xFF, 'M', 'R', '4', '7', 'K', 0}, {'1', '0', '3', '4'}, 0x0A, "", "1.03", "VA0"},
        {{'M', 'R', '4', '7', 'K', 'X', 'Y'}, {0xFF, 0xFF, 0xFF, 0xFF}, 0x00, "MR47KXY", ".", "V"},
        {{'A', 0, 'B', 0, 0, 0, 0}, {0, '2', 0xFF, '5'}, 0xFF, "A", "2.5", "V"},
    };
    for (const Case& c : cases) {
        const Bytes r = identify(c.model, 7, c.fw, c.ver);
        ASSERT_EQ(r.size(), 16u);
        ASSERT_TRUE(ModCommFun::CheckIdentifyReply(r.data(), 16));
        EXPECT_EQ(gRadioModelCode, QString::fromLatin1(c.wantModel));
        EXPECT_EQ(gRadioFwVer, QString::fromLatin1(c.wantFw));
        EXPECT_EQ(gRadioVerCode, QString::fromLatin1(c.wantVer));
        EXPECT_EQ(gRadioBandCode, 7);
    }
    Bytes r = identify({'M', 'R', '4', '7', 'K', 0, 0}, 0, {'1', '0', '3', 0xFF}, 0x10);
    r[15] = 0x15;
    EXPECT_FALSE(ModCommFun::CheckIdentifyReply(r.data(), 16));
    r[15] = 0x06;
    r[0] = 0x48;
    EXPECT_FALSE(ModCommFun::CheckIdentifyReply(r.data(), 16));
    r[0] = 0x49;
    EXPECT_FALSE(ModCommFun::CheckIdentifyReply(r.data(), 15));
}

TEST(SessionFrames, EmptyModelCodeFailsTheIdentityCheckWith99107)
{
    ModFunLang::SetLanguage(1);
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    const Bytes r = identify({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0, {'1', '0', '3', 0xFF}, 0x10);
    ASSERT_TRUE(ModCommFun::CheckIdentifyReply(r.data(), 16));
    gCommOpType = OpReadCodeplug;
    EXPECT_FALSE(ModFun_Pro::CheckRadioModel());
    gCommOpType = 0;
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, T(99107));
}

TEST(SessionFrames, InformationReplies)
{
    Bytes r3 = {0x03, 'T', '4', '1', '0', 0xFF, 'X'};
    r3.resize(17, 0);
    r3.push_back(0x06);
    ASSERT_TRUE(ModCommFun::CheckInfo3Reply(r3.data(), 18));
    EXPECT_EQ(gRadioInfo3Text, QStringLiteral("T410"));
    EXPECT_FALSE(ModCommFun::CheckInfo4Reply(r3.data(), 18)); // answers 0x03, not 0x04
    r3[0] = 0x04;
    for (int i = 1; i <= 16; ++i)
        r3[i] = uint8_t('a' + i - 1);
    ASSERT_TRUE(ModCommFun::CheckInfo4Reply(r3.data(), 18));
    EXPECT_EQ(gRadioInfo4Text, QStringLiteral("abcdefghijklmnop"));
    EXPECT_FALSE(ModCommFun::CheckInfo4Reply(r3.data(), 17));
}

} // namespace
