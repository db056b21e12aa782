#pragma once
// The on-disk form of records, shared by the codeplug file, Default.ini and the recording file:
// fields in declared order with no gaps, little-endian; Byte 1, Integer 2, Long 4, Double 8
// bytes; a fixed text of N characters as exactly N bytes of a code page, by default the
// codeplug's text code page (ModShowFreFun::TextCodePage(); the N characters converted, cut to N
// bytes, a double-byte character may be split; zero bytes fill up should the conversion come out
// shorter); nested records and arrays in place.
// The one variable field, RecordTextRec::Data, is a data block: dimension count (Integer, 0 for
// no data, else 1), then element count and lower bound (Long each, lower bound 0) and the bytes.
//
// Usage:
//   rec::RecordWriter w;  w.write(gChannelList[i]);  ... w.data()
//   rec::RecordReader r(bytes);  if (!r.read(channel)) { ... r.error() ... }
//   rec::toBytes(record), rec::fromBytes(bytes, record), rec::diskSize<ChannelRec>()
#include "codeplug/RecordFields.h"
#include "core/ModShowFreFun.h"
#include "platform/BinaryIO.h"
#include "platform/Locale.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace rec {

// Something fields() can walk.
template <class T>
concept Walkable = requires(T& t) { fields(t, [](auto&) {}); };

// The N characters of a fixed text as N bytes of the code page. changed, when given, tells whether
// the text as shown (RTrimNul) held a character the code page lacks, which the bytes carry as "?".
QByteArray encodeFixedText(const char16_t* ch, std::size_t n, int codePage, bool* changed = nullptr);
// Bytes back into n characters: the decoded text, cut to n or padded with blanks.
void decodeFixedText(const char* bytes, qsizetype byteCount, char16_t* ch, std::size_t n, int codePage);

template <std::size_t N>
QByteArray encodeFixedText(const FixedText<N>& t, int codePage, bool* changed = nullptr)
{
    return encodeFixedText(t.ch.data(), N, codePage, changed);
}
template <std::size_t N>
void decodeFixedText(const QByteArray& bytes, FixedText<N>& t, int codePage)
{
    decodeFixedText(bytes.constData(), bytes.size(), t.ch.data(), N, codePage);
}

// Writes records by the on-disk rule into a growing buffer.
class RecordWriter
{
public:
    // The code page of fixed texts defaults to the codeplug's.
    explicit RecordWriter(int codePage = ModShowFreFun::TextCodePage()) : cp_(codePage) {}

    // Appends a record, a field, an array of them or an alert-tone block.
    template <class T>
    void write(const T& v);

    // The little-endian writer underneath, for the file's own non-record fields.
    platform::LeWriter& raw() { return out_; }
    // Everything written so far.
    const QByteArray& data() const { return out_.data(); }
    // Code page of the fixed texts.
    int codePage() const { return cp_; }
    // Fixed texts written so far that held a character the code page lacks (stored as "?").
    int changedTexts() const { return changedTexts_; }

private:
    struct Visit;
    void dataBlock(const QByteArray& data);
    platform::LeWriter out_;
    int cp_;
    int changedTexts_ = 0;
};

// What a mending read changed of what it read: a text a write would not give back as it stands,
// read as a write then keeps it, or a data block of 0 bytes stored with its dimension.
struct ReadMend
{
    enum Why {
        TextHalfCharacter,  // the text's last byte is half a double-byte character: read without it
        TextUnreadable,     // bytes the code page does not read: read as "?"
        TextOtherwise,      // read as it reads, which a write stores otherwise
        EmptyDataBlock,     // a data block of 0 bytes with its dimension, which a write leaves out
    };
    Why why;
    qsizetype at;    // the text's first byte, or the data block's
    QString text;    // the text as read (cleaned)
};

// Reads records by the on-disk rule. Every read is bounds-checked; after the first failure
// ok() stays false and error() tells why.
class RecordReader
{
public:
    explicit RecordReader(const QByteArray& data, qsizetype pos = 0,
                          int codePage = ModShowFreFun::TextCodePage())
        : in_(data, pos), cp_(codePage)
    {
    }

    // Reads into a record, field or array; false once anything has failed.
    template <class T>
    bool read(T& v);

    // The little-endian reader underneath, for the file's own non-record fields.
    platform::LeReader& raw() { return in_; }
    // False after any failed read.
    bool ok() const { return !failed_ && in_.ok(); }
    // Marks the input bad (a count or length out of range); the reason is kept.
    void fail(const QString& why);
    // Why reading failed; empty while ok().
    QString error() const;
    // Byte position of the next read.
    qsizetype pos() const { return in_.pos(); }
    // Bytes left after the position.
    qsizetype remaining() const { return in_.remaining(); }
    // Code page of the fixed texts.
    int codePage() const { return cp_; }
    // Whether to read what a write would not give back as it stands as a write keeps it, noting
    // each (mends()): a text the code page cannot read as it stands, an empty data block stored
    // with its dimension. Off, texts read as the code page reads them.
    void mend(bool on) { mend_ = on; }
    // What was mended since the last takeMends(), in file order.
    const std::vector<ReadMend>& mends() const { return mends_; }
    std::vector<ReadMend> takeMends() { return std::exchange(mends_, {}); }

private:
    struct Visit;
    void dataBlock(QByteArray& data);
    void mendText(const QByteArray& bytes, char16_t* ch, std::size_t n, qsizetype at);
    platform::LeReader in_;
    int cp_;
    bool failed_ = false;
    bool mend_ = false;
    std::vector<ReadMend> mends_;
    QString why_;
};

// ---- visitors ------------------------------------------------------------------------------

struct RecordWriter::Visit
{
    RecordWriter& w;
    void operator()(const int16_t& v) { w.out_.i16(v); }
    void operator()(const int32_t& v) { w.out_.i32(v); }
    void operator()(const uint8_t& v) { w.out_.u8(v); }
    void operator()(const double& v) { w.out_.f64(v); }
    void operator()(const QByteArray& v) { w.dataBlock(v); }
    template <std::size_t N>
    void operator()(const FixedText<N>& t)
    {
        bool changed = false;
        w.out_.bytes(encodeFixedText(t, w.cp_, &changed));
        w.changedTexts_ += changed ? 1 : 0;
    }
    template <class E, std::size_t N>
    void operator()(const std::array<E, N>& a)
    {
        if constexpr (std::is_same_v<E, uint8_t>)
            w.out_.bytes(reinterpret_cast<const char*>(a.data()), static_cast<qsizetype>(N));
        else
            for (const E& e : a)
                (*this)(e);
    }
    template <class T>
        requires Walkable<const T>
    void operator()(const T& r)
    {
        fields(r, *this);
    }
};

struct RecordReader::Visit
{
    RecordReader& r;
    void operator()(int16_t& v) { v = r.in_.i16(); }
    void operator()(int32_t& v) { v = r.in_.i32(); }
    void operator()(uint8_t& v) { v = r.in_.u8(); }
    void operator()(double& v) { v = r.in_.f64(); }
    void operator()(QByteArray& v) { r.dataBlock(v); }
    template <std::size_t N>
    void operator()(FixedText<N>& t)
    {
        const qsizetype at = r.in_.pos();
        const QByteArray bytes = r.in_.bytes(static_cast<qsizetype>(N));
        decodeFixedText(bytes, t, r.cp_);
        if (r.mend_)
            r.mendText(bytes, t.ch.data(), N, at);
    }
    template <class E, std::size_t N>
    void operator()(std::array<E, N>& a)
    {
        for (E& e : a)
            (*this)(e);
    }
    template <class T>
        requires Walkable<T>
    void operator()(T& rec)
    {
        fields(rec, *this);
    }
};

template <class T>
void RecordWriter::write(const T& v)
{
    Visit{*this}(v);
}

template <class T>
bool RecordReader::read(T& v)
{
    if (!ok())
        return false;
    Visit{*this}(v);
    return ok();
}

// ---- one-shot helpers ----------------------------------------------------------------------

namespace detail {
struct CountBytes
{
    qsizetype n = 0;
    void operator()(const int16_t&) { n += 2; }
    void operator()(const int32_t&) { n += 4; }
    void operator()(const uint8_t&) { n += 1; }
    void operator()(const double&) { n += 8; }
    void operator()(const QByteArray& d) { n += d.isEmpty() ? 2 : 10 + d.size(); }
    template <std::size_t N>
    void operator()(const FixedText<N>&)
    {
        n += static_cast<qsizetype>(N);
    }
    template <class E, std::size_t N>
    void operator()(const std::array<E, N>& a)
    {
        for (const E& e : a)
            (*this)(e);
    }
    template <class R>
        requires Walkable<const R>
    void operator()(const R& r)
    {
        fields(r, *this);
    }
};
} // namespace detail

// Bytes a value takes on disk (a RecordTextRec counts its data block).
template <class T>
qsizetype diskSize(const T& v)
{
    detail::CountBytes c;
    c(v);
    return c.n;
}

// Bytes a fixed-size record type takes on disk.
template <class T>
qsizetype diskSize()
{
    static_assert(!std::is_same_v<T, RecordTextRec>, "RecordTextRec has no fixed size");
    static const qsizetype n = diskSize(T{});
    return n;
}

// The value in its on-disk form.
template <class T>
QByteArray toBytes(const T& v, int codePage = ModShowFreFun::TextCodePage())
{
    RecordWriter w(codePage);
    w.write(v);
    return w.data();
}

// Reads the value from the start of bytes; false when they are too short or malformed.
// Bytes beyond the value are ignored.
template <class T>
bool fromBytes(const QByteArray& bytes, T& v, int codePage = ModShowFreFun::TextCodePage())
{
    RecordReader r(bytes, 0, codePage);
    return r.read(v);
}

} // namespace rec
