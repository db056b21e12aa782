#include "platform/SystemError.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>

namespace platform {

QString fromLocaleText(const QByteArray& bytes)
{
    // The encoding the C library writes now: its messages follow LC_MESSAGES, their bytes LC_CTYPE.
    const char* codeset = ::nl_langinfo(CODESET);
    const QByteArray name = codeset ? QByteArray(codeset).toUpper() : QByteArray();
    bool ascii = true;
    for (const char c : bytes)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii || name.isEmpty() || name == "UTF-8" || name == "UTF8")
        return QString::fromUtf8(bytes);
    const iconv_t cd = ::iconv_open("UTF-8", name.constData());
    if (cd == iconv_t(-1))
        return QString::fromUtf8(bytes);
    QByteArray out(bytes.size() * 4 + 4, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char* o = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    while (inLeft > 0) {
        if (::iconv(cd, &in, &inLeft, &o, &outLeft) != size_t(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        // A byte the encoding does not know: U+FFFD for it, and on with the next.
        if (outLeft < 3)
            break;
        std::memcpy(o, "\xEF\xBF\xBD", 3);
        o += 3;
        outLeft -= 3;
        ++in;
        --inLeft;
    }
    ::iconv_close(cd);
    out.truncate(o - out.data());
    return QString::fromUtf8(out);
}

QByteArray toLocaleText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const char* codeset = ::nl_langinfo(CODESET);
    const QByteArray name = codeset ? QByteArray(codeset).toUpper() : QByteArray();
    bool ascii = true;
    for (const char c : utf8)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii || name.isEmpty() || name == "UTF-8" || name == "UTF8" || name == "ANSI_X3.4-1968" || name == "ASCII")
        return utf8;
    const iconv_t cd = ::iconv_open(name.constData(), "UTF-8");
    if (cd == iconv_t(-1))
        return utf8;
    QByteArray out(utf8.size() * 2 + 4, Qt::Uninitialized);
    char* in = const_cast<char*>(utf8.constData());
    size_t inLeft = static_cast<size_t>(utf8.size());
    char* o = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    while (inLeft > 0) {
        if (::iconv(cd, &in, &inLeft, &o, &outLeft) != size_t(-1))
            break;
        if (errno != EILSEQ || outLeft < 1)
            break;
        // A character the encoding lacks: "?" for it, and on past its UTF-8 bytes.
        *o++ = '?';
        --outLeft;
        do {
            ++in;
            --inLeft;
        } while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
    }
    ::iconv_close(cd);
    out.truncate(o - out.data());
    return out;
}

QString systemReason(int err)
{
    return fromLocaleText(QByteArray(std::strerror(err)));
}

} // namespace platform
