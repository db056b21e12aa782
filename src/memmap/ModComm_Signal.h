#pragma once
// Pieces of the signalling codecs used across them and by tests: the five-tone per-code
// procedures, the names written one ANSI code per character, and the radio form of the
// encryption codes' Code_E.
#include "codeplug/Records.h"

#include <QString>
#include <cstdint>

namespace ModComm {

// Writes a five-tone code at addr: set, count, period (outside 30..100 written as 70, and code's
// period corrected to 70), the tones two per byte from byte 4, and with withName the 7 name bytes
// 24..30 uncleaned. Throws on a tone that is not a hexadecimal digit, a count above 40 or a name
// character without a one-byte code.
void SetCommDataBy5ToneCodeN(Tone5CodeRec& code, int64_t addr, bool withName);
// Writes a five-tone information code at addr: type, acknowledge, count, one tone per byte from
// byte 3, a blank-padded 7-byte name from byte 16 (seven zeros without a name). Throws like
// SetCommDataBy5ToneCodeN (count above 13).
void SetCommDataBy5ToneCode(const Tone5InfoRec& code, int64_t addr);
// Reads a five-tone code from addr into code; ID, Valid and CodeType stay as they are.
void Get5ToneCodeNFromCommData(Tone5CodeRec& code, int64_t addr, bool withName);
// Reads a five-tone information code from addr into code.
void Get5ToneCodeFromCommData(Tone5InfoRec& code, int64_t addr);

// Writes count bytes at addr: the system ANSI code of each character of text, 0 after it. Throws
// when a character needs two bytes.
void PutAnsiText(int64_t addr, const QString& text, int count);
// Up to count bytes at addr, ending at the first 0x00 or 0xFF, as text in the system ANSI code page.
QString GetAnsiText(int64_t addr, int count);

// The 16-bit radio form of an encryption code's Code_E, and back. The radio's real conversion is
// not known: both are the identity (the low 16 bits, high byte first on the radio like Code_N);
// replace these two when it is. A negative Code_E throws.
uint16_t EncryptCodeERadioForm(int32_t codeE);
int32_t EncryptCodeEFromRadio(uint16_t radio);

} // namespace ModComm
