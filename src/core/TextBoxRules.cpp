#include "core/TextBoxRules.h"

#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "core/ModShowFreFun_Check.h"
#include "core/RadioTextForm.h"

#include <QStringList>
#include <algorithm>

namespace TextBoxRules {

namespace {

bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}

bool printableAllowed(Keys keys, int c)
{
    switch (keys) {
    case Keys::Any: return true;
    case Keys::Number: return isDigit(c);
    case Keys::Decimal: return isDigit(c) || c == '.';
    case Keys::Hex:
    case Keys::HexUpper: return isDigit(c) || (c >= 'A' && c <= 'F');
    case Keys::Dtmf: return isDigit(c) || c == '*' || c == '#' || (c >= 'A' && c <= 'D');
    case Keys::Ascii: return true;
    case Keys::AsciiSafe: return c != '\\' && c != '~';
    }
    return false;
}

RadioTextForm::Code codeOf(Kept kept) { return kept == Kept::OneByte ? RadioTextForm::Code::OneByte : RadioTextForm::Code::Text; }

// A text as the codeplug file keeps it; only where it is kept matters here, not its bytes.
constexpr RadioTextForm::Field kPackedText = RadioTextForm::fields::ContactName;
constexpr RadioTextForm::Field kFixedText = RadioTextForm::fields::ChannelName;

// The field as the codeplug file keeps it: in its packed contact stream, or among its fixed texts.
RadioTextForm::Field fileFieldOf(Kept kept) { return kept == Kept::RadioPacked ? kPackedText : kFixedText; }

// Whether the radio holds c and the codeplug file keeps it too (an English file keeps its fixed
// texts in the PC's code page, which may lack a letter the radio's GBK holds), as the import asks.
bool keeps(QStringView c, char32_t code, Kept kept)
{
    if (!RadioTextForm::Holds(code, codeOf(kept)))
        return false;
    return code < 0x7F || !RadioTextForm::FirstUnkeptInFile(c, fileFieldOf(kept));
}

qsizetype unitsAt(const QString& text, qsizetype i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
}

char32_t codeAt(const QString& text, qsizetype i, qsizetype n)
{
    return n == 2 ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
}

// The first character of text a box of kept drops (a surrogate pair whole), or nullopt.
std::optional<QString> firstDropped(const QString& text, Kept kept)
{
    // The radio's own code page being the file's, a fixed text the radio keeps the file keeps too.
    if (kept != Kept::RadioPacked && ModShowFreFun::RadioTextCodePage() == ModShowFreFun::TextCodePage())
        return RadioTextForm::FirstUnheld(text, codeOf(kept));
    for (qsizetype i = 0, n = 0; i < text.size(); i += n) {
        n = unitsAt(text, i);
        if (!keeps(QStringView(text).mid(i, n), codeAt(text, i, n), kept))
            return text.mid(i, n);
    }
    return std::nullopt;
}

// text without the characters a box of kept drops.
QString heldOf(const QString& text, Kept kept)
{
    QString held;
    for (qsizetype i = 0, n = 0; i < text.size(); i += n) {
        n = unitsAt(text, i);
        if (keeps(QStringView(text).mid(i, n), codeAt(text, i, n), kept))
            held += text.mid(i, n);
    }
    return held;
}

} // namespace

int FilterKey(Keys keys, int keyAscii, const KeyHook& hook)
{
    if ((keys == Keys::HexUpper && keyAscii >= 'a' && keyAscii <= 'f')
        || (keys == Keys::Dtmf && keyAscii >= 'a' && keyAscii <= 'd'))
        keyAscii -= 'a' - 'A';
    if (keys != Keys::Any) {
        if (keyAscii < 0 || keyAscii > 127)
            return 0;
        if (keyAscii >= 32 && keyAscii <= 126 && !printableAllowed(keys, keyAscii))
            return 0;
    }
    return hook ? hook(keyAscii) : keyAscii;
}

QString TrimBlanks(const QString& text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text.at(b) == u' ')
        ++b;
    while (e > b && text.at(e - 1) == u' ')
        --e;
    return text.mid(b, e - b);
}

std::optional<QString> ApplyByteLimit(const QString& text, int maxBytes, Kept kept)
{
    if (maxBytes <= 0 && kept == Kept::Codeplug)
        return std::nullopt;
    // The radio's and the codeplug's code pages read once for the change.
    const ModShowFreFun::AnsiCodePageScope codePage;
    if (kept != Kept::Codeplug) {
        if (firstDropped(text, kept)) {
            // Typed or pasted, a character the radio (or the file) cannot keep there leaves the box
            // at once.
            const QString held = heldOf(text, kept);
            return ApplyByteLimit(held, maxBytes, kept).value_or(held);
        }
    }
    if (maxBytes <= 0)
        return std::nullopt;
    const QString trimmed = TrimBlanks(text);
    const int cp = ModShowFreFun::TextCodePage();
    const int radio = kept == Kept::Radio || kept == Kept::RadioPacked ? ModShowFreFun::RadioTextCodePage()
                                                                       : cp;  // one-byte text: a byte a character
    const bool longInCodeplug = ModShowFreFun::IsTextTooLong(trimmed, maxBytes, cp);
    const bool longInRadio = radio != cp && ModShowFreFun::IsTextTooLong(trimmed, maxBytes, radio);
    if (!longInCodeplug && !longInRadio)
        return std::nullopt;
    const QString cut = longInCodeplug ? ModShowFreFun::CutTextToBytes(trimmed, maxBytes, cp) : trimmed;
    // The radio would drop what lies past its bytes on the write: the box stops there.
    return radio != cp ? ModShowFreFun::LeftWithinBytes(cut, maxBytes, radio) : cut;
}

Kept KeptOf(RadioTextForm::Field field)
{
    if (field.code == RadioTextForm::Code::OneByte)
        return Kept::OneByte;
    return field.file == RadioTextForm::InFile::Packed ? Kept::RadioPacked : Kept::Radio;
}

std::optional<QString> DropReason(const QString& text, Kept kept)
{
    if (kept == Kept::Codeplug)
        return std::nullopt;
    const RadioTextForm::Code code = codeOf(kept);
    const std::optional<QString> c = firstDropped(text, kept);
    if (!c)
        return std::nullopt;
    if (!RadioTextForm::FirstUnheld(*c, code))
        return RadioTextForm::UnkeptInFileText(text, *c, fileFieldOf(kept));
    return RadioTextForm::UnheldText(text, *c, code);
}

QString LoadedCutReason(const QString& text, int maxBytes, Kept kept)
{
    const std::optional<QString> shown = ApplyByteLimit(text, maxBytes, kept);
    if (!shown)
        return {};
    QStringList why;
    const std::optional<QString> dropped = DropReason(text, kept);
    if (dropped)
        why << *dropped;
    if (ApplyByteLimit(dropped ? heldOf(text, kept) : text, maxBytes, kept)) {
        const QString codePage = kept == Kept::Codeplug ? RadioTextForm::FileCodePageText() : RadioTextForm::CodePageText();
        why << ModFunLang::GetLangText(99638).arg(ModFunLang::QuotedPart(text), QString::number(maxBytes), codePage);
    }
    return why.join(u'\n');
}

QString LoadedText::Load(const QString& text, int maxBytes, Kept kept)
{
    loaded_ = text;
    shown_ = ApplyByteLimit(text, maxBytes, kept).value_or(text);
    tip_ = shown_ == text ? QString() : LoadedCutReason(text, maxBytes, kept);
    return shown_;
}

void BoxTip::Dropped(const QString& why, const QString& left, qsizetype cursor)
{
    why_ = why;
    cursor = std::clamp<qsizetype>(cursor, 0, left.size());
    before_ = left.left(cursor);
    after_ = left.mid(cursor);
}

void BoxTip::Update(const QString& boxText)
{
    if (why_.isEmpty())
        return;
    const bool holds = !boxText.isEmpty() && boxText.size() >= before_.size() + after_.size()
                       && boxText.startsWith(before_) && boxText.endsWith(after_);
    if (!holds)
        why_.clear();
}

QString BoxTip::For(const QString& boxText, const LoadedText& loaded) const
{
    return why_.isEmpty() ? loaded.Tip(boxText) : why_;
}

} // namespace TextBoxRules
