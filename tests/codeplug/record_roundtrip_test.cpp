// Every record type survives write -> read -> write unchanged, byte for byte.
#include "codeplug/RecordIO.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

// Fills every field with pseudo-random values: negative Integers and Longs, fractional Doubles,
// texts of full width, reserved bytes and data blocks too.
struct Randomize
{
    // One generator is shared by every call, so fields draw successive values and the same seed
    // always yields the same record.
    std::mt19937& rng;
    void operator()(int16_t& v) { v = static_cast<int16_t>(rng()); }
    void operator()(int32_t& v) { v = static_cast<int32_t>(rng()); }
    void operator()(uint8_t& v) { v = static_cast<uint8_t>(rng()); }
    // The remainder lies between −999999 and 999999, so values fall within about ±1000 with a
    // fractional part and can be negative.
    void operator()(double& v) { v = (static_cast<int32_t>(rng()) % 1000000) / 1000.0 + 0.00625; }
    void operator()(QByteArray& d)
    {
        // Roughly one draw in three gives an empty block, which writes the shorter form; otherwise
        // the length is 0 to 699 bytes.
        d.resize(static_cast<qsizetype>(rng() % 3) == 0 ? 0 : static_cast<qsizetype>(rng() % 700));
        for (char& c : d)
            c = static_cast<char>(rng());
    }
    template <std::size_t N>
    void operator()(FixedText<N>& t)
    {
        for (auto& c : t.ch)
            c = static_cast<char16_t>(0x20 + rng() % 0x5F);  // printable ASCII, every position used
    }
    template <class E, std::size_t N>
    void operator()(std::array<E, N>& a)
    {
        for (E& e : a)
            (*this)(e);
    }
    // Records that `rec::fields` can walk have this same visitor applied to each member, recursing
    // through nested records and arrays via the overloads above.
    template <class T>
        requires rec::Walkable<T>
    void operator()(T& r)
    {
        rec::fields(r, *this);
    }
};

template <class T>
class RecordRoundTrip : public ::testing::Test
{
};

using AllRecords = ::testing::Types<
    ChannelRec, RadioIdRec, ZoneMembersRec, ZoneRec, ContactRec, AddressBookRec, CallLogRec, SmsRec,
    ScanSettingRec, ScanMembersRec, ScanListRec, GCallListRec, EncryptCodeRec, EncryptKeyRec,
    RoamChannelRec, RoamZoneRec, ZoneBarsRec, Tone2CodeRec, Tone2Rec, Tone2DecodeRec, DtmfCodeRec,
    DtmfRec, Tone5InfoRec, Tone5CodeRec, Tone5Rec, MdcIdRec, MdcRec, OptionRec, FreqTimeRec,
    AlertTones, AprsRec, AlarmPatternRec, AlarmRec, QuickCallRec, StatusMsgRec, OneKeyRec,
    OneTouchRec, GeneralSettingsRec, RecordingRec, RecordTextRec>;

// Names each typed test after its record type instead of a bare index.
struct TypeNames
{
    template <class T>
    static std::string GetName(int)
    {
        return ::testing::internal::GetTypeName<T>();
    }
};
TYPED_TEST_SUITE(RecordRoundTrip, AllRecords, TypeNames);

TYPED_TEST(RecordRoundTrip, WriteReadWriteIsByteIdentical)
{
    using T = TypeParam;
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 rng(seed);
        auto original = std::make_unique<T>();
        Randomize{rng}(*original);

        const QByteArray first = rec::toBytes(*original, 1252);
        // Checked per value because RecordTextRec's size depends on its data block.
        EXPECT_EQ(first.size(), rec::diskSize(*original));

        auto back = std::make_unique<T>();
        rec::RecordReader reader(first, 0, 1252);
        ASSERT_TRUE(reader.read(*back)) << qPrintable(reader.error());
        // The read must consume exactly what was written, no more and no less.
        EXPECT_EQ(reader.remaining(), 0);
        EXPECT_TRUE(*back == *original);
        EXPECT_EQ(rec::toBytes(*back, 1252), first);
    }
}

TYPED_TEST(RecordRoundTrip, TruncatedInputFails)
{
    using T = TypeParam;
    std::mt19937 rng(7);
    auto original = std::make_unique<T>();
    Randomize{rng}(*original);
    const QByteArray bytes = rec::toBytes(*original, 1252);
    auto back = std::make_unique<T>();
    // Dropping only the last byte must already fail for every record type.
    EXPECT_FALSE(rec::fromBytes(bytes.left(bytes.size() - 1), *back, 1252));
}

} // namespace
