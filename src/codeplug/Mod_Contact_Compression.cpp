#include "codeplug/Mod_Contact_Compression.h"

#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "core/Mod_Progress.h"
#include "platform/CodePage.h"
#include "platform/Prompt.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>

namespace Mod_Contact_Compression {

std::vector<uint8_t> gContactStream(kStreamSize, 0);
int32_t gContactStreamLen = 0;

namespace {

// Longest packed contact: 6 head bytes and 87 characters of at most two bytes plus six ends.
constexpr int kMaxContactBytes = 6 + 2 * 87 + 6;

// The next 7-bit code of a text at pos, bit offset q, both moved past it.
unsigned nextCode(const std::vector<uint8_t>& s, int32_t& pos, int& q)
{
    unsigned v = s[pos] >> q;
    if (q > 1)
        v += (s[pos + 1] & ((1u << (q - 1)) - 1)) << (8 - q);
    else
        v &= 127;
    pos += (q + 7) / 8;
    q = (q + 7) % 8;
    return v;
}

// Byte 5 of a packed contact: ID bits 16-19, call type and ring; outside 0..255 it cannot be stored.
int byte5Of(const ContactRec& c)
{
    const auto id = static_cast<uint32_t>(c.ID) & 0xFFFFFu;
    return static_cast<int>(id >> 16) + 16 * c.Call_Type + 64 * c.Ring;
}

// Packs one contact into buf; returns its length, or -1 when byte 5 is out of range. changed
// counts the texts stored with "?" for a character the packing cannot hold; firstChanged is the
// first of them (0 name ... 5 remarks), -1 for none.
int packOne(const ContactRec& c, Packing packing, std::array<uint8_t, kMaxContactBytes>& buf,
            int& changed, int& firstChanged)
{
    changed = 0;
    firstChanged = -1;
    const auto noteChanged = [&](int k) {
        if (changed++ == 0)
            firstChanged = k;
    };
    buf.fill(0);
    const auto code = static_cast<uint32_t>(c.Code) & 0xFFFFFFu;
    const auto id = static_cast<uint32_t>(c.ID) & 0xFFFFFu;
    const int byte5 = byte5Of(c);
    if (byte5 < 0 || byte5 > 255)
        return -1;
    buf[0] = static_cast<uint8_t>(code);
    buf[1] = static_cast<uint8_t>(code >> 8);
    buf[2] = static_cast<uint8_t>(code >> 16);
    buf[3] = static_cast<uint8_t>(id);
    buf[4] = static_cast<uint8_t>(id >> 8);
    buf[5] = static_cast<uint8_t>(byte5);

    const QStringView texts[6] = {c.Name.view(), c.City.view(), c.CallSign.view(),
                                  c.Prov.view(), c.Country.view(), c.Remarks.view()};
    int pos = 6;
    if (packing == Packing::SevenBit) {
        // One continuous bit string over the six texts, least significant bit first.
        int bit = 0;
        auto put = [&](unsigned v) {
            const int at = pos + (bit >> 3);
            const int q = bit & 7;
            buf[at] |= static_cast<uint8_t>(v << q);
            if (q > 1)
                buf[at + 1] |= static_cast<uint8_t>(v >> (8 - q));
            bit += 7;
        };
        for (int k = 0; k < 6; ++k) {
            bool lost = false;
            for (QChar ch : ModShowFreFun::RTrimNulView(texts[k])) {
                lost |= ch.unicode() >= 127;
                put(ch.unicode() < 127 ? ch.unicode() : u'?');
            }
            put(0);
            if (lost)
                noteChanged(k);
        }
        pos += (bit + 7) >> 3;
    } else {
        for (int k = 0; k < 6; ++k) {
            int lost = 0;
            const QByteArray b = ModShowFreFun::ToCodePageBytes(ModShowFreFun::RTrimNulView(texts[k]),
                                                                platform::cp::Gbk, &lost);
            std::copy(b.cbegin(), b.cend(), buf.begin() + pos);
            pos += static_cast<int>(b.size()) + 1;  // the 0 byte is already there
            if (lost)
                noteChanged(k);
        }
    }
    return pos;
}

} // namespace

Packing PackingForTag(const QString& tag)
{
    return ModShowFreFun::RTrimNul(tag) == QLatin1String("GBK") ? Packing::Gbk : Packing::SevenBit;
}

bool SetContacts_Compression(int32_t& pos, const ContactRec& contact, Packing packing,
                             std::vector<uint8_t>& stream, int* changedTexts)
{
    std::array<uint8_t, kMaxContactBytes> buf;
    int changed = 0, first = -1;
    const int n = packOne(contact, packing, buf, changed, first);
    if (changedTexts)
        *changedTexts = changed;
    // The byte after the contact must exist too: it ends the stream.
    if (n < 0 || pos < 0 || static_cast<int64_t>(pos) + n + 1 > static_cast<int64_t>(stream.size()))
        return false;
    std::copy_n(buf.begin(), n, stream.begin() + pos);
    pos += n;
    return true;
}

QString FirstChangedText(const ContactRec& contact, Packing packing, int* changedTexts)
{
    std::array<uint8_t, kMaxContactBytes> buf;
    int changed = 0, first = -1;
    packOne(contact, packing, buf, changed, first);
    if (changedTexts)
        *changedTexts = changed;
    const QStringView texts[6] = {contact.Name.view(), contact.City.view(), contact.CallSign.view(),
                                  contact.Prov.view(), contact.Country.view(), contact.Remarks.view()};
    return first < 0 ? QString() : ModShowFreFun::RTrimNul(texts[first]);
}

bool PackContacts(const ContactTable& contacts, Packing packing, int* changedTexts)
{
    gContactStream.resize(kStreamSize);
    if (changedTexts)
        *changedTexts = 0;
    int32_t pos = 0;
    for (std::size_t slot = 0; slot < contacts.size(); ++slot) {
        const ContactRec& c = contacts[slot];
        if (c.Valid <= 0)
            continue;
        int changed = 0;
        if (!SetContacts_Compression(pos, c, packing, gContactStream, &changed)) {
            // Once is enough: a full stream would otherwise report every later contact too. The
            // fixed text, then which contact and what the user can do about it.
            const int byte5 = byte5Of(c);
            const int id = byte5 < 0 || byte5 > 255 ? 99415 : 99414;
            platform::msgBox(QStringLiteral("SetContacts_Compression_Error\n\n")
                             + ModFunLang::GetLangText(id).arg(slot + 1));
            gContactStream[pos] = 0;
            gContactStreamLen = pos + 1;
            return false;
        }
        if (changedTexts)
            *changedTexts += changed;
        Mod_Progress::StepUnit();
    }
    gContactStream[pos] = 0;  // the extra last byte carries nothing
    gContactStreamLen = pos + 1;
    return true;
}

namespace {

// A fixed text given n characters as FixedText::assign gives it a text: cut, padded with blanks.
template <std::size_t N>
void assignChars(FixedText<N>& f, const char16_t* c, qsizetype n)
{
    const std::size_t k = std::min<std::size_t>(N, static_cast<std::size_t>(n));
    std::copy(c, c + k, f.ch.begin());
    std::fill(f.ch.begin() + static_cast<std::ptrdiff_t>(k), f.ch.end(), u' ');
}

// A text as it is read: its first characters (all a field keeps), how many it has, and whether
// one of them is code 127.
struct TextRead
{
    std::array<char16_t, 16> first;
    qsizetype count = 0;
    bool del = false;
    void add(char16_t c)
    {
        if (count < static_cast<qsizetype>(first.size()))
            first[static_cast<std::size_t>(count)] = c;
        ++count;
        del = del || c == 127;
    }
    qsizetype kept() const { return std::min<qsizetype>(count, static_cast<qsizetype>(first.size())); }
};

// Whether a pack of the text read (n characters, a 7-bit ending code left out) writes the bytes
// it was read from, told from them alone: within the field, not ending in a blank, no code 127,
// and each character one the packing keeps as it was read (7-bit ones; in GBK, those of the pairs
// readKeptGbk reads). Others are compared by MendContacts.
bool plainText(const TextRead& t, qsizetype n, int field)
{
    return n <= kContactTextLengths[static_cast<std::size_t>(field)] && (n == 0 || t.first[static_cast<std::size_t>(n - 1)] != u' ')
        && !t.del;
}

// The GBK pairs of a lead byte (0x81 to 0xFE) and the byte after it, as the converter answers
// for them once: the one character the pair reads as, where a write of that character gives the
// pair back (0 not yet asked, 1 any other pair). A text of such pairs and 7-bit bytes reads as the
// converter reads it, a pair at a time, and a pack writes it back as it stands: the contacts of a
// GBK file are read without a conversion a text.
uint32_t gbkPair(uint8_t lead, uint8_t trail)
{
    static std::vector<uint32_t> pairs(0x10000, 0);
    uint32_t& p = pairs[static_cast<std::size_t>(lead << 8 | trail)];
    if (p == 0) {
        const QByteArray pair = QByteArray(1, static_cast<char>(lead)) + static_cast<char>(trail);
        const QString c = platform::cp::toUnicode(pair, platform::cp::Gbk);
        int unmappable = 0;
        const bool kept = c.size() == 1 && c[0] != QChar::ReplacementCharacter && !c[0].isSurrogate()
            && platform::cp::fromUnicode(c, platform::cp::Gbk, &unmappable) == pair && unmappable == 0;
        p = kept ? 0x10000u | c[0].unicode() : 1u;
    }
    return p;
}

// The characters of GBK bytes (no 0 among them) that are 7-bit bytes and pairs gbkPair keeps;
// false at any other byte.
bool readKeptGbk(const uint8_t* b, qsizetype n, TextRead& out)
{
    out = {};
    for (qsizetype i = 0; i < n; ++i) {
        if (b[i] < 0x80) {
            out.add(b[i]);
            continue;
        }
        if (b[i] == 0x80 || b[i] == 0xFF || i + 1 >= n)
            return false;
        const uint32_t p = gbkPair(b[i], b[i + 1]);
        if (p == 1)
            return false;
        out.add(static_cast<char16_t>(p & 0xFFFF));
        ++i;
    }
    return true;
}

} // namespace

bool UnpackContact(int32_t& pos, ContactRec& out, Packing packing, const std::vector<uint8_t>& s, bool* plain)
{
    const auto size = static_cast<int64_t>(s.size());
    out = ContactRec{};
    out.Valid = 1;
    if (plain)
        *plain = true;
    if (pos < 0 || pos + 6 > size)
        return false;
    out.Code = s[pos] | (s[pos + 1] << 8) | (s[pos + 2] << 16);
    out.ID = s[pos + 3] | (s[pos + 4] << 8) | ((s[pos + 5] & 0x0F) << 16);
    out.Call_Type = static_cast<int16_t>((s[pos + 5] >> 4) & 3);
    out.Ring = static_cast<int16_t>((s[pos + 5] >> 6) & 3);
    pos += 6;

    // The text's characters as the field keeps them (the read's own text is never built).
    auto store = [&](int k, const char16_t* c, qsizetype n) {
        switch (k) {
        case 0: assignChars(out.Name, c, n); break;
        case 1: assignChars(out.City, c, n); break;
        case 2: assignChars(out.CallSign, c, n); break;
        case 3: assignChars(out.Prov, c, n); break;
        case 4: assignChars(out.Country, c, n); break;
        default: assignChars(out.Remarks, c, n); break;
        }
    };
    // Only what a field keeps is gathered: appending to a text a character at a time cost more
    // than the rest of File Open.
    TextRead text;

    if (packing == Packing::SevenBit) {
        int q = 0;
        for (int k = 0; k < 6; ++k) {
            text = {};
            for (;;) {
                if (pos >= size || (q > 1 && pos + 1 >= size))
                    return false;
                const unsigned v = nextCode(s, pos, q);
                text.add(static_cast<char16_t>(v));  // the 0 code ends it as a NUL
                if (v == 0)
                    break;
            }
            store(k, text.first.data(), text.kept());
            if (plain && *plain)
                *plain = plainText(text, text.count - 1, k);
        }
        if (q > 0) {
            // The bits after the last text carry nothing: a pack writes them as 0.
            if (plain && *plain)
                *plain = pos < size && (s[pos] >> q) == 0;
            ++pos;
        }
    } else {
        for (int k = 0; k < 6; ++k) {
            const auto begin = s.begin() + pos;
            const auto end = std::find(begin, s.end(), uint8_t{0});
            if (end == s.end())
                return false;
            const auto len = static_cast<qsizetype>(end - begin);
            if (readKeptGbk(&*begin, len, text)) {
                store(k, text.first.data(), text.kept());
                if (plain && *plain)
                    *plain = plainText(text, text.count, k);
            } else {
                const QString t = ModShowFreFun::FromCodePageBytes(
                    QByteArray(reinterpret_cast<const char*>(&*begin), len), platform::cp::Gbk);
                store(k, reinterpret_cast<const char16_t*>(t.constData()), t.size());
                if (plain)
                    *plain = false;
            }
            pos += static_cast<int32_t>(len) + 1;
        }
    }
    // Texts of the unpacked record carry nothing outside the stream.
    out.Reserved_Name.clear();
    out.Reserved_City.clear();
    out.Reserved_CallSign.clear();
    out.Reserved_Prov.clear();
    out.Reserved_Country.clear();
    out.Reserved_Remarks.clear();
    return true;
}

UnpackResult UnpackContacts(int32_t n, ContactTable& into, Packing packing, const std::vector<uint8_t>& stream,
                            int32_t len, bool progress, int32_t* end, std::vector<ContactAt>* unsure)
{
    int32_t pos = 0;
    const auto result = [&](UnpackResult r) {
        if (end)
            *end = pos;
        return r;
    };
    if (n < 0 || n > static_cast<int32_t>(into.size()))
        return result(UnpackResult::Overrun);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t at = pos;
        bool plain = true;
        if (!UnpackContact(pos, into[i], packing, stream, unsure ? &plain : nullptr))
            return result(UnpackResult::Overrun);
        if (!plain)
            unsure->push_back({i, at});
        if (progress)
            Mod_Progress::StepUnit();
        if (pos >= len) {
            for (int32_t j = i; j < n; ++j)
                into[j].Valid = 0;
            return result(UnpackResult::Short);
        }
    }
    return result(pos == len - 1 ? UnpackResult::Ok : UnpackResult::Long);
}

namespace {

// The first byte of the contact read at pos that a pack of c would write otherwise, -1 for none;
// pos moves past the contact. Read as the unpacking reads and compared as the packing writes,
// without building the pack: the head's bits are all kept, so only the texts are looked at.
int32_t unkeptIn(const ContactRec& c, Packing packing, const std::vector<uint8_t>& s, int32_t& pos)
{
    const QStringView texts[6] = {c.Name.view(), c.City.view(), c.CallSign.view(),
                                  c.Prov.view(), c.Country.view(), c.Remarks.view()};
    const auto size = static_cast<int32_t>(s.size());
    pos += 6;
    if (packing == Packing::SevenBit) {
        int q = 0;
        for (const QStringView text : texts) {
            const QStringView t = ModShowFreFun::RTrimNulView(text);
            for (qsizetype i = 0;; ++i) {
                const int32_t at = pos;
                if (pos >= size || (q > 1 && pos + 1 >= size))
                    return at;
                const unsigned v = nextCode(s, pos, q);
                const unsigned want = i < t.size() ? (t[i].unicode() < 127 ? t[i].unicode() : u'?') : 0;
                if (v != want)
                    return at;
                if (v == 0)
                    break;
            }
        }
        // The bits after the last text are written as 0.
        if (q > 0) {
            if (pos >= size || (s[pos] >> q) != 0)
                return pos;
            ++pos;
        }
        return -1;
    }
    for (const QStringView text : texts) {
        const QStringView t = ModShowFreFun::RTrimNulView(text);
        // ASCII is written as it stands: compared as it is read, up to a byte that is not.
        const int32_t from = pos;
        qsizetype i = 0;
        for (; pos < size && s[pos] != 0 && s[pos] < 0x80; ++pos, ++i)
            if (i >= t.size() || t[i].unicode() != s[pos])
                return pos;
        if (pos < size && s[pos] != 0) {
            // Other bytes: the text encoded again, from its start.
            const QByteArray b = ModShowFreFun::ToCodePageBytes(t, platform::cp::Gbk, nullptr);
            pos = from;
            for (i = 0; (pos < size && s[pos] != 0) || i < b.size(); ++i, ++pos)
                if (pos >= size || s[pos] == 0 || i >= b.size() || static_cast<uint8_t>(b[i]) != s[pos])
                    return pos;
        } else if (i != t.size() || pos >= size) {
            return pos;
        }
        ++pos;  // its 0
    }
    return -1;
}

} // namespace

namespace {

// The six texts of the contact packed at pos as they stand in the stream, before they are cut to
// their fields, and where each begins; pos moves past the contact.
struct RawText
{
    int32_t at = 0;
    QString text;       // as read, cut to nothing (the 7-bit ending code left out)
    QByteArray bytes;   // GBK: the bytes before its 0
};
std::array<RawText, 6> rawTexts(int32_t& pos, Packing packing, const std::vector<uint8_t>& s)
{
    std::array<RawText, 6> out;
    const auto size = static_cast<int32_t>(s.size());
    pos += 6;
    int q = 0;
    for (RawText& t : out) {
        t.at = pos;
        if (packing == Packing::SevenBit) {
            while (pos < size && !(q > 1 && pos + 1 >= size)) {
                const unsigned v = nextCode(s, pos, q);
                if (v == 0)
                    break;
                t.text.append(QChar(static_cast<char16_t>(v)));
            }
        } else {
            const int32_t from = pos;
            while (pos < size && s[pos] != 0)
                ++pos;
            t.bytes = QByteArray(reinterpret_cast<const char*>(s.data() + from), pos - from);
            t.text = ModShowFreFun::FromCodePageBytes(t.bytes, platform::cp::Gbk);
            ++pos;
        }
    }
    if (q > 0)
        ++pos;
    return out;
}

} // namespace

std::vector<ContactMend> MendContacts(int32_t n, ContactTable& contacts, Packing packing,
                                      const std::vector<uint8_t>& stream, int32_t len,
                                      const std::vector<ContactAt>* unsure)
{
    std::vector<ContactMend> mends;
    // Every contact in stream order, or only those the unpacking could not tell kept.
    std::vector<ContactAt> all;
    if (!unsure) {
        int32_t pos = 0;
        ContactRec skipped;
        for (int32_t i = 0; i < n && i < static_cast<int32_t>(contacts.size()); ++i) {
            all.push_back({i, pos});
            UnpackContact(pos, skipped, packing, stream);
        }
        unsure = &all;
    }
    for (const ContactAt& u : *unsure) {
        const int32_t i = u.index;
        if (i >= n || i >= static_cast<int32_t>(contacts.size()))
            break;
        ContactRec& c = contacts[static_cast<std::size_t>(i)];
        const int32_t start = u.at;
        int32_t pos = start;
        const int32_t at = unkeptIn(c, packing, stream, pos);
        if (at < 0)
            continue;
        // Only a contact a pack writes otherwise is read again, text by text.
        pos = start;
        const std::array<RawText, 6> raw = rawTexts(pos, packing, stream);
        FixedText<16>* const fields[6] = {&c.Name, nullptr, nullptr, &c.Prov, &c.Country, &c.Remarks};
        bool told = false;
        for (int k = 0; k < 6; ++k) {
            const RawText& r = raw[static_cast<std::size_t>(k)];
            ContactMend m{i + 1, r.at, k, ContactMend::TextOtherwise, {}, kContactTextLengths[static_cast<std::size_t>(k)]};
            QString text = r.text;
            if (packing == Packing::Gbk && text.contains(QChar::ReplacementCharacter)) {
                const QString without = ModShowFreFun::FromCodePageBytes(r.bytes.chopped(1), platform::cp::Gbk);
                if (!without.contains(QChar::ReplacementCharacter)) {
                    text = without;
                    m.kind = ContactMend::HalfCharacter;
                } else {
                    text.replace(QChar::ReplacementCharacter, QLatin1Char('?'));
                    m.kind = ContactMend::Unreadable;
                }
            } else if (packing == Packing::SevenBit && text.contains(QChar(127))) {
                text.replace(QChar(127), QLatin1Char('?'));
                m.kind = ContactMend::Unreadable;
            }
            if (text.size() > m.fieldLength) {
                text.truncate(m.fieldLength);
                m.kind = ContactMend::TooLong;
            }
            // Kept where a pack of the text writes the bytes the stream holds.
            const QString packed = ModShowFreFun::RTrimNul(text);
            if (packing == Packing::SevenBit ? packed == r.text
                                             : ModShowFreFun::ToCodePageBytes(packed, platform::cp::Gbk) == r.bytes)
                continue;
            // As the unpacking stores a text: 7-bit ones with the NUL of their ending code.
            const QString stored = packing == Packing::SevenBit ? packed + QChar(u'\0') : packed;
            switch (k) {
            case 1: c.City = stored; break;
            case 2: c.CallSign = stored; break;
            default: *fields[k] = stored; break;
            }
            m.text = packed;
            mends.push_back(std::move(m));
            told = true;
        }
        if (!told)
            mends.push_back({i + 1, at, -1, ContactMend::Bits, {}, 0});
    }
    if (len >= 1 && stream[static_cast<std::size_t>(len - 1)] != 0)
        mends.push_back({0, len - 1, -1, ContactMend::StreamEnd, QString::number(stream[static_cast<std::size_t>(len - 1)]), 0});
    return mends;
}

int32_t CountContacts(Packing packing, const std::vector<uint8_t>& stream, int32_t len)
{
    int32_t pos = 0;
    int32_t n = 0;
    ContactRec c;
    while (pos < len - 1) {
        if (n == kContactSlots || !UnpackContact(pos, c, packing, stream))
            return -1;
        ++n;
    }
    return pos == len - 1 ? n : -1;
}

int32_t StreamLengthOf(int32_t n, Packing packing, const std::vector<uint8_t>& stream)
{
    int32_t pos = 0;
    ContactRec c;
    for (int32_t i = 0; i < n; ++i)
        if (!UnpackContact(pos, c, packing, stream))
            return -1;
    return pos + 1;
}

} // namespace Mod_Contact_Compression
