#pragma once
// The digital contacts of the codeplug file as one packed stream: per used contact a 6-byte head
// (24-bit call ID, 20-bit record number, call type and ring bits) and its six texts, either as
// continuous 7-bit codes (files tagged "English") or as GBK bytes each ended by a 0 byte.
#include "codeplug/Records.h"
#include "codeplug/Tables.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace Mod_Contact_Compression {

// Size of the stream buffer: bytes 0..890000.
constexpr int32_t kStreamSize = 890001;

// Text packing of a stream.
enum class Packing { SevenBit, Gbk };

// Packing a tag selects: "GBK" (cleaned) gives GBK, anything else 7-bit.
Packing PackingForTag(const QString& tag);

// The stream buffer (kStreamSize bytes) and its length as written to or read from the file.
extern std::vector<uint8_t> gContactStream;
extern int32_t gContactStreamLen;

// Packs one contact at pos into stream and advances pos past it. False, with pos and the
// stream's earlier bytes untouched, when byte 5 would exceed 255 or the contact does not fit.
// changedTexts, when given, counts its texts stored with "?" for a character the packing cannot
// hold (any character from code 127 on in 7 bits; one GBK lacks).
bool SetContacts_Compression(int32_t& pos, const ContactRec& contact, Packing packing,
                             std::vector<uint8_t>& stream, int* changedTexts = nullptr);
// The first of the contact's texts (cleaned) that the packing stores with "?"; empty when none.
// changedTexts, when given, counts all such texts of the contact.
QString FirstChangedText(const ContactRec& contact, Packing packing, int* changedTexts = nullptr);
// Packs every used contact of contacts into gContactStream in slot order (one progress unit per
// contact) and sets gContactStreamLen to the packed bytes + 1. The first contact that does not
// pack (stream full, byte 5 out of range) shows "SetContacts_Compression_Error" once, with that
// contact's number and the reason (text 99414 or 99415), and stops the packing: false, and the
// stream must not be written, since contacts would be lost. changedTexts, when given, counts the
// texts of the packed contacts stored with "?" (SetContacts_Compression).
bool PackContacts(const ContactTable& contacts, Packing packing, int* changedTexts = nullptr);

// Result of unpacking.
enum class UnpackResult { Ok, Short, Long, Overrun };

// Characters of the six texts of a contact: name, city, call sign, province, country, remarks.
constexpr std::array<int, 6> kContactTextLengths = {16, 15, 8, 16, 16, 16};

// Unpacks one contact at pos (Valid 1, reserved fields zero). False when it would read past the
// stream buffer. plain, when given, tells whether a pack of what was read surely writes the bytes
// it was read from, judged from them as they are read: texts within their fields, not ending in
// a blank, of 7-bit characters but code 127 (in GBK also of pairs the converter reads and writes
// back alike), and no bits after the last text. False says only that MendContacts must look.
bool UnpackContact(int32_t& pos, ContactRec& out, Packing packing, const std::vector<uint8_t>& stream,
                   bool* plain = nullptr);

// A contact of the stream: its entry (0-based) and its first byte.
struct ContactAt
{
    int32_t index;
    int32_t at;
};
// Unpacks n contacts from the stream of length len into entries 0..n-1 of into (one progress
// unit each when progress). Ok: the n contacts end on the stream's last byte, the one the writer
// adds after them. Short: a contact reached the stream's end (the contact just read and all later
// ones up to n-1 got Valid 0). Long: the n contacts end before it, so the stream holds more than
// n. Overrun: a contact ran past the buffer (entries may be partly written). end, when given,
// receives the position after the last contact read. Nothing is shown: the caller refuses the file.
// unsure, when given, receives in stream order each contact UnpackContact did not find plain.
UnpackResult UnpackContacts(int32_t n, ContactTable& into, Packing packing, const std::vector<uint8_t>& stream,
                            int32_t len, bool progress = true, int32_t* end = nullptr,
                            std::vector<ContactAt>* unsure = nullptr);

// What reading a contact changed of what its stream holds, so that a save packs what was read.
struct ContactMend
{
    enum Kind {
        HalfCharacter,  // a GBK text ending in half a double-byte character: read without it
        Unreadable,     // bytes GBK does not read, or the 7-bit code 127: read as "?"
        TooLong,        // a text longer than its field: cut to it
        TextOtherwise,  // a text a pack writes otherwise (blanks at its end): read as it reads
        Bits,           // bits that carry nothing and a pack writes as 0 (after the last text)
        StreamEnd,      // the stream's last byte, which carries nothing, not 0 (text: its value)
    };
    int32_t record;   // 1-based contact in the stream; 0 for the stream's end
    int32_t at;       // the text's first byte in the stream, or the first byte a pack writes otherwise
    int field;        // 0 name .. 5 remarks; -1 for bits and the stream's end
    Kind kind;
    QString text;     // the text as read now (cleaned), or the last byte's value
    int fieldLength;  // characters the field holds
};
// After an Ok unpack of n contacts into contacts: each contact a pack would write otherwise than
// the stream holds it gets its texts as a pack then keeps them (a half character at a GBK text's
// end left out, bytes no character stands for as "?", a text longer than its field cut), and each
// such change is told, in stream order; so is a last byte that is not 0. unsure, when given (as
// UnpackContacts gave it), names the only contacts looked at: the others are plain.
std::vector<ContactMend> MendContacts(int32_t n, ContactTable& contacts, Packing packing,
                                      const std::vector<uint8_t>& stream, int32_t len,
                                      const std::vector<ContactAt>* unsure = nullptr);
// How many whole contacts the stream of length len holds, ending on its last byte; -1 when they
// do not end there (or would be more than a contact list holds).
int32_t CountContacts(Packing packing, const std::vector<uint8_t>& stream, int32_t len);
// The stream length that n contacts at the start of stream take (their bytes and the last byte);
// -1 when they run past the buffer.
int32_t StreamLengthOf(int32_t n, Packing packing, const std::vector<uint8_t>& stream);

} // namespace Mod_Contact_Compression
