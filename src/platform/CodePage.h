#pragma once
// Code-page conversion on iconv. GBK always means code page 936 (iconv's CP936, which keeps 0x80 = euro).
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform::cp {

constexpr int Gbk = 936;

// Text to bytes in a Windows code page (936, 950, 1251, 1252, ...). A character that cannot be
// mapped becomes "?" on its own; unmappable, when given, counts such characters.
QByteArray fromUnicode(const QString& text, int codePage, int* unmappable = nullptr);
QByteArray fromUnicode(QStringView text, int codePage, int* unmappable = nullptr);
// The same where the code page maps every character of the text; nullopt at the first it cannot
// (no further character converted).
std::optional<QByteArray> fromUnicodeWhole(QStringView text, int codePage);
// Bytes to text; bytes that cannot be decoded give U+FFFD without failing.
QString toUnicode(const QByteArray& bytes, int codePage);
// Number of bytes the text takes in the code page.
int byteLength(const QString& text, int codePage);

// A code page of one byte a character whose bytes and characters map one to one (874, and 1250 to
// 1257 but 1255, whose converter composes marks): the character of each byte and the byte of each
// character, built once from the converter's own answers, so that converting is looking up. The
// conversions above use it for these code pages.
class SingleByteTable
{
public:
    explicit SingleByteTable(int codePage);
    // The character of byte b; U+FFFD where the byte stands for none.
    char16_t character(uint8_t b) const { return chars_[b]; }
    // The byte of character c; -1 where the code page lacks it.
    int byte(char16_t c) const { return c < 0x80 ? c : bytes_[c] != 0 ? bytes_[c] : -1; }

private:
    std::array<char16_t, 256> chars_{};
    std::unique_ptr<std::array<uint8_t, 0x10000>> bytesHeld_;
    const uint8_t* bytes_;
};

// The table of a code page of one byte a character, nullptr for any other code page.
const SingleByteTable* singleByteTable(int codePage);

// The characters of the basic plane above 0x7F that GBK holds as the converter above keeps it, a bit
// each (taken from the converter and checked against it by a test).
extern const std::array<uint64_t, 0x10000 / 64> gbkHeld;

// The bytes a character (a code point) takes in GBK as the converter above keeps it, told from
// that table without converting: 1 for a 7-bit one and for "€" (0x80), 2 for every other it
// holds, 0 for one it lacks (a lone surrogate, a code point above the BMP).
inline int gbkWidth(char32_t c)
{
    if (c < 0x80)
        return 1;
    if (c > 0xFFFF)
        return 0;
    if (c == 0x20AC)
        return 1;
    return (gbkHeld[c / 64] >> (c % 64)) & 1 ? 2 : 0;
}

} // namespace platform::cp
