#pragma once
// What a radio read takes otherwise than the radio holds it, told after "Read completed!" as File
// Open tells its mends: a name whose last byte is half a double-byte character (read without it,
// so a write puts 0 there), texts whose bytes do not read in this PC's code page (a radio written
// from a Russian PC, read where the radio's texts are GBK), which a write asks about, and a
// contact's call alert with vibration read as None where this PC's Vibration accessory is off.
// The decoders read their code-page texts through here and say where each lies; the where is
// built only for a text to tell.
#include "core/ModShowFreFun.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <utility>

namespace ReadTexts {

namespace detail {
QString readText(int64_t addr, int count, ModShowFreFun::TextReading& how);
void note(const ModShowFreFun::TextReading& how, const QString& text, const QString& where);
} // namespace detail

// A text of the radio's code page at addr, read as CommFields::GetText reads it (the text, then
// NUL); noted with where() when read otherwise than its bytes stand.
template <class Where>
QString Text(int64_t addr, int count, Where&& where)
{
    ModShowFreFun::TextReading how;
    QString text = detail::readText(addr, count, how);
    if (how.halfCharacter || how.unreadable)
        detail::note(how, text, std::forward<Where>(where)());
    return text;
}

// Notes the texts of the one-byte fields (the five-tone, two-tone and ZDC1200 names, the APRS
// texts) of the codeplug just decoded that hold what such a field cannot: bytes the code page does
// not read, or two bytes read as one character. Those fields are read a byte a character, so the
// text read tells it all.
void NoteOneByteFields();

// A contact's call alert the radio holds as ring (2 or more: with vibration), read as None: where
// names the contact.
void NoteCallAlert(const QString& where, int ring);

// "Channels, record 3"; with a name, "Contact List, record 5 "Bob"".
QString RecordWhere(long long listTextId, int number, QStringView name = {});
// A field of a record: "Contact List, record 5 "Bob", City".
QString FieldWhere(const QString& record, long long fieldTextId);

// Forgets what the last read noted; decode-all calls it first.
void Clear();
// One line for each text and value noted since Clear(), in the order read:
// 'Channels, record 1: the text ended in half a character; read without it as "ABCDEFG".'
QStringList Lines();

} // namespace ReadTexts
