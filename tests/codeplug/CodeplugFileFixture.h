/*
 * Each codeplug-file test gets its own temporary program folder, holding copies of the three
 * language files from the built program, and its own user folder. The program is pointed at both
 * through environment variables. SetUp sets the globals for language, system, edition and model,
 * then resets the codeplug, applies band 0, installs the fake main window and builds the default
 * tables. TearDown detaches the window and puts back each environment variable that setEnv
 * changed. layoutOf computes, from a saved file's counts, where each of its blocks begins, so
 * tests can patch a file at a known byte.
 */
#pragma once
// A program folder (language files, an Init folder) and a per-user folder of their own for each
// test, band 0, the Chinese system locale, a recording prompter, and a fresh default codeplug.
#include "codeplug/ModInitData.h"
#include "codeplug/ModPreFile.h"
#include "codeplug/RecordIO.h"
#include "codeplug/Tables.h"
#include "core/MainWindowService.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/ModTestData.h"
#include "platform/Files.h"
#include "platform/BinaryIO.h"
#include "platform/Ini.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// The main window as far as the file module talks to it.
class FakeMainWindow : public MainWindowService
{
public:
    // Counts ShowListByData calls; the other refresh calls do nothing.
    int redraws = 0;
    // Holds the last caption set, so a test can check the title that a save produced.
    QString title;
    void Form_ReLoad() override {}
    void LoadShowTree() override {}
    void ShowListByData() override { ++redraws; }
    void ReShow_GridData(int) override {}
    QString caption() const override { return title; }
    void setCaption(const QString& text) override { title = text; }
};

class CodeplugFileFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // The language files come from T410_PROGRAM_DIR when it is set, else from the bin folder
        // beside the test binary's folder.
        QString built = qEnvironmentVariable("T410_PROGRAM_DIR");
        if (built.isEmpty())
            built = QCoreApplication::applicationDirPath() + "/../bin";
        QDir().mkpath(prog() + "/language");
        QDir().mkpath(prog() + "/Init");
        QDir().mkpath(user());
        for (const char* f : {"english.ini", "chinese.ini", "Tchinese.ini"})
            QFile::copy(built + "/language/" + f, prog() + "/language/" + f);
        // Each variable goes through setEnv so that TearDown can put back its earlier value.
        setEnv("T410_PROGRAM_DIR", prog().toUtf8());
        setEnv("T410_USER_DIR", user().toUtf8());
        setEnv("T410_ANSI_CP", "936");
        // Clears the ini cache once the folders have moved, so later reads come from this test's
        // files.
        platform::ini::clearCache();
        gLangIndex = 1;
        gLangFilePath = "language/english.ini";
        gSysLcidHex = "804";
        gOsMajor = 10;
        gEditionText = "Soft_China";
        gRadioModelCode = "MR47K";
        ResetCodeplugState();
        // If this assertion fails, SetUp stops here and gtest skips the test body.
        ASSERT_TRUE(ModModel::ApplyBandCode(0));
        ModPreFile::SetFileWriter(nullptr);
        MainWindow::setService(&window);
        ModInitData::InitAllTables();
        // Cleared after InitAllTables, so messages() holds only what the test body causes.
        prompter.shown.clear();
    }

    void TearDown() override
    {
        MainWindow::setService(nullptr);
        ModPreFile::SetFileWriter(nullptr);
        // Restores in reverse order, so a variable set twice (as T410_ANSI_CP is by systemAs) ends
        // with the value from its first setEnv, the one it had before the test.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second)
                qputenv(it->first.constData(), *it->second);
            else
                qunsetenv(it->first.constData());
        }
        platform::ini::clearCache();
    }

    void setEnv(const char* name, const QByteArray& value)
    {
        // Keeps the prior value, or nullopt when the variable was unset so TearDown unsets it,
        // before overwriting.
        saved.append({QByteArray(name), qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qputenv(name, value);
    }

    // Acts as a Windows 10 system with this locale (hex, "409") and ANSI code page ("1252").
    void systemAs(const char* lcidHex, const char* ansiCp)
    {
        gSysLcidHex = QString::fromLatin1(lcidHex);
        gOsMajor = 10;
        setEnv("T410_ANSI_CP", ansiCp);
    }

    QString prog() const { return tmp.path() + "/prog"; }
    QString user() const { return tmp.path() + "/user"; }
    QString path(const QString& name) const { return tmp.path() + "/" + name; }

    // A missing or unreadable file reads as an empty array.
    static QByteArray readFile(const QString& p) { return platform::files::readAll(p).value_or(QByteArray()); }
    static void writeFile(const QString& p, const QByteArray& b)
    {
        QDir().mkpath(QFileInfo(p).absolutePath());
        // This ASSERT_TRUE sits in a void helper, so a failure returns only from this helper and
        // the calling test goes on.
        ASSERT_TRUE(platform::files::writeAtomic(p, b));
    }

    // Texts of the messages shown since the last clear.
    QStringList messages() const
    {
        return prompter.texts();
    }

    QTemporaryDir tmp;
    platform::RecordingPrompter prompter;
    // Declared after prompter, so it is constructed after it and destroyed before it.
    platform::ScopedPrompter scopedPrompter{prompter};
    FakeMainWindow window;
    QList<std::pair<QByteArray, std::optional<QByteArray>>> saved;
};

// Where the blocks of a file that the program wrote lie.
struct SavedLayout
{
    std::array<int32_t, kRecordCountSlots> counts{};
    std::array<qsizetype, kRecordCountSlots> list{};  // the first record of each list block
    qsizetype streamLengthAt = 0, streamAt = 0, recordingDataAt = 0, encryptKeysAt = 0, mdcAt = 0;
    int32_t streamLength = 0;
};

// Walks the file from kBlocksOffset using the counts and each record's disk size: with 3 channels
// of S bytes each, the radio-ID block starts at kBlocksOffset + 3·S. `saved` must be the data that
// was written, because recording data lengths come from its RecordTextList, not from the file.
inline SavedLayout layoutOf(const QByteArray& file, const CodeplugData& saved)
{
    SavedLayout l;
    platform::LeReader counts(file, ModPreFile::kCountsOffset);
    for (auto& c : l.counts)
        c = counts.i32();
    // Sizes for count slots 0 to 4, in the order their blocks follow one another.
    const qsizetype sizes[] = {rec::diskSize<ChannelRec>(), rec::diskSize<RadioIdRec>(), rec::diskSize<ZoneRec>(),
                               rec::diskSize<ScanListRec>(), rec::diskSize<AddressBookRec>()};
    qsizetype at = ModPreFile::kBlocksOffset;
    for (int slot = 0; slot < 5; ++slot) {
        l.list[slot] = at;
        at += l.counts[slot] * sizes[slot];
    }
    // Slot 5 has no record block; at its position lie a 4-byte contact stream length and then the
    // stream itself.
    l.streamLengthAt = l.list[5] = at;
    l.streamLength = platform::LeReader(file, at).i32();
    l.streamAt = at + 4;
    at = l.streamAt + l.streamLength;
    // Slots 6 and 14 get no block here; slots 7 to 9 hold call log records, 10 to 13 messages, and
    // 15 recordings.
    for (int slot : {7, 8, 9, 10, 11, 12, 13, 15}) {
        l.list[slot] = at;
        at += l.counts[slot] * (slot < 10 ? rec::diskSize<CallLogRec>() : slot < 15 ? rec::diskSize<SmsRec>()
                                                                                     : rec::diskSize<RecordingRec>());
    }
    l.recordingDataAt = at;
    // Data is counted only for recordings whose index is marked in use, each at its own size.
    for (std::size_t i = 0; i < saved.RecordIndexList.size(); ++i)
        if (saved.RecordIndexList[i].Valid > 0)
            at += rec::diskSize(saved.RecordTextList[i]);
    l.list[16] = at;
    at += l.counts[16] * rec::diskSize<GCallListRec>();
    at += 256 + 2000 + 848 + 120 + 275;
    l.encryptKeysAt = at;
    l.mdcAt = at + 24480 + 9000 + 16000;
    // The last block is 2016 bytes and must end the file, so a miscount anywhere above fails here.
    EXPECT_EQ(l.mdcAt + 2016, file.size());
    return l;
}
