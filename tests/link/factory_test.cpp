// Factory test mode and the EPM production image: the access-code check, the dialog and its modes,
// the channel table, the file's four sections (reduced and once at full size), and the failures.
#include "codeplug/ModInitData.h"
#include "codeplug/Mod_Edit_Channel.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModFunLang.h"
#include "core/ModModel.h"
#include "core/ModTestData.h"
#include "core/Mod_Edit_Format.h"
#include "core/RunGlobals.h"
#include "link/Mod_AutoTest.h"
#include "link/Mod_AutoTest_Export.h"
#include "link/ui/Frm_AutoTest.h"
#include "mainwin/Mod_Edit_Rows.h"
#include "memmap/BlockMap.h"
#include "memmap/ModComm.h"
#include "platform/CodePage.h"
#include "platform/Ini.h"
#include "platform/Prompt.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <stdexcept>
#include <sys/resource.h>
#include <time.h>

namespace {

const char kShippedCode[] = "A572IZ_1382_Pmsyxsh_AbexRikiVudk";

// Runs with another program folder (and the given files in it) for one test.
class ProgramDirScope
{
public:
    ProgramDirScope() : old_(qgetenv("T410_PROGRAM_DIR")) { qputenv("T410_PROGRAM_DIR", dir.path().toLocal8Bit()); }
    ~ProgramDirScope() { qputenv("T410_PROGRAM_DIR", old_); platform::ini::clearCache(); }
    void put(const QString& name, const QByteArray& bytes) const
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;

private:
    QByteArray old_;
};

// An EPM file read back: the text lines of the head, every map entry that is 1, every image byte
// that is not 0, and whether every line was well formed.
struct Epm
{
    QStringList head;            // count line and the channel fields, decoded from GBK
    std::vector<int64_t> mapOnes;
    std::vector<std::pair<int64_t, uint8_t>> imageBytes;
    int64_t mapLines = 0, imageLines = 0, totalLines = 0;
    bool wellFormed = true;
};

Epm readEpm(const QString& path)
{
    Epm e;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        e.wellFormed = false;
        return e;
    }
    const qint64 size = f.size();
    const uchar* base = size > 0 ? f.map(0, size) : nullptr;
    const char* p = reinterpret_cast<const char*>(base);
    const char* end = p + size;
    int64_t rows = -1;
    while (p < end) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        if (!nl || nl == p || nl[-1] != '\r') {
            e.wellFormed = false;
            break;
        }
        const char* lineEnd = nl - 1;
        ++e.totalLines;
        const int64_t headLines = rows < 0 ? 1 : 1 + rows * 10;
        if (e.totalLines <= headLines) {
            e.head << platform::cp::toUnicode(QByteArray(p, lineEnd - p), platform::cp::Gbk);
            if (rows < 0)
                rows = e.head.first().section(u',', 0, 0).toLongLong();
        } else {
            int v = 0;
            if (lineEnd - p > 3)
                e.wellFormed = false;
            for (const char* q = p; q < lineEnd; ++q) {
                if (*q < '0' || *q > '9')
                    e.wellFormed = false;
                v = v * 10 + (*q - '0');
            }
            if (e.mapLines < BlockMap::BlockCount) {
                if (v > 1)
                    e.wellFormed = false;
                if (v == 1)
                    e.mapOnes.push_back(e.mapLines);
                ++e.mapLines;
            } else {
                if (v > 255)
                    e.wellFormed = false;
                if (v != 0)
                    e.imageBytes.emplace_back(e.imageLines, uint8_t(v));
                ++e.imageLines;
            }
        }
        p = nl + 1;
    }
    return e;
}

std::vector<int64_t> factoryMapOnes()
{
    std::vector<int64_t> out;
    for (int64_t a = gFactoryBlockMap.findNext(0, 1); a >= 0; a = gFactoryBlockMap.findNext(a + 16, 1))
        out.push_back(a / 16);
    return out;
}

std::vector<std::pair<int64_t, uint8_t>> imageBytes(int64_t limit)
{
    std::vector<std::pair<int64_t, uint8_t>> out;
    const uint8_t* p = gMemImage.data(0, limit);
    for (int64_t a = 0; a < limit; ++a)
        if (p[a])
            out.emplace_back(a, p[a]);
    return out;
}

QString quoted(const char* caption, const QString& value)
{
    return u'"' + QString::fromUtf8(caption) + u'|' + value + u'"';
}

class factory : public ::testing::Test
{
protected:
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped{prompter};
    QTemporaryDir out;
    QByteArray oldCp = qgetenv("T410_ANSI_CP");

    void SetUp() override
    {
        qputenv("T410_ANSI_CP", "936"); // the captions are Chinese: a Chinese system writes them
        ModFunLang::SetLanguage(1);
        ResetRunGlobals();
        ResetCodeplugState();
        gFeatureFlags.fill(0);
        ASSERT_TRUE(ModModel::ApplyBandCode(0));
        ModInitData::InitAllTables();
        ModComm::ResetCodecSteps();
        Mod_AutoTest::InstallChannelTestHook();
        // The factory image's test rows and block marks outlive a test: each starts from none.
        gFactoryTestCount = 0;
        gFactoryBlockMap.clear();
    }
    void TearDown() override
    {
        ModComm::ResetCodecSteps();
        gAddChannelTestDataHook = nullptr;
        gFactoryTestCount = 0;
        gFactoryBlockMap.clear();
        qputenv("T410_ANSI_CP", oldCp);
        ResetRunGlobals();
    }

    QString path(const char* name) const { return out.filePath(QString::fromLatin1(name)); }

    // Only the given channel slots used, with distinct settings.
    static void useChannels(std::initializer_list<int> usedSlots)
    {
        for (ChannelRec& c : gChannelList)
            c.Valid = 0;
        for (int s : usedSlots) {
            ChannelRec& c = gChannelList[s];
            c.Valid = 1;
            c.RX_Fre = 400.125 + s;
            c.Dup = 1;
            c.Offset_Fre = 5;
            c.Power = 1;
            c.WN = 1;
            c.Type = 0;
            c.Dec_Type = 1;
            c.Dec_CTCSS = 3;
            c.Enc_Type = 0;
            c.RPGA = 0;
        }
    }

    // The export as the dialog runs it, with the file limited to the first lines of map and image.
    static void exportReduced(const QString& file, int64_t imageLines)
    {
        Frm_AutoTest dlg;
        dlg.GetKindSel();
        gCommObjSel = {0, 1};
        ModComm::ClearCommData();
        ModComm::SetCommDataByAll();
        ASSERT_TRUE(gEncodeOk);
        ASSERT_TRUE(Mod_AutoTest::SaveEpmFile(file, BlockMap::BlockCount, imageLines));
    }
};

TEST_F(factory, CheckTestModeAcceptsOnlyTheConfiguredCode)
{
    // The shipped setting holds the factory code.
    EXPECT_EQ(ModTestData::FactoryAccessCode(), QString::fromLatin1(kShippedCode));

    const QByteArray code(kShippedCode);
    struct Case
    {
        const char* what;
        QByteArray marker; // TestData.ini content; empty name = no file
        bool present;
        bool start;        // gTestMode before the check
        bool expected;
    };
    const Case cases[] = {
        {"exact", code, true, false, true},
        {"trailing blanks", code + "    ", true, false, true},
        {"trailing NULs and bytes after them", code + QByteArray("\0\0junk", 6), true, false, true},
        {"lower case", code.toLower(), true, true, false},
        {"one character more", code + "x", true, true, false},
        {"leading blank", " " + code, true, true, false},
        {"empty", QByteArray(), true, true, false},
        {"missing file", QByteArray(), false, true, false},
    };
    for (const Case& c : cases) {
        ProgramDirScope dir;
        dir.put(QStringLiteral("Factory.ini"), "[Factory]\r\nAccessCode=" + code + "\r\n");
        if (c.present)
            dir.put(QStringLiteral("TestData.ini"), c.marker);
        gTestMode = c.start;
        ModTestData::CheckTestMode();
        EXPECT_EQ(gTestMode, c.expected) << c.what;
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(factory, CheckTestModeFollowsTheSettingAndKeepsTheModeWhenUnreadable)
{
    {
        ProgramDirScope dir;
        dir.put(QStringLiteral("Factory.ini"), "[Factory]\nAccessCode=Other_Code_42\n");
        dir.put(QStringLiteral("TestData.ini"), kShippedCode);
        ModTestData::CheckTestMode();
        EXPECT_FALSE(gTestMode) << "the old code no longer opens the mode";
        dir.put(QStringLiteral("TestData.ini"), "Other_Code_42");
        ModTestData::CheckTestMode();
        EXPECT_TRUE(gTestMode);
    }
    {
        // No setting at all: not even an empty marker opens the mode.
        ProgramDirScope dir;
        dir.put(QStringLiteral("TestData.ini"), "");
        ModTestData::CheckTestMode();
        EXPECT_FALSE(gTestMode);
    }
    for (bool start : {false, true}) {
        // A marker that cannot be read (here a folder) leaves the mode as it was.
        ProgramDirScope dir;
        dir.put(QStringLiteral("Factory.ini"), QByteArray("[Factory]\nAccessCode=") + kShippedCode);
        ASSERT_TRUE(QDir(dir.dir.path()).mkdir(QStringLiteral("TestData.ini")));
        gTestMode = start;
        ModTestData::CheckTestMode();
        EXPECT_EQ(gTestMode, start);
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(factory, DialogShowsTheFixedSelectionAndSwitchesTheMarking)
{
    // The captions come from the language file: English here, Chinese as they always were.
    ModFunLang::SetLanguage(2);
    {
        Frm_AutoTest dlg;
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("电调生产频设置"));
        EXPECT_EQ(dlg.Command1->text(), QString::fromUtf8("导出"));
        EXPECT_EQ(dlg.Command2->text(), QString::fromUtf8("取消"));
        EXPECT_EQ(dlg.Check1[0]->text(), QString::fromUtf8("信道"));
        EXPECT_EQ(dlg.Check1[17]->text(), QString::fromUtf8("加密代码"));
    }
    ModFunLang::SetLanguage(1);
    {
        Frm_AutoTest dlg;
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Factory Image Settings"));
        EXPECT_EQ(dlg.Command1->text(), QStringLiteral("Export"));
        EXPECT_EQ(dlg.Command2->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(dlg.Check1[0]->text(), QStringLiteral("Channels"));
        EXPECT_EQ(dlg.Check1[17]->text(), QStringLiteral("Encryption Codes"));
        for (int i = 0; i < 18; ++i) {
            EXPECT_FALSE(dlg.Check1[size_t(i)]->isEnabled()) << i;
            EXPECT_EQ(dlg.Check1[size_t(i)]->isChecked(), i == 0) << i;
            EXPECT_EQ(dlg.Check1[size_t(i)]->isVisibleTo(&dlg), i != 11 && i != 14) << i;
        }
        EXPECT_TRUE(gFactoryImageMode);
        EXPECT_FALSE(gWriteAllMode);
        dlg.GetKindSel();
        for (int i = 0; i < 18; ++i)
            EXPECT_EQ(gFactoryKindSel[size_t(i)], i == 0 ? 1 : 0) << i;
        dlg.show();
        dlg.Command2->click();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_FALSE(gFactoryImageMode);
        EXPECT_TRUE(gWriteAllMode);
    }
    // Back in normal use a radio write marks its schedule, not the factory map.
    gBlockPassMap.clear();
    gFactoryBlockMap.clear();
    Mod_AutoTest::MarkWriteBlocks(0x800000, 64);
    EXPECT_EQ(gBlockPassMap.at(0x80000), 1);
    EXPECT_EQ(gFactoryBlockMap.count(1), 0);
    gBlockPassMap.clear();

    // Closing by the window's own close also restores the modes.
    {
        Frm_AutoTest dlg;
        dlg.show();
        dlg.close();
        EXPECT_FALSE(gFactoryImageMode);
        EXPECT_TRUE(gWriteAllMode);
    }
}

TEST_F(factory, ChannelsOneAndThreeGiveTwoRowsAndTheirBlocks)
{
    useChannels({0, 2});
    gChannelList[2].Power = 0;
    gChannelList[2].WN = 0;
    gChannelList[2].Dup = 2;
    const QString file = path("two.EPM");
    exportReduced(file, 0x800100);
    const Epm e = readEpm(file);
    ASSERT_TRUE(e.wellFormed);
    ASSERT_EQ(e.head.size(), 21);
    EXPECT_EQ(e.head[0], QStringLiteral("2,10"));
    const ChannelRec& c1 = gChannelList[0];
    const QStringList row1 = {
        quoted("显示信道ID", QStringLiteral("1")),
        quoted("通信信道ID", QStringLiteral("0")),
        quoted("接收频率", QStringLiteral("400.12500")),
        quoted("发射频率", QStringLiteral("405.12500")),
        quoted("解码", Mod_Edit::GetToneText(c1.Dec_Type, c1.Dec_CTCSS, c1.Dec_DCS, c1.Define_CTCSS)),
        quoted("编码", ModFunLang::GetLangText(10050)),
        quoted("功率", QStringLiteral("Middle")),
        quoted("宽窄带", QStringLiteral("Narrow")),
        quoted("可选信令", Mod_Edit::GetOptSignalText(c1.RPGA, c1.DTMFCode, c1.RPGRCODE_2T, c1.RPGRCODE_5T, c1.ExtValue)),
        quoted("信道类型", QStringLiteral("Analog")),
    };
    EXPECT_EQ(e.head.mid(1, 10), row1);
    EXPECT_EQ(e.head[11], quoted("显示信道ID", QStringLiteral("3")));
    EXPECT_EQ(e.head[12], quoted("通信信道ID", QStringLiteral("2")));
    EXPECT_EQ(e.head[13], quoted("接收频率", QStringLiteral("402.12500")));
    EXPECT_EQ(e.head[14], quoted("发射频率", QStringLiteral("397.12500")));
    EXPECT_EQ(e.head[17], quoted("功率", QStringLiteral("Low")));
    EXPECT_EQ(e.head[18], quoted("宽窄带", QStringLiteral("Wide")));

    // The map is the factory map, line for line; the image lines are the image, byte for byte.
    EXPECT_EQ(e.mapLines, BlockMap::BlockCount);
    EXPECT_EQ(e.mapOnes, factoryMapOnes());
    EXPECT_EQ(e.imageLines, 0x800100);
    EXPECT_EQ(e.imageBytes, imageBytes(0x800100));
    const auto marked = [&](int64_t addr) { return gFactoryBlockMap.at(addr / 16) == 1; };
    for (int64_t a : {0x800000, 0x800030, 0x802000, 0x800080, 0x8020B0, 0x24C1500, 0x24C1510, 0x24C4000,
                      0x24C7FF0, 0x2504000, 0x25041F0})
        EXPECT_TRUE(marked(a)) << std::hex << a;
    // Unused channel 2, and kinds the selection leaves out: radio IDs, settings, scan lists.
    for (int64_t a : {0x800040, 0x802040, 0x2580000, 0x24C1320, 0x2500000, 0x24C1340, 0x2FA0020})
        EXPECT_FALSE(marked(a)) << std::hex << a;
    EXPECT_NE(gMemImage.byte(0x800000), 0);
}

TEST_F(factory, NoUsedChannelGivesAnEmptyTableAndOnlyTheUngatedBlocks)
{
    useChannels({});
    const QString file = path("none.EPM");
    exportReduced(file, 16);
    const Epm e = readEpm(file);
    ASSERT_TRUE(e.wellFormed);
    EXPECT_EQ(e.head, QStringList{QStringLiteral("0,10")});
    EXPECT_EQ(e.mapOnes, factoryMapOnes());
    // Every mark lies in the channel bitmap, the keys, the zone bars, or the contact and ZDC1200
    // areas that their encoders mark without the selection.
    struct Range
    {
        int64_t lo, hi;
    };
    const Range allowed[] = {{0x24C1500, 0x24C1520}, {0x24C4000, 0x24C8000}, {0x2504000, 0x2504200},
                             {0x24CC000, 0x24CCCA0}, {0x2600000, 0x2980000}};
    for (int64_t b : e.mapOnes) {
        const int64_t a = b * 16;
        bool ok = false;
        for (const Range& r : allowed)
            ok = ok || (a >= r.lo && a < r.hi);
        EXPECT_TRUE(ok) << std::hex << a;
    }
    for (int64_t a : {0x24C1500, 0x24C1510, 0x24C4000, 0x24C7FF0, 0x2504000, 0x25041F0})
        EXPECT_EQ(gFactoryBlockMap.at(a / 16), 1) << std::hex << a;
}

TEST_F(factory, FailedEncodingWritesNoFileAndKeepsTheDialogOpen)
{
    const QString file = path("keep.EPM");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    ModComm::EncodeSteps().insert(ModComm::EncodeSteps().begin() + 1,
                                  ModComm::CodecStep{QStringLiteral("Broken"), QStringLiteral("BrokenError"),
                                                     [] { throw std::runtime_error("no"); }});
    Frm_AutoTest dlg;
    dlg.show();
    prompter.fileNames << file;
    dlg.Command1->click();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("BrokenError"));
    EXPECT_TRUE(dlg.isVisible());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("earlier"));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.EPM")});
}

TEST_F(factory, CancelledFileChoiceEncodesNothing)
{
    Frm_AutoTest dlg;
    dlg.show();
    gMemImage.setByte(0x100, 7); // an encode-all would clear the image first
    dlg.Command1->click();       // the prompter has no file name: the choice is cancelled
    EXPECT_EQ(gMemImage.byte(0x100), 7);
    EXPECT_EQ(gFactoryTestCount, 0);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(prompter.shown.isEmpty());
    gMemImage.setByte(0x100, 0);
}

TEST_F(factory, FailedWriteKeepsTheEarlierFileAndClosesWithTheMessage)
{
    const QString file = path("old.EPM");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    // Files may not grow past 1 MiB for the moment: the export fails part way.
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 1 << 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Frm_AutoTest dlg;
    dlg.show();
    prompter.fileNames << file;
    dlg.Command1->click();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, QString::fromUtf8("错误！文件无法操作！"));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(gFactoryImageMode);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("earlier"));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.EPM")});

    // A folder that does not exist: the same message.
    prompter.shown.clear();
    Frm_AutoTest dlg2;
    prompter.fileNames << out.filePath(QStringLiteral("missing/x.EPM"));
    dlg2.Command1->click();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, QString::fromUtf8("错误！文件无法操作！"));
}

// Processor time of this process (every thread, user and system) in ms.
double processCpuMs()
{
    timespec ts {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

TEST_F(factory, FullSizeExportOfTheDefaultCodeplug)
{
    int used = 0;
    for (const ChannelRec& c : gChannelList)
        used += c.Valid > 0;
    ASSERT_EQ(used, 2) << "the default codeplug";
    const QString file = path("full.EPM");
    Frm_AutoTest dlg;
    dlg.show();
    prompter.fileNames << file;
    // The bound is on the processor time the export spends, not the wall time: on a loaded
    // machine the wall time grows with the other jobs, the work itself does not.
    QElapsedTimer t;
    t.start();
    const double cpuStart = processCpuMs();
    dlg.Command1->click();
    const double cpuMs = processCpuMs() - cpuStart;
    const qint64 writeMs = t.elapsed();
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_FALSE(dlg.isVisible());
    const Epm e = readEpm(file);
    QFile::remove(file);
    ASSERT_TRUE(e.wellFormed);
    EXPECT_EQ(e.totalLines, 142606357);
    EXPECT_EQ(e.head.value(0), QStringLiteral("2,10"));
    EXPECT_EQ(e.head.value(1), quoted("显示信道ID", QStringLiteral("1")));
    EXPECT_EQ(e.head.value(2), quoted("通信信道ID", QStringLiteral("0")));
    EXPECT_EQ(e.mapLines, BlockMap::BlockCount);
    EXPECT_EQ(e.imageLines, MemImage::Size);
    EXPECT_EQ(e.mapOnes, factoryMapOnes());
    EXPECT_EQ(e.imageBytes, imageBytes(MemImage::Size));
    EXPECT_LT(cpuMs, 15000) << "export took " << cpuMs << " ms of processor time";
    std::printf("full export: %lld ms (%.0f ms processor time)\n", static_cast<long long>(writeMs), cpuMs);
}

} // namespace
