#pragma once
// The form in which the radio keeps each text field: how many bytes, and which characters. The
// import, the editors' text boxes, the encoders and the write's check all ask here, so that a
// text is stored, shown, written and read back alike on every system and in every edition.
//
// Two kinds of field:
// - names and texts the radio keeps in GBK (code page 936), a byte for a 7-bit character and two
//   for any other, whatever the codeplug's language tag or the system's locale;
// - the one-byte fields (the five-tone, two-tone and ZDC1200 names, the APRS texts), a byte a
//   character: the radio shows only the printable 7-bit characters there, so no other is kept.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace RadioTextForm {

enum class Code { Gbk, OneByte };

struct Field
{
    Code code;
    int bytes;  // what the radio keeps of it
};

// Every text field the radio keeps, with the bytes its encoder writes.
namespace fields {
constexpr Field ChannelName{Code::Gbk, 8};
constexpr Field RadioIdName{Code::Gbk, 16};
constexpr Field ZoneName{Code::Gbk, 16};
constexpr Field ScanListName{Code::Gbk, 16};
constexpr Field ContactName{Code::Gbk, 16};
constexpr Field ContactCity{Code::Gbk, 15};
constexpr Field ContactCallSign{Code::Gbk, 8};
constexpr Field ContactProvince{Code::Gbk, 16};
constexpr Field ContactCountry{Code::Gbk, 16};
constexpr Field ContactRemarks{Code::Gbk, 16};
constexpr Field AlarmContactName{Code::Gbk, 18};
constexpr Field AlarmContactCity{Code::Gbk, 16};
constexpr Field StatusMessage{Code::Gbk, 31};
constexpr Field GroupListName{Code::Gbk, 35};
constexpr Field RoamChannelName{Code::Gbk, 16};
constexpr Field RoamZoneName{Code::Gbk, 16};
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

// Whether the field holds the character (a surrogate pair passed as its code point).
bool Holds(char32_t c, Code code);

// The first character of text the field cannot hold (a surrogate pair whole), or nullopt.
std::optional<QString> FirstUnheld(QStringView text, Code code);

// The longest beginning of text, whole characters, within the field's bytes (a character the field
// cannot hold counted as the one "?" the radio would keep).
QString Cut(QStringView text, Field field);

// What a read gives back of text written to the field: cut, each character it cannot hold as
// "?", without blanks at the end.
QString Kept(QStringView text, Field field);

// Whether the radio keeps the text (cleaned of blanks and a NUL at its end) as it is; plain 7-bit
// text within the field's bytes is told without a conversion.
bool KeptAsIs(QStringView text, Field field);

// The bytes the encoder writes: whole characters within field.bytes, each the field cannot hold as
// "?", blanks at the end left out.
QByteArray Bytes(QStringView text, Field field);

} // namespace RadioTextForm
