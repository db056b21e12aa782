// Codeplug files damaged at random (record numbers, the heads of contacts, and any byte of a record,
// of the contact stream, of the settings record or of the fixed blocks: texts, members, references,
// counts and flags): a file that opens as good holds every record its counts name, and saves back
// byte for byte as it was, so that it reopens with every record equal. A damaged file is either
// refused or opens as what a save keeps.
#include "CodeplugFileFixture.h"
#include "RandomCodeplug.h"
#include "RecordDiff.h"

#include "codeplug/Mod_Contact_Compression.h"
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
};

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
    qsizetype at = ModPreFile::kBlocksOffset;
    for (int slot = 0; slot < 5; ++slot)
        for (int i = 0; i < c[static_cast<size_t>(slot)]; ++i, at += sizes[slot]) {
            out.emplace_back(at, false);
            layout.records.emplace_back(at, sizes[slot]);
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
        Mod_Contact_Compression::UnpackContact(
            pos, skipped, gbk ? Mod_Contact_Compression::Packing::Gbk : Mod_Contact_Compression::Packing::SevenBit,
            stream);
    }
    layout.streamAt = streamAt;
    layout.streamLength = length;
    at = streamAt + length;
    auto records = [&](int n, qsizetype size) {
        for (int i = 0; i < n; ++i, at += size) {
            out.emplace_back(at, false);
            layout.records.emplace_back(at, size);
        }
    };
    for (int slot : {7, 8, 9, 10, 11, 12, 13})
        records(c[static_cast<size_t>(slot)], slot < 10 ? rec::diskSize<CallLogRec>() : rec::diskSize<SmsRec>());
    records(c[15], rec::diskSize<RecordingRec>());
    for (int i = 0; i < c[15]; ++i) {
        platform::LeReader data(file, at + 2);
        at += data.i16() == 0 ? 4 : 12 + data.i32();
    }
    records(c[16], rec::diskSize<GCallListRec>());
    layout.fixedAt = at;
    return layout;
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
    int opened = 0, numbersDamaged = 0, bytesDamaged = 0;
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
                    // A zone's or scan list's member count, or a member set to another member's
                    // channel, to -1 or to any value.
                    ++bytesDamaged;
                    const auto& m = layout.members[static_cast<size_t>(in(0, static_cast<qsizetype>(layout.members.size()) - 1))];
                    const int count = platform::LeReader(bad, m.countAt).i16();
                    if (count <= 0 || in(0, 3) == 0) {
                        set16(m.countAt, static_cast<int>(in(0, m.capacity + 2)), "member count");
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
            const auto asOpened = std::make_unique<CodeplugData>(gCodeplug.work);
            prompter.answers = QList<platform::Answer>(8, platform::Answer::Yes);
            ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("again.rdt"))) << prompter.texts().join('\n').toStdString();
            // Saved back byte for byte: nothing the file held was changed on the way.
            const QByteArray again = readFile(path("again.rdt"));
            qsizetype first = 0;
            while (first < qMin(again.size(), bad.size()) && again[first] == bad[first])
                ++first;
            EXPECT_TRUE(again == bad) << "the save differs from byte " << first << " (" << again.size() << " bytes, "
                                      << bad.size() << " opened)";
            ASSERT_TRUE(ModPreFile::OpenCodeplugFile(path("again.rdt"))) << prompter.texts().join('\n').toStdString();
            const QStringList differ = recorddiff::DiffWhole(*asOpened, gCodeplug.work);
            EXPECT_TRUE(differ.isEmpty()) << differ.join('\n').toStdString();
            if (HasFailure())
                return;
        }
    }
    std::printf("seed %u: %d of %d damaged files opened; %d record numbers and %d other bytes damaged\n", kSeed,
                opened, 2 * kFilesPerEdition, numbersDamaged, bytesDamaged);
    // The damage reaches both outcomes: refused files and files that open.
    EXPECT_GT(opened, 20);
    EXPECT_GT(numbersDamaged, 100);
    EXPECT_GT(bytesDamaged, 200);
}

} // namespace
