#pragma once
// Text and number fields of the radio memory image, the cleaners of fixed-length texts and the
// code-page conversions the codecs, files and name boxes share.
//
// The image functions take the image as a byte span plus an address, so the radio memory image
// (or any smaller buffer in tests) is passed without a copy. Every access is bounds-checked: a
// write whose range does not lie wholly inside the image writes nothing and returns false; a read
// treats bytes outside the image as the end of the text.
#include "core/FixedText.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <span>

namespace ModShowFreFun {

// Removes trailing blanks, then cuts before the first NUL (blanks in front of that NUL stay).
QString RTrimNul(QStringView text);
// The same; a text with nothing to cut comes back sharing its data, without a copy.
QString RTrimNul(const QString& text);
// RTrimNul without a copy: a view of text's cleaned part, for comparing many stored names.
QStringView RTrimNulView(QStringView text);
template <std::size_t N>
QString RTrimNul(const FixedText<N>& text) { return RTrimNul(text.view()); }

// Removes leading and trailing blanks, then cuts before the first NUL.
QString TrimNul(QStringView text);
// TrimNul without a copy: a view into text.
QStringView TrimNulView(QStringView text);
QString TrimNul(const QString& text);
template <std::size_t N>
QString TrimNul(const FixedText<N>& text) { return TrimNul(text.view()); }

// The text code-page rule by system locale (hex text such as "804"), Windows major version and
// system ANSI code page: the ANSI one for "407", "419", and for non-Chinese locales before version
// 6; GBK (936) otherwise. The radio's texts of a codeplug not tagged "GBK" follow it
// (RadioTextCodePage).
int TextCodePageFor(QStringView sysLcidHex, int osMajor, int ansiCodePage);

// ---- The codeplug's text code page ----
// The language tag of the codeplug in memory decides the code page of its texts: a "GBK" codeplug
// keeps them in GBK (936) on every system; any other tag ("English", or none before the first
// codeplug) keeps the system's own code pages. File Open takes the file's tag, a successful Save
// the tag it wrote; File New, a radio read and the default-file load take the edition's.
void SetCodeplugLanguageTag(QStringView tag);
// The tag the codeplug's texts follow, cleaned ("GBK", "English"; "" before any codeplug).
QString CodeplugLanguageTag();
// Code page of the texts of a codeplug tagged so: 936 for "GBK" (cleaned), else the system ANSI
// code page.
int TextCodePageForTag(QStringView tag);
// Code page of the codeplug's texts outside the radio: the fixed texts of the codeplug file, the
// byte limits and cuts of names, list files and the database.
int TextCodePage();
// While one lives, the system ANSI code page that an "English" codeplug's texts follow is the one
// read when the first scope began: a list file of 10,000 names must not read the locale again for
// every name. The tag is still followed as it changes. Scopes may nest.
class AnsiCodePageScope
{
public:
    AnsiCodePageScope();
    ~AnsiCodePageScope();
    AnsiCodePageScope(const AnsiCodePageScope&) = delete;
    AnsiCodePageScope& operator=(const AnsiCodePageScope&) = delete;

private:
    bool outermost_;
};
// Whether the codeplug in memory is tagged "GBK".
bool GbkCodeplug();
// Code page of the codeplug's texts in the radio memory image (core/RadioTextForm.h): GBK (936)
// for a "GBK" codeplug on every system; for any other, TextCodePageFor the system (gSysLcidHex,
// gOsMajor and the system ANSI code page, the one an AnsiCodePageScope holds): the system's own on
// German and Russian locales and before Windows 6 outside the Chinese ones, GBK elsewhere. Cheap
// to ask: the system's code page is read only where the rule takes it.
int RadioTextCodePage();
// Text to bytes, bytes to text and the byte count in TextCodePage() (unmappable characters
// become "?", one byte each).
QByteArray ToTextBytes(const QString& text);
QString FromTextBytes(const QByteArray& bytes);
int TextByteLength(const QString& text);

// Writes exactly count bytes at addr: text in RadioTextCodePage() as the radio keeps it
// (RadioTextForm::Bytes: whole characters within count bytes, without blanks at its end, one it
// cannot keep as "?"), then zeros. False, and nothing written, when the range lies outside the image.
bool SetCommDataByStr(std::span<uint8_t> image, int64_t addr, const QString& text, int32_t count);

// How a text of the radio's memory was read otherwise than its bytes stand: a field filled to its
// end whose last byte is half a double-byte character is read without it; bytes the code page does
// not read stay in the text as U+FFFD.
struct TextReading
{
    bool halfCharacter = false;
    bool unreadable = false;
};

// Reads up to count bytes at addr, stopping before the first 0x00 or 0xFF, converts them with
// RadioTextCodePage(), cleans with RTrimNul and appends one NUL. how, when given, tells what the
// reading left out or could not read.
QString GetStrFromCommData(std::span<const uint8_t> image, int64_t addr, int32_t count, TextReading* how = nullptr);

// Writes count bytes at addr: the system ANSI code of each character, then zeros. A character that
// needs two bytes is an error: false, and nothing written (also when the range is outside the image).
bool SetCommDataByAscii(std::span<uint8_t> image, int64_t addr, const QString& text, int32_t count);

// hi * 256 + lo; def when hi is 128 or more.
int16_t GetIntFromBytes(uint8_t lo, uint8_t hi, int16_t def);

// Decimal text of value; empty for a negative value.
QString GetLongText(int32_t value);

// Text to bytes and back in GBK (code page 936); unmappable characters become "?".
QByteArray ToGbkBytes(const QString& text);
QString FromGbkBytes(const QByteArray& bytes);
// Text to bytes and back in the system ANSI code page (for texts outside the codeplug; codeplug
// texts use ToTextBytes / FromTextBytes / TextByteLength).
QByteArray ToAnsiBytes(const QString& text);
QString FromAnsiBytes(const QByteArray& bytes);
// Number of bytes the text takes in the system ANSI code page (a double-byte character counts 2).
int AnsiByteLength(const QString& text);

// Text to bytes and back in any code page, skipping the converter for plain 7-bit text (which is
// the same in every code page the program meets).
QByteArray ToCodePageBytes(const QString& text, int codePage);
// The same; unmappable, when given, counts the characters that became "?".
QByteArray ToCodePageBytes(QStringView text, int codePage, int* unmappable);
QString FromCodePageBytes(const QByteArray& bytes, int codePage);

} // namespace ModShowFreFun
