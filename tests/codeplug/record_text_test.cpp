// Fixed texts in the ANSI code page and the data block of recordings.
#include "codeplug/RecordIO.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Act as a Simplified Chinese system for the whole test program.
const bool chineseSystem = [] {
    qputenv("T410_LCID", "804");
    qputenv("T410_ANSI_CP", "936");
    return true;
}();

TEST(RecordFixedText, ChineseNameUnderLocale804)
{
    ASSERT_EQ(platform::locale::ansiCodePage(), 936);
    FixedText<16> name;
    name = QString::fromUtf8("中文") + QChar(0);
    const QByteArray b = rec::toBytes(name);  // default code page: the system's
    EXPECT_EQ(b, QByteArray::fromHex("D6D0CEC400") + QByteArray(11, ' '));

    FixedText<16> back;
    ASSERT_TRUE(rec::fromBytes(b, back));
    EXPECT_EQ(back, name);
    EXPECT_EQ(back.str().left(3), QString::fromUtf8("中文") + QChar(0));
}

TEST(RecordFixedText, DoubleByteCutInMidCharacterReadsBack)
{
    FixedText<3> t;
    t = QString::fromUtf8("中文");  // 4 bytes in GBK, cut to 3
    const QByteArray b = rec::toBytes(t);
    EXPECT_EQ(b, QByteArray::fromHex("D6D0CE"));

    FixedText<3> back;
    ASSERT_TRUE(rec::fromBytes(b, back));
    EXPECT_EQ(back.ch[0], QString::fromUtf8("中").at(0).unicode());
    EXPECT_NE(back.ch[1], 0);  // the lone lead byte becomes some character, never a failure
    EXPECT_EQ(back.ch[2], u' ');
}

TEST(RecordFixedText, EmptyFormsDifferOnDisk)
{
    FixedText<4> zero;  // program-start state
    FixedText<4> blanks = QString();
    FixedText<4> nulThenBlanks = QString(QChar(0));
    EXPECT_EQ(rec::toBytes(zero), QByteArray(4, '\0'));
    EXPECT_EQ(rec::toBytes(blanks), QByteArray(4, ' '));
    EXPECT_EQ(rec::toBytes(nulThenBlanks), QByteArray("\0   ", 4));
    FixedText<4> back;
    ASSERT_TRUE(rec::fromBytes(QByteArray(4, '\0'), back));
    EXPECT_EQ(back, zero);
}

TEST(RecordFixedText, UnmappableCharacterKeepsFieldWidth)
{
    FixedText<5> t;
    t = QString::fromUtf8("a\xF0\x9F\x98\x80");  // one character outside GBK (two UTF-16 units)
    const QByteArray b = rec::toBytes(t);
    EXPECT_EQ(b.size(), 5);
    EXPECT_EQ(b.at(0), 'a');
}

QByteArray dataBlockFile(int16_t loaded, int16_t dims, int32_t count, int32_t lower, qsizetype dataBytes)
{
    platform::LeWriter w;
    w.i16(loaded);
    w.i16(dims);
    if (dims != 0) {
        w.i32(count);
        w.i32(lower);
    }
    w.bytes(QByteArray(dataBytes, 'z'));
    return w.data();
}

TEST(RecordTextData, EmptyAndFilledSizes)
{
    const RecordTextRec empty;
    EXPECT_EQ(rec::toBytes(empty), QByteArray(4, '\0'));

    RecordTextRec full{1, QByteArray(1000, '\x5A')};
    const QByteArray b = rec::toBytes(full);
    ASSERT_EQ(b.size(), 1012);
    EXPECT_EQ(qFromLittleEndian<int16_t>(b.constData() + 2), 1);     // one dimension
    EXPECT_EQ(qFromLittleEndian<int32_t>(b.constData() + 4), 1000);  // element count
    EXPECT_EQ(qFromLittleEndian<int32_t>(b.constData() + 8), 0);     // lower bound
    RecordTextRec back;
    ASSERT_TRUE(rec::fromBytes(b, back));
    EXPECT_EQ(back, full);
}

TEST(RecordTextData, DamagedBlocksAreErrors)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"two dimensions", dataBlockFile(1, 2, 10, 0, 10)},
        {"negative dimensions", dataBlockFile(1, -1, 10, 0, 10)},
        {"negative element count", dataBlockFile(1, 1, -5, 0, 10)},
        {"count beyond the file", dataBlockFile(1, 1, 11, 0, 10)},
        {"huge count", dataBlockFile(1, 1, 0x7FFFFFFF, 0, 10)},
        {"lower bound not 0", dataBlockFile(1, 1, 10, 1, 10)},
        {"bounds cut off", dataBlockFile(1, 1, 10, 0, 0).left(8)},
    };
    for (const Case& c : cases) {
        RecordTextRec r;
        rec::RecordReader reader(c.bytes);
        EXPECT_FALSE(reader.read(r)) << c.what;
        EXPECT_FALSE(reader.error().isEmpty()) << c.what;
        EXPECT_TRUE(r.Data.isEmpty()) << c.what;
        // Once failed, the reader stays failed.
        int16_t more = 0;
        EXPECT_FALSE(reader.read(more)) << c.what;
    }
    // A count that matches exactly what is left is fine; what follows the block is not touched.
    RecordTextRec ok;
    rec::RecordReader reader(dataBlockFile(1, 1, 10, 0, 12));
    ASSERT_TRUE(reader.read(ok));
    EXPECT_EQ(ok.Data, QByteArray(10, 'z'));
    EXPECT_EQ(reader.remaining(), 2);
}

} // namespace
