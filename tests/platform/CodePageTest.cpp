#include "platform/CodePage.h"

#include <gtest/gtest.h>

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
}

} // namespace
