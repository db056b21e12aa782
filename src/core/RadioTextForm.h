#pragma once
// The form in which the radio and the codeplug file keep each text field: how many bytes, and
// which characters. The import, the editors' text boxes, the encoders and decoders and the write's
// check all ask here, so that a text is stored, shown, written and read back alike.
//
// The radio keeps its texts in one code page (ModShowFreFun::RadioTextCodePage()): GBK for a
// codeplug tagged "GBK" on every system; for any other, GBK too, but the system's own ANSI code page
// on German and Russian locales and before Windows 6 outside the Chinese ones. It is chosen once an
// operation and asked cheaply; a code page of one byte a character is looked up in its table.
//
// Two kinds of field:
// - names and texts in that code page, a byte for a 7-bit character and one or two for any other
//   as the code page takes it ("é" two in GBK, one in code page 1252; "€" one in both);
// - the one-byte fields (the five-tone, two-tone and ZDC1200 names, the APRS texts), a byte a
//   character: the printable characters of one byte of that code page (7-bit ASCII under GBK,
//   where a lone byte above 127 is no character; "ä" or "Д" where the code page is 1252 or 1251).
//
// The codeplug file keeps every fixed text in its own code page (ModShowFreFun::TextCodePage()),
// and the six texts of a contact in its packed stream: as GBK bytes in a file tagged "GBK", in 7
// bits a character in any other, where code 127 and above is lost.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace RadioTextForm {

enum class Code { Text, OneByte };

// Where the codeplug file keeps the field: among its fixed texts, or in the contact stream.
enum class InFile { Fixed, Packed };

struct Field
{
    Code code;
    int bytes;  // what the radio keeps of it
    InFile file = InFile::Fixed;
};

// Every text field the radio keeps, with the bytes its encoder writes.
namespace fields {
constexpr Field ChannelName{Code::Text, 8};
constexpr Field RadioIdName{Code::Text, 16};
constexpr Field ZoneName{Code::Text, 16};
constexpr Field ScanListName{Code::Text, 16};
constexpr Field ContactName{Code::Text, 16, InFile::Packed};
constexpr Field ContactCity{Code::Text, 15, InFile::Packed};
constexpr Field ContactCallSign{Code::Text, 8, InFile::Packed};
constexpr Field ContactProvince{Code::Text, 16, InFile::Packed};
constexpr Field ContactCountry{Code::Text, 16, InFile::Packed};
constexpr Field ContactRemarks{Code::Text, 16, InFile::Packed};
constexpr Field AlarmContactName{Code::Text, 18};
constexpr Field AlarmContactCity{Code::Text, 16};
constexpr Field StatusMessage{Code::Text, 31};
constexpr Field GroupListName{Code::Text, 35};
constexpr Field RoamChannelName{Code::Text, 16};
constexpr Field RoamZoneName{Code::Text, 16};
constexpr Field Tone5Name{Code::OneByte, 7};
constexpr Field Tone2EncodeName{Code::OneByte, 8};
constexpr Field Tone2DecodeName{Code::OneByte, 16};
constexpr Field MdcName{Code::OneByte, 8};
constexpr Field AprsDestination{Code::OneByte, 6};
constexpr Field AprsOwnCallsign{Code::OneByte, 6};
constexpr Field AprsPath{Code::OneByte, 20};
constexpr Field AprsSymbol{Code::OneByte, 1};
constexpr Field AprsExtText{Code::OneByte, 35};
constexpr Field AprsBeaconText{Code::OneByte, 60};
} // namespace fields

// The code page the radio keeps its texts in now (ModShowFreFun::RadioTextCodePage()).
int CodePage();

// Whether that code page takes one byte a character (1251, 1252, ...; not GBK).
bool OneBytePerCharacter();

// Whether the form tells the bytes and characters of that code page from tables, without
// converting: GBK and the code pages of one byte a character. Elsewhere each of the functions below
// converts a text once or twice.
bool CountedWithoutConverting();

// Whether text holds a character of the byte 0xFF in that code page, which ends a text in the radio
// ("я" in code page 1251, "ÿ" in 1252; none in GBK). Told from the table of a code page of one
// byte a character.
bool HoldsTheEndByte(QStringView text);

// Whether the field holds the character (a surrogate pair passed as its code point).
bool Holds(char32_t c, Code code);

// The first character of text the field cannot hold (a surrogate pair whole), or nullopt.
std::optional<QString> FirstUnheld(QStringView text, Code code);

// The longest beginning of text, whole characters, within the field's bytes (a character the field
// cannot hold counted as the one "?" the radio would keep).
QString Cut(QStringView text, Field field);
// The units of text Cut keeps.
qsizetype CutLength(QStringView text, Field field);

// What a read gives back of text written to the field: cut, each character it cannot hold as
// "?", without blanks at the end.
QString Kept(QStringView text, Field field);

// Whether the radio keeps the text (cleaned of blanks and a NUL at its end) as it is; plain 7-bit
// text within the field's bytes is told without a conversion.
bool KeptAsIs(QStringView text, Field field);

// The bytes the encoder writes: whole characters within field.bytes, each the field cannot hold as
// "?", blanks at the end left out.
QByteArray Bytes(QStringView text, Field field);

// The codes of a one-byte field's text character for character, as given (blanks and NULs too, a
// NUL as 0): each character the field holds as its byte, any other as "?".
QByteArray OneByteCodes(QStringView text);

// The text of bytes the radio holds in a field (up to its first 0x00 or 0xFF), as a read gives it.
QString FromBytes(QByteArrayView bytes);

// The first character of text that the codeplug file (of the codeplug's tag) cannot keep in the
// field, or nullopt: one its code page lacks, or in a contact's text of a file not tagged "GBK",
// one from code 127 on.
std::optional<QString> FirstUnkeptInFile(QStringView text, Field field);

// Messages naming the code page counted in.
// How the radio keeps its texts: "the GBK code page", "code page 1251 on this PC".
QString CodePageText();
// How the codeplug file keeps its fixed texts, in the same words.
QString FileCodePageText();
// The refusal of text, which holds character that the radio cannot keep in a field of code.
QString UnheldText(QStringView text, QStringView character, Code code);
// The refusal of text, which holds character that the codeplug file cannot keep in field.
QString UnkeptInFileText(QStringView text, QStringView character, Field field);

} // namespace RadioTextForm
