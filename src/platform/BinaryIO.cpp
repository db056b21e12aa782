/*
 * Writes and reads the record files' values in little-endian order, whatever the host's byte
 * order. LeWriter appends to its buffer. LeReader checks each read through take, which clears ok_
 * for good on the first overrun.
 */
#include "platform/BinaryIO.h"

#include <QtEndian>
#include <cstring>

namespace platform {

void LeWriter::u8(uint8_t v)
{
    buf_.append(char(v));
}

void LeWriter::i16(int16_t v)
{
    char b[2];
    qToLittleEndian<int16_t>(v, b);
    buf_.append(b, 2);
}

void LeWriter::i32(int32_t v)
{
    char b[4];
    qToLittleEndian<int32_t>(v, b);
    buf_.append(b, 4);
}

void LeWriter::f64(double v)
{
    uint64_t bits;
    // The memcpy moves the double's bit pattern into an integer, which is then byte-ordered like
    // any other integer. The read path mirrors this.
    std::memcpy(&bits, &v, 8);
    char b[8];
    qToLittleEndian<uint64_t>(bits, b);
    buf_.append(b, 8);
}

void LeWriter::bytes(const char* data, qsizetype n)
{
    if (n > 0)
        buf_.append(data, n);
}

bool LeReader::take(qsizetype n)
{
    // Testing n > size - pos, rather than pos + n > size, cannot overflow. It also fails when pos
    // starts beyond the end, because size - pos is then negative.
    if (!ok_ || n < 0 || pos_ < 0 || n > data_.size() - pos_) {
        ok_ = false;
        return false;
    }
    return true;
}

uint8_t LeReader::u8()
{
    if (!take(1))
        return 0;
    return uint8_t(data_.constData()[pos_++]);
}

int16_t LeReader::i16()
{
    if (!take(2))
        return 0;
    const int16_t v = qFromLittleEndian<int16_t>(data_.constData() + pos_);
    pos_ += 2;
    return v;
}

int32_t LeReader::i32()
{
    if (!take(4))
        return 0;
    const int32_t v = qFromLittleEndian<int32_t>(data_.constData() + pos_);
    pos_ += 4;
    return v;
}

double LeReader::f64()
{
    if (!take(8))
        return 0.0;
    const uint64_t bits = qFromLittleEndian<uint64_t>(data_.constData() + pos_);
    pos_ += 8;
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

QByteArray LeReader::bytes(qsizetype n)
{
    if (!take(n))
        return {};
    // mid copies n bytes starting at the current position.
    QByteArray out = data_.mid(pos_, n);
    pos_ += n;
    return out;
}

void LeReader::skip(qsizetype n)
{
    if (take(n))
        pos_ += n;
}

} // namespace platform
