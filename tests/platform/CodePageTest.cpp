#include "platform/CodePage.h"

#include <QStringList>
#include <QSysInfo>
#include <iconv.h>
#include <gtest/gtest.h>

#include <random>

using namespace platform;

namespace {

TEST(CodePage, ChineseRoundTripsThroughGbkExactly)
{
    const QString text = QString::fromUtf8("中文信道");
    const QByteArray bytes("\xD6\xD0\xCE\xC4\xD0\xC5\xB5\xC0");
    EXPECT_EQ(cp::fromUnicode(text, cp::Gbk), bytes);
    EXPECT_EQ(cp::toUnicode(bytes, cp::Gbk), text);
    EXPECT_EQ(cp::byteLength(text, cp::Gbk), 8);
    EXPECT_EQ(cp::byteLength(QStringLiteral("CH1"), cp::Gbk), 3);

    EXPECT_EQ(cp::fromUnicode(QString::fromUtf8("€"), cp::Gbk), QByteArray("\x80"));
    EXPECT_EQ(cp::toUnicode(QByteArray("\x80"), cp::Gbk), QString::fromUtf8("€"));
    EXPECT_EQ(cp::toUnicode(QByteArray("\xA4\xA4\xA4\xE5"), 950), QString::fromUtf8("中文"));
    EXPECT_EQ(cp::fromUnicode(QString::fromUtf8("Привет"), 1251), QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2"));
    EXPECT_EQ(cp::fromUnicode(QString::fromUtf8("Grüße €"), 1252), QByteArray("Gr\xFC\xDF" "e \x80"));
}

// The Hebrew and Vietnamese code pages read their last letter too (their decoders hold a letter
// back for the combining marks that may follow it).
TEST(CodePage, HebrewAndVietnameseRoundTripToTheirLastLetter)
{
    const struct
    {
        int codePage;
        const char* text;
    } cases[] = {{1255, "ש"}, {1255, "שלום"}, {1255, "Shalom שלום 1"}, {1258, "ư"}, {1258, "Trương Văn"}, {1258, "Đà"}};
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        int unmappable = 0;
        const QByteArray bytes = cp::fromUnicode(text, c.codePage, &unmappable);
        EXPECT_EQ(unmappable, 0) << c.text;
        EXPECT_EQ(cp::toUnicode(bytes, c.codePage), text) << c.text << " in " << c.codePage;
    }
}

TEST(CodePage, UnmappableCharacterBecomesOneQuestionMark)
{
    // One "?" per character, also for a character outside the BMP (a surrogate pair).
    EXPECT_EQ(cp::fromUnicode(QString::fromUtf8("a中b"), 1252), QByteArray("a?b"));
    EXPECT_EQ(cp::fromUnicode(QString::fromUtf8("中😀文"), cp::Gbk), QByteArray("\xD6\xD0?\xCE\xC4"));
    EXPECT_EQ(cp::fromUnicode(QString::fromUtf8("Ж中"), 1252), QByteArray("??"));
    QString lone = QStringLiteral("x");
    lone.append(QChar(0xD800)); // broken surrogate
    lone.append(u'y');
    EXPECT_EQ(cp::fromUnicode(lone, 1252), QByteArray("x?y"));
    EXPECT_EQ(cp::byteLength(QString::fromUtf8("中a"), 1252), 2);

    // Counted when asked: only the characters replaced, never a "?" of the text itself.
    const struct
    {
        const char* text;
        int codePage;
        int unmappable;
    } counts[] = {
        {"a中b", 1252, 1}, {"中😀文", cp::Gbk, 1}, {"Ж中", 1252, 2}, {"Київ?", cp::Gbk, 1},
        {"Grüße?", 1252, 0}, {"", 1252, 0},
    };
    for (const auto& c : counts) {
        int n = -1;
        cp::fromUnicode(QString::fromUtf8(c.text), c.codePage, &n);
        EXPECT_EQ(n, c.unmappable) << c.text;
        EXPECT_EQ(cp::fromUnicodeWhole(QString::fromUtf8(c.text), c.codePage).has_value(), c.unmappable == 0) << c.text;
    }
    int n = -1;
    cp::fromUnicode(lone, 1252, &n);
    EXPECT_EQ(n, 1);
}

TEST(CodePage, UndecodableBytesGiveReplacementCharacters)
{
    const QChar bad(0xFFFD);
    // 0xFF is no lead byte in 936; a lone lead byte at the end is truncated.
    EXPECT_EQ(cp::toUnicode(QByteArray("a\xFF" "b"), cp::Gbk), QString("a") + bad + "b");
    EXPECT_EQ(cp::toUnicode(QByteArray("\xD6\xD0\xD6"), cp::Gbk), QString::fromUtf8("中") + bad);
    // 0x81 is undefined in 1252.
    EXPECT_EQ(cp::toUnicode(QByteArray("x\x81y"), 1252), QString("x") + bad + "y");
    EXPECT_EQ(cp::toUnicode(QByteArray(), cp::Gbk), QString());
    // The undefined pair A2 E8 of 949, which the system's decoder steps over itself: the text
    // ends with it, never reading past its bytes.
    EXPECT_EQ(cp::toUnicode(QByteArray("\xA2\xE8"), 949), QString(bad));
    EXPECT_EQ(cp::toUnicode(QByteArray("A\xA2\xE8"), 949), QString("A") + bad);
    EXPECT_TRUE(cp::toUnicode(QByteArray("\xA2\xE8zz"), 949).startsWith(bad));
}

// A long text is encoded as its characters are one by one, whatever falls where: characters the
// code page cannot hold (alone, in runs, as surrogate pairs or broken surrogates) anywhere in it,
// after long runs of characters it holds too (where the stretches the encoder takes at a time end).
TEST(CodePage, LongTextEncodesAsItsCharactersOneByOne)
{
    QString lone;
    lone.append(QChar(0xD800));
    const QString common[] = {QStringLiteral("a"), QStringLiteral(","), QString::fromUtf8("ü"), QStringLiteral("\r\n"),
                              QString::fromUtf8("€")};
    const uint32_t seed = 20241214;
    std::mt19937 rng(seed);
    for (const int codePage : {cp::Gbk, 1252}) {
        QStringList held(std::begin(common), std::end(common));
        QStringList unheld = {QString::fromUtf8("😀"), lone};
        const QStringList chinese = {QString::fromUtf8("中"), QString::fromUtf8("Ж")};
        const QStringList western = {QString::fromUtf8("ö"), QString::fromUtf8("ß")};
        held += codePage == cp::Gbk ? chinese : western;
        unheld += codePage == cp::Gbk ? western : chinese;
        // Each character the code page cannot hold at every place among runs of those it holds,
        // so that it falls at the end of a stretch and just after it.
        for (const QString& odd : unheld) {
            int n = 0;
            const QByteArray oddBytes = cp::fromUnicode(odd, codePage, &n);
            ASSERT_EQ(n, 1);
            for (int at = 0; at < 1100; ++at) {
                const QString text = QString(at, u'a') + odd + QString(3, u'b');
                int unmappable = -1;
                ASSERT_EQ(cp::fromUnicode(text, codePage, &unmappable), QByteArray(at, 'a') + oddBytes + "bbb")
                    << "code page " << codePage << ", after " << at;
                ASSERT_EQ(unmappable, 1) << "code page " << codePage << ", after " << at;
                ASSERT_FALSE(cp::fromUnicodeWhole(text, codePage)) << "code page " << codePage << ", after " << at;
            }
        }
        for (const double density : {0.0, 0.0005, 0.002, 0.05, 0.5, 1.0}) {
            for (int round = 0; round < 6; ++round) {
                const int count = std::uniform_int_distribution<int>(1, 4000)(rng);
                QString text;
                QByteArray expected;
                int expectedUnmappable = 0;
                for (int i = 0; i < count; ++i) {
                    const QStringList& from = std::bernoulli_distribution(density)(rng) ? unheld : held;
                    const QString& piece = from[std::uniform_int_distribution<int>(0, int(from.size()) - 1)(rng)];
                    int n = 0;
                    expected += cp::fromUnicode(piece, codePage, &n);
                    expectedUnmappable += n;
                    text += piece;
                }
                int unmappable = -1;
                const QByteArray bytes = cp::fromUnicode(text, codePage, &unmappable);
                // A text of characters the code page holds reads back as it was.
                if (density == 0.0) {
                    ASSERT_EQ(cp::toUnicode(bytes, codePage), text) << "code page " << codePage << ", round " << round;
                }
                ASSERT_EQ(bytes, expected) << "seed " << seed << ", code page " << codePage << ", density " << density
                                           << ", round " << round;
                ASSERT_EQ(unmappable, expectedUnmappable)
                    << "seed " << seed << ", code page " << codePage << ", density " << density << ", round " << round;
                // Whole where nothing was replaced, and then the same bytes.
                const std::optional<QByteArray> whole = cp::fromUnicodeWhole(text, codePage);
                ASSERT_EQ(whole.has_value(), unmappable == 0)
                    << "seed " << seed << ", code page " << codePage << ", density " << density << ", round " << round;
                if (whole)
                    ASSERT_EQ(*whole, bytes) << "seed " << seed << ", code page " << codePage << ", round " << round;
            }
        }
    }
}

// The code pages of one byte a character convert through their tables exactly as the converter
// itself does: every character of the basic plane to its byte or to "?", every byte to its
// character or to U+FFFD, whole texts as the characters one by one.
TEST(CodePage, SingleByteTablesConvertAsTheConverterDoes)
{
    const char* utf16 = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
    for (const int codePage : {874, 1250, 1251, 1252, 1253, 1254, 1256, 1257}) {
        SCOPED_TRACE(codePage);
        const QByteArray name = "CP" + QByteArray::number(codePage);
        ASSERT_NE(cp::singleByteTable(codePage), nullptr);
        const iconv_t encode = iconv_open(name.constData(), utf16), decode = iconv_open(utf16, name.constData());
        ASSERT_NE(encode, iconv_t(-1));
        QString all;
        QByteArray expected;
        for (char16_t u = 1; u != 0; ++u) {
            if (QChar::isSurrogate(u))
                continue;
            char16_t in = u;
            char out[8];
            char* ip = reinterpret_cast<char*>(&in);
            char* op = out;
            size_t inLeft = 2, outLeft = sizeof out;
            iconv(encode, nullptr, nullptr, nullptr, nullptr);
            const bool mapped = iconv(encode, &ip, &inLeft, &op, &outLeft) != size_t(-1);
            const QByteArray want = mapped ? QByteArray(out, op - out) : QByteArray("?");
            int unmappable = -1;
            ASSERT_EQ(cp::fromUnicode(QString(QChar(u)), codePage, &unmappable), want) << "U+" << std::hex << int(u);
            EXPECT_EQ(unmappable, mapped ? 0 : 1);
            EXPECT_EQ(cp::fromUnicodeWhole(QString(QChar(u)), codePage).has_value(), mapped) << "U+" << std::hex << int(u);
            all += QChar(u);
            expected += want;
        }
        EXPECT_EQ(cp::fromUnicode(all, codePage), expected);
        QByteArray every;
        QString read;
        for (int b = 0; b < 256; ++b) {
            char in = static_cast<char>(b);
            char16_t out[4];
            char* ip = &in;
            char* op = reinterpret_cast<char*>(out);
            size_t inLeft = 1, outLeft = sizeof out;
            iconv(decode, nullptr, nullptr, nullptr, nullptr);
            const bool known = iconv(decode, &ip, &inLeft, &op, &outLeft) != size_t(-1) && op == reinterpret_cast<char*>(out + 1);
            const QString want = known ? QString(QChar(out[0])) : QString(QChar(0xFFFD));
            EXPECT_EQ(cp::toUnicode(QByteArray(1, in), codePage), want) << "byte " << b;
            every += in;
            read += want;
        }
        EXPECT_EQ(cp::toUnicode(every, codePage), read);
        iconv_close(encode);
        iconv_close(decode);
    }
    // Those whose converter composes or takes two bytes a character have none.
    for (const int codePage : {936, 950, 932, 1255, 1258, 65001})
        EXPECT_EQ(cp::singleByteTable(codePage), nullptr) << codePage;
}

} // namespace
