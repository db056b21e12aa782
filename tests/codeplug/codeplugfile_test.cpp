// The codeplug file: layout, round trips, refusals that change nothing, atomic saving, and the
// File commands with their questions.
#include "CodeplugFileFixture.h"
#include "HeldFifo.h"

#include "codeplug/FileCommands.h"
#include "codeplug/ModPreFile_Read.h"
#include "codeplug/Mod_File_Optimization.h"
#include "codeplug/Mod_Contact_Compression.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "codeplug/RecordIO.h"
#include "platform/BinaryIO.h"
#include "platform/CodePage.h"
#include "platform/SystemError.h"

#include <cerrno>
#include <QDateTime>
#include <QFileInfo>
#include <map>
#include <random>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ModPreFile::OpenCodeplugFile;
using ModPreFile::SaveCodeplugFile;

class CodeplugFile : public CodeplugFileFixture
{
protected:
    // A codeplug with something in every kind of block.
    void fillSample()
    {
        gChannelList[4] = gChannelList[0];
        gChannelList[4].ID = 5;
        gChannelList[4].Name = QStringLiteral("中文信道");
        gRadioIdList[3].Valid = 1;
        gRadioIdList[3].Code = 1234;
        gRadioIdList[3].Name = QStringLiteral("Me");
        gZoneList[1].Valid = 1;
        gZoneList[1].ZoneName = QStringLiteral("Zone 2");
        gZoneList[1].MemberSet.CH_Count = 2;
        gZoneList[1].MemberSet.Members[0] = 0;
        gZoneList[1].MemberSet.Members[1] = 4;
        gContactList[9999].Valid = 1;
        gContactList[9999].Name = QStringLiteral("张三");
        gContactList[9999].Code = 16000000;
        gCallLogListA[7] = CallLogRec{8, 1, 555, {}, 2024, 5, 6, 7, 8, 9, 61, {}};
        gCallLogList[255] = CallLogRec{256, 1, 777, {}, 2023, 1, 2, 3, 4, 5, 3600, {}};
        gSmsContentList[3].Valid = 1;
        gSmsContentList[3].Context = QStringLiteral("hello");
        gRecordIndexList[49999].Valid = 1;
        gRecordTextList[49999] = RecordTextRec{1, QByteArray("\x01\x02\x03", 3)};
        gRecordIndexList[10].Valid = 1;  // a recording without data
        gGCallList[249].Valid = 1;
        gGCallList[249].G_Count = 1;
        gGCallList[249].Members[0] = 9999;
        gEncryptKeyList[254].key_id = 9;
        gAutoRepOffsetList[3] = 0.6;
    }

    struct State
    {
        std::unique_ptr<Codeplug> codeplug = std::make_unique<Codeplug>(gCodeplug);
        QString fileName = gFileName;
        int16_t untitled = gUntitled;
    };
    void expectUnchanged(const State& before)
    {
        EXPECT_TRUE(gCodeplug.work == before.codeplug->work);
        EXPECT_TRUE(gCodeplug.file == before.codeplug->file);
        EXPECT_EQ(gFileName, before.fileName);
        EXPECT_EQ(gUntitled, before.untitled);
    }

    // A damaged file and the refusal it gets.
    struct Case
    {
        QString name;
        QByteArray bytes;
        QString lead;
        QString why;  // empty: the message is the lead and the path alone
        QString lcid = "804";
        int osMajor = 10;
        // Lists of one record size can take each other's records: a count off may read whole with
        // a neighbour's corrected as well, and the message then names each such count.
        QString either{};
    };

    // Opens each case's file over the codeplug as it is (with an unsaved edit): each is refused
    // naming the file and what is wrong in it beside the fixed text; the codeplug, its twins, the
    // contact stream, the file name and the file on disk stay as they were.
    void refuseEach(const QList<Case>& cases)
    {
        gChannelList[0].Name = QStringLiteral("edited");  // an unsaved edit must survive
        gFileName = path("current.rdt");
        gUntitled = 0;
        const std::vector<uint8_t> stream = Mod_Contact_Compression::gContactStream;
        const int32_t streamLength = Mod_Contact_Compression::gContactStreamLen;
        const State start;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name.toStdString());
            // Each case from the same state, whatever an earlier one did.
            gCodeplug = *start.codeplug;
            gFileName = start.fileName;
            gUntitled = start.untitled;
            Mod_Contact_Compression::gContactStream = stream;
            Mod_Contact_Compression::gContactStreamLen = streamLength;
            gSysLcidHex = c.lcid;
            gOsMajor = static_cast<int16_t>(c.osMajor);
            writeFile(path("bad.rdt"), c.bytes);
            const State before;
            prompter.shown.clear();
            EXPECT_FALSE(OpenCodeplugFile(path("bad.rdt")));
            const QString head = c.lead + "\n" + path("bad.rdt") + "\n";
            const QString shown = messages().join("\n---\n");
            if (!c.either.isEmpty() && shown.startsWith(head + ModFunLang::GetLangText(99527))) {
                // The counts a line each, one sentence: each but the last ends as a clause does.
                const QStringList items = shown.mid(head.size() + ModFunLang::GetLangText(99527).size() + 1).split("\n");
                EXPECT_TRUE(items.contains(ModFunLang::GetLangText(99537).arg(c.either))
                            || items.last() == ModFunLang::GetLangText(99538).arg(c.either))
                    << shown.toStdString();
                for (qsizetype i = 0; i < items.size(); ++i)
                    EXPECT_TRUE(items[i].endsWith(ModFunLang::GetLangText(i + 1 < items.size() ? 99537 : 99538).arg("")))
                        << shown.toStdString();
            } else {
                EXPECT_EQ(shown.toStdString(),
                          (c.why.isEmpty() ? c.lead + "\n" + path("bad.rdt") : head + c.why).toStdString());
            }
            expectUnchanged(before);
            EXPECT_TRUE(ModPreFile::IsCodeplugChanged());
            EXPECT_TRUE(Mod_Contact_Compression::gContactStream == stream);
            EXPECT_EQ(Mod_Contact_Compression::gContactStreamLen, streamLength);
            EXPECT_EQ(readFile(path("bad.rdt")), c.bytes);
        }
    }
};

TEST_F(CodeplugFile, EmptyCodeplugLayoutForEachEdition)
{
    for (const auto& [edition, tag] : {std::pair{"Soft_English", QByteArray("English")},
                                       std::pair{"Soft_China", QByteArray("GBK    ")}}) {
        gEditionText = edition;
        ResetCodeplugState();
        const QString p = path("empty.rdt");
        ASSERT_TRUE(SaveCodeplugFile(p));
        const QByteArray b = readFile(p);
        ASSERT_EQ(b.size(), 68440);
        EXPECT_EQ(b.left(5), "V1020");
        EXPECT_EQ(b.mid(5, 7), tag);
        EXPECT_EQ(b.mid(12, 5), "MR47K");  // the identity stamp
        EXPECT_EQ(b.mid(22, 4), "V110");
        platform::LeReader r(b, ModPreFile::kCountsOffset);
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(r.i32(), 0);
        EXPECT_EQ(r.i32(), 1);  // contact stream length
    }
}

TEST_F(CodeplugFile, SaveOpenSaveIsByteIdentical)
{
    for (const char* edition : {"Soft_China", "Soft_English"}) {
        gEditionText = edition;
        ModInitData::InitAllTables();
        fillSample();
        const CodeplugData edited = gCodeplug.work;
        // The English edition asks before a contact text becomes "?".
        prompter.answers = {platform::Answer::Yes};
        ASSERT_TRUE(SaveCodeplugFile(path("a.rdt")));
        prompter.answers.clear();
        ModInitData::InitAllTables();
        prompter.shown.clear();
        ASSERT_TRUE(OpenCodeplugFile(path("a.rdt")));
        EXPECT_EQ(messages(), QStringList{"Load File OK"});
        EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
        EXPECT_EQ(gFileName, path("a.rdt"));
        EXPECT_EQ(gUntitled, 0);
        // Call logs come back unchanged in their slots (free slots only lose their used mark).
        for (int i = 0; i < kCallLogSlots; ++i) {
            EXPECT_EQ(gCallLogListA[i].Valid, edited.CallLogListA[i].Valid);
            EXPECT_EQ(gCallLogList[i].Valid, edited.CallLogList[i].Valid);
        }
        EXPECT_TRUE(gCallLogListA[7] == edited.CallLogListA[7]);
        EXPECT_TRUE(gCallLogList[255] == edited.CallLogList[255]);
        EXPECT_EQ(gRecordTextList[49999].Data, QByteArray("\x01\x02\x03", 3));
        EXPECT_EQ(gGCallList[249].Members[0], 9999);
        EXPECT_EQ(ModShowFreFun::RTrimNul(gChannelList[4].Name), QStringLiteral("中文信道"));
        EXPECT_EQ(gContactList[9999].Code, 16000000);
        const QString expectName = QLatin1String(edition) == QLatin1String("Soft_English") ? "??" : "张三";
        EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[9999].Name), expectName);
        ASSERT_TRUE(SaveCodeplugFile(path("b.rdt")));
        EXPECT_EQ(readFile(path("a.rdt")), readFile(path("b.rdt")));
    }
}

TEST_F(CodeplugFile, UsedChannelsReturnToTheirSlots)
{
    for (auto& c : gChannelList)
        c.Valid = 0;
    for (int slot : {0, 4, 255}) {
        gChannelList[slot] = gDefaultChannel;
        gChannelList[slot].Valid = 1;
        gChannelList[slot].ID = static_cast<int16_t>(slot + 1);
    }
    ASSERT_TRUE(SaveCodeplugFile(path("c.rdt")));
    platform::LeReader r(readFile(path("c.rdt")), ModPreFile::kCountsOffset);
    EXPECT_EQ(r.i32(), 3);
    ModInitData::InitAllTables();
    ASSERT_TRUE(OpenCodeplugFile(path("c.rdt")));
    for (int i = 0; i < kChannelSlots; ++i) {
        EXPECT_EQ(gChannelList[i].Valid > 0, i == 0 || i == 4 || i == 255) << i;
        EXPECT_EQ(gChannelList[i].ID, i + 1);
    }
}

TEST_F(CodeplugFile, ZoneBarsComeFromTheirTwinNotTheFile)
{
    gZoneBarsList[2].Number = 5;
    ASSERT_TRUE(SaveCodeplugFile(path("z.rdt")));
    gZoneBarsList[2].Number = 6;  // never saved: the file holds no zone bars
    ASSERT_TRUE(OpenCodeplugFile(path("z.rdt")));
    EXPECT_EQ(gZoneBarsList[2].Number, 5);
}

TEST_F(CodeplugFile, CaptionAfterSave)
{
    ASSERT_TRUE(SaveCodeplugFile(path("cap.rdt")));
    EXPECT_EQ(window.title, "T410[MR47K:UHF{400 - 480 MHz}][File:" + path("cap.rdt") + "]");
    EXPECT_EQ(messages(), QStringList{"Save File OK"});
    EXPECT_EQ(gUntitled, 0);
}

// Every kind of damage: cut short at several points, each count one too high and one too low, a
// contact stream of the wrong length, an unknown tag, records out of place. Each is refused naming
// the file and what is wrong in it (block or list, count, byte) beside the fixed text; the codeplug,
// its twins, the contact stream, the file name and the file on disk stay as they were.
TEST_F(CodeplugFile, DamagedFilesAreRefusedNamingTheFault)
{
    fillSample();
    gScanListTable[2].Valid = 1;
    gScanListTable[2].name = QStringLiteral("Scan 3");
    gScanListTable[2].MemberSet.cH_Count = 2;
    gScanListTable[2].MemberSet.MemberChannels[0] = 0;
    gScanListTable[2].MemberSet.MemberChannels[1] = 4;
    gOneTouch.StatusMsgs[4].Valid = 1;
    gOneTouch.StatusMsgs[4].Content = QStringLiteral("Busy");
    ASSERT_TRUE(SaveCodeplugFile(path("good.rdt")));
    const QByteArray good = readFile(path("good.rdt"));
    const SavedLayout at = layoutOf(good, gCodeplug.file);
    ASSERT_GT(at.counts[0], 1);
    ASSERT_EQ(at.counts[5], 2);
    ASSERT_EQ(at.counts[15], 2);

    auto T = [](int id) { return ModFunLang::GetLangText(id); };
    auto n = [](qint64 v) { return QString::number(v); };
    auto patch32 = [&](qsizetype offset, int32_t v) {
        QByteArray b = good;
        platform::LeWriter w;
        w.i32(v);
        b.replace(offset, 4, w.data());
        return b;
    };
    auto patch16 = [&](qsizetype offset, int16_t v) {
        QByteArray b = good;
        platform::LeWriter w;
        w.i16(v);
        b.replace(offset, 2, w.data());
        return b;
    };
    const QString readError = T(99113);
    const QString streamError = "Open file RX_Contact Error!";
    // What a list holds, by count slot, as the messages name it.
    const std::map<int, int> listName = {{0, 99482},  {1, 99483},  {2, 99484},  {3, 99485},  {4, 99486},
                                         {5, 99487},  {7, 99488},  {8, 99489},  {9, 99490},  {10, 99491},
                                         {11, 99492}, {12, 99493}, {13, 99494}, {15, 99495}, {16, 99497}};
    auto countAt = [](int slot) { return ModPreFile::kCountsOffset + 4 * slot; };
    auto cutAt = [&](qsizetype size, const QString& where) {
        return T(99510).arg(n(size), where);
    };
    auto inBlock = [&](int nameId, qsizetype from) { return T(99511).arg(T(nameId), n(from)); };
    auto inRecord = [&](int record, int slot, int nameId) {
        return T(99512).arg(n(record), n(at.counts[slot]), T(nameId), n(countAt(slot)));
    };

    // Record numbers: the first two channels', and the contacts' in the stream (bytes 3 to 5 of each).
    const qsizetype channelSize = rec::diskSize<ChannelRec>();
    const int16_t firstChannel = platform::LeReader(good, at.list[0]).i16();
    const int16_t secondChannel = platform::LeReader(good, at.list[0] + channelSize).i16();
    std::vector<uint8_t> stream(Mod_Contact_Compression::kStreamSize, 0);
    std::copy(good.cbegin() + at.streamAt, good.cbegin() + at.streamAt + at.streamLength, stream.begin());
    int32_t secondContact = 0;
    ContactRec first;
    ASSERT_TRUE(Mod_Contact_Compression::UnpackContact(secondContact, first, Mod_Contact_Compression::Packing::Gbk, stream));
    const int32_t firstContact = first.ID;
    const qsizetype secondContactAt = at.streamAt + secondContact;
    ASSERT_LT(firstContact, 10000);
    auto contactNumbered = [&](qsizetype contactAt, int32_t id, QByteArray b = {}) {
        if (b.isEmpty())
            b = good;
        b[contactAt + 3] = static_cast<char>(id & 0xFF);
        b[contactAt + 4] = static_cast<char>((id >> 8) & 0xFF);
        b[contactAt + 5] = static_cast<char>((b[contactAt + 5] & 0xF0) | ((id >> 16) & 0x0F));
        return b;
    };

    QByteArray otherModel = good;
    otherModel.replace(12, 5, "XR47K");
    QByteArray otherTag = good;
    otherTag.replace(5, 7, "GBX    ");
    QByteArray streamShort = patch32(at.streamLengthAt, at.streamLength - 1);
    streamShort.remove(at.streamAt + at.streamLength - 1, 1);
    const qsizetype firstRecordingData = at.recordingDataAt + 4;  // after the one of an empty recording

    // A member count beyond what a zone or scan list holds: refused, naming the record.
    // The record of a list that carries number id, and its place in the list block.
    auto numbered = [&](int slot, int16_t id, qsizetype size) {
        for (int r = 0; r < at.counts[slot]; ++r)
            if (platform::LeReader(good, at.list[slot] + r * size).i16() == id)
                return std::pair{at.list[slot] + r * size, r + 1};
        return std::pair{qsizetype(0), 0};
    };
    const auto [zone, zoneRecord] = numbered(2, 2, rec::diskSize<ZoneRec>());  // members 1 and 5
    ASSERT_GT(zone, 0);
    ASSERT_EQ(platform::LeReader(good, zone + 4).i16(), 2);
    const auto [scanList, scanRecord] = numbered(3, 3, rec::diskSize<ScanListRec>());  // members 1 and 5
    ASSERT_GT(scanList, 0);
    const qsizetype scanMembers = scanList + 2 + 2 + 16 + 1 + rec::diskSize<ScanSettingRec>();
    ASSERT_EQ(platform::LeReader(good, scanMembers).i16(), 2);
    QList<Case> cases = {
        {"a zone of 17 members", patch16(zone + 4, 17), readError, T(99594).arg(n(zone + 4), inRecord(zoneRecord, 2, 99484), "17", "16")},
        {"a scan list of 33 members", patch16(scanMembers, 33), readError,
         T(99594).arg(n(scanMembers), inRecord(scanRecord, 3, 99485), "33", "32")},
        {"wrong magic", QByteArray("V1021") + good.mid(5), "File Version Error!", T(99525).arg("V1021")},
        {"empty file", QByteArray(), "File Version Error!", T(99524)},
        {"GBK on an old non-Chinese system", good,
         "This file is not an English version, Win7 previous operating system does not support opening", "", "409", 5},
        {"unknown tag", otherTag, readError, T(99513).arg("GBX    ")},
        {"other model", otherModel, readError, T(99522).arg("XR47K", "V110", "MR47K", "V110")},
        {"unknown band", patch16(20, 12), readError, T(99523).arg(12)},
        {"count above capacity", patch32(countAt(0), 257), readError, T(99514).arg(T(99482), n(countAt(0)), "257", "256")},
        {"negative count", patch32(countAt(16), -1), readError, T(99514).arg(T(99497), n(countAt(16)), "-1", "250")},
        {"contacts above capacity", patch32(countAt(5), 10001), readError,
         T(99514).arg(T(99487), n(countAt(5)), "10001", "10000")},
        {"ID beyond the table", patch16(ModPreFile::kBlocksOffset, 300), readError,
         T(99520).arg(n(ModPreFile::kBlocksOffset), inRecord(1, 0, 99482), "300", "256")},
        {"record not in use", patch16(at.list[1] + 2, 0), readError, T(99515).arg(n(at.list[1]), inRecord(1, 1, 99483))},
        // Each place of a list once, in ascending order: else one record would overwrite another.
        {"two channels of one number", patch16(at.list[0] + channelSize, firstChannel), readError,
         T(99585).arg(n(at.list[0] + channelSize), inRecord(2, 0, 99482), n(firstChannel), "1")},
        {"channels out of order", patch16(at.list[0], secondChannel + 1), readError,
         T(99586).arg(n(at.list[0] + channelSize), inRecord(2, 0, 99482), n(secondChannel), n(secondChannel + 1), "1")},
        {"call log entry of number 0", patch16(at.list[7], 0), readError,
         T(99520).arg(n(at.list[7]), inRecord(1, 7, 99488), "0", "256")},
        {"two contacts of one number", contactNumbered(secondContactAt, firstContact), streamError,
         T(99585).arg(n(secondContactAt), inRecord(2, 5, 99487), n(firstContact), "1")},
        {"contact number beyond the list", contactNumbered(secondContactAt, 10001), streamError,
         T(99520).arg(n(secondContactAt), inRecord(2, 5, 99487), "10001", "10000")},
        {"contact number 0", contactNumbered(at.streamAt, 0), streamError,
         T(99520).arg(n(at.streamAt), inRecord(1, 5, 99487), "0", "10000")},
        {"contacts out of order", contactNumbered(secondContactAt, 9999, contactNumbered(at.streamAt, 10000)), streamError,
         T(99586).arg(n(secondContactAt), inRecord(2, 5, 99487), "9999", "10000", "1")},
        // The stream's length against what its contacts take.
        {"stream length one too long", patch32(at.streamLengthAt, at.streamLength + 1), streamError,
         T(99517).arg(n(at.streamLengthAt), n(at.streamLength + 1), "2", n(at.streamLength))},
        {"stream length one too short", patch32(at.streamLengthAt, at.streamLength - 1), streamError,
         T(99517).arg(n(at.streamLengthAt), n(at.streamLength - 1), "2", n(at.streamLength))},
        {"stream length beyond the buffer", patch32(at.streamLengthAt, 890002), streamError,
         T(99517).arg(n(at.streamLengthAt), "890002", "2", n(at.streamLength))},
        {"stream length 0", patch32(at.streamLengthAt, 0), streamError,
         T(99517).arg(n(at.streamLengthAt), "0", "2", n(at.streamLength))},
        {"stream without its last byte", streamShort, streamError,
         T(99519).arg(n(at.streamAt), n(at.streamLength - 1), n(at.streamLengthAt), "2", n(countAt(5)))},
        // Cut short at several points.
        {"cut in the tag", good.left(9), readError, cutAt(9, inBlock(99509, 5))},
        {"cut in the settings", good.left(500), readError, cutAt(500, inBlock(99480, 12))},
        {"cut in the counts", good.left(ModPreFile::kCountsOffset + 10), readError,
         cutAt(ModPreFile::kCountsOffset + 10, inBlock(99481, ModPreFile::kCountsOffset))},
        {"cut in channel 2", good.left(at.list[0] + 300), readError, cutAt(at.list[0] + 300, inRecord(2, 0, 99482))},
        {"cut in the stream's length", good.left(at.streamLengthAt + 2), readError,
         cutAt(at.streamLengthAt + 2, inBlock(99507, at.streamLengthAt))},
        {"cut in the stream", good.left(at.streamAt + 3), readError, cutAt(at.streamAt + 3, inBlock(99508, at.streamAt))},
        {"cut in a recording's data", good.left(firstRecordingData + 13), readError,
         cutAt(firstRecordingData + 13, inRecord(2, 15, 99496))},
        {"cut in the encryption keys", good.left(at.encryptKeysAt + 100), readError,
         cutAt(at.encryptKeysAt + 100, inBlock(99503, at.encryptKeysAt))},
        {"cut in the last block", good.left(good.size() - 1), readError, cutAt(good.size() - 1, inBlock(99506, at.mdcAt))},
    };
    // Each count one too high and one too low: the count named with what the file holds.
    for (const auto& [slot, nameId] : listName) {
        for (const int delta : {1, -1}) {
            const int32_t count = at.counts[slot] + delta;
            if (count < 0)
                continue;
            cases.append({QStringLiteral("count %1 %2").arg(slot).arg(delta > 0 ? "too high" : "too low"),
                          patch32(countAt(slot), count), slot == 5 ? streamError : readError,
                          T(99516).arg(T(nameId), n(countAt(slot)), n(count), n(at.counts[slot])), "804", 10,
                          T(99528).arg(T(nameId), n(countAt(slot)), n(count), n(at.counts[slot]))});
        }
    }

    refuseEach(cases);
}

// The count of bytes after the end is true beyond 2 GiB (a tail of 2,202,009,600 bytes), and one
// byte is told as one; the file's path of great length is quoted by its start and length.
TEST_F(CodeplugFile, BytesAfterTheEndAreCountedBeyondTwoGiB)
{
    auto T = [](int id) { return ModFunLang::GetLangText(id); };
    ModPreFile::detail::FileFault f;
    f.kind = ModPreFile::detail::FileFault::BytesAfterEnd;
    f.at = 3000000000LL;
    for (const qint64 after : {qint64(1), qint64(2), qint64(INT32_MAX), qint64(2202009600LL), qint64(1) << 40}) {
        f.bytesAfter = after;
        f.value = static_cast<int32_t>(qMin<qint64>(after, INT32_MAX));
        EXPECT_EQ(ModPreFile::detail::RefusalText(f, "f").toStdString(),
                  (T(99113) + "\nf\n" + (after == 1 ? T(99530).arg("3000000000") : T(99529).arg("3000000000").arg(after)))
                      .toStdString());
    }
}

// A codeplug followed by bytes no count explains (a copy tool's padding, a preallocated or
// half-written tail): zeros, 0xFF, 'x' and random bytes, from 1 byte to 16 MiB, after a codeplug
// of 500 contacts and one with recordings (whose data records a run of zero bytes could go on).
// Each reads as the file without them, tells where they begin and how many they are, and costs no
// more than that file: the search for a count that would explain them makes no whole read of the
// file and takes a few steps per record the lists hold (under 100 here), 16 MiB as few as 1 byte.
// File Open tells them after "Load File OK" and a save writes the file without them.
TEST_F(CodeplugFile, BytesAfterTheEndAreLeftOutAtTheCostOfTheFileWithoutThem)
{
    constexpr unsigned kSeed = 20261215;
    SCOPED_TRACE(testing::Message() << "seed " << kSeed);
    std::printf("seed %u\n", kSeed);
    std::mt19937 random(kSeed);
    auto tail = [&random](char kind, qsizetype size) {
        QByteArray t(size, kind == 'r' ? '\0' : kind);
        if (kind == 'r')
            for (char& c : t)
                c = static_cast<char>(random() & 0xFF);
        return t;
    };
    auto T = [](int id) { return ModFunLang::GetLangText(id); };
    using ModPreFile::detail::FileMend;
    using ModPreFile::detail::ReadMode;
    using ModPreFile::detail::ReadWholeFile;
    const qsizetype sixteenMiB = qsizetype(16) << 20;
    const QList<qsizetype> sizes = {1, 7, 100, 4096, sixteenMiB};

    for (const bool recordings : {false, true}) {
        SCOPED_TRACE(recordings ? "with recordings" : "without recordings, 500 contacts");
        ModInitData::InitAllTables();
        if (recordings) {
            fillSample();
        } else {
            // Contacts a search that unpacked them again would take a step each for.
            for (int i = 0; i < 500; ++i) {
                ContactRec& c = gContactList[static_cast<std::size_t>(i)];
                c.Valid = 1;
                c.Code = 1000 + i;
                c.Name = QStringLiteral("Contact %1").arg(i);
            }
        }
        ASSERT_TRUE(SaveCodeplugFile(path("good.rdt")));
        const QByteArray good = readFile(path("good.rdt"));
        auto asRead = std::make_unique<CodeplugData>();
        std::vector<uint8_t> stream;
        ASSERT_EQ(ReadWholeFile(good, *asRead, stream, ReadMode::Open).fault.kind, ModPreFile::detail::FileFault::None);
        for (const char kind : {'\0', '\xFF', 'x', 'r'}) {
            for (const qsizetype size : sizes) {
                SCOPED_TRACE(testing::Message() << "tail " << int(uint8_t(kind)) << " of " << size);
                const QByteArray bytes = good + tail(kind, size);
                auto data = std::make_unique<CodeplugData>();
                const auto read = ReadWholeFile(bytes, *data, stream, ReadMode::Open);
                ASSERT_EQ(read.fault.kind, ModPreFile::detail::FileFault::None)
                    << ModPreFile::detail::RefusalText(read.fault, "f").toStdString();
                ASSERT_EQ(read.mends.size(), 1u);
                EXPECT_EQ(read.mends[0].kind, FileMend::BytesAfterEnd);
                EXPECT_EQ(read.mends[0].at, good.size());
                EXPECT_EQ(read.mends[0].value, size);
                EXPECT_EQ(read.end, good.size());
                EXPECT_TRUE(*data == *asRead) << "read as the file without them";
                EXPECT_TRUE(read.tailSearch.complete);
                EXPECT_EQ(read.tailSearch.wholeReads, 0);
                EXPECT_LT(read.tailSearch.steps, 100);
                std::printf("tail %02X of %lld bytes%s: %lld steps\n", unsigned(uint8_t(kind)), static_cast<long long>(size),
                            recordings ? ", recordings" : "", read.tailSearch.steps);
            }
        }

        // File Open tells them, a save writes the file without them, and that file opens silently.
        const QString ends = QString::number(good.size());
        for (const qsizetype size : sizes) {
            SCOPED_TRACE(testing::Message() << "open with " << size << " bytes after the end");
            writeFile(path("padded.rdt"), good + tail(size == sixteenMiB ? '\0' : 'x', size));
            ModInitData::InitAllTables();
            prompter.shown.clear();
            ASSERT_TRUE(OpenCodeplugFile(path("padded.rdt"))) << messages().join('\n').toStdString();
            EXPECT_EQ(messages(), QStringList{"Load File OK\n\n" + T(99693) + "\n"
                                              + (size == 1 ? T(99861).arg(ends)
                                                           : T(99860).arg(ends, QString::number(size)))});
            EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
            EXPECT_EQ(gFileName, path("padded.rdt"));
            ASSERT_TRUE(SaveCodeplugFile(path("again.rdt")));
            EXPECT_TRUE(readFile(path("again.rdt")) == good);
            prompter.shown.clear();
            ASSERT_TRUE(OpenCodeplugFile(path("again.rdt")));
            EXPECT_EQ(messages(), QStringList{"Load File OK"});
        }
    }
}

// Records that a count leaves out are not bytes no count explains: a group list count one too low,
// the one group list after the blocks the counts name, is refused naming the count, at the cost of
// a search bounded by what the lists can hold; so is such a file followed by further bytes, where
// no one count makes it end where it does, naming the count and the records that follow it. A
// count of messages too low whose records are followed by bytes, the lists after it empty, is named
// alone beside the empty lists that also end there; where only empty lists end there, each is
// named.
TEST_F(CodeplugFile, ACountTooLowBeforeTheEndIsStillRefused)
{
    auto T = [](int id) { return ModFunLang::GetLangText(id); };
    auto n = [](qint64 v) { return QString::number(v); };
    const auto patched = [](QByteArray b, int slot, int32_t count) {
        platform::LeWriter w;
        w.i32(count);
        b.replace(ModPreFile::kCountsOffset + 4 * slot, 4, w.data());
        return b;
    };
    fillSample();
    ASSERT_TRUE(SaveCodeplugFile(path("good.rdt")));
    const QByteArray good = readFile(path("good.rdt"));
    const qsizetype countAt = ModPreFile::kCountsOffset + 4 * 16;
    const QByteArray bytes = patched(good, 16, 0);  // the one group list left out
    auto data = std::make_unique<CodeplugData>();
    std::vector<uint8_t> stream;
    const auto read = ModPreFile::detail::ReadWholeFile(bytes, *data, stream, ModPreFile::detail::ReadMode::Open);
    EXPECT_EQ(read.fault.kind, ModPreFile::detail::FileFault::CountMismatch);
    EXPECT_EQ(read.fault.slot, 16);
    EXPECT_EQ(read.fault.actual, 1);
    EXPECT_TRUE(read.tailSearch.complete);
    EXPECT_LT(read.tailSearch.steps, 5000);
    const qsizetype groupSize = rec::diskSize<GCallListRec>();
    QList<Case> cases = {{"group list count 0", bytes, T(99113), T(99516).arg(T(99497), n(countAt), "0", "1")}};
    for (const qsizetype size : {qsizetype(7), qsizetype(4096), qsizetype(16) << 20})
        cases.append({QStringLiteral("group list count 0, then %1 bytes").arg(size), bytes + QByteArray(size, size == 7 ? 'x' : '\0'),
                      T(99113), T(99865).arg(T(99497), n(countAt), "0", "1", n(groupSize + size), n(good.size() - groupSize))});

    // Two messages, nothing after them; the second left out and 100 bytes after the file.
    ModInitData::InitAllTables();
    for (const int i : {2, 5}) {
        gSmsContentList[static_cast<std::size_t>(i)].Valid = 1;
        gSmsContentList[static_cast<std::size_t>(i)].Context = QStringLiteral("message %1").arg(i);
    }
    ASSERT_TRUE(SaveCodeplugFile(path("messages.rdt")));
    const QByteArray messagesFile = readFile(path("messages.rdt"));
    const qsizetype smsSize = rec::diskSize<SmsRec>();
    cases.append({"message count 1 of 2, then 100 bytes", patched(messagesFile, 13, 1) + QByteArray(100, '\0'), T(99113),
                  T(99865).arg(T(99494), n(ModPreFile::kCountsOffset + 4 * 13), "1", "1", n(smsSize + 100),
                               n(messagesFile.size() - smsSize))});
    // Only one message, its count 0: every list that ends where the blocks begin is empty.
    gSmsContentList[5].Valid = 0;
    ASSERT_TRUE(SaveCodeplugFile(path("message.rdt")));
    const QByteArray messageFile = readFile(path("message.rdt"));
    {
        const QByteArray one = patched(messageFile, 13, 0) + QByteArray(100, '\0');
        auto d = std::make_unique<CodeplugData>();
        const auto r = ModPreFile::detail::ReadWholeFile(one, *d, stream, ModPreFile::detail::ReadMode::Open);
        EXPECT_EQ(r.fault.kind, ModPreFile::detail::FileFault::CountLeavesRecords);
        std::set<int> named;
        for (const auto& e : r.fault.either)
            named.insert(e.slot);
        EXPECT_TRUE(named.count(13) == 1 && named.count(16) == 1) << named.size();
        const QString why = ModPreFile::detail::RefusalText(r.fault, "f");
        EXPECT_TRUE(why.startsWith(T(99113) + "\nf\n" + T(99866).arg(n(smsSize + 100), n(messageFile.size() - smsSize))))
            << why.toStdString();
        EXPECT_TRUE(why.contains(T(99867).arg(T(99494), n(ModPreFile::kCountsOffset + 4 * 13), "0", "1"))) << why.toStdString();
    }
    refuseEach(cases);
}

// Every list's count any number of records off: 3 and 10 too low and too high, none where the
// file holds all its records, twice the records it holds, and as many as the list can hold. The
// count is named with its byte and what the file holds, never opened as good, never blamed on a
// block after it.
TEST_F(CodeplugFile, CountsAnyNumberOffAreNamed)
{
    constexpr int kHeld = 12;
    auto use = [](auto& table, auto&& fill) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            table[i].Valid = i < kHeld ? 1 : 0;
            table[i].ID = static_cast<decltype(table[i].ID)>(i + 1);
            if (i < kHeld)
                fill(table[i], static_cast<int>(i));
        }
    };
    use(gChannelList, [](ChannelRec& c, int i) {
        const int16_t id = c.ID;
        c = gDefaultChannel;
        c.ID = id;
        c.Valid = 1;
        c.Name = QStringLiteral("信道%1").arg(i);
        c.RX_Fre = 400.0125 + i;
    });
    use(gRadioIdList, [](RadioIdRec& r, int i) {
        r.Code = 1000 + i;
        r.Name = QStringLiteral("ID %1").arg(i);
    });
    use(gZoneList, [](ZoneRec& z, int i) {
        z.ZoneName = QStringLiteral("Zone %1").arg(i);
        z.MemberSet.CH_Count = 1;
        z.MemberSet.Members[0] = static_cast<int16_t>(i);
    });
    use(gScanListTable, [](ScanListRec& r, int i) { r.name = QStringLiteral("Scan %1").arg(i); });
    use(gAddressBookList, [](AddressBookRec& r, int i) {
        r.CallID = QString::number(5550100 + i);
        r.Num = 7;
        r.CBName = QStringLiteral("Book %1").arg(i);
    });
    use(gContactList, [](ContactRec& c, int i) {
        c.Code = 100 + i;
        c.Name = QStringLiteral("联系人%1").arg(i);
        c.City = QStringLiteral("City");
    });
    use(gCallLogListA, [](CallLogRec& r, int i) { r.CallID = 700 + i; });
    use(gCallLogListB, [](CallLogRec& r, int i) { r.CallID = 800 + i; });
    use(gCallLogList, [](CallLogRec& r, int i) { r.CallID = 900 + i; });
    for (SmsTable* t : {&gSmsList0, &gSmsList1, &gSmsList2, &gSmsContentList})
        use(*t, [](SmsRec& r, int i) { r.Context = QStringLiteral("message %1").arg(i); });
    use(gRecordIndexList, [](RecordingRec& r, int i) {
        r.RecordNo = i;
        // Every third without data, the others of lengths that differ.
        gRecordTextList[static_cast<std::size_t>(i)] =
            i % 3 == 0 ? RecordTextRec{} : RecordTextRec{1, QByteArray(5 + 7 * i, char('a' + i))};
    });
    use(gGCallList, [](GCallListRec& g, int i) {
        g.G_Name = QStringLiteral("Group %1").arg(i);
        g.G_Count = 1;
        g.Members[0] = i;
    });
    ASSERT_TRUE(SaveCodeplugFile(path("many.rdt")));
    const QByteArray good = readFile(path("many.rdt"));
    const SavedLayout at = layoutOf(good, gCodeplug.file);

    auto T = [](int id) { return ModFunLang::GetLangText(id); };
    auto n = [](qint64 v) { return QString::number(v); };
    const std::map<int, int> listName = {{0, 99482},  {1, 99483},  {2, 99484},  {3, 99485},  {4, 99486},
                                         {5, 99487},  {7, 99488},  {8, 99489},  {9, 99490},  {10, 99491},
                                         {11, 99492}, {12, 99493}, {13, 99494}, {15, 99495}, {16, 99497}};
    QList<Case> cases;
    for (const auto& [slot, nameId] : listName) {
        ASSERT_EQ(at.counts[slot], kHeld) << slot;
        const int capacity = Mod_File_Optimization::CountSlotCapacity(slot);
        std::set<int> wrong;
        for (const int count : {kHeld - 3, kHeld + 3, kHeld - 10, kHeld + 10, 0, 2 * kHeld, capacity})
            if (count >= 0 && count <= capacity && count != kHeld)
                wrong.insert(count);
        const qsizetype countAt = ModPreFile::kCountsOffset + 4 * slot;
        for (const int count : wrong) {
            QByteArray bytes = good;
            platform::LeWriter w;
            w.i32(count);
            bytes.replace(countAt, 4, w.data());
            cases.append({QStringLiteral("count %1 at %2").arg(slot).arg(count), bytes,
                          slot == 5 ? "Open file RX_Contact Error!" : T(99113),
                          T(99516).arg(T(nameId), n(countAt), n(count), n(kHeld)), "804", 10,
                          T(99528).arg(T(nameId), n(countAt), n(count), n(kHeld))});
        }
    }
    refuseEach(cases);
}

// An address-book count one too low leaves its last entry out, so the contact stream's length is
// read from that entry's ID and Valid. Under "English" the 7-bit stream read from there can hold
// the very contacts its count names, and the file then reads whole with another stream length:
// still the count is what is wrong, and the message names it, not the stream after it. Codeplugs
// of ASCII names, from a fixed sequence, in which both readings hold.
TEST_F(CodeplugFile, AddressBookCountTooLowIsNamedNotTheStreamAfterIt)
{
    gEditionText = "Soft_English";
    const QStringList pool = {"Zhang", "Li", "W", "A", "b", "Zo", "x", "9", "BG7", "-", " ", "Base"};
    for (const uint32_t seed : {86u, 103u, 231u}) {
        SCOPED_TRACE(seed);
        uint32_t state = seed * 2654435761u;
        auto next = [&state](int n) {
            state = state * 1103515245u + 12345u;
            return static_cast<int>((state >> 8) % static_cast<uint32_t>(n));
        };
        auto text = [&](int maxLen) {
            QString t;
            for (const int k = next(maxLen + 1); t.size() < k;)
                t += pool[next(pool.size())];
            return t.left(maxLen) + QChar(0);
        };
        ModInitData::InitAllTables();
        const int books = 9 + next(4);
        const int contacts = 100 + next(500);
        for (int i = 0; i < books; ++i) {
            AddressBookRec& r = gAddressBookList[static_cast<std::size_t>(i)];
            r.Valid = 1;
            const QString number = QString::number(next(100000000));
            r.CallID = number + QChar(0);
            r.Num = static_cast<int16_t>(number.size());
            r.CBName = text(7);
        }
        for (int i = 0; i < contacts; ++i) {
            ContactRec& c = gContactList[static_cast<std::size_t>(i)];
            c.Valid = 1;
            c.Code = next(16000000);
            c.Call_Type = static_cast<int16_t>(next(3));
            c.Name = text(12);
        }
        ASSERT_TRUE(SaveCodeplugFile(path("book.rdt")));
        QByteArray bytes = readFile(path("book.rdt"));
        const qsizetype countAt = ModPreFile::kCountsOffset + 4 * 4;
        platform::LeWriter w;
        w.i32(books - 1);
        bytes.replace(countAt, 4, w.data());
        refuseEach({{"address book", bytes, ModFunLang::GetLangText(99113),
                     ModFunLang::GetLangText(99516).arg(ModFunLang::GetLangText(99486), QString::number(countAt),
                                                         QString::number(books - 1), QString::number(books))}});
    }
}

// A FIFO or a device chosen as a codeplug file is refused before anything is read from it: no
// hang, no endless read, the FIFO's bytes still there, and nothing changes.
TEST_F(CodeplugFile, SpecialFilesAreRefusedAtOnce)
{
    fillSample();
    gFileName = path("current.rdt");
    gUntitled = 0;
    const QString fifo = path("pipe.rdt");
    const HeldFifo held(fifo);
    ASSERT_TRUE(held.ok());
    ASSERT_TRUE(QFile::link("/dev/zero", path("zero.rdt")));
    for (const QString& p : {fifo, QString("/dev/zero"), path("zero.rdt")}) {
        SCOPED_TRACE(p.toStdString());
        const State before;
        prompter.shown.clear();
        EXPECT_FALSE(OpenCodeplugFile(p));
        // The message names the path and why.
        EXPECT_EQ(messages(), QStringList{ModFunLang::GetLangText(99113) + "\n" + p + ": Not a regular file"});
        expectUnchanged(before);
    }
    EXPECT_EQ(held.unread(), HeldFifo::kBytes);
}

// Save into a folder that does not exist fails with the write-error text, the path and the
// system's reason, and creates nothing.
TEST_F(CodeplugFile, SaveIntoAMissingFolderFailsAndCreatesNothing)
{
    gChannelList[0].RX_Fre = 401.0;
    prompter.shown.clear();
    EXPECT_FALSE(SaveCodeplugFile(path("a/b/c/x.rdt")));
    EXPECT_EQ(messages(), QStringList{ModFunLang::GetLangText(99113) + "\n" + path("a/b/c/x.rdt") + "\n"
                                      + path("a/b/c") + ": " + platform::systemReason(ENOENT)});
    EXPECT_FALSE(QFileInfo::exists(path("a")));
    EXPECT_TRUE(ModPreFile::IsCodeplugChanged());
    EXPECT_EQ(gUntitled, -1);
}

// A save the system refuses names the path once, with the system's reason: a folder in the file's
// place, a name too long for a file name (quoted by its start and length), a folder that takes no
// files whatever its permissions say.
TEST_F(CodeplugFile, RefusedSaveNamesThePathOnce)
{
    gChannelList[0].RX_Fre = 401.0;
    ASSERT_TRUE(QDir().mkpath(path("folder.rdt")));
    struct Case
    {
        QString target, reason;
    };
    std::vector<Case> cases = {{path("folder.rdt"), platform::systemReason(EISDIR)},
                               {path(QString(300, QLatin1Char('n')) + ".rdt"), platform::systemReason(ENAMETOOLONG)}};
    if (QFileInfo("/proc/self").isDir())
        cases.push_back({"/proc/x.rdt", QString()});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        prompter.shown.clear();
        EXPECT_FALSE(SaveCodeplugFile(c.target));
        ASSERT_EQ(messages().size(), 1);
        const QString shown = messages().front();
        const QString target = ModFunLang::QuotedPath(c.target);
        EXPECT_TRUE(shown.startsWith(ModFunLang::GetLangText(99113) + "\n" + target + ": " + c.reason)) << shown.toStdString();
        EXPECT_EQ(shown.count(target), 1) << shown.toStdString();
        EXPECT_EQ(shown.count("\n"), 1) << shown.toStdString();
        EXPECT_TRUE(ModPreFile::IsCodeplugChanged());
        EXPECT_EQ(gUntitled, -1);
    }
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// A save killed half way left its full-size temporary beside the target: the next save there
// removes it.
TEST_F(CodeplugFile, StaleTemporaryOfAKilledSaveIsGoneAfterTheNextSave)
{
    ASSERT_TRUE(SaveCodeplugFile(path("k.rdt")));
    const QByteArray image = readFile(path("k.rdt"));
    const QString stale = path(platform::files::temporaryPrefix("k.rdt") + "q1W2e3");
    writeFile(stale, image);
    {
        QFile f(stale);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-300), QFileDevice::FileModificationTime));
    }
    gChannelList[0].RX_Fre = 401.0;
    ASSERT_TRUE(SaveCodeplugFile(path("k.rdt")));
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"k.rdt"});
}

TEST_F(CodeplugFile, FailedSaveKeepsTheEarlierFileAndCountsAsChanged)
{
    ASSERT_TRUE(SaveCodeplugFile(path("keep.rdt")));
    const QByteArray earlier = readFile(path("keep.rdt"));
    gChannelList[0].RX_Fre = 401.0;
    ASSERT_TRUE(ModPreFile::IsCodeplugChanged());

    // A disk that fills up midway: half a temporary file, then failure.
    ModPreFile::SetFileWriter([&](const QString& p, const QByteArray& data, QString*) {
        QFile f(p + ".part");
        f.open(QIODevice::WriteOnly);
        f.write(data.left(data.size() / 2));
        return false;
    });
    prompter.shown.clear();
    EXPECT_FALSE(SaveCodeplugFile(path("keep.rdt")));
    EXPECT_EQ(messages(), QStringList{ModFunLang::GetLangText(99113) + "\n" + path("keep.rdt")});
    EXPECT_EQ(readFile(path("keep.rdt")), earlier);
    EXPECT_TRUE(ModPreFile::IsCodeplugChanged());
    EXPECT_EQ(gFileName, path("keep.rdt"));
    ModPreFile::SetFileWriter(nullptr);

    if (geteuid() != 0) {  // root writes anywhere
        QDir().mkpath(path("ro"));
        ASSERT_TRUE(SaveCodeplugFile(path("ro/x.rdt")));
        const QByteArray ro = readFile(path("ro/x.rdt"));
        gChannelList[0].RX_Fre = 402.0;
        QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(SaveCodeplugFile(path("ro/x.rdt")));
        QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(readFile(path("ro/x.rdt")), ro);
        EXPECT_TRUE(ModPreFile::IsCodeplugChanged());
    }
}

// An "English" file of 10,000 contacts with every text filled, opened by the China edition (no
// CountryData.ini): it opens whole, but its GBK packing cannot hold them all, so saving it again
// says so once, writes nothing and loses nothing.
TEST_F(CodeplugFile, ChinaEditionCannotSaveAFullEnglishContactListAgain)
{
    for (int i = 0; i < kContactSlots; ++i) {
        ContactRec& c = gContactList[i];
        c.ID = i + 1;
        c.Valid = 1;
        c.Code = i + 1;
        c.Name = QString(16, QChar('n'));
        c.City = QString(15, QChar('c'));
        c.CallSign = QString(8, QChar('s'));
        c.Prov = QString(16, QChar('p'));
        c.Country = QString(16, QChar('y'));
        c.Remarks = QStringLiteral("Remark %1").arg(i + 1, 5, 10, QChar('0'));
    }
    gEditionText = "Soft_English";
    ASSERT_TRUE(SaveCodeplugFile(path("english.rdt")));
    const QByteArray saved = readFile(path("english.rdt"));
    ASSERT_EQ(saved.mid(5, 7), "English");

    gEditionText.clear(); // the China edition
    ResetCodeplugState();
    ASSERT_TRUE(OpenCodeplugFile(path("english.rdt")));
    ASSERT_EQ(gContactList[9999].Valid, 1);
    prompter.shown.clear();
    EXPECT_FALSE(SaveCodeplugFile(path("english.rdt")));
    // 6 + 83 + 6 bytes per contact in GBK: contact 9,369 is the first that does not fit.
    const int fitted = (Mod_Contact_Compression::kStreamSize - 1) / 95;
    ASSERT_EQ(fitted + 1, 9369);
    EXPECT_EQ(messages(), QStringList{"SetContacts_Compression_Error\n\n"
                                      + ModFunLang::GetLangText(99414).arg(fitted + 1)});
    EXPECT_EQ(readFile(path("english.rdt")), saved);
    EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[9999].Remarks), "Remark 10000");
    EXPECT_EQ(gFileName, path("english.rdt"));
    EXPECT_EQ(gUntitled, 0);
}

TEST_F(CodeplugFile, LanguageRefusalOnSaveWritesNothing)
{
    gSysLcidHex = "409";
    gOsMajor = 5;
    gChannelList[0].RX_Fre = 401.0;
    EXPECT_FALSE(SaveCodeplugFile(path("no.rdt")));
    EXPECT_EQ(messages(), QStringList{"Please use English software!"});
    EXPECT_FALSE(QFileInfo::exists(path("no.rdt")));
    EXPECT_TRUE(ModPreFile::IsCodeplugChanged());
    gEditionText = "Soft_English";  // an English file may be saved there
    EXPECT_TRUE(SaveCodeplugFile(path("no.rdt")));
}

TEST_F(CodeplugFile, ContactsThatDoNotFitFailTheSaveAndKeepTheEarlierFile)
{
    ASSERT_TRUE(SaveCodeplugFile(path("full.rdt")));
    const QByteArray earlier = readFile(path("full.rdt"));
    // Full-length Chinese texts: 186 bytes per contact under GBK, so 10,000 overflow the stream.
    for (int i = 0; i < kContactSlots; ++i) {
        ContactRec& c = gContactList[i];
        c.ID = i + 1;
        c.Valid = 1;
        c.Code = i + 1;
        c.Name = QString(16, QChar(0x4E2D));
        c.City = QString(15, QChar(0x4E2D));
        c.CallSign = QString(8, QChar(0x4E2D));
        c.Prov = QString(16, QChar(0x4E2D));
        c.Country = QString(16, QChar(0x4E2D));
        c.Remarks = QString(16, QChar(0x4E2D));
    }
    const int16_t untitled = gUntitled;
    prompter.shown.clear();
    EXPECT_FALSE(SaveCodeplugFile(path("full.rdt")));
    const int fitted = (Mod_Contact_Compression::kStreamSize - 1) / 186;
    EXPECT_EQ(messages(), QStringList{"SetContacts_Compression_Error\n\n"
                                      + ModFunLang::GetLangText(99414).arg(fitted + 1)});
    EXPECT_EQ(readFile(path("full.rdt")), earlier);
    EXPECT_TRUE(ModPreFile::IsCodeplugChanged());
    EXPECT_EQ(gUntitled, untitled);

    EXPECT_FALSE(SaveCodeplugFile(path("other.rdt")));
    EXPECT_FALSE(QFileInfo::exists(path("other.rdt")));
    // The 7-bit packing of an English file holds them all, as "?" once the user agrees to that.
    gEditionText = "Soft_English";
    prompter.shown.clear();
    prompter.answers = {platform::Answer::Yes};
    EXPECT_TRUE(SaveCodeplugFile(path("full.rdt")));
    ASSERT_EQ(messages().size(), 2);
    EXPECT_TRUE(messages()[0].startsWith(ModFunLang::GetLangText(99600).arg(6 * kContactSlots).arg(
        "English", ModFunLang::GetLangText(99401).arg(ModFunLang::GetLangText(12005)).arg(1), QString(16, QChar(0x4E2D)))));
    EXPECT_EQ(messages()[1], "Save File OK");
    EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
}

TEST_F(CodeplugFile, CheckFileModel)
{
    EXPECT_EQ(ModPreFile::CheckFileModel("MR47K   ", "V110"), 0);
    EXPECT_EQ(ModPreFile::CheckFileModel(QString("MR47K") + QChar(0) + "xx", "V110"), 0);
    EXPECT_EQ(ModPreFile::CheckFileModel("MR47", "V110"), 1);
    EXPECT_EQ(ModPreFile::CheckFileModel("MR47K", "V111"), 2);
    EXPECT_EQ(ModPreFile::CheckFileMagic("V1020"), 0);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// ---- File commands ----

TEST_F(CodeplugFile, SaveOfAnUntitledCodeplugAsksForAName)
{
    prompter.fileNames << path("named.rdt");
    EXPECT_EQ(FileCommands::FileSave(), FileCommands::SaveOutcome::Saved);
    EXPECT_EQ(gFileName, path("named.rdt"));
    EXPECT_TRUE(QFileInfo::exists(path("named.rdt")));
    // Now titled: Save asks with the file's name, Cancel writes nothing.
    gChannelList[0].RX_Fre = 401.0;
    prompter.shown.clear();
    prompter.answers << platform::Answer::Cancel;
    EXPECT_EQ(FileCommands::FileSave(), FileCommands::SaveOutcome::Cancelled);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown[0].text.startsWith("\"named.rdt\""));
    EXPECT_TRUE(ModPreFile::IsCodeplugChanged());
}

TEST_F(CodeplugFile, UnsavedChangesQuestion)
{
    const QString question = FileCommands::UnsavedQuestionText();
    ASSERT_FALSE(question.isEmpty());
    EXPECT_TRUE(FileCommands::QueryClose());  // unchanged: no question
    EXPECT_TRUE(prompter.shown.isEmpty());

    gChannelList[0].RX_Fre = 401.0;
    prompter.answers << platform::Answer::Cancel;
    EXPECT_FALSE(FileCommands::QueryClose());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, question);
    EXPECT_EQ(prompter.shown[0].buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(prompter.shown[0].icon, platform::Icon::Exclamation);

    prompter.answers << platform::Answer::No;
    EXPECT_TRUE(FileCommands::QueryClose());

    // Yes saves first; a save that fails keeps the window open.
    ModPreFile::SetFileWriter([](const QString&, const QByteArray&, QString*) { return false; });
    prompter.answers << platform::Answer::Yes;
    prompter.fileNames << path("y.rdt");
    EXPECT_FALSE(FileCommands::QueryClose());
    ModPreFile::SetFileWriter(nullptr);
    prompter.answers << platform::Answer::Yes;
    prompter.fileNames << path("y.rdt");
    EXPECT_TRUE(FileCommands::QueryClose());
    EXPECT_FALSE(ModPreFile::IsCodeplugChanged());

    // Open: Cancel at its question shows no dialog and changes nothing.
    gChannelList[0].RX_Fre = 402.0;
    prompter.shown.clear();
    prompter.answers << platform::Answer::Cancel;
    prompter.fileNames << path("y.rdt");
    FileCommands::FileOpen();
    EXPECT_EQ(prompter.fileNames.size(), 1);
    EXPECT_EQ(gChannelList[0].RX_Fre, 402.0);

    // New: Cancel at the question still goes on to the confirmation and the new codeplug.
    prompter.shown.clear();
    prompter.answers << platform::Answer::Cancel << platform::Answer::Ok;
    FileCommands::FileNew();
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[1].text, ModFunLang::GetLangText(99112));
    EXPECT_EQ(gFileName, "new.rdt");
    EXPECT_EQ(gUntitled, -1);
    EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
}

} // namespace
