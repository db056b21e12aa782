// Files holding the states File Open mends: repeated and negative members of zones and scan lists,
// a text ending in half a double-byte character, bytes a code page does not read, contacts a pack
// writes otherwise, the stream's last byte, an empty data block stored with its dimension. Each
// opens, the open tells after "Load File OK" what it changed, a save writes what the message said
// and that file opens without a word.
#include "CodeplugFileFixture.h"

#include "codeplug/Mod_Contact_Compression.h"
#include "codeplug/Mod_Show_CBL.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "platform/CodePage.h"

#include <functional>

namespace {

QString T(int id)
{
    return ModFunLang::GetLangText(id);
}
QString N(long long n)
{
    return QString::number(n);
}

class FileMends : public CodeplugFileFixture
{
protected:
    // Channels 1 to 6, zone 2 "North" and scan list 2 "Scan" each of channels 1 to 4 (the scan
    // list's members recorded in zone 2), a status message, a recording with data and one without.
    void fillCodeplug()
    {
        for (int i = 0; i < 6; ++i) {
            ChannelRec& c = gChannelList[static_cast<std::size_t>(i)];
            c = gChannelList[0];
            c.ID = static_cast<int16_t>(i + 1);
            c.Valid = 1;
            c.Name = QStringLiteral("CH%1").arg(i + 1) + QChar(u'\0');
        }
        gChannelList[3].Name = QStringLiteral("ABCDEFGHIJ") + QChar(u'\0');
        ZoneRec& z = gZoneList[1];
        z.Valid = 1;
        z.ZoneName = QStringLiteral("North") + QChar(u'\0');
        z.MemberSet.Members.fill(-1);
        z.MemberSet.CH_Count = 4;
        ScanListRec& s = gScanListTable[1];
        s.Valid = 1;
        s.name = QStringLiteral("Scan") + QChar(u'\0');
        s.MemberSet.MemberChannels.fill(-1);
        s.MemberSet.MemberAux.fill(-1);
        s.MemberSet.cH_Count = 4;
        for (int k = 0; k < 4; ++k) {
            z.MemberSet.Members[static_cast<std::size_t>(k)] = static_cast<int16_t>(k);
            s.MemberSet.MemberChannels[static_cast<std::size_t>(k)] = static_cast<int16_t>(k);
            s.MemberSet.MemberAux[static_cast<std::size_t>(k)] = 1;
        }
        gOneTouch.StatusMsgs[4].Valid = 1;
        gOneTouch.StatusMsgs[4].Content = QStringLiteral("Busy");
        gRecordIndexList[10].Valid = 1;  // a recording without data
        gRecordIndexList[20].Valid = 1;
        gRecordTextList[20] = RecordTextRec{1, QByteArray("\x01\x02\x03", 3)};
    }
    // Where a list record numbered id lies in a file.
    static qsizetype recordAt(const QByteArray& file, const SavedLayout& at, int slot, int16_t id, qsizetype size)
    {
        for (int r = 0; r < at.counts[static_cast<std::size_t>(slot)]; ++r)
            if (platform::LeReader(file, at.list[static_cast<std::size_t>(slot)] + r * size).i16() == id)
                return at.list[static_cast<std::size_t>(slot)] + r * size;
        return -1;
    }
    static QByteArray int16s(std::initializer_list<int16_t> values)
    {
        platform::LeWriter w;
        for (int16_t v : values)
            w.i16(v);
        return w.data();
    }
    static QByteArray patched(QByteArray b, qsizetype at, const QByteArray& with)
    {
        b.replace(at, with.size(), with);
        return b;
    }
    // Opens bad: it opens and tells lines after "Load File OK"; a save writes saved (when given)
    // and opens without a word, the codeplug then as the open of bad left it.
    void opensTellsAndSaves(const QByteArray& bad, const QStringList& lines, const std::optional<QByteArray>& saved,
                            const std::function<void()>& check = {})
    {
        writeFile(path("bad.rdt"), bad);
        prompter.shown.clear();
        ASSERT_TRUE(ModPreFile::OpenCodeplugFile(path("bad.rdt"))) << messages().join('\n').toStdString();
        const QString told = lines.isEmpty() ? QStringLiteral("Load File OK")
                                             : QStringLiteral("Load File OK\n\n") + T(99693) + '\n' + lines.join('\n');
        EXPECT_EQ(messages(), QStringList{told});
        if (check)
            check();
        prompter.shown.clear();
        ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("again.rdt"))) << messages().join('\n').toStdString();
        EXPECT_EQ(messages(), QStringList{"Save File OK"}) << "nothing to ask: what was read is what is saved";
        const QByteArray again = readFile(path("again.rdt"));
        if (saved) {
            qsizetype first = 0;
            while (first < qMin(again.size(), saved->size()) && again[first] == (*saved)[first])
                ++first;
            EXPECT_TRUE(again == *saved) << "the save differs from byte " << first;
        } else {
            EXPECT_FALSE(again == bad) << "a mend that changes nothing";
        }
        // That file opens as saved: nothing told, and saved again byte for byte.
        prompter.shown.clear();
        ASSERT_TRUE(ModPreFile::OpenCodeplugFile(path("again.rdt")));
        EXPECT_EQ(messages(), QStringList{"Load File OK"});
        ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("third.rdt")));
        EXPECT_TRUE(readFile(path("third.rdt")) == again);
    }
};

// Each state the open mends, told and saved as told.
TEST_F(FileMends, EachStateTheOpenMendsIsToldAndSavedSo)
{
    fillCodeplug();
    gContactList[4].Valid = 1;
    gContactList[4].ID = 5;
    gContactList[4].Call_Type = 1;
    gContactList[4].Code = 55;
    gContactList[4].Name = QStringLiteral("AxB");
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("good.rdt")));
    const QByteArray good = readFile(path("good.rdt"));
    const SavedLayout at = layoutOf(good, gCodeplug.file);
    const qsizetype zone = recordAt(good, at, 2, 2, rec::diskSize<ZoneRec>());
    const qsizetype scan = recordAt(good, at, 3, 2, rec::diskSize<ScanListRec>());
    ASSERT_GT(zone, 0);
    ASSERT_GT(scan, 0);
    const qsizetype zoneCount = zone + 4;
    const qsizetype scanCount = scan + 2 + 2 + 16 + 1 + rec::diskSize<ScanSettingRec>();
    const qsizetype scanAux = scanCount + 2;
    const qsizetype scanChannels = scanCount + 2 + 64;
    const qsizetype name = good.indexOf("ABCDEFGHIJ");
    ASSERT_GT(name, at.list[0]);
    const QString north = T(99620).arg(T(12002), "2", "North");
    const QString scanList = T(99620).arg(T(12003), "2", "Scan");
    const auto twice = [](const QString& r, int channel) { return T(99690).arg(r, N(channel)); };

    struct Case
    {
        const char* what;
        QByteArray bad;
        QStringList lines;
        std::optional<QByteArray> saved;
    };
    // Members a, b, c, d written as given; the list after the open: 1, 2, 3 and -1 behind them.
    const auto zoneOf = [&](std::initializer_list<int16_t> m) {
        return patched(patched(good, zoneCount, int16s({static_cast<int16_t>(m.size())})), zoneCount + 2, int16s(m));
    };
    const QByteArray zoneMended = patched(patched(good, zoneCount, int16s({3})), zoneCount + 2, int16s({0, 1, 2, -1}));
    const auto scanOf = [&](std::initializer_list<int16_t> m) { return patched(good, scanChannels, int16s(m)); };
    // The zone each member is recorded in moves along with it; a repeat's is -1, a negative member
    // keeps its own behind the members.
    const auto scanMended = [&](int16_t left, int16_t leftZone) {
        return patched(patched(patched(good, scanCount, int16s({3})), scanAux, int16s({1, 1, 1, leftZone})), scanChannels,
                       int16s({0, 1, 2, left}));
    };
    const qsizetype statusMsg5 = ModPreFile::kSettingsOffset + rec::diskSize<GeneralSettingsRec>()
        - rec::diskSize<OneTouchRec>() + 4 * rec::diskSize<QuickCallRec>() + 4 * rec::diskSize<StatusMsgRec>();
    const Case cases[] = {
        {"a zone repeating its first member", zoneOf({0, 0, 1, 2}), {twice(north, 1)}, zoneMended},
        {"a zone repeating a member in the middle", zoneOf({0, 1, 1, 2}), {twice(north, 2)}, zoneMended},
        {"a zone repeating its last member", zoneOf({0, 1, 2, 2}), {twice(north, 3)}, zoneMended},
        {"a zone naming a channel three times", zoneOf({0, 2, 1, 2, 2}), {T(99691).arg(north, "3", "3")},
         patched(patched(good, zoneCount, int16s({3})), zoneCount + 2, int16s({0, 2, 1, -1, -1}))},
        {"a zone's negative member", zoneOf({0, -1, 1, 2}), {T(99692).arg(north, "2", "-1")}, zoneMended},
        {"a scan list repeating its first member", scanOf({0, 0, 1, 2}), {twice(scanList, 1)}, scanMended(-1, -1)},
        {"a scan list repeating a member in the middle", scanOf({0, 1, 1, 2}), {twice(scanList, 2)}, scanMended(-1, -1)},
        {"a scan list repeating its last member", scanOf({0, 1, 2, 2}), {twice(scanList, 3)}, scanMended(-1, -1)},
        {"a scan list's negative member", scanOf({0, -7, 1, 2}), {T(99692).arg(scanList, "2", "-7")}, scanMended(-7, 1)},
        {"both", patched(zoneOf({0, 0, 1, 2}), scanChannels, int16s({0, 1, -1, 2})),
         {twice(north, 1), T(99692).arg(scanList, "3", "-1")},
         patched(zoneMended, scanCount, scanMended(-1, 1).mid(scanCount, 2 + 128))},
        // A channel name of 16 characters whose last is GBK's: a save cuts it to 16 bytes.
        {"a GBK name ending in half a character", patched(good, name, QByteArray("ABCDEFGHIJKLMNO\xC6", 16)),
         {T(99682).arg(T(99401).arg(T(12000), "4"), "ABCDEFGHIJKLMNO")},
         patched(good, name, QByteArray("ABCDEFGHIJKLMNO\0", 16))},
        {"a name holding a byte GBK does not read", patched(good, name, QByteArray("AB\xFF CD\0         ", 16)),
         {T(99683).arg(T(99401).arg(T(12000), "4"), "936", "AB? CD")},
         patched(good, name, QByteArray("AB? CD\0         ", 16))},
        // A status message numbered outside 1 to 32 opens as it stands, and saves so.
        {"a status message numbered 33", patched(good, statusMsg5 + 2, int16s({33})), {}, std::nullopt},
        {"a status message numbered 0", patched(good, statusMsg5 + 2, int16s({0})), {}, std::nullopt},
    };
    const auto start = std::make_unique<Codeplug>(gCodeplug);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gCodeplug = *start;
        opensTellsAndSaves(c.bad, c.lines, c.saved.value_or(c.bad));
    }

    // The recording's data block of 0 bytes stored with its dimension: empty, without it.
    const qsizetype data = at.recordingDataAt + 4;  // after the recording without data
    QByteArray emptyData = good;
    emptyData.replace(data + 4, 4, int16s({0, 0}));
    emptyData.remove(data + 12, 3);
    QByteArray emptySaved = emptyData;
    emptySaved.replace(data + 2, 10, int16s({0}));
    gCodeplug = *start;
    {
        SCOPED_TRACE("an empty data block with its dimension");
        opensTellsAndSaves(emptyData, {T(99689).arg(T(99401).arg(T(99496), "21"))}, emptySaved);
    }

    // The contact stream's last byte, which carries nothing: a save writes 0.
    const qsizetype last = at.streamAt + at.streamLength - 1;
    gCodeplug = *start;
    {
        SCOPED_TRACE("the stream's last byte");
        opensTellsAndSaves(patched(good, last, "\x07"), {T(99688).arg(N(last), "7")}, good);
    }

    // Contacts a pack writes otherwise: a name byte GBK does not read, a name longer than its field.
    std::vector<uint8_t> stream(Mod_Contact_Compression::kStreamSize, 0);
    std::copy(good.cbegin() + at.streamAt, good.cbegin() + at.streamAt + at.streamLength, stream.begin());
    const qsizetype axb = good.indexOf("AxB", at.streamAt);
    ASSERT_GT(axb, at.streamAt);
    gCodeplug = *start;
    {
        SCOPED_TRACE("a contact's unreadable byte");
        opensTellsAndSaves(patched(good, axb + 1, "\xFF"), {T(99683).arg(T(99401).arg(T(12005), "5"), "936", "A?B")},
                           patched(good, axb + 1, "?"),
                           [] { EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[4].Name), "A?B"); });
    }
    QByteArray longName = good;
    longName.insert(axb, QByteArray(17, 'x'));
    longName.replace(at.streamLengthAt, 4, [&] {
        platform::LeWriter w;
        w.i32(at.streamLength + 17);
        return w.data();
    }());
    gCodeplug = *start;
    {
        SCOPED_TRACE("a contact name longer than its field");
        opensTellsAndSaves(longName, {T(99686).arg(T(99401).arg(T(12005), "5"), "16", QString(16, u'x'))}, std::nullopt,
                           [] { EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[4].Name), QString(16, u'x')); });
    }
}

// The program's own save of a name of 16 characters whose last takes two bytes cuts that character
// in half; the open reads the name without it, as a radio read does, in GBK and in a double-byte
// code page of the system (an "English" file on a Traditional Chinese system).
TEST_F(FileMends, ANameCutInHalfByTheSaveOpensWithoutTheHalf)
{
    struct Case
    {
        const char* edition;
        const char* lcid;
        const char* codePage;
        QString last;  // a character of two bytes in that code page
    };
    const Case cases[] = {
        {"Soft_China", "804", "936", QStringLiteral("频")},
        {"Soft_English", "404", "950", QStringLiteral("中")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage);
        gEditionText = QLatin1String(c.edition);
        systemAs(c.lcid, c.codePage);
        ResetCodeplugState();
        ModInitData::InitAllTables();
        gChannelList[0].Name = QStringLiteral("ABCDEFGHIJKLMNO") + c.last;
        prompter.answers = {platform::Answer::Yes};
        ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("cut.rdt"))) << messages().join('\n').toStdString();
        const QByteArray cut = readFile(path("cut.rdt"));
        const QByteArray lead = platform::cp::fromUnicode(c.last, QString::fromLatin1(c.codePage).toInt()).left(1);
        ASSERT_EQ(lead.size(), 1);
        const qsizetype at = cut.indexOf(QByteArray("ABCDEFGHIJKLMNO") + lead);
        ASSERT_GT(at, 0) << "the save cuts the last character in half";
        prompter.shown.clear();
        ASSERT_TRUE(ModPreFile::OpenCodeplugFile(path("cut.rdt")));
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Load File OK\n\n") + T(99693) + '\n'
                                          + T(99682).arg(T(99401).arg(T(12000), "1"), "ABCDEFGHIJKLMNO")});
        EXPECT_EQ(ModShowFreFun::RTrimNul(gChannelList[0].Name), "ABCDEFGHIJKLMNO");
        ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("again.rdt")));
        EXPECT_EQ(readFile(path("again.rdt")), patched(cut, at + 15, QByteArray(1, '\0')));
    }
}

// A zone's or scan list's member count below zero (its member slots still naming channels): the
// open keeps it, shows the list without members and tells it apart from what it mended, naming the
// list, the record, the count and what a write makes of it; a save writes the file unchanged, and
// that file tells it again. Beside a mend, each under its own heading.
TEST_F(FileMends, AMemberCountBelowZeroIsKeptAndTold)
{
    fillCodeplug();
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("good.rdt")));
    const QByteArray good = readFile(path("good.rdt"));
    const SavedLayout at = layoutOf(good, gCodeplug.file);
    const qsizetype zoneCount = recordAt(good, at, 2, 2, rec::diskSize<ZoneRec>()) + 4;
    const qsizetype scanCount =
        recordAt(good, at, 3, 2, rec::diskSize<ScanListRec>()) + 2 + 2 + 16 + 1 + rec::diskSize<ScanSettingRec>();
    ASSERT_GT(zoneCount, 4);
    ASSERT_GT(scanCount, 4 + 2 + 2 + 16 + 1 + rec::diskSize<ScanSettingRec>());
    const QString north = T(99620).arg(T(12002), "2", "North");
    const QString scanList = T(99620).arg(T(12003), "2", "Scan");
    const QString kept = QStringLiteral("\n\n") + T(99864) + '\n';

    struct Case
    {
        const char* what;
        QByteArray bad;
        QString told;
        int16_t zoneCount, scanCount;
    };
    const QByteArray zoneBelow = patched(good, zoneCount, int16s({-5}));
    const Case cases[] = {
        {"a zone's count -5", zoneBelow, kept + T(99862).arg(north, "-5"), -5, 4},
        {"a scan list's count -1", patched(good, scanCount, int16s({-1})), kept + T(99863).arg(scanList, "-1"), 4, -1},
        {"a scan list's count -32768", patched(good, scanCount, int16s({-32768})), kept + T(99863).arg(scanList, "-32768"), 4,
         -32768},
        {"both", patched(zoneBelow, scanCount, int16s({-2})),
         kept + T(99862).arg(north, "-5") + '\n' + T(99863).arg(scanList, "-2"), -5, -2},
    };
    const auto start = std::make_unique<Codeplug>(gCodeplug);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gCodeplug = *start;
        writeFile(path("bad.rdt"), c.bad);
        prompter.shown.clear();
        ASSERT_TRUE(ModPreFile::OpenCodeplugFile(path("bad.rdt"))) << messages().join('\n').toStdString();
        EXPECT_EQ(messages(), QStringList{"Load File OK" + c.told});
        // Kept as the file holds it, shown without members.
        EXPECT_EQ(gZoneList[1].MemberSet.CH_Count, c.zoneCount);
        EXPECT_EQ(gScanListTable[1].MemberSet.cH_Count, c.scanCount);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(gZoneList[1].MemberSet.Members[static_cast<std::size_t>(k)], k);
            EXPECT_EQ(gScanListTable[1].MemberSet.MemberChannels[static_cast<std::size_t>(k)], k);
        }
        EXPECT_EQ(Mod_Show_CBL::ZoneHoldsChannel(1, 0), c.zoneCount > 0);
        EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
        prompter.shown.clear();
        ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("again.rdt")));
        EXPECT_EQ(messages(), QStringList{"Save File OK"});
        EXPECT_TRUE(readFile(path("again.rdt")) == c.bad) << "saved as the file holds it";
        prompter.shown.clear();
        ASSERT_TRUE(ModPreFile::OpenCodeplugFile(path("again.rdt")));
        EXPECT_EQ(messages(), QStringList{"Load File OK" + c.told}) << "told at every open";
    }

    // Beside a mend: what was mended first, then what was kept.
    gCodeplug = *start;
    writeFile(path("bad.rdt"), patched(zoneBelow, scanCount + 2 + 64, int16s({0, 0, 1, 2})));
    prompter.shown.clear();
    ASSERT_TRUE(ModPreFile::OpenCodeplugFile(path("bad.rdt")));
    EXPECT_EQ(messages(), QStringList{"Load File OK\n\n" + T(99693) + '\n' + T(99690).arg(scanList, "1") + kept
                                      + T(99862).arg(north, "-5")});
}

// Bytes after the last block that no count explains, of 1 to 4,096 bytes and 16 MiB of zeros: left
// out and told where they begin and how many they are; a save writes the file without them.
TEST_F(FileMends, BytesAfterTheLastBlockAreLeftOutAndTold)
{
    fillCodeplug();
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("good.rdt")));
    const QByteArray good = readFile(path("good.rdt"));
    const auto start = std::make_unique<Codeplug>(gCodeplug);
    for (const qsizetype size : {qsizetype(1), qsizetype(7), qsizetype(100), qsizetype(4096), qsizetype(16) << 20}) {
        SCOPED_TRACE(size);
        gCodeplug = *start;
        const QByteArray tail(size, size > 4096 ? '\0' : '\x5A');
        opensTellsAndSaves(good + tail,
                           {size == 1 ? T(99861).arg(N(good.size())) : T(99860).arg(N(good.size()), N(size))}, good);
    }
}

} // namespace
