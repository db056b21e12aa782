#include "codeplug/RecordIO.h"

#include "platform/CodePage.h"
#include "core/ModShowFreFun.h"

#include <QVarLengthArray>

#include <algorithm>

namespace rec {

QByteArray encodeFixedText(const char16_t* ch, std::size_t n, int codePage, bool* changed)
{
    if (changed)
        *changed = false;
    // Plain ASCII (NULs and blanks included) is the same in every code page the program uses; most names
    // are, so skip the converter for them.
    bool ascii = true;
    for (std::size_t i = 0; i < n && ascii; ++i)
        ascii = ch[i] < 0x80;
    QByteArray out;
    if (ascii) {
        out.resize(static_cast<qsizetype>(n));
        for (std::size_t i = 0; i < n; ++i)
            out[static_cast<qsizetype>(i)] = static_cast<char>(ch[i]);
        return out;
    }
    // The shown text and what follows it (a NUL or blanks first) are converted apart, so that only
    // a character lost from the shown text counts; the bytes are the same as converting it whole.
    const QStringView all(ch, static_cast<qsizetype>(n));
    const QStringView shown = ModShowFreFun::RTrimNulView(all);
    int lost = 0;
    out = platform::cp::fromUnicode(shown, codePage, &lost);
    if (shown.size() < all.size())
        out += ModShowFreFun::ToCodePageBytes(all.mid(shown.size()), codePage, nullptr);
    if (changed)
        *changed = lost > 0;
    // Cut to the field (a double-byte character may be split); pad with zero bytes should the
    // conversion come out shorter (unmappable pairs become one "?").
    out.resize(static_cast<qsizetype>(n), '\0');
    return out;
}

void decodeFixedText(const char* bytes, qsizetype byteCount, char16_t* ch, std::size_t n, int codePage)
{
    const std::size_t m = byteCount > 0 ? static_cast<std::size_t>(byteCount) : 0;
    bool ascii = true;
    for (std::size_t i = 0; i < m && ascii; ++i)
        ascii = static_cast<unsigned char>(bytes[i]) < 0x80;
    std::size_t filled = 0;
    if (ascii) {
        for (; filled < m && filled < n; ++filled)
            ch[filled] = static_cast<char16_t>(bytes[filled]);
    } else {
        // A lead byte cut off at the end decodes to a replacement character, never an error.
        const QString text = platform::cp::toUnicode(QByteArray(bytes, byteCount), codePage);
        for (; filled < n && filled < static_cast<std::size_t>(text.size()); ++filled)
            ch[filled] = text.at(static_cast<qsizetype>(filled)).unicode();
    }
    for (; filled < n; ++filled)
        ch[filled] = u' ';
}

void RecordWriter::dataBlock(const QByteArray& data)
{
    if (data.isEmpty()) {
        out_.i16(0);
        return;
    }
    out_.i16(1);
    out_.i32(static_cast<int32_t>(data.size()));
    out_.i32(0);
    out_.bytes(data);
}

void RecordReader::dataBlock(QByteArray& data)
{
    data.clear();
    const int16_t dims = in_.i16();
    if (!in_.ok())
        return;
    if (dims == 0)
        return;
    if (dims != 1) {
        fail(QStringLiteral("data block with %1 dimensions").arg(dims));
        return;
    }
    const int32_t count = in_.i32();
    const int32_t lower = in_.i32();
    if (!in_.ok())
        return;
    // Counts come from the file: check them against what is left before allocating anything.
    if (count < 0 || count > in_.remaining()) {
        fail(QStringLiteral("data block of %1 bytes with %2 bytes left").arg(count).arg(in_.remaining()));
        return;
    }
    if (lower != 0) {
        fail(QStringLiteral("data block with lower bound %1").arg(lower));
        return;
    }
    // Read as empty, and an empty block is written without its dimension.
    if (mend_ && count == 0)
        mends_.push_back({ReadMend::EmptyDataBlock, in_.pos() - 10, {}});
    data = in_.bytes(count);
}

void RecordReader::mendText(const QByteArray& bytes, char16_t* ch, std::size_t n, qsizetype at)
{
    // ASCII reads and writes back as it stands; only other bytes are encoded again to compare.
    const bool ascii = std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<uchar>(c) < 0x80; });
    if (ascii || bytes.size() != static_cast<qsizetype>(n) || encodeFixedText(ch, n, cp_) == bytes)
        return;
    ReadMend::Why why = ReadMend::TextOtherwise;
    const QStringView read(ch, static_cast<qsizetype>(n));
    if (read.contains(QChar::ReplacementCharacter)) {
        // Half a double-byte character where the text ends (its first NUL, else the field's end), as
        // a writer that cuts a text to its bytes leaves it: read without it, as a radio read does.
        const qsizetype nul = bytes.indexOf('\0');
        const qsizetype end = nul < 0 ? bytes.size() : nul;
        const auto clean = [this](const QByteArray& b) {
            return !platform::cp::toUnicode(b, cp_).contains(QChar::ReplacementCharacter);
        };
        if (end > 0 && clean(bytes.left(end - 1)) && clean(bytes.mid(end))) {
            QByteArray without = bytes;
            without[end - 1] = '\0';
            decodeFixedText(without.constData(), without.size(), ch, n, cp_);
            why = ReadMend::TextHalfCharacter;
        } else {
            // Bytes no character stands for are "?", which a write then stores as it stands.
            for (std::size_t i = 0; i < n; ++i)
                if (ch[i] == QChar::ReplacementCharacter)
                    ch[i] = u'?';
            why = ReadMend::TextUnreadable;
        }
    }
    // Read as a write stores it and a read gives it back, so that the next save and open keep it.
    for (int k = 0; k < 4; ++k) {
        const QByteArray b = encodeFixedText(ch, n, cp_);
        QVarLengthArray<char16_t, 64> again(static_cast<qsizetype>(n));
        decodeFixedText(b.constData(), b.size(), again.data(), n, cp_);
        if (std::equal(again.cbegin(), again.cend(), ch))
            break;
        std::copy(again.cbegin(), again.cend(), ch);
    }
    mends_.push_back({why, at, ModShowFreFun::RTrimNul(QStringView(ch, static_cast<qsizetype>(n)))});
}

void RecordReader::fail(const QString& why)
{
    if (!failed_) {
        failed_ = true;
        why_ = why;
    }
}

QString RecordReader::error() const
{
    if (failed_)
        return why_;
    if (!in_.ok())
        return QStringLiteral("unexpected end of data");
    return {};
}

} // namespace rec
