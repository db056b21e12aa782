/*
 * Implements the shared field helpers the list codecs use on gMemImage. The Check and Throw
 * helpers build a localized message naming the record and the field, then throw RefError. The
 * byte, word, BCD and text accessors throw standard exceptions when a value does not fit, and
 * EncodeRecord in the header turns those into a record error. Each message text comes from text(),
 * which falls back to a built-in English pattern when the language text is empty. The record's
 * part of the message comes from recordText(). BCD values are packed two decimal digits per byte,
 * first pair first, and GetBcd reads them back.
 */
#include "memmap/ModComm_Fields.h"

#include "codeplug/Mod_Show_CBL.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "core/ModShowFreFun_Check.h"
#include "core/RunGlobals.h"
#include "memmap/ModComm.h"
#include "platform/Numbers.h"

#include <stdexcept>

namespace CommFields {

// what() always returns the fixed string, so callers that show the user anything must read detail.
RefError::RefError(const QString& d) : std::out_of_range("reference outside its table"), detail(d) {}

namespace {

// The texts are built only for the message, never on the way through thousands of records.
// Without the language texts the message still names record and field.
QString text(long long id, const char* fallback)
{
    // An empty language text means no translation was found, so the caller's pattern is used
    // instead; callers that pass "" get an empty label.
    const QString t = ModFunLang::GetLangText(id);
    return t.isEmpty() ? QString::fromLatin1(fallback) : t;
}

// The list, the record's number and its name. One pass of arg() each, so a name holding "%1"
// stays as it is.
QString recordText(RecordRef record)
{
    const QString list = text(record.listTextId, "");
    // A number of 0 or less marks a settings record, so only the list's text names it.
    if (record.number <= 0)
        return list;
    const QString name = ModShowFreFun::RTrimNul(record.name).trimmed();
    // The name is stripped of trailing NULs and blanks first; for example, an empty name in record
    // 3 gives "<list> 3", and a name gives "<list> 3 \"<name>\"".
    if (name.isEmpty())
        return text(99401, "%1 %2").arg(list, QString::number(record.number));
    return text(99620, "%1 %2 \"%3\"").arg(list, QString::number(record.number), name);
}

[[noreturn]] void throwOutside(RecordRef record, const QString& field, const QString& value,
                               const QString& lo, const QString& hi)
{
    // All five values go into one arg() call, so a "%" sequence inside a value is never
    // substituted again.
    throw RefError(text(99400, "%1: %2 = %3 (%4..%5)").arg(recordText(record), field, value, lo, hi));
}

} // namespace

void ThrowRef(int64_t value, int64_t lo, int64_t hi, RecordRef record, const char* field, int element)
{
    QString name = QString::fromLatin1(field);
    // For example, field "Code" with element 2 reads "Code[2]"; the default of -1 leaves the name
    // bare.
    if (element >= 0)
        name += QStringLiteral("[%1]").arg(element);
    throwOutside(record, name, QString::number(value), QString::number(lo), QString::number(hi));
}

void CheckFreq(double mhz, RecordRef record, long long titleId)
{
    // What GetFreqDigits makes of it must be eight digits; NaN fails both comparisons.
    const double units = platform::num::roundHalfEven(mhz * 100000.0);
    // For example, 446.00625 gives 44600625 and passes, while 1000.0 gives 100000000 and throws; a
    // negative frequency fails the first test.
    if (units >= 0 && units <= 99999999)
        return;
    throwOutside(record, text(titleId, ""), QString::number(mhz, 'f', 5), QStringLiteral("0.00000"),
                 QStringLiteral("999.99999"));
}

void ThrowValue(int64_t value, int64_t lo, int64_t hi, RecordRef record, long long titleId, const char* section)
{
    // With a section, the label is looked up there with no fallback; without one, text() is used.
    const QString label = section ? ModFunLang::GetLangText(titleId, QString::fromLatin1(section)) : text(titleId, "");
    throwOutside(record, label, QString::number(value), QString::number(lo), QString::number(hi));
}

void CheckNumber(double value, double lo, double hi, int decimals, RecordRef record, long long titleId,
                 const char* section)
{
    // A NaN value fails both comparisons and so always throws.
    if (value >= lo && value <= hi)
        return;
    const QString label = section ? ModFunLang::GetLangText(titleId, QString::fromLatin1(section)) : text(titleId, "");
    throwOutside(record, label, QString::number(value, 'f', decimals), QString::number(lo, 'f', decimals),
                 QString::number(hi, 'f', decimals));
}

QString Within(const QString& outer, const QString& inner)
{
    return text(98417, "%1, %2").arg(outer, inner);
}

QString FieldText(const FieldName& name)
{
    const auto label = [&](long long id) {
        return name.section ? ModFunLang::GetLangText(id, QString::fromLatin1(name.section)) : text(id, "");
    };
    QString t = label(name.label);
    if (name.frame != 0)
        t = Within(label(name.frame), t);
    // Only a field marked as not shown gets the note appended.
    return name.shown ? t : text(98461, "%1 (a setting no window shows)").arg(t);
}

QString AlertToneNote(int tone, int note, bool time)
{
    // The tone and note select text IDs by offset from 0; time picks the duration label, otherwise
    // the frequency label.
    return Within(Within(text(39300 + tone, ""), text(39312 + note, "")), text(time ? 39311 : 39310, ""));
}

QString OneTouchKeyField(int key, long long column)
{
    // GetKeyName is called with key + 1 because key counts from 0.
    return Within(Within(text(30303, ""), Mod_Show_CBL::GetKeyName(key + 1)), text(column, ""));
}

void ThrowNamed(int64_t value, int64_t lo, int64_t hi, RecordRef record, const QString& field)
{
    throwOutside(record, field, QString::number(value), QString::number(lo), QString::number(hi));
}

void ThrowTextNamed(const QString& value, const QString& allowed, RecordRef record, const QString& field)
{
    throw RefError(text(98450, "%1: %2 is \"%3\", which the radio cannot hold; it takes %4.")
                       .arg(recordText(record), field, value, allowed));
}

void CheckText(bool ok, const QString& value, const QString& allowed, RecordRef record, const char* field, int element)
{
    if (ok)
        return;
    QString name = QString::fromLatin1(field);
    if (element >= 0)
        name += QStringLiteral("[%1]").arg(element);
    throw RefError(text(98450, "%1: %2 is \"%3\", which the radio cannot hold; it takes %4.")
                       .arg(recordText(record), name, value, allowed));
}

void ThrowRecordError(RecordRef record)
{
    throw RefError(text(99621, "%1: a value does not fit the radio's memory").arg(recordText(record)));
}

int HexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    // Anything outside 0-9, A-F and a-f, such as 'g' or a space, gives -1, which callers test for.
    return -1;
}

uint8_t ToByte(int64_t v)
{
    if (v < 0 || v > 255)
        throw std::out_of_range("value does not fit a byte");
    return static_cast<uint8_t>(v);
}

void PutWord(int64_t addr, int64_t v)
{
    if (v < 0 || v > 0xFFFF)
        throw std::out_of_range("value does not fit a word");
    gMemImage.setU16(addr, static_cast<uint16_t>(v));
}

int16_t GetSignedWord(int64_t addr)
{
    const uint16_t w = gMemImage.u16(addr);
    // A word of 0x8000 or more would become negative in int16_t, so it throws instead.
    if (w >= 0x8000)
        throw std::overflow_error("word does not fit a 16-bit field");
    return static_cast<int16_t>(w);
}

void PackBcd(QStringView digits, uint8_t* out)
{
    // For example, "44600625" packs to 0x44 0x60 0x06 0x25.
    if (digits.size() != 8)
        throw std::invalid_argument("not eight digits");
    for (int k = 0; k < 4; ++k) {
        const char16_t hi = digits[2 * k].unicode();
        const char16_t lo = digits[2 * k + 1].unicode();
        if (hi < u'0' || hi > u'9' || lo < u'0' || lo > u'9')
            throw std::invalid_argument("not a decimal digit");
        out[k] = static_cast<uint8_t>(((hi - u'0') << 4) | (lo - u'0'));
    }
}

void PackBcdFreq(double mhz, uint8_t* out)
{
    PackBcd(ModShowFreFun::GetFreqDigits(mhz), out);
}

void PutBcdDigits(int64_t addr, QStringView digits)
{
    uint8_t out[4];
    PackBcd(digits, out);
    // The digits are packed before the range test, so bad digits throw invalid_argument first; on
    // either failure nothing has been written.
    if (!MemImage::contains(addr, 4))
        throw std::out_of_range("address outside the memory image");
    gMemImage.write(addr, out, 4);
}

void PutBcdId(int64_t addr, int64_t id)
{
    if (id < 0 || id > 99999999)
        throw std::out_of_range("ID needs more than eight digits");
    // The ID is zero-padded to eight digits, so 1234 becomes "00001234".
    PutBcdDigits(addr, QStringLiteral("%1").arg(id, 8, 10, QChar(u'0')));
}

std::optional<int32_t> GetBcd(int64_t addr)
{
    int32_t v = 0;
    for (int k = 0; k < 4; ++k) {
        const uint8_t b = gMemImage.byte(addr + k);
        const int hi = b >> 4, lo = b & 15;
        // The first nibble above 9 makes the whole value invalid; bytes 12 34 56 78 give 12345678.
        if (hi > 9 || lo > 9)
            return std::nullopt;
        v = v * 100 + hi * 10 + lo;
    }
    return v;
}

void PutText(int64_t addr, const QString& text, int count)
{
    // The bytes are written through a window of count bytes, and a false result from
    // SetCommDataByStr becomes an exception.
    if (!ModShowFreFun::SetCommDataByStr(gMemImage.window(addr, count), 0, text, count))
        throw std::out_of_range("text outside the memory image");
}

QString GetText(int64_t addr, int count)
{
    return ModShowFreFun::GetStrFromCommData(gMemImage.view(), addr, count);
}

void MarkIfKind(int flag, int64_t addr, int64_t n)
{
    // A flag outside gFactoryKindSel marks nothing, as does a kind the gate rejects.
    if (flag >= 0 && flag < static_cast<int>(gFactoryKindSel.size()) && ModComm::IsKindToMark(gFactoryKindSel[flag]))
        Mod_AutoTest::MarkWriteBlocks(addr, n);
}

bool BitmapBit(int64_t base, int i)
{
    // Bits run from the low bit first: i = 10 reads bit 2 of byte base + 1.
    return (gMemImage.byte(base + i / 8) >> (i % 8)) & 1;
}

void SetBitmapBit(int64_t base, int i, bool present)
{
    // A bit is only ever set here, never cleared, so the bitmap must start cleared for absent
    // entries to read as absent.
    if (present)
        gMemImage.setByte(base + i / 8, static_cast<uint8_t>(gMemImage.byte(base + i / 8) | (1u << (i % 8))));
}

} // namespace CommFields
