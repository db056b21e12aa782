// Codeplug files damaged at random (record numbers, the heads of contacts, and any byte of a record,
// of the contact stream, of the settings record or of the fixed blocks: texts, members, references,
// counts and flags): a file that opens holds every record its counts name, and either saves back
// byte for byte as it was, or its open told what it changed and the save differs from the file
// only in the records the message names; that save opens without a word and saves back byte for
// byte, so that it reopens with every record equal. A damaged file is refused or opens so.
#include "CodeplugFileFixture.h"
#include "RandomCodeplug.h"
#include "RecordDiff.h"

#include "codeplug/Mod_Contact_Compression.h"
#include "core/ModFunLang.h"
#include "codeplug/Mod_File_Optimization.h"
#include "codeplug/RecordIO.h"
#include "platform/BinaryIO.h"

#include <cstdio>
#include <random>

namespace {

class RandomDamage : public CodeplugFileFixture
{
};

// Where the damage may fall: the record numbers of the file's lists (each as its byte and whether
// it is a contact's, bytes 3 to 5 of its head in the stream, or a record's, its first field), the
// records themselves (where each begins and its size), the contact stream and the fixed blocks.
struct Layout
{
    std::vector<std::pair<qsizetype, bool>> numbers;
    std::vector<std::pair<qsizetype, qsizetype>> records;
    // Member lists of zones and scan lists: where the count lies, where the channels begin, how
    // many the list holds.
    struct Members
    {
        qsizetype countAt, channelsAt;
        int capacity;
    };
    std::vector<Members> members;
    qsizetype streamAt = 0, streamLength = 0, fixedAt = 0;
    // Every record of the file, each contact, data record and entry of a fixed block, in file
    // order, with the words an open's message names it by; a file's bytes are these and the head.
    struct Unit
    {
        qsizetype from, size;
        QString named;
    };
    std::vector<Unit> units;
};

QString T(int id)
{
    return ModFunLang::GetLangText(id);
}

Layout FileLayout(const QByteArray& file)
{
    Layout layout;
    auto& out = layout.numbers;
    platform::LeReader counts(file, ModPreFile::kCountsOffset);
    std::array<int32_t, kRecordCountSlots> c{};
    for (auto& n : c)
        n = counts.i32();
    const qsizetype sizes[] = {rec::diskSize<ChannelRec>(), rec::diskSize<RadioIdRec>(), rec::diskSize<ZoneRec>(),
                               rec::diskSize<ScanListRec>(), rec::diskSize<AddressBookRec>()};
    const int titles[] = {12000, 12001, 12002, 12003, 20400};
    // A record as a message names it: its list and number (its name may follow).
    const auto unit = [&layout](qsizetype from, qsizetype size, const QString& list, long long number) {
        layout.units.push_back({from, size, T(99401).arg(list, QString::number(number))});
    };
    layout.units.push_back({ModPreFile::kSettingsOffset, ModPreFile::kCountsOffset - ModPreFile::kSettingsOffset,
                            T(99511).arg(T(99480), QString::number(ModPreFile::kSettingsOffset))});
    qsizetype at = ModPreFile::kBlocksOffset;
    for (int slot = 0; slot < 5; ++slot)
        for (int i = 0; i < c[static_cast<size_t>(slot)]; ++i, at += sizes[slot]) {
            out.emplace_back(at, false);
            layout.records.emplace_back(at, sizes[slot]);
            unit(at, sizes[slot], T(titles[slot]), platform::LeReader(file, at).i16());
            if (slot == 2)
                layout.members.push_back({at + 4, at + 6, 16});
            if (slot == 3) {
                const qsizetype countAt = at + 2 + 2 + 16 + 1 + rec::diskSize<ScanSettingRec>();
                layout.members.push_back({countAt, countAt + 2 + 2 * 32, 32});
            }
        }
    const int32_t length = platform::LeReader(file, at).i32();
    const qsizetype streamAt = at + 4;
    const bool gbk = file.mid(5, 3) == "GBK";
    std::vector<uint8_t> stream(Mod_Contact_Compression::kStreamSize, 0);
    std::copy(file.cbegin() + streamAt, file.cbegin() + streamAt + length, stream.begin());
    int32_t pos = 0;
    ContactRec skipped;
    for (int i = 0; i < c[5]; ++i) {
        out.emplace_back(streamAt + pos + 3, true);
        const int32_t from = pos;
        Mod_Contact_Compression::UnpackContact(
            pos, skipped, gbk ? Mod_Contact_Compression::Packing::Gbk : Mod_Contact_Compression::Packing::SevenBit,
            stream);
        unit(streamAt + from, pos - from, T(12005), skipped.ID);
    }
    const QString streamEnd = T(99688);
    layout.units.push_back({streamAt + length - 1, 1, streamEnd.left(streamEnd.indexOf("%2")).arg(streamAt + length - 1).trimmed()});
    layout.streamAt = streamAt;
    layout.streamLength = length;
    at = streamAt + length;
    auto records = [&](int n, qsizetype size, const QString& list) {
        for (int i = 0; i < n; ++i, at += size) {
            out.emplace_back(at, false);
            layout.records.emplace_back(at, size);
            unit(at, size, list, size == rec::diskSize<RecordingRec>() ? platform::LeReader(file, at).i32()
                                                                        : platform::LeReader(file, at).i16());
        }
    };
    for (int slot : {7, 8, 9, 10, 11, 12, 13})
        records(c[static_cast<size_t>(slot)], slot < 10 ? rec::diskSize<CallLogRec>() : rec::diskSize<SmsRec>(),
                T(99481 + slot));
    const qsizetype recordings = at;
    records(c[15], rec::diskSize<RecordingRec>(), T(99495));
    for (int i = 0; i < c[15]; ++i) {
        platform::LeReader data(file, at + 2);
        const qsizetype size = data.i16() == 0 ? 4 : 12 + data.i32();
        unit(at, size, T(99496), platform::LeReader(file, recordings + i * rec::diskSize<RecordingRec>()).i32());
        at += size;
    }
    records(c[16], rec::diskSize<GCallListRec>(), T(12015));
    layout.fixedAt = at;
    // The fixed blocks: their entries, or the block as one.
    const auto fixed = [&](int nameId, int entries, qsizetype size) {
        const QString block = T(99511).arg(T(nameId), QString::number(at));
        for (int e = 0; e < entries; ++e, at += size)
            layout.units.push_back({at, size, entries > 1 ? T(99588).arg(QString::number(e + 1), block) : block});
    };
    fixed(99498, kEncryptCodeSlots, rec::diskSize<EncryptCodeRec>());
    fixed(99499, 1, rec::diskSize<AutoRepOffsetTable>());
    fixed(99500, kTone2DecodeSlots, rec::diskSize<Tone2DecodeRec>());
    fixed(99501, 1, rec::diskSize<AlertTones>());
    fixed(99502, 1, rec::diskSize<AprsRec>());
    fixed(99503, kEncryptKeySlots, rec::diskSize<EncryptKeyRec>());
    fixed(99504, kRoamChannelSlots, rec::diskSize<RoamChannelRec>());
    fixed(99505, kRoamZoneSlots, rec::diskSize<RoamZoneRec>());
    fixed(99506, 1, rec::diskSize<MdcRec>());
    return layout;
}

// Whether the message names the record: its words, then no further digit of a number.
bool Names(const QString& message, const QString& named)
{
    for (qsizetype at = message.indexOf(named); at >= 0; at = message.indexOf(named, at + 1))
        if (at + named.size() == message.size() || !message.at(at + named.size()).isDigit())
            return true;
    return false;
}

TEST_F(RandomDamage, AFileThatOpensHoldsItsRecordsAndSavesBackAsItOpened)
{
    constexpr uint32_t kSeed = 20270107;
    constexpr int kFilesPerEdition = 200;
    SCOPED_TRACE(testing::Message() << "seed " << kSeed);
    std::printf("seed %u\n", kSeed);
    std::mt19937 random(kSeed);
    auto in = [&random](qsizetype lo, qsizetype hi) {
        return std::uniform_int_distribution<qsizetype>(lo, hi)(random);
    };
    int opened = 0, mendedFiles = 0, keptFiles = 0, numbersDamaged = 0, bytesDamaged = 0;
    for (const char* edition : {"Soft_China", "Soft_English"}) {
        SCOPED_TRACE(edition);
        gEditionText = edition;
        ResetCodeplugState();
        ModInitData::InitAllTables();
        randomcodeplug::Fill(kSeed, true);
        prompter.answers = QList<platform::Answer>(8, platform::Answer::Yes);
        ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("good.rdt")));
        const QByteArray good = readFile(path("good.rdt"));
        const Layout layout = FileLayout(good);
        const auto& numbers = layout.numbers;
        ASSERT_GT(numbers.size(), 100u);
        const auto start = std::make_unique<Codeplug>(gCodeplug);

        for (int n = 0; n < kFilesPerEdition; ++n) {
            // One to three record numbers set to a neighbour's or to any value, a byte of a
            // contact's head (its call ID, number, call type and ring), of a record, of the
            // contact stream, of the settings record or of the fixed blocks to any value, or a
            // member of a zone or scan list.
            QByteArray bad = good;
            QStringList what;
            for (int k = static_cast<int>(in(1, 3)); k > 0; --k) {
                const auto anyByte = [&](qsizetype from, qsizetype size, const char* where) {
                    const qsizetype at = from + in(0, size - 1);
                    ++bytesDamaged;
                    const int old = static_cast<uint8_t>(bad[at]);
                    bad[at] = static_cast<char>(in(0, 255));
                    what << QStringLiteral("%1 byte %2: %3 -> %4")
                                .arg(QLatin1String(where))
                                .arg(at)
                                .arg(old)
                                .arg(static_cast<uint8_t>(bad[at]));
                };
                const auto set16 = [&](qsizetype at, int v, const char* where) {
                    const int old = platform::LeReader(bad, at).i16();
                    bad[at] = static_cast<char>(v & 0xFF);
                    bad[at + 1] = static_cast<char>((v >> 8) & 0xFF);
                    what << QStringLiteral("%1 at %2: %3 -> %4").arg(QLatin1String(where)).arg(at).arg(old).arg(int16_t(v));
                };
                switch (in(0, 6)) {
                case 0: {
                    const auto [from, size] = layout.records[static_cast<size_t>(
                        in(0, static_cast<qsizetype>(layout.records.size()) - 1))];
                    anyByte(from, size, "record");
                    continue;
                }
                case 1: anyByte(layout.streamAt, layout.streamLength, "stream"); continue;
                case 2: anyByte(ModPreFile::kSettingsOffset, ModPreFile::kCountsOffset - ModPreFile::kSettingsOffset, "settings"); continue;
                case 3: anyByte(layout.fixedAt, good.size() - layout.fixedAt, "fixed block"); continue;
                case 4: {
                    // A zone's or scan list's member count (below 0 too), or a member set to another
                    // member's channel, to -1 or to any value.
                    ++bytesDamaged;
                    const auto& m = layout.members[static_cast<size_t>(in(0, static_cast<qsizetype>(layout.members.size()) - 1))];
                    const int count = platform::LeReader(bad, m.countAt).i16();
                    if (count <= 0 || in(0, 3) == 0) {
                        set16(m.countAt, static_cast<int>(in(0, 3) == 0 ? in(-32768, -1) : in(0, m.capacity + 2)),
                              "member count");
                        continue;
                    }
                    const qsizetype at = m.channelsAt + 2 * in(0, qMin(count, m.capacity) - 1);
                    const int other = platform::LeReader(bad, m.channelsAt + 2 * in(0, qMin(count, m.capacity) - 1)).i16();
                    const int pick = static_cast<int>(in(0, 2));
                    set16(at, pick == 0 ? other : pick == 1 ? -1 : static_cast<int>(in(-32768, 32767)), "member");
                    continue;
                }
                default: break;
                }
                const auto [at, contact] = numbers[static_cast<size_t>(in(0, static_cast<qsizetype>(numbers.size()) - 1))];
                if (contact && in(0, 2) == 0) {
                    const qsizetype head = at - 3 + in(0, 5);
                    bad[head] = static_cast<char>(in(0, 255));
                    what << QStringLiteral("contact byte %1").arg(head);
                    continue;
                }
                const uint32_t old = static_cast<uint8_t>(bad[at]) | (static_cast<uint8_t>(bad[at + 1]) << 8);
                const uint32_t id = in(0, 3) == 0 ? static_cast<uint32_t>(in(0, 0xFFFF))
                                                  : old + static_cast<uint32_t>(in(-2, 2));
                bad[at] = static_cast<char>(id & 0xFF);
                bad[at + 1] = static_cast<char>((id >> 8) & 0xFF);
                what << QStringLiteral("number at %1: %2 -> %3").arg(at).arg(old).arg(id & 0xFFFF);
                ++numbersDamaged;
            }
            SCOPED_TRACE(what.join(", ").toStdString());
            gCodeplug = *start;
            writeFile(path("bad.rdt"), bad);
            prompter.shown.clear();
            if (!ModPreFile::OpenCodeplugFile(path("bad.rdt")))
                continue;
            ++opened;
            // Every record the counts name is in its place: none overwrote another.
            Mod_File_Optimization::RecordCounts counts{};
            platform::LeReader r(bad, ModPreFile::kCountsOffset);
            for (auto& c : counts)
                c = r.i32();
            const auto used = Mod_File_Optimization::CountUsed(gCodeplug.work);
            for (int slot = 0; slot < kRecordCountSlots; ++slot) {
                if (Mod_File_Optimization::IsCountSlotUsed(slot)) {
                    EXPECT_EQ(used[static_cast<size_t>(slot)], counts[static_cast<size_t>(slot)]) << "count slot " << slot;
                }
            }
            // What the open said: "Load File OK" alone, or what it changed after it, then what it
            // kept as the file holds it (a member count below zero), which every open tells.
            ASSERT_EQ(prompter.shown.size(), 1);
            const QString shown = prompter.shown[0].text;
            ASSERT_TRUE(shown.startsWith("Load File OK")) << shown.toStdString();
            const qsizetype keptAt = shown.indexOf(QStringLiteral("\n\n") + T(99864));
            const QString kept = keptAt < 0 ? QString() : shown.mid(keptAt);
            const QString told = keptAt < 0 ? shown : shown.left(keptAt);
            const bool mended = told != "Load File OK";
            mendedFiles += mended ? 1 : 0;
            keptFiles += kept.isEmpty() ? 0 : 1;
            const auto asOpened = std::make_unique<CodeplugData>(gCodeplug.work);
            prompter.shown.clear();
            ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("again.rdt"))) << prompter.texts().join('\n').toStdString();
            EXPECT_EQ(prompter.texts(), QStringList{"Save File OK"}) << "a save asks nothing about what was opened";
            const QByteArray again = readFile(path("again.rdt"));
            if (!mended) {
                // Saved back byte for byte: nothing the file held was changed on the way.
                qsizetype first = 0;
                while (first < qMin(again.size(), bad.size()) && again[first] == bad[first])
                    ++first;
                EXPECT_TRUE(again == bad) << "the save differs from byte " << first << " (" << again.size()
                                          << " bytes, " << bad.size() << " opened)";
            } else {
                // The save differs from the file only in what the message names: record by record.
                const Layout was = FileLayout(bad);
                const Layout is = FileLayout(again);
                EXPECT_EQ(again.left(ModPreFile::kBlocksOffset).mid(ModPreFile::kCountsOffset),
                          bad.left(ModPreFile::kBlocksOffset).mid(ModPreFile::kCountsOffset)) << "the counts";
                ASSERT_EQ(was.units.size(), is.units.size()) << told.toStdString();
                for (std::size_t u = 0; u < was.units.size(); ++u) {
                    const auto& w = was.units[u];
                    const auto& i = is.units[u];
                    if (bad.mid(w.from, w.size) != again.mid(i.from, i.size))
                        EXPECT_TRUE(Names(told, w.named)) << w.named.toStdString() << " changed, unnamed in:\n"
                                                          << told.toStdString();
                }
            }
            ASSERT_TRUE(ModPreFile::OpenCodeplugFile(path("again.rdt"))) << prompter.texts().join('\n').toStdString();
            // That save opens without a word (but what it keeps) and as the open left the codeplug.
            EXPECT_EQ(prompter.texts().last(), "Load File OK" + kept);
            for (int slot = 0; slot < kRecordCountSlots; ++slot)
                EXPECT_EQ(Mod_File_Optimization::CountUsed(gCodeplug.work)[static_cast<size_t>(slot)],
                          Mod_File_Optimization::CountUsed(*asOpened)[static_cast<size_t>(slot)]);
            if (!mended) {
                const QStringList differ = recorddiff::DiffWhole(*asOpened, gCodeplug.work);
                EXPECT_TRUE(differ.isEmpty()) << differ.join('\n').toStdString();
            } else {
                ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("third.rdt")));
                EXPECT_TRUE(readFile(path("third.rdt")) == again) << "a mended file saves back byte for byte";
            }
            if (HasFailure())
                return;
        }
    }
    std::printf("seed %u: %d of %d damaged files opened, %d of them told what the open changed, %d what it kept; %d "
                "record numbers and %d other bytes damaged\n",
                kSeed, opened, 2 * kFilesPerEdition, mendedFiles, keptFiles, numbersDamaged, bytesDamaged);
    // The damage reaches every outcome: refused files, files that open as they are, files mended.
    EXPECT_GT(opened, 20);
    EXPECT_GT(mendedFiles, 10);
    EXPECT_GT(opened - mendedFiles, 10);
    EXPECT_GT(keptFiles, 2);
    EXPECT_GT(numbersDamaged, 100);
    EXPECT_GT(bytesDamaged, 200);
}

} // namespace
