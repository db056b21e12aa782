#pragma once
// Little-endian binary reading and writing of the program's record files.
#include <QByteArray>
#include <cstdint>

namespace platform {

class LeWriter
{
public:
    // Appends one value in little-endian order.
    void u8(uint8_t v);
    void i16(int16_t v);
    void i32(int32_t v);
    void f64(double v);
    // Appends n raw bytes.
    void bytes(const char* data, qsizetype n);
    void bytes(const QByteArray& data) { bytes(data.constData(), data.size()); }
    // Everything written so far.
    const QByteArray& data() const { return buf_; }
    QByteArray& data() { return buf_; }

private:
    QByteArray buf_;
};

// Reads are bounds-checked: reading past the end sets the error flag, returns zeros (bytes():
// an empty array) and never touches memory outside the buffer. The flag stays set, and every
// later read fails too, so a caller may check ok() once after a whole record.
class LeReader
{
public:
    // Reads data from byte pos on (the array is shared, not copied).
    explicit LeReader(const QByteArray& data, qsizetype pos = 0) : data_(data), pos_(pos) {}
    // Reads one little-endian value; 0 after an error.
    uint8_t u8();
    int16_t i16();
    int32_t i32();
    double f64();
    // The next n bytes; empty (and the error flag set) when fewer are left.
    QByteArray bytes(qsizetype n);
    // Moves n bytes on; past the end (or n < 0) sets the error flag.
    void skip(qsizetype n);
    // Current byte offset.
    qsizetype pos() const { return pos_; }
    // Bytes left after pos().
    qsizetype remaining() const { return pos_ < data_.size() ? data_.size() - pos_ : 0; }
    // False once any read went past the end.
    bool ok() const { return ok_; }
    // True when every byte has been read.
    bool atEnd() const { return pos_ >= data_.size(); }

private:
    bool take(qsizetype n);
    QByteArray data_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

} // namespace platform
