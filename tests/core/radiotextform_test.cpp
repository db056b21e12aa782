// The radio's form of a text told from the program's tables (GBK's characters, the code pages of
// one byte a character) against the converter itself, character by character.
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "core/RadioTextForm.h"

#include <QSysInfo>
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdlib>
#include <iomanip>
#include <optional>
#include <sstream>

namespace {

using RadioTextForm::Code;

// Runs with the codeplug's tag and the system's locale and ANSI code page given, then restores them.
class SystemAs
{
public:
    SystemAs(const char16_t* tag, const QString& lcidHex, const char* ansiCp)
        : tag_(ModShowFreFun::CodeplugLanguageTag()), lcid_(gSysLcidHex), major_(gOsMajor)
    {
        ModShowFreFun::SetCodeplugLanguageTag(tag);
        gSysLcidHex = lcidHex;
        gOsMajor = 10;
        setenv("T410_ANSI_CP", ansiCp, 1);
    }
    ~SystemAs()
    {
        ModShowFreFun::SetCodeplugLanguageTag(tag_);
        gSysLcidHex = lcid_;
        gOsMajor = major_;
        unsetenv("T410_ANSI_CP");
    }
    SystemAs(const SystemAs&) = delete;
    SystemAs& operator=(const SystemAs&) = delete;

private:
    QString tag_, lcid_;
    int16_t major_;
};

// The converter of a code page, asked one character or one byte sequence at a time.
class Converter
{
public:
    explicit Converter(int codePage)
    {
        const QByteArray name = "CP" + QByteArray::number(codePage);
        const char* utf16 = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
        encode_ = iconv_open(name.constData(), utf16);
        decode_ = iconv_open(utf16, name.constData());
    }
    ~Converter()
    {
        iconv_close(encode_);
        iconv_close(decode_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool open() const { return encode_ != iconv_t(-1) && decode_ != iconv_t(-1); }

    std::optional<QByteArray> bytes(char16_t u)
    {
        char out[8];
        char* ip = reinterpret_cast<char*>(&u);
        char* op = out;
        size_t inLeft = 2, outLeft = sizeof out;
        iconv(encode_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(encode_, &ip, &inLeft, &op, &outLeft) == size_t(-1))
            return std::nullopt;
        return QByteArray(out, op - out);
    }
    // The text of bytes, or nullopt where the converter reads them as no text.
    std::optional<QString> text(const QByteArray& b)
    {
        char16_t out[8];
        char* ip = const_cast<char*>(b.constData());
        char* op = reinterpret_cast<char*>(out);
        size_t inLeft = size_t(b.size()), outLeft = sizeof out;
        iconv(decode_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(decode_, &ip, &inLeft, &op, &outLeft) == size_t(-1) || inLeft != 0)
            return std::nullopt;
        iconv(decode_, nullptr, nullptr, &op, &outLeft);
        return QString(reinterpret_cast<const QChar*>(out), (op - reinterpret_cast<char*>(out)) / 2);
    }

private:
    iconv_t encode_, decode_;
};

// The characters above 0x7F the converter's GBK holds, as runs of code points in the form of the
// program's table, for mending it should the converter differ.
std::string gbkRunsOf(Converter& gbk)
{
    std::ostringstream out;
    int first = -1;
    for (int u = 0x80; u <= 0x10000; ++u) {
        const bool held = u < 0x10000 && !QChar::isSurrogate(char32_t(u)) && gbk.bytes(char16_t(u)).has_value();
        if (held && first < 0)
            first = u;
        if (!held && first >= 0) {
            out << std::hex << std::uppercase << std::setfill('0') << "{0x" << std::setw(4) << first << ", 0x" << std::setw(4)
                << (u - 1) << "}, ";
            first = -1;
        }
    }
    return out.str();
}

// Every character of the basic plane, as the radio keeps it in a field of its texts: held where
// the converter gives it back unchanged from bytes without 0xFF (the byte that ends a text in the
// radio), in the converter's bytes, counted as many as they are; every other one counted one byte
// and written "?". In GBK each two-byte sequence the converter reads, and "€" in the one byte 0x80,
// is held and written in those bytes. Under GBK a radio image is read in GBK, a codeplug not
// tagged "GBK" under the Russian and German locales in code pages 1251 and 1252.
TEST(RadioTextForm, TablesAgreeWithTheConverterForEveryCharacter)
{
    struct System
    {
        const char16_t* tag;
        const char* lcid;
        const char* ansi;
        int codePage;
    };
    const System systems[] = {{u"GBK", "409", "1252", 936}, {u"English", "804", "936", 936},
                              {u"English", "419", "1251", 1251}, {u"English", "407", "1252", 1252}};
    for (const System& s : systems) {
        SCOPED_TRACE(s.codePage);
        const SystemAs system(s.tag, QString::fromLatin1(s.lcid), s.ansi);
        ASSERT_EQ(RadioTextForm::CodePage(), s.codePage);
        ASSERT_TRUE(RadioTextForm::CountedWithoutConverting());
        Converter converter(s.codePage);
        ASSERT_TRUE(converter.open());
        int wrong = 0;
        std::ostringstream first;
        const auto expect = [&](bool ok, char16_t u, const char* what) {
            if (!ok && wrong++ < 20)
                first << "U+" << std::hex << std::uppercase << int(u) << " " << what << "; ";
        };
        for (char16_t u = 1; u != 0; ++u) {
            if (QChar::isSurrogate(u))
                continue;
            const std::optional<QByteArray> b = converter.bytes(u);
            const QString one(QChar{u});
            const bool held = b && converter.text(*b) == one && !b->contains('\xFF');
            const qsizetype width = held ? b->size() : 1;
            expect(RadioTextForm::Holds(u, Code::Text) == held, u, "held");
            expect(RadioTextForm::FirstUnheld(one, Code::Text) == (held ? std::nullopt : std::optional<QString>(one)), u, "first unheld");
            expect(RadioTextForm::Cut(one + one + one, {Code::Text, 4}).size() == std::min<qsizetype>(3, 4 / width), u, "cut");
            // (A blank at the end of a text is not kept.)
            if (u == u' ')
                continue;
            expect(RadioTextForm::Bytes(one, {Code::Text, 2}) == (held ? *b : QByteArray("?")), u, "bytes");
            expect(RadioTextForm::KeptAsIs(one, {Code::Text, 1}) == (held && width == 1), u, "kept as is");
        }
        if (s.codePage == 936) {
            for (int lead = 0x81; lead <= 0xFE; ++lead)
                for (int trail = 0x40; trail <= 0xFE; ++trail) {
                    QByteArray b(2, Qt::Uninitialized);
                    b[0] = char(lead);
                    b[1] = char(trail);
                    const std::optional<QString> t = converter.text(b);
                    if (!t || t->size() != 1)
                        continue;
                    const char16_t u = t->at(0).unicode();
                    expect(RadioTextForm::Holds(u, Code::Text), u, "held from its bytes");
                    expect(RadioTextForm::Bytes(*t, {Code::Text, 2}) == b, u, "bytes read");
                    expect(RadioTextForm::FromBytes(b) == *t, u, "read");
                }
            expect(RadioTextForm::Bytes(u"€", {Code::Text, 1}) == "\x80", u'€', "one byte");
        }
        EXPECT_EQ(wrong, 0) << first.str()
                            << (s.codePage == 936 && wrong != 0 ? "\nthe converter's GBK: " + gbkRunsOf(converter) : std::string());
    }
}

} // namespace
