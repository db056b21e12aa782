#pragma once
// Field helpers the list codecs share: range-checked bytes and words, packed-BCD frequencies and
// decimal IDs, radio texts and gated marking, all on gMemImage. Encoder helpers throw on a value
// that does not fit, which encode-all turns into the encoder's fixed error text.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace CommFields {

// A reference or member that names no entry of its table: the radio could not use it. Encode-all
// shows the encoder's text followed by detail, which names the record and the field.
class RefError : public std::out_of_range
{
public:
    explicit RefError(const QString& detail);
    QString detail;
};

// Where a reference lies: the list's text ID (section OTHER) and the record number (slot + 1), or
// 0 for a settings record that has no number; the record's name where it has one, so the user
// finds it in the grid.
struct RecordRef
{
    int listTextId;
    int number;
    QStringView name = {};
};

// Throws RefError unless lo <= value <= hi; field is the record field as named in the codeplug,
// element its array element (-1 for none).
[[noreturn]] void ThrowRef(int64_t value, int64_t lo, int64_t hi, RecordRef record, const char* field, int element);
inline void CheckRef(int64_t value, int64_t lo, int64_t hi, RecordRef record, const char* field, int element = -1)
{
    if (value < lo || value > hi) // the message is built only then
        ThrowRef(value, lo, hi, record, field, element);
}
// Throws RefError unless mhz packs into the eight BCD digits of a frequency (0 to 999.99999 MHz);
// titleId is the text (section OTHER) that names the field in the grid.
void CheckFreq(double mhz, RecordRef record, long long titleId);
// Throws RefError unless lo <= value <= hi, naming the field by its window's label or grid title
// (text titleId of section, OTHER unless given).
[[noreturn]] void ThrowValue(int64_t value, int64_t lo, int64_t hi, RecordRef record, long long titleId,
                             const char* section);
inline void CheckValue(int64_t value, int64_t lo, int64_t hi, RecordRef record, long long titleId,
                       const char* section = nullptr)
{
    if (value < lo || value > hi)
        ThrowValue(value, lo, hi, record, titleId, section);
}
// Throws RefError unless lo <= value <= hi (NaN never is), the numbers shown with decimals places.
void CheckNumber(double value, double lo, double hi, int decimals, RecordRef record, long long titleId,
                 const char* section = nullptr);
// A settings field as a refusal names it: the label its window shows it under (a text ID of
// section, OTHER unless given), after the frame holding it where the window shows the label in
// more than one frame; for a field no window shows, words of the same kind, said to be so.
struct FieldName
{
    long long label;
    long long frame = 0;  // 0: none
    const char* section = nullptr;
    bool shown = true;
};
// "Analog Alarm, Alarm Type"; "Monitor Key (a setting no window shows)".
QString FieldText(const FieldName& name);
// A part of a window, then what lies in it: "Talk Prompt Tone, Note 2".
QString Within(const QString& outer, const QString& inner);
// An alert tone's note as the optional-settings window shows it: "Talk Prompt Tone, Note 2,
// Duration (ms)" (tone and note from 0; its time, else its frequency).
QString AlertToneNote(int tone, int note, bool time);
// A one-touch key's column as the One Touch window shows it: "One Touch Key, <the key>, Content"
// (key from 0; the column's text ID).
QString OneTouchKeyField(int key, long long column);
// Throws RefError unless lo <= value <= hi, the field named as field gives it.
[[noreturn]] void ThrowNamed(int64_t value, int64_t lo, int64_t hi, RecordRef record, const QString& field);
inline void CheckField(int64_t value, int64_t lo, int64_t hi, RecordRef record, const FieldName& name)
{
    if (value < lo || value > hi)
        ThrowNamed(value, lo, hi, record, FieldText(name));
}
// The same with the name built by name() only for the message.
template <class Name>
void CheckNamed(int64_t value, int64_t lo, int64_t hi, RecordRef record, Name&& name)
{
    if (value < lo || value > hi)
        ThrowNamed(value, lo, hi, record, name());
}
// Throws RefError naming the field as name() gives it and its value text when ok is false;
// allowed says what the field takes.
[[noreturn]] void ThrowTextNamed(const QString& value, const QString& allowed, RecordRef record, const QString& field);
template <class Name>
void CheckTextNamed(bool ok, const QString& value, const QString& allowed, RecordRef record, Name&& name)
{
    if (!ok)
        ThrowTextNamed(value, allowed, record, name());
}
// Throws RefError naming the field (as CheckRef does) and its value text when ok is false;
// allowed says what the field takes.
void CheckText(bool ok, const QString& value, const QString& allowed, RecordRef record, const char* field,
               int element = -1);
// Throws RefError saying that a value of the record does not fit the radio's memory.
[[noreturn]] void ThrowRecordError(RecordRef record);

// Runs the encoding of one record: a value that does not fit is reported with the record it lies
// in; a RefError, which names its record already, passes as it is.
template <class Encode>
void EncodeRecord(RecordRef record, Encode&& encode)
{
    try {
        encode();
    } catch (const RefError&) {
        throw;
    } catch (const std::exception&) {
        ThrowRecordError(record);
    }
}

// v as one byte; throws std::out_of_range unless 0 <= v <= 255.
uint8_t ToByte(int64_t v);
// Writes v low byte first; throws std::out_of_range unless 0 <= v <= 0xFFFF.
void PutWord(int64_t addr, int64_t v);
// The word at addr as a signed 16-bit value; throws std::overflow_error when its high byte is 0x80
// or more (a value the record's Integer field cannot hold).
int16_t GetSignedWord(int64_t addr);

// Value of one hexadecimal digit (either case); -1 for any other character.
int HexValue(QChar c);

// Packs eight decimal digits into out[0..3], two per byte, first pair first; throws
// std::invalid_argument for anything but exactly eight decimal digits.
void PackBcd(QStringView digits, uint8_t* out);
// A frequency in MHz packed into out[0..3] in 10 Hz units (446.00625 -> 44 60 06 25).
void PackBcdFreq(double mhz, uint8_t* out);
// PackBcd written at addr.
void PutBcdDigits(int64_t addr, QStringView digits);
// A decimal ID formatted "00000000" as BCD; throws std::out_of_range outside 0..99999999.
void PutBcdId(int64_t addr, int64_t id);
// The eight BCD digits at addr as a number; nullopt when a nibble is not a decimal digit.
std::optional<int32_t> GetBcd(int64_t addr);

// Writes text (already cleaned) as exactly count bytes at addr in the radio-text code page, cut
// or padded with 0; throws std::out_of_range when the range lies outside the image.
void PutText(int64_t addr, const QString& text, int count);
// Up to count bytes at addr, ending at the first 0x00 or 0xFF: the text followed by NUL.
QString GetText(int64_t addr, int count);

// Marks [addr, addr + n) for writing when the gate lets kind flag (a gFactoryKindSel index) mark.
void MarkIfKind(int flag, int64_t addr, int64_t n);
// Bit i of the presence bitmap at base (set = present).
bool BitmapBit(int64_t base, int i);
// ORs bit i into the presence bitmap at base when present.
void SetBitmapBit(int64_t base, int i, bool present);

} // namespace CommFields
