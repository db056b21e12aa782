#include "core/RadioTextForm.h"

#include "core/ModShowFreFun.h"
#include "platform/CodePage.h"

#include <algorithm>

namespace RadioTextForm {

namespace {

bool sevenBit(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The length in units of the character at i (a surrogate pair is one character).
qsizetype unitsAt(QStringView text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

char32_t codeAt(QStringView text, qsizetype i, qsizetype units)
{
    return units == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
}

// The bytes one held character takes in the field.
int widthOf(char32_t c, Code code)
{
    // GBK as the radio's code page 936 keeps the euro sign in the one byte 0x80.
    return code == Code::OneByte || c < 0x80 || c == 0x20AC ? 1 : 2;
}

QString clean(QStringView text) { return ModShowFreFun::RTrimNul(text); }

} // namespace

bool Holds(char32_t c, Code code)
{
    if (c < 0x80)
        return code == Code::Gbk || (c >= 0x20 && c <= 0x7E);
    if (code == Code::OneByte || c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    // GBK holds a character its bytes give back unchanged.
    const QString s(QChar(static_cast<char16_t>(c)));
    int unmappable = 0;
    const QByteArray b = platform::cp::fromUnicode(s, platform::cp::Gbk, &unmappable);
    return unmappable == 0 && !b.isEmpty() && platform::cp::toUnicode(b, platform::cp::Gbk) == s;
}

std::optional<QString> FirstUnheld(QStringView text, Code code)
{
    if (code == Code::Gbk) {
        if (sevenBit(text))
            return std::nullopt;
        // Most texts hold every character: told by one conversion, not one a character.
        int unmappable = 0;
        const QByteArray b = platform::cp::fromUnicode(text, platform::cp::Gbk, &unmappable);
        if (unmappable == 0 && platform::cp::toUnicode(b, platform::cp::Gbk) == text)
            return std::nullopt;
    }
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = unitsAt(text, i);
        if (!Holds(codeAt(text, i, n), code))
            return text.mid(i, n).toString();
        i += n;
    }
    return std::nullopt;
}

QString Cut(QStringView text, Field field)
{
    if (sevenBit(text) && (field.code == Code::Gbk || text.size() <= field.bytes))
        return text.left(std::min<qsizetype>(text.size(), field.bytes)).toString();
    qsizetype used = 0, i = 0;
    while (i < text.size()) {
        const qsizetype n = unitsAt(text, i);
        const char32_t c = codeAt(text, i, n);
        const int w = Holds(c, field.code) ? widthOf(c, field.code) : 1;
        if (used + w > field.bytes)
            break;
        used += w;
        i += n;
    }
    return text.left(i).toString();
}

QString Kept(QStringView text, Field field)
{
    const QString cut = Cut(clean(text), field);
    QString out;
    out.reserve(cut.size());
    for (qsizetype i = 0; i < cut.size();) {
        const qsizetype n = unitsAt(cut, i);
        if (Holds(codeAt(cut, i, n), field.code))
            out += QStringView(cut).mid(i, n);
        else
            out += QLatin1Char('?');
        i += n;
    }
    return clean(out);
}

bool KeptAsIs(QStringView text, Field field)
{
    const QString t = clean(text);
    if (sevenBit(t) && (field.code == Code::Gbk || !FirstUnheld(t, field.code)))
        return t.size() <= field.bytes;
    return Kept(t, field) == t;
}

QByteArray Bytes(QStringView text, Field field)
{
    const QString kept = Kept(text, field);
    if (field.code == Code::OneByte || sevenBit(kept))
        return kept.toLatin1();
    return platform::cp::fromUnicode(kept, platform::cp::Gbk);
}

} // namespace RadioTextForm
