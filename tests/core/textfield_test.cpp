// Text and number fields of the memory image: cleaners, code-page rule, reads and writes.
#include "core/FixedText.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace ModShowFreFun;

namespace {

const QChar kNul(u'\0');

QString withNul(const char16_t* s) { return QString::fromUtf16(s) + kNul; }

// Runs with the system locale, Windows version and ANSI code page given, then restores them.
class SystemAs
{
public:
    SystemAs(const QString& lcidHex, int osMajor, const char* ansiCp)
        : lcid_(gSysLcidHex), major_(gOsMajor)
    {
        gSysLcidHex = lcidHex;
        gOsMajor = static_cast<int16_t>(osMajor);
        setenv("T410_ANSI_CP", ansiCp, 1);
    }
    ~SystemAs()
    {
        gSysLcidHex = lcid_;
        gOsMajor = major_;
        unsetenv("T410_ANSI_CP");
    }

private:
    QString lcid_;
    int16_t major_;
};

std::vector<uint8_t> bytes(std::initializer_list<int> v)
{
    std::vector<uint8_t> out;
    for (int b : v)
        out.push_back(static_cast<uint8_t>(b));
    return out;
}

} // namespace

TEST(TextFieldCleaners, RTrimNulAndTrimNul)
{
    struct Case { QString in; QString rtrim; QString trim; };
    const Case cases[] = {
        {QStringLiteral("AB") + kNul + QStringLiteral("   "), QStringLiteral("AB"), QStringLiteral("AB")},
        {QStringLiteral("AB ") + kNul + QStringLiteral("x"), QStringLiteral("AB "), QStringLiteral("AB ")},
        {QStringLiteral("AB  "), QStringLiteral("AB"), QStringLiteral("AB")},
        {QStringLiteral("  AB") + kNul, QStringLiteral("  AB"), QStringLiteral("AB")},
        {QString(), QString(), QString()},
        {QString(kNul), QString(), QString()},
        {QStringLiteral("   "), QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RTrimNul(c.in), c.rtrim) << qPrintable(c.in);
        EXPECT_EQ(TrimNul(c.in), c.trim) << qPrintable(c.in);
    }
}

// Texts of every length up to 20, with a NUL at each place or none, of units whose bits lie next
// to a NUL's (0x0001, 0x0100, 0x8000, 0xFFFF) and blanks: cut where a plain scan cuts them.
TEST(TextFieldCleaners, ANulAnywhereInALongerTextCutsItThere)
{
    const char16_t units[] = {u'A', 0x0001, 0x0100, 0x8000, 0xFFFF, u' ', 0x4E2D};
    const auto plainRTrim = [](const QString& t) {
        qsizetype end = t.size();
        while (end > 0 && t[end - 1] == u' ')
            --end;
        const qsizetype nul = t.first(end).indexOf(QChar(u'\0'));
        return t.first(nul < 0 ? end : nul);
    };
    const auto plainTrim = [](const QString& t) {
        qsizetype begin = 0, end = t.size();
        while (begin < end && t[begin] == u' ')
            ++begin;
        while (end > begin && t[end - 1] == u' ')
            --end;
        const QString kept = t.sliced(begin, end - begin);
        const qsizetype nul = kept.indexOf(QChar(u'\0'));
        return nul < 0 ? kept : kept.first(nul);
    };
    for (int len = 0; len <= 20; ++len)
        for (int nul = -1; nul < len; ++nul)
            for (int shift = 0; shift < 7; ++shift) {
                QString t;
                for (int i = 0; i < len; ++i)
                    t += QChar(i == nul ? u'\0' : units[(i + shift) % 7]);
                EXPECT_EQ(RTrimNul(t), plainRTrim(t)) << len << " " << nul << " " << shift;
                EXPECT_EQ(TrimNul(t), plainTrim(t)) << len << " " << nul << " " << shift;
            }
}

TEST(TextFieldCleaners, FixedTextFieldRoundTrip)
{
    FixedText<8> name;
    EXPECT_EQ(RTrimNul(name), QString()); // zero state: all NULs
    name = QStringLiteral("AB") + kNul;   // as a read from the radio stores it
    EXPECT_EQ(name.str(), QStringLiteral("AB") + kNul + QStringLiteral("     "));
    EXPECT_EQ(RTrimNul(name), QStringLiteral("AB"));
}

TEST(TextFieldCodePage, RuleByLocaleAndWindowsVersion)
{
    constexpr int ansi = 1234; // stands for "the system's own code page"
    struct Case { const char16_t* lcid; int major; int expected; };
    const Case cases[] = {
        {u"404", 5, 936}, {u"404", 10, 936},
        {u"804", 5, 936}, {u"804", 10, 936},
        {u"407", 5, ansi}, {u"407", 10, ansi},
        {u"419", 5, ansi}, {u"419", 10, ansi},
        {u"409", 5, ansi}, {u"409", 10, 936},
        {u"409", 0, ansi}, {u"C04", 10, 936},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextCodePageFor(QStringView(c.lcid), c.major, ansi), c.expected)
            << QString::fromUtf16(c.lcid).toStdString() << " major " << c.major;

    // The radio's texts follow the rule, but those of a codeplug tagged "GBK", which are GBK on
    // every system.
    struct System { const char16_t* lcid; int major; const char* ansi; int english; };
    const System systems[] = {
        {u"419", 10, "1251", 1251}, {u"407", 10, "1252", 1252}, {u"409", 10, "1252", 936}, {u"409", 5, "1252", 1252},
        {u"804", 5, "936", 936},    {u"404", 10, "950", 936},   {u"40C", 10, "1252", 936},
    };
    const QString oldTag = CodeplugLanguageTag();
    for (const System& sys : systems) {
        const SystemAs as(QString::fromUtf16(sys.lcid), sys.major, sys.ansi);
        SetCodeplugLanguageTag(u"English");
        EXPECT_EQ(RadioTextCodePage(), sys.english) << QString::fromUtf16(sys.lcid).toStdString() << " major " << sys.major;
        SetCodeplugLanguageTag(u"GBK    ");
        EXPECT_EQ(RadioTextCodePage(), 936) << QString::fromUtf16(sys.lcid).toStdString();
    }
    SetCodeplugLanguageTag(oldTag);
}

TEST(TextFieldRead, StopsAtFfOrNulAndAppendsNul)
{
    const SystemAs sys(QStringLiteral("804"), 10, "936");
    // half: the last byte, half a character, left out; unreadable: U+FFFD kept.
    struct Case { std::vector<uint8_t> image; int64_t addr; int32_t count; QString expected; bool half = false; bool unreadable = false; };
    std::vector<uint8_t> abFf(16, 0xFF);
    abFf[0] = 0x41;
    abFf[1] = 0x42;
    const Case cases[] = {
        {abFf, 0, 16, withNul(u"AB")},
        {std::vector<uint8_t>(16, 0xFF), 0, 16, QString(kNul)},
        {bytes({0x41, 0x42, 0x20, 0x20, 0x00, 0x43}), 0, 6, withNul(u"AB")},   // trailing blanks cleaned
        {bytes({0x41, 0x42, 0x43, 0x44}), 0, 2, withNul(u"AB")},               // count limits
        {bytes({0xD6, 0xD0, 0xCE, 0xC4, 0x00}), 0, 5, withNul(u"中文")},        // GBK
        {bytes({0x41, 0xD6, 0xD0, 0xCE}), 0, 4, withNul(u"A中"), true},        // a field ending in half a character
        {bytes({0x41, 0xCE, 0x00}), 0, 3, withNul(u"A\uFFFD"), false, true},   // no field's end: kept as read
        {bytes({0x41, 0x81, 0x20, 0xCE}), 0, 4, withNul(u"A\uFFFD \uFFFD"), false, true},  // no half alone
        {bytes({0x41, 0x42, 0x43}), 1, 16, withNul(u"BC")},                    // image ends first
        {bytes({0x41}), 5, 4, QString(kNul)},                                  // outside the image
        {bytes({0x41}), -1, 4, QString(kNul)},
        {bytes({0x41}), 0, 0, QString(kNul)},
    };
    for (const Case& c : cases) {
        TextReading how{true, true};
        EXPECT_EQ(GetStrFromCommData(c.image, c.addr, c.count, &how), c.expected) << "addr " << c.addr;
        EXPECT_EQ(how.halfCharacter, c.half) << c.expected.toStdString();
        EXPECT_EQ(how.unreadable, c.unreadable) << c.expected.toStdString();
    }
}

TEST(TextFieldRead, ARussianSystemReadsItsCodePageAndAGbkCodeplugGbk)
{
    const SystemAs sys(QStringLiteral("419"), 10, "1251");
    const QString oldTag = CodeplugLanguageTag();
    SetCodeplugLanguageTag(u"English");
    const std::vector<uint8_t> own = bytes({0xCA, 0xE0, 0xED, 0xE0, 0xEB, 0x20, 0x31, 0x00});
    EXPECT_EQ(GetStrFromCommData(own, 0, 8), withNul(u"Канал 1"));
    SetCodeplugLanguageTag(u"GBK");
    const std::vector<uint8_t> gbk = bytes({0xA7, 0xA1, 0xA7, 0xA2, 0x00});
    EXPECT_EQ(GetStrFromCommData(gbk, 0, 5), withNul(u"АБ"));
    SetCodeplugLanguageTag(oldTag);
}

TEST(TextFieldWrite, ExactCountZeroFilledAndCut)
{
    const SystemAs sys(QStringLiteral("804"), 10, "936");
    struct Case { QString text; int32_t count; std::vector<uint8_t> expected; };
    const Case cases[] = {
        {QStringLiteral("ABC"), 8, bytes({0x41, 0x42, 0x43, 0, 0, 0, 0, 0})},
        {QStringLiteral("中文"), 4, bytes({0xD6, 0xD0, 0xCE, 0xC4})},
        {QStringLiteral("中文"), 3, bytes({0xD6, 0xD0, 0})},  // the second character does not fit whole: left out
        {QStringLiteral("ABCDEF"), 4, bytes({0x41, 0x42, 0x43, 0x44})},
        {QStringLiteral("AB  "), 6, bytes({0x41, 0x42, 0, 0, 0, 0})},          // blanks at the end read back as none
        {QStringLiteral("AB CD"), 3, bytes({0x41, 0x42, 0})},                   // nor one the cut leaves
        {QStringLiteral(" A B"), 5, bytes({0x20, 0x41, 0x20, 0x42, 0})},        // blanks inside stay
        {QString(), 3, bytes({0, 0, 0})},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> image(12, 0xEE);
        ASSERT_TRUE(SetCommDataByStr(image, 2, c.text, c.count));
        EXPECT_EQ(std::vector<uint8_t>(image.begin() + 2, image.begin() + 2 + c.count), c.expected)
            << qPrintable(c.text);
        EXPECT_EQ(image[1], 0xEE);
        EXPECT_EQ(image[2 + c.count], 0xEE) << "wrote past count";
    }
}

TEST(TextFieldWrite, RangeOutsideImageWritesNothing)
{
    const SystemAs sys(QStringLiteral("804"), 10, "936");
    struct Case { int64_t addr; int32_t count; };
    const Case cases[] = {{6, 4}, {10, 1}, {-1, 2}, {INT64_MAX - 1, 4}, {0, -1}};
    for (const Case& c : cases) {
        std::vector<uint8_t> image(8, 0xEE);
        EXPECT_FALSE(SetCommDataByStr(image, c.addr, QStringLiteral("AB"), c.count)) << c.addr;
        EXPECT_FALSE(SetCommDataByAscii(image, c.addr, QStringLiteral("AB"), c.count)) << c.addr;
        EXPECT_EQ(image, std::vector<uint8_t>(8, 0xEE));
    }
}

TEST(TextFieldWrite, AsciiCodesAndTwoByteCharacterError)
{
    {
        const SystemAs sys(QStringLiteral("409"), 10, "1252");
        std::vector<uint8_t> image(6, 0xEE);
        ASSERT_TRUE(SetCommDataByAscii(image, 0, QStringLiteral("aé€"), 5));
        EXPECT_EQ(image, bytes({0x61, 0xE9, 0x80, 0, 0, 0xEE}));
        ASSERT_TRUE(SetCommDataByAscii(image, 0, QStringLiteral("abcdefgh"), 3)); // cut at count
        EXPECT_EQ(image, bytes({0x61, 0x62, 0x63, 0, 0, 0xEE}));
        // Not in the code page: "?" as any unmappable character
        ASSERT_TRUE(SetCommDataByAscii(image, 0, QStringLiteral("中"), 5));
        EXPECT_EQ(image, bytes({0x3F, 0, 0, 0, 0, 0xEE}));
    }
    {
        // A double-byte character is an error for the caller, not a truncated byte.
        const SystemAs sys(QStringLiteral("804"), 10, "936");
        std::vector<uint8_t> image(6, 0xEE);
        EXPECT_FALSE(SetCommDataByAscii(image, 0, QStringLiteral("12中4"), 6));
        EXPECT_EQ(image, std::vector<uint8_t>(6, 0xEE));
    }
}

TEST(TextFieldNumbers, IntFromBytesAndLongText)
{
    EXPECT_EQ(GetIntFromBytes(0x34, 0x12, -5), 0x1234);
    EXPECT_EQ(GetIntFromBytes(0xFF, 0x7F, -5), 0x7FFF);
    EXPECT_EQ(GetIntFromBytes(0x00, 0x80, -5), -5);
    EXPECT_EQ(GetIntFromBytes(0xFF, 0xFF, 7), 7);
    EXPECT_EQ(GetLongText(-1), QString());
    EXPECT_EQ(GetLongText(0), QStringLiteral("0"));
    EXPECT_EQ(GetLongText(2147483647), QStringLiteral("2147483647"));
}

TEST(TextFieldConversions, GbkAndAnsiBytes)
{
    const SystemAs sys(QStringLiteral("804"), 10, "936");
    const QString nine = QStringLiteral("中文中文中文中文中");
    EXPECT_EQ(AnsiByteLength(nine), 18);
    EXPECT_EQ(AnsiByteLength(QStringLiteral("abc")), 3);
    EXPECT_EQ(ToGbkBytes(QStringLiteral("A中")), QByteArray("A\xD6\xD0"));
    EXPECT_EQ(FromGbkBytes(QByteArray("A\xD6\xD0")), QStringLiteral("A中"));
    EXPECT_EQ(FromGbkBytes(QByteArray("\x80")), QStringLiteral("€")); // code page 936, not plain GBK
    EXPECT_EQ(FromAnsiBytes(ToAnsiBytes(nine)), nine);
    setenv("T410_ANSI_CP", "1252", 1);
    EXPECT_EQ(AnsiByteLength(nine), 9); // one "?" each
    EXPECT_EQ(ToAnsiBytes(QStringLiteral("é")), QByteArray("\xE9"));
}

TEST(TextFieldConversions, AScopeHoldsTheSystemCodePageWhileTheTagIsFollowed)
{
    // A list file reads the system's code page once: within a scope a changed locale does not
    // change it, a changed tag does; after the outermost scope the locale counts again.
    const SystemAs sys(QStringLiteral("409"), 10, "1252");
    const QString oldTag = CodeplugLanguageTag();
    SetCodeplugLanguageTag(u"English");
    {
        const AnsiCodePageScope outer;
        setenv("T410_ANSI_CP", "1251", 1);
        EXPECT_EQ(TextCodePage(), 1252);
        {
            const AnsiCodePageScope inner;
            EXPECT_EQ(TextCodePage(), 1252);
            EXPECT_EQ(FromTextBytes(QByteArray("\xE9")), QStringLiteral("é"));
        }
        EXPECT_EQ(TextCodePage(), 1252);
        SetCodeplugLanguageTag(u"GBK");
        EXPECT_EQ(TextCodePage(), 936);
        SetCodeplugLanguageTag(u"English");
        EXPECT_EQ(TextCodePageForTag(u"English"), 1252);
    }
    EXPECT_EQ(TextCodePage(), 1251);
    SetCodeplugLanguageTag(oldTag);
}
