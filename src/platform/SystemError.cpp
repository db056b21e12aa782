#include "platform/SystemError.h"

#include <QList>

#include <cerrno>
#include <cstring>
#include <functional>
#include <iconv.h>
#include <langinfo.h>

namespace platform {

namespace {

// The encoding the C library reads and writes now (its messages follow LC_MESSAGES, their bytes
// LC_CTYPE); empty where that is UTF-8 or plain ASCII, whose texts pass as UTF-8.
QByteArray localeCodeset()
{
    const char* codeset = ::nl_langinfo(CODESET);
    const QByteArray name = codeset ? QByteArray(codeset).toUpper() : QByteArray();
    if (name == "UTF-8" || name == "UTF8" || name == "ANSI_X3.4-1968" || name == "ASCII")
        return {};
    return name;
}

bool isAscii(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// bytes from one encoding to another; where a character cannot pass, replace(in, left, skip)
// gives what stands for it and sets skip to how many input bytes it was. Without a converter:
// bytes as they are.
QByteArray convert(const QByteArray& bytes, const char* to, const char* from,
                   const std::function<QByteArray(const char*, size_t, size_t&)>& replace)
{
    const iconv_t cd = ::iconv_open(to, from);
    if (cd == iconv_t(-1))
        return bytes;
    // (A character of four UTF-8 bytes escaped takes ten: "<U+1F600>".)
    QByteArray out(bytes.size() * 4 + 16, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char* o = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    while (inLeft > 0) {
        if (::iconv(cd, &in, &inLeft, &o, &outLeft) != size_t(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        size_t skip = 1;
        const QByteArray replacement = replace(in, inLeft, skip);
        if (outLeft < static_cast<size_t>(replacement.size()))
            break;
        std::memcpy(o, replacement.data(), static_cast<size_t>(replacement.size()));
        o += replacement.size();
        outLeft -= static_cast<size_t>(replacement.size());
        const size_t n = std::min(inLeft, skip);
        in += n;
        inLeft -= n;
    }
    ::iconv_close(cd);
    out.truncate(o - out.data());
    return out;
}

} // namespace

QString fromLocaleText(const QByteArray& bytes)
{
    const QByteArray codeset = localeCodeset();
    if (isAscii(bytes) || codeset.isEmpty())
        return QString::fromUtf8(bytes);
    // A byte the encoding does not know: U+FFFD for it, and on with the next.
    return QString::fromUtf8(convert(bytes, "UTF-8", codeset.constData(), [](const char*, size_t, size_t& skip) {
        skip = 1;
        return QByteArray("\xEF\xBF\xBD");
    }));
}

QByteArray toLocaleText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const QByteArray codeset = localeCodeset();
    if (isAscii(utf8) || codeset.isEmpty())
        return utf8;
    // A character the encoding lacks is written as its code ("Zo<U+00EB>"), so that the reader
    // can still tell what it is, and on past its UTF-8 bytes.
    return convert(utf8, codeset.constData(), "UTF-8", [](const char* in, size_t left, size_t& skip) {
        skip = 1;
        while (skip < left && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80)
            ++skip;
        const uint code = QString::fromUtf8(in, static_cast<qsizetype>(skip)).toUcs4().value(0, 0xFFFD);
        return QStringLiteral("<U+%1>").arg(code, 4, 16, QLatin1Char('0')).toUpper().toLatin1();
    });
}

QString systemReason(int err)
{
    return fromLocaleText(QByteArray(std::strerror(err)));
}

} // namespace platform
