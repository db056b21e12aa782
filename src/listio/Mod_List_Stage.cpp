// Staging tables, header titles and the field parser of the list import.
#include "listio/Mod_List.h"

#include "codeplug/Mod_Default.h"
#include "codeplug/Mod_Edit_Channel.h"
#include "codeplug/Mod_Show_CBL.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "core/ModShowFreFun_Check.h"
#include "core/Mod_Edit_Format.h"
#include "core/RadioTextForm.h"
#include "listio/ListFileTexts.h"
#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"
#include "listio/Mod_List_Fun.h"
#include "listio/Mod_list_LineStr.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

std::vector<ImportFailure> gImportFailures;
std::vector<ImportFailure> gImportNotes;
int16_t gIdConflictShown = 0;
int16_t gNameConflictAsked = 0;
int16_t gNameConflictChoice = 0;
QStringList gConflictLines;

bool KeepsParsedColumns(int kind)
{
    return kind == ListFileKind::Channel || kind == ListFileKind::OneKey || kind == ListFileKind::QuickCall
        || kind == ListFileKind::Aprs;
}

ImportStaging& gImport()
{
    static std::unique_ptr<ImportStaging> s = std::make_unique<ImportStaging>();
    return *s;
}

namespace {

using Mod_ListPort::kChannelNameRadioBytes;
using Mod_ListPort::kTone5NameChars;
using Mod_ListPort::kStatusTextRadioBytes;

QString T(long long id) { return ListFileTexts::Other(id); }
QString O(long long id) { return ListFileTexts::Option(id); }
bool sameName() { return gSameName > 0; }

template <std::size_t N>
void blank(FixedText<N>& t) { t.assign(QString()); }

// ---- Cell conversions ----

// Numeric as the file format means it: decimal digits, sign, point and exponent, blanks around.
std::optional<double> number(const QString& text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('&')))
        return std::nullopt;
    return platform::num::toDouble(t);
}

} // namespace

namespace Mod_ListPort {
QString NotANumber(const QString& cell)
{
    // A decimal comma, as a German or French spreadsheet writes a number: named with the point.
    const QString t = cell.trimmed();
    if (t.count(u',') == 1 && !t.contains(u'.')) {
        QString pointed = t;
        pointed.replace(u',', u'.');
        if (number(pointed))
            return T(98780).arg(ModFunLang::QuotedPart(cell), ModFunLang::QuotedPart(pointed));
    }
    return T(29160).arg(ModFunLang::QuotedPart(cell));
}
} // namespace Mod_ListPort

namespace {

// The number of a cell whose field needs one: an empty cell or a text refuses the file.
double need(const QString& text)
{
    if (text.isEmpty())
        throw ImportError(T(99570));
    const auto v = number(text);
    if (!v)
        throw ImportError(Mod_ListPort::NotANumber(text));
    return *v;
}

// A step of a number field: mantissa × 10^exponent (a tenth: {1, -1}; 50 Hz in MHz: {5, -5}).
struct Step
{
    long long mantissa;
    int exponent;
    double value() const { return static_cast<double>(mantissa) * std::pow(10.0, exponent); }
    // The step as a decimal text, in units of 10^shift of the field's (MHz to Hz: 6).
    QString text(int shift = 0) const
    {
        QString digits = QString::number(mantissa);
        const int e = exponent + shift;
        if (e >= 0)
            return digits + QString(e, u'0');
        digits = digits.rightJustified(-e + 1, u'0');
        digits.insert(digits.size() + e, u'.');
        return digits;
    }
};
constexpr Step kOne{1, 0};
constexpr Step kTenth{1, -1};
// Channels are tuned in 50 Hz; a frequency names a channel to 10 Hz.
constexpr Step kChannelStep{5, -5};
constexpr Step kFreqGrid{1, -5};

// The value of a number text in whole steps, worked out on its decimal digits as written (a
// double would take 430.00000001 for 430): nullopt when it lies between two steps. The text
// has passed need(), so its value is small enough for 64 bits in steps.
std::optional<long long> wholeSteps(const QString& text, Step step)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        negative = t[i++] == u'-';
    std::string digits;
    long long exp10 = 0;
    bool point = false;
    for (; i < t.size() && (t[i].isDigit() || (t[i] == u'.' && !point)); ++i) {
        if (t[i] == u'.') {
            point = true;
            continue;
        }
        if (!(digits.empty() && t[i] == u'0'))
            digits.push_back(static_cast<char>(t[i].unicode()));
        if (point)
            --exp10;
    }
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        const long long e = t.mid(i + 1).toLongLong();
        exp10 += std::clamp(e, -100000LL, 100000LL);
    }
    if (digits.empty())
        return 0;
    while (digits.back() == '0') {
        digits.pop_back();
        ++exp10;
    }
    // value / step = digits × 10^(exp10 - step exponent) / mantissa
    const long long shift = exp10 - step.exponent;
    if (shift < 0 || static_cast<long long>(digits.size()) + shift > 18)
        return std::nullopt;  // digits below the step (or a value far beyond any field)
    long long n = std::stoll(digits);
    for (long long k = 0; k < shift; ++k)
        n *= 10;
    if (n % step.mantissa != 0)
        return std::nullopt;
    return negative ? -(n / step.mantissa) : n / step.mantissa;
}

QString decimalText(double v) { return platform::num::format(v, QStringLiteral("#0.############")); }

// A whole number from lo to hi ("2.0" is 2); anything else refuses the file, naming the range.
long long whole(const QString& t, long long lo, long long hi)
{
    const double v = need(t);
    const auto n = v >= static_cast<double>(lo) - 1 && v <= static_cast<double>(hi) + 1 ? wholeSteps(t, kOne) : std::nullopt;
    if (!n || *n < lo || *n > hi)
        throw ImportError(T(29161).arg(ModFunLang::QuotedPart(t), QString::number(lo), QString::number(hi)));
    return *n;
}

int16_t int16(const QString& t, long long lo = std::numeric_limits<int16_t>::min(),
              long long hi = std::numeric_limits<int16_t>::max())
{
    return static_cast<int16_t>(whole(t, lo, hi));
}

int32_t long32(const QString& t, long long lo = std::numeric_limits<int32_t>::min(),
               long long hi = std::numeric_limits<int32_t>::max())
{
    return static_cast<int32_t>(whole(t, lo, hi));
}

uint8_t byte(const QString& t) { return static_cast<uint8_t>(whole(t, 0, 255)); }

// A number the field keeps in units of step (tenths of a second: a tenth), from lo to hi units:
// the field's value. A number between two steps refuses the file as one outside the range does.
long long steps(const QString& t, Step step, long long lo, long long hi)
{
    const double units = need(t) / step.value();
    const auto n = units >= static_cast<double>(lo) - 1 && units <= static_cast<double>(hi) + 1 ? wholeSteps(t, step)
                                                                                              : std::nullopt;
    if (!n || *n < lo || *n > hi)
        throw ImportError(T(99801).arg(ModFunLang::QuotedPart(t), decimalText(static_cast<double>(lo) * step.value()),
                                       decimalText(static_cast<double>(hi) * step.value()), step.text()));
    return *n;
}

// A frequency in MHz on the step (or grid) given, as the text writes it (so that the value kept is
// that of the text); between two steps refuses the file, naming the step.
double onStep(const QString& t, double v, Step step)
{
    if (!wholeSteps(t, step))
        throw ImportError(T(99809).arg(ModFunLang::QuotedPart(t), step.text(), step.text(6)));
    return v;
}

// IDs and tones as the editors keep them: a radio ID 1 to 16776415; a contact's call ID 0 to
// 16776415, or 16777215 for the all-call contact; two-tone frequencies 288 to 3106 Hz.
constexpr long long kMaxRadioId = 16776415;
constexpr int32_t kAllCallId = 16777215;
constexpr double kTone2Min = 288, kTone2Max = 3106;

QString callIdRange(const QString& t) { return T(99804).arg(ModFunLang::QuotedPart(t), T(20552)); }

int32_t callId(const QString& t)
{
    const double v = need(t);
    const auto n = v >= -1 && v <= kAllCallId + 1 ? wholeSteps(t, kOne) : std::nullopt;
    if (!n || !((*n >= 0 && *n <= kMaxRadioId) || *n == kAllCallId))
        throw ImportError(callIdRange(t));
    return static_cast<int32_t>(*n);
}

// Whether a cell holds the language text, letter case aside.
bool isText(const QString& t, long long id) { return t.compare(T(id), Qt::CaseInsensitive) == 0; }

// The text cut to a field the radio keeps in maxBytes bytes of its code page (RadioTextForm), never
// inside a double-byte character; a character the radio or the codeplug file cannot keep in the
// field (file: where the file keeps it) refuses the cell.
bool surelyFits(QStringView text, int maxBytes);

// Whether the cells being parsed were read from a file in the codeplug's code page: each of their
// characters is one the code page holds.
bool gCellsInCodePage = false;

// How many units of a text that comes back from its code page unchanged fit maxBytes, whole
// characters only, worked out from the bytes it was converted to without converting it again: a
// byte a 7-bit character and two any other in a double-byte code page, a byte each in the Windows
// code pages of one byte a character. nullopt where its bytes do not count so (a character of one
// byte above 0x7F in a double-byte code page, another code page).
std::optional<qsizetype> unitsThatFit(QStringView text, qsizetype byteCount, int maxBytes, int codePage)
{
    const bool single = codePage >= 1250 && codePage <= 1258;
    const bool dbcs = codePage == platform::cp::Gbk || codePage == 932 || codePage == 949 || codePage == 950;
    if (!single && !dbcs)
        return std::nullopt;
    qsizetype total = 0, fit = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype width = single || text[i].unicode() < 0x80 ? 1 : 2;
        if (fit < 0 && total + width > maxBytes)
            fit = i;
        total += width;
    }
    if (total != byteCount)
        return std::nullopt;
    return fit < 0 ? text.size() : fit;
}

// A cut text without the blanks the cut leaves at its end, which the radio does not keep (a
// contact's field, ended by a NUL, would keep them).
QString withoutEndBlanks(QString cut)
{
    while (cut.endsWith(QLatin1Char(' ')))
        cut.chop(1);
    return cut;
}

// Where cutToField notes a text its field cannot keep rather than refusing it: storedForm's own
// while it cuts a name (it keeps such a text as it is), else the parser's while it counts such
// cells (SetTextRefusalsCounted): no reason made, nothing thrown.
bool* gTextRefusals = nullptr;
bool* gCountingRefusals = nullptr;
bool countRefusal()
{
    bool* const into = gCountingRefusals ? gCountingRefusals : gTextRefusals;
    if (!into)
        return false;
    *into = true;
    return true;
}
struct CountRefusals
{
    bool* before;
    explicit CountRefusals(bool* into) : before(std::exchange(gCountingRefusals, into)) {}
    ~CountRefusals() { gCountingRefusals = before; }
    CountRefusals(const CountRefusals&) = delete;
    CountRefusals& operator=(const CountRefusals&) = delete;
};

// Refuses a text holding a character the codeplug file cannot keep in the field, naming it; the
// radio's own code page being the file's, a fixed text the radio keeps the file keeps too. True
// where such a text is counted rather than refused (countRefusal).
bool refuseUnkeptInFile(const QString& text, RadioTextForm::Field field, int radioCodePage)
{
    if (field.file == RadioTextForm::InFile::Fixed && radioCodePage == ModShowFreFun::TextCodePage())
        return false;
    if (const std::optional<QString> c = RadioTextForm::FirstUnkeptInFile(text, field)) {
        if (countRefusal())
            return true;
        throw ImportError(RadioTextForm::UnkeptInFileText(text, *c, field));
    }
    return false;
}

QString cutToField(const QString& text, int maxBytes, RadioTextForm::InFile file = RadioTextForm::InFile::Fixed)
{
    const RadioTextForm::Field field{RadioTextForm::Code::Text, maxBytes, file};
    // 7-bit text is the same in every code page the program meets, a byte a character (but for
    // code 127, which a contact's text packed in 7 bits loses).
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x7F; }))
        return text.size() <= maxBytes ? text : withoutEndBlanks(text.left(maxBytes));
    const int codePage = ModShowFreFun::RadioTextCodePage();
    const int fileCodePage = ModShowFreFun::TextCodePage();
    const bool packed7 = file == RadioTextForm::InFile::Packed && !ModShowFreFun::GbkCodeplug();
    // Such a field keeps nothing from code 127 on (the text holds some): where the text is only
    // counted as refused, whichever reason it would be refused for, no conversion tells more.
    if (packed7 && (gCountingRefusals || gTextRefusals) && countRefusal())
        return text;
    // Text read in the code page of the file, which is the radio's, is text both keep (but for a
    // character of the byte that ends a text in the radio): only its length is to be seen to.
    if (gCellsInCodePage && codePage == fileCodePage && !packed7 && surelyFits(text, maxBytes)
        && !RadioTextForm::HoldsTheEndByte(text))
        return text;
    // The conflict check cuts a long name just before the parser stores the same name: the last
    // cut is kept, so the second costs a comparison, not the conversions.
    static QString lastText, lastCut;
    static int lastBytes = -1, lastCodePage = -1, lastFileCodePage = -1;
    static bool lastPacked7 = false;
    if (maxBytes == lastBytes && codePage == lastCodePage && fileCodePage == lastFileCodePage && packed7 == lastPacked7
        && text == lastText)
        return lastCut;
    const auto kept = [&](QString cut) {
        lastText = text;
        lastCut = cut;
        lastBytes = maxBytes;
        lastCodePage = codePage;
        lastFileCodePage = fileCodePage;
        lastPacked7 = packed7;
        return cut;
    };
    // The radio keeps its own code page whatever the codeplug's: an English codeplug's "ß" GBK
    // cannot keep, and its "é" takes two bytes there; nor a character of the byte 0xFF, which ends
    // a text in the radio ("я" in code page 1251). Told from the code page's table where the form
    // has one (GBK, the code pages of one byte a character), else by converting the text.
    if (RadioTextForm::CountedWithoutConverting()) {
        if (const std::optional<QString> c = RadioTextForm::FirstUnheld(text, RadioTextForm::Code::Text)) {
            if (countRefusal())
                return text;
            throw ImportError(RadioTextForm::UnheldText(text, *c, RadioTextForm::Code::Text));
        }
        if (refuseUnkeptInFile(text, field, codePage))
            return text;
        if (surelyFits(text, maxBytes))
            return kept(text);
        const qsizetype fit = RadioTextForm::CutLength(text, field);
        return kept(fit < text.size() ? withoutEndBlanks(text.left(fit)) : text);
    }
    int unmappable = 0;
    QByteArray radio;
    if (!gCountingRefusals && !gTextRefusals) {
        radio = platform::cp::fromUnicode(text, codePage, &unmappable);
    } else if (std::optional<QByteArray> whole = platform::cp::fromUnicodeWhole(text, codePage)) {
        radio = std::move(*whole);
    } else {
        // Only counted: the first character the code page lacks tells enough.
        unmappable = 1;
    }
    if (unmappable != 0 || radio.contains('\xFF') || platform::cp::toUnicode(radio, codePage) != text) {
        if (countRefusal())
            return text;
        const QString c = RadioTextForm::FirstUnheld(text, RadioTextForm::Code::Text).value_or(text);
        throw ImportError(RadioTextForm::UnheldText(text, c, RadioTextForm::Code::Text));
    }
    if (refuseUnkeptInFile(text, field, codePage))
        return text;
    // A text that fits comes back unchanged (just tested); a longer one is cut from the bytes it
    // took, where they tell its characters' widths.
    QString cut = text;
    if (radio.size() > maxBytes) {
        const std::optional<qsizetype> fit = unitsThatFit(text, radio.size(), maxBytes, codePage);
        cut = withoutEndBlanks(fit ? text.left(*fit) : RadioTextForm::Cut(text, field));
    }
    return kept(cut);
}

// Where the parser notes the texts it stores shorter than their cells give them (none: it does not).
std::vector<Mod_ListPort::CutText>* gCutTexts = nullptr;

void noteCut(const QString& text, const QString& cut)
{
    if (gCutTexts && cut.size() < text.size())
        gCutTexts->push_back({text, ModShowFreFun::RTrimNul(cut)});
}

// The text as the field can hold it, or the fewer bytes the radio keeps of it (cutToField),
// padded with blanks or, withNul, ended by a NUL.
template <std::size_t N>
void setText(FixedText<N>& field, const QString& text, bool withNul = false, int maxBytes = static_cast<int>(N),
             RadioTextForm::InFile file = RadioTextForm::InFile::Fixed)
{
    const QString cut = cutToField(text, maxBytes, file);
    field.assign(cut);
    if (withNul && static_cast<std::size_t>(cut.size()) < N)
        field.ch[static_cast<std::size_t>(cut.size())] = u'\0';
    noteCut(text, cut);
}

// A text of a contact, which the codeplug file keeps in its packed stream, ended by a NUL.
template <std::size_t N>
void setContactText(FixedText<N>& field, const QString& text)
{
    setText(field, text, true, static_cast<int>(N), RadioTextForm::InFile::Packed);
}

// The name of a record other lists hold as a member: they list their members joined by "|", so a
// name holding one would fall apart into names of nothing there.
template <std::size_t N>
void setMemberName(FixedText<N>& field, const QString& text, bool withNul = false, int maxBytes = static_cast<int>(N),
                   RadioTextForm::InFile file = RadioTextForm::InFile::Fixed)
{
    if (text.contains(QLatin1Char('|')))
        throw ImportError(T(99731));
    setText(field, text, withNul, maxBytes, file);
}

// Whether the text fits maxBytes in the codeplug's code page for certain, without converting it.
bool surelyFits(QStringView text, int maxBytes)
{
    // Every unit takes a byte at the least.
    const qsizetype size = text.size();
    if (size > maxBytes)
        return false;
    // Measured in the radio's bytes: a byte a character in a code page of one byte a character.
    if (RadioTextForm::OneBytePerCharacter())
        return true;
    const bool gbk = true;
    // Two bytes a unit at most in the double-byte code pages: a name of half its field's bytes
    // needs no count.
    if (gbk && size * 2 <= maxBytes)
        return true;
    // A 7-bit character takes one byte in every code page, any other at most two in GBK. Counted
    // four units at a time: every row's name passes here, often more than once.
    const char16_t* p = text.utf16();
    qsizetype wide = 0, i = 0;
    for (; i + 4 <= size; i += 4) {
        uint64_t w;
        std::memcpy(&w, p + i, sizeof w);
        w &= 0xFF80FF80FF80FF80ull;
        if (w == 0)
            continue;
        if (!gbk)
            return false;
        // The top bit of each unit's lane set where the unit is not 7-bit, then summed.
        const uint64_t lanes = (((w & 0x7FFF7FFF7FFF7FFFull) + 0x7FFF7FFF7FFF7FFFull) | w) & 0x8000800080008000ull;
        wide += static_cast<qsizetype>(((lanes >> 15) * 0x0001000100010001ull) >> 48);
    }
    for (; i < size; ++i)
        if (p[i] >= 0x80) {
            if (!gbk)
                return false;
            ++wide;
        }
    return size + wide <= maxBytes;
}

// A stored text as it reads back: the text holds no NUL (it is trimmed), so a cut ending in
// blanks reads back without them, unless a NUL after a shorter text keeps them.
QString readBack(const QString& cut, int fieldSize, bool withNul)
{
    if (!cut.endsWith(u' ') || (withNul && cut.size() < fieldSize))
        return cut;
    return ModShowFreFun::RTrimNul(cut);
}

// The text as setText leaves it in a name field of fieldSize, cleaned as stored names are
// compared; a text setText refuses stays as it is (its row is refused when parsed).
QString storedForm(const QString& text, int fieldSize, bool withNul)
{
    QString cut = text;
    if (!surelyFits(text, fieldSize)) {
        bool refused = false;
        try {
            const CountRefusals counted(&refused);
            cut = cutToField(text, fieldSize);
        } catch (const ImportError&) {
            return text;
        }
        if (refused)
            return text;
    }
    return readBack(cut, fieldSize, withNul);
}

// StoredName of a text already trimmed.
QString storedName(int kind, const QString& t)
{
    const int size = Mod_ListPort::NameFieldBytes(kind);
    return size > 0 ? storedForm(t, size, kind == ListFileKind::Contact) : t;
}

// Stored names that may not fit their fields, per kind, as a cell naming their records is stored:
// each worked out once an import (a Western name in a GBK codeplug takes the code page's
// conversions to tell), not once a comparison. Cleared with the import.
struct CutName
{
    QString name;
    bool operator==(const CutName& o) const { return name == o.name; }
};
size_t qHash(const CutName& k, size_t seed) noexcept { return Mod_ListPort::NameHash(k.name, seed); }
std::array<QHash<CutName, QString>, ListFileKind::Count> gCutNames;
int gCutNamesCodePage = -1;
const QString& cutStoredName(int kind, QStringView name);

// A name by which a record refers to one of another list (trimmed), as that list stores its
// names: a name longer than its field still finds the record it was cut for. One that may be cut
// is worked out once an import (cutStoredName, whose stored form of a name is storedName's of it
// trimmed, so only a name trimming leaves as it is goes there): a contact several group lists
// name, and the look-ups that later find it by that name, share the one cut.
QString referredName(int kind, const QString& name)
{
    const int size = Mod_ListPort::NameFieldBytes(kind);
    if (size <= 0)
        return name;
    if (surelyFits(name, size))
        return readBack(name, size, kind == ListFileKind::Contact);
    if (ModShowFreFun::TrimNulView(name).size() == name.size())
        return cutStoredName(kind, name);
    return storedForm(name, size, kind == ListFileKind::Contact);
}

const QString& cutStoredName(int kind, QStringView name)
{
    // Cut in the radio's code page, stored in the file's.
    if (const int codePage = ModShowFreFun::RadioTextCodePage() * 65536 + ModShowFreFun::TextCodePage(); codePage != gCutNamesCodePage) {
        for (QHash<CutName, QString>& cuts : gCutNames)
            cuts.clear();
        gCutNamesCodePage = codePage;
    }
    QHash<CutName, QString>& cuts = gCutNames[static_cast<size_t>(kind)];
    // Looked up without a copy of the name; only a name met the first time is copied.
    if (const auto it = cuts.constFind({QString::fromRawData(name.data(), name.size())}); it != cuts.cend())
        return *it;
    const QString text = name.toString();
    return *cuts.insert({text}, storedName(kind, ModShowFreFun::TrimNul(text)));
}

// The fixed choices of the columns: cell text -> stored value, and the value of an empty cell.
// Every column takes the texts the export writes, those of values at their default too.
namespace choices {
using ListFileTexts::TextChoices;
QString scanPriority(int value) { return T(2403) + QString::number(value); }
TextChoices::Items scanPriorityItems()
{
    return {{T(2430), 0}, {scanPriority(1), 1}, {scanPriority(2), 2},
            {scanPriority(1) + QStringLiteral(" + ") + scanPriority(2), 3}};
}
TextChoices::Items scanRevertItems()
{
    const QString plus = QStringLiteral(" + "), talk = T(2433);
    return {{T(2432), 0},
            {T(2432) + plus + talk, 1},
            {scanPriority(1), 2},
            {scanPriority(2), 3},
            {T(2434), 4},
            {T(2435), 5},
            {scanPriority(1) + plus + talk, 6},
            {scanPriority(2) + plus + talk, 7},
            {T(2440), 8}};
}
TextChoices::Items menuTypeItems()
{
    TextChoices::Items items{{T(30350), 0}};
    for (int m = 1; m <= 13; ++m)
        items.push_back({T(30369 + m), m});
    return items;
}
TextChoices::Items tone5StandardItems()
{
    TextChoices::Items items;
    for (int k = 0; k <= 15; ++k)
        items.push_back({Mod_List_Fun::GetTone5StandardName(k), k});
    return items;
}
const TextChoices channelType{{{20053, 0}, {20054, 1}, {20055, 2}, {20056, 3}}, 1};
const TextChoices power{{{20057, 0}, {20058, 1}, {20059, 2}, {20060, 3}}, 0};
const TextChoices bandwidth{{{10067, 0}, {10068, 1}, {10069, 2}}, 0};
const TextChoices repeaterLock{
    {{20050, 0}, {20082, 0}, {20066, 1}, {20083, 1}, {20067, 2}, {20084, 2}, {20088, 3}}, 0};
const TextChoices squelch{{{20068, 0}, {20069, 1}, {20070, 2}, {20071, 3}, {20072, 4}}, 0};
TextChoices::Items rpgaItems()
{
    return {{T(20050), 0}, {T(20063), 1}, {T(20064), 2}, {T(20065), 3}, {QStringLiteral("ZDC1200"), 4}};
}
const TextChoices rpga{rpgaItems, 0};
const TextChoices pttId{{{20050, 0}, {20073, 1}, {20074, 2}, {20075, 3}}, 0};
const TextChoices onOff{{{20050, 0}, {20085, 1}}, 0};
const TextChoices emergency{{{20086, 0}, {20087, 1}}, 0};
const TextChoices scanMode{{{2430, 0}, {2431, 1}}, 0};
const TextChoices scanPriorityMode{scanPriorityItems, 0};
const TextChoices scanRevert{scanRevertItems, 0};
const TextChoices callType{{{20550, 0}, {20551, 1}, {20552, 2}}, 0};
const TextChoices ring{{{20553, 0}, {20554, 1}, {20555, 2}, {20556, 3}}, 0};
const TextChoices tone5Standard{tone5StandardItems, 0};
TextChoices::Items quickCallItems()
{
    return {{T(30350), 0}, {T(30351), 1}, {T(30352), 2}, {T(30353), 3}, {QStringLiteral("ZDC1200"), 4}};
}
const TextChoices quickCall{quickCallItems, 0};
const TextChoices keyKind{{{30354, 0}, {30355, 1}}, 1};
const TextChoices menuType{menuTypeItems, 0};
const TextChoices callAttr{{{30350, 0}, {30356, 1}, {30357, 2}}, 0};
const TextChoices callKind{
    {{30350, 0}, {30358, 1}, {30359, 2}, {30383, 3}, {30360, 4}, {30361, 5}, {30362, 6}, {30384, 7}, {30385, 8},
     {30386, 9}},
    0};
// A roaming channel's slot has no default: -1 for an empty cell.
const TextChoices timeSlot{{{11910, 0}, {11911, 1}, {11912, 2}}, -1};
} // namespace choices

// The value of a choice cell; a text that is none of the column's refuses the file, naming them.
// A value the export wrote as kept ("<n> (as stored)") reads back as itself where the field holds it
// (lo..hi).
int choice(const ListFileTexts::TextChoices& c, const QString& t, int lo = std::numeric_limits<int16_t>::min(),
           int hi = std::numeric_limits<int16_t>::max())
{
    if (const auto v = c.valueOf(t))
        return *v;
    if (const std::optional<long long> kept = Mod_ListExport::KeptValueOf(t); kept && *kept >= lo && *kept <= hi)
        return static_cast<int>(*kept);
    QStringList quoted;
    for (const QString& text : c.texts())
        quoted << T(99547) + text + T(99548);
    throw ImportError(T(29192).arg(T(99807).arg(T(99547) + ModFunLang::QuotedPart(t) + T(99548), quoted.join(QStringLiteral(", ")))));
}
int16_t choice16(const ListFileTexts::TextChoices& c, const QString& t) { return static_cast<int16_t>(choice(c, t)); }

// Pieces of a "|" list, trimmed, empty ones skipped; more than max refuses the file. A list of
// members keeps its empty pieces in their places (the export writes a member naming no record so,
// and the frequencies beside the names keep their places), an empty cell aside; they name no
// member.
QStringList pieces(const QString& text, int max, bool keepEmpty = false)
{
    QStringList out;
    if (keepEmpty && ModShowFreFun::TrimNulView(text).isEmpty())
        return out;
    // Split as views: each piece is copied once, trimmed (a group list names 64 members a cell).
    const QChar* const d = text.constData();
    const qsizetype size = text.size();
    for (qsizetype begin = 0;;) {
        qsizetype end = begin;
        while (end < size && d[end] != u'|')
            ++end;
        const QStringView t = ModShowFreFun::TrimNulView(QStringView(d + begin, end - begin));
        if (!t.isEmpty() || keepEmpty)
            out << t.toString();
        if (end == size)
            break;
        begin = end + 1;
    }
    // Empty places count only while the list has room for them.
    if (keepEmpty && out.size() > max)
        out.removeAll(QString());
    if (out.size() > max)
        throw ImportError(T(29163).arg(out.size()).arg(max));
    return out;
}

// The frequency by which a row names a channel (-1 for one not in use): compared to 10 Hz, so
// written to 10 Hz.
double memberFrequency(const QString& t) { return onStep(t, need(t), kFreqGrid); }

// Frequencies between "|", an empty piece none (-1) in its place beside the names, as a member
// naming no record has; a piece that is no number refuses the file.
template <std::size_t N>
void numberList(std::array<double, N>& out, const QString& text)
{
    const QStringList list = pieces(text, static_cast<int>(N), true);
    for (qsizetype n = 0; n < list.size(); ++n)
        out[static_cast<size_t>(n)] = list[n].isEmpty() ? -1 : memberFrequency(list[n]);
}

// An optional frequency: the field keeps what it holds for an empty cell.
void numberOr(double& field, const QString& t)
{
    if (!t.isEmpty())
        field = memberFrequency(t);
}

// Tone cell: the "off" text or nothing for none, a CTCSS frequency (50.0 to 260.0 Hz, one of the
// list or a user-defined one), or "D", three octal digits and "N" or "I" (inverted).
void tone(const QString& text, int16_t& type, int16_t& ctcss, int16_t& dcs, int16_t& define)
{
    // A kind, CTCSS index or DCS code no entry stands for, as the export writes it kept: that
    // value alone, what the cell does not name staying as it is.
    if (const std::optional<long long> kind = Mod_ListExport::KeptValueOf(text)) {
        type = static_cast<int16_t>(*kind);
        return;
    }
    for (const int kindId : {20079, 20080}) {
        const QString word = T(kindId) + QLatin1Char(' ');
        const std::optional<long long> v = text.startsWith(word) ? Mod_ListExport::KeptValueOf(text.mid(word.size()))
                                                                 : std::nullopt;
        if (v && *v >= INT16_MIN && *v <= INT16_MAX) {
            type = kindId == 20079 ? 1 : 2;
            (kindId == 20079 ? ctcss : dcs) = static_cast<int16_t>(*v);
            return;
        }
    }
    if (text.isEmpty() || isText(text, 10050)) {
        type = 0;
        ctcss = 0;
        dcs = 0;
        return;
    }
    if (number(text)) {
        const long long tenths = steps(text, kTenth, 500, 2600);
        const QStringList& list = Mod_Edit::CtcssToneList();
        type = 1;
        ctcss = static_cast<int16_t>(list.size() - 1);
        const QString f = platform::num::format(static_cast<double>(tenths) / 10.0, QStringLiteral("#0.0"));
        for (int i = 0; i + 1 < list.size(); ++i)
            if (list[i] == f) {
                ctcss = static_cast<int16_t>(i);
                break;
            }
        if (ctcss == list.size() - 1)
            define = static_cast<int16_t>(tenths);
        dcs = 0;
        return;
    }
    const QString u = text.toUpper();
    bool ok = u.startsWith(u'D') && (u.size() == 4 || (u.size() == 5 && (u[4] == u'N' || u[4] == u'I')));
    for (int k = 1; ok && k <= 3; ++k)
        ok = u[k] >= u'0' && u[k] <= u'7';
    if (!ok)
        throw ImportError(T(99805).arg(ModFunLang::QuotedPart(text), T(99547) + T(10050) + T(99548)));
    type = 2;
    ctcss = 0;
    dcs = static_cast<int16_t>(u.mid(1, 3).toInt(nullptr, 8) + (u.endsWith(u'I') ? 512 : 0));
}

// A frequency: a number inside the codeplug's band on the step the channel editors tune in, as
// they keep it.
double bandFrequency(const QString& t)
{
    const double v = need(t);
    if (!ModShowFreFun::IsFreqInBand(v))
        throw ImportError(T(2001));
    return onStep(t, v, kChannelStep);
}

// A two-tone frequency as the two-tone editor keeps it: 288 to 3106 Hz in tenths.
double tone2(const QString& t) { return static_cast<double>(steps(t, kTenth, 2880, 31060)) / 10.0; }

// A colour code the editors offer; anything else the radio cannot take.
// A colour code 0..15, or one the export wrote as kept (lo..hi: what the field holds).
int16_t colourCode(const QString& t, int lo = 0, int hi = Mod_Edit::kMaxColorCode)
{
    if (const std::optional<long long> kept = Mod_ListExport::KeptValueOf(t); kept && *kept >= lo && *kept <= hi)
        return static_cast<int16_t>(*kept);
    return int16(t, 0, Mod_Edit::kMaxColorCode);
}

// An entry number of a signalling list of count entries, stored 0-based; an empty cell leaves
// -1, which the resolution turns into an entry defined.
int16_t entryNumber(const QString& t, int count)
{
    return static_cast<int16_t>(t.isEmpty() ? -1 : int16(t, 1, count) - 1);
}

// A DTMF list code as the DTMF window takes it: 0 to 9, A to D, * and # (E and F, as the codeplug
// keeps * and #, too), at most 16; stored with E and F.
QString dtmfCode(const QString& t)
{
    constexpr qsizetype kMax = decltype(DtmfCodeRec::Code)::Size;
    QString code = t.toUpper();
    bool ok = code.size() <= kMax;
    for (QChar& c : code) {
        if (c == u'*')
            c = u'E';
        else if (c == u'#')
            c = u'F';
        ok = ok && ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'));
    }
    if (!ok)
        throw ImportError(T(99740).arg(ModFunLang::QuotedPart(t)).arg(kMax));
    return code;
}

void parseChannel(ImportStaging& s, size_t i, int col, const QString& t)
{
    ChannelRec& c = s.Channels[i];
    switch (col) {
    case 1:
        setMemberName(c.Name, t, false, kChannelNameRadioBytes);
        c.Valid = 1;
        break;
    // The template's receive frequency is no channel's: the cell must give one.
    case 2: c.RX_Fre = bandFrequency(t); break;
    case 3:
        // The shift is worked out once the whole row is read (the columns may come in any order);
        // an empty cell keeps the template's.
        if (!t.isEmpty())
            s.ChRowTx = bandFrequency(t);
        break;
    case 4: c.Type = choice16(choices::channelType, t); break;
    case 5: c.Power = choice16(choices::power, t); break;
    case 6: c.WN = choice16(choices::bandwidth, t); break;
    case 7: tone(t, c.Dec_Type, c.Dec_CTCSS, c.Dec_DCS, c.Define_CTCSS); break;
    case 8: tone(t, c.Enc_Type, c.Enc_CTCSS, c.Enc_DCS, c.Define_CTCSS); break;
    case 9:
        s.ChContactName[i] = referredName(ListFileKind::Contact, t);
        s.ChContactOld[i] = kFromCell;
        break;
    case 10:
        s.ChRadioIdName[i] = referredName(ListFileKind::RadioId, t);
        s.ChRadioIdOld[i] = kFromCell;
        break;
    case 11: c.RepLock = choice16(choices::repeaterLock, t); break;
    case 12: c.SQLCON = choice16(choices::squelch, t); break;
    case 13:
        c.RPGA = choice16(choices::rpga, t);
        s.ChSignallingCells[i] |= 1;
        break;
    case 14:
        c.DTMFCode = entryNumber(t, 16);
        s.ChSignallingCells[i] |= 2;
        break;
    case 15:
        c.RPGRCODE_2T = entryNumber(t, 24);
        s.ChSignallingCells[i] |= 4;
        break;
    case 16:
        c.RPGRCODE_5T = entryNumber(t, 100);
        s.ChSignallingCells[i] |= 8;
        break;
    case 17: c.Ptt_ID = choice16(choices::pttId, t); break;
    case 18: c.CC = t.isEmpty() ? int16_t(0) : colourCode(t); break;
    case 19: {
        // The slot as the export writes it: 1 or 2, or a slot no number stands for as kept.
        const std::optional<long long> kept = Mod_ListExport::KeptValueOf(t);
        c.Slot = kept && *kept >= std::numeric_limits<int16_t>::min() && *kept <= std::numeric_limits<int16_t>::max()
                     ? static_cast<int16_t>(*kept)
                     : static_cast<int16_t>(t.isEmpty() ? 0 : int16(t, 1, 2) - 1);
        break;
    }
    case 21:
        s.ChGroupListName[i] = referredName(ListFileKind::GCallList, t);
        s.ChGroupListOld[i] = kFromCell;
        break;
    case 22: c.OVIE = choice16(choices::onOff, t); break;
    case 23: c.Invert = choice16(choices::onOff, t); break;
    case 24: c.TDMA = choice16(choices::onOff, t); break;
    case 25: c.TRUNK = choice16(choices::onOff, t); break;
    case 26: c.EMG_Kind = choice16(choices::emergency, t); break;
    // The key's slot among the encryption keys; the "off" text for none.
    case 27: c.EMG_Key = t.isEmpty() || isText(t, 20050) ? int16_t(0) : int16(t, 0, kEncryptKeySlots); break;
    case 28: c.OacsuSet = choice16(choices::onOff, t); break;
    case 29: c.TalkAround = choice16(choices::onOff, t); break;
    case 30: c.Alone = choice16(choices::onOff, t); break;
    // The tone the channel editor takes for a custom CTCSS.
    case 31: c.Define_CTCSS = t.isEmpty() ? int16_t(2511) : static_cast<int16_t>(steps(t, kTenth, 500, 2600)); break;
    case 32:
        s.ChContactId[i] = t.isEmpty() ? -1 : long32(t);
        s.ChContactOld[i] = kFromCell;
        break;
    case 33: c.GPS_Report = static_cast<uint8_t>(choice(choices::onOff, t, 0, 255)); break;
    default: break;
    }
}

void parseScan(ImportStaging& s, size_t i, int col, const QString& t)
{
    ScanListRec& l = s.ScanLists[i];
    ScanRefRec& r = s.ScanRefs[i];
    ScanSettingRec& st = l.Settings;
    switch (col) {
    case 1:
        setText(l.name, t);
        l.Valid = t.isEmpty() ? 0 : 1;
        break;
    case 2: {
        const QStringList names = pieces(t, 32, true);
        r.Named = static_cast<int>(names.size());
        l.MemberSet.MemberChannels.fill(-1);
        l.MemberSet.MemberAux.fill(-1);
        r.MemberNames.fill({});
        r.MemberOld.fill(kFromCell);
        r.MemberZoneOld.fill(kFromCell);
        r.MemberRx.fill(-1);
        r.MemberTx.fill(-1);
        for (int k = 0; k < names.size(); ++k)
            r.MemberNames[static_cast<size_t>(k)] = referredName(ListFileKind::Channel, names[k]);
        l.MemberSet.cH_Count = static_cast<int16_t>(names.size() - names.count(QString()));
        break;
    }
    case 3: st.Scn_Mode = static_cast<uint8_t>(choice(choices::scanMode, t, 0, 255)); break;
    case 4: st.Scn_PriorityCh = static_cast<uint8_t>(choice(choices::scanPriorityMode, t, 0, 255)); break;
    case 5:
        r.Priority1Text = t;
        r.Priority1Old = kFromCell;
        break;
    case 6:
        r.Priority2Text = t;
        r.Priority2Old = kFromCell;
        break;
    case 7: st.Scn_RevertCh = static_cast<uint8_t>(choice(choices::scanRevert, t, 0, 255)); break;
    case 8: case 9: case 10: case 11:
        if (!t.isEmpty()) {
            uint8_t* f[] = {&st.Scn_LookBackTimeA, &st.Scn_LookBackTimeB, &st.Scn_DropoutDelay, &st.Scn_DwellTime};
            // A time no entry of the editor stands for is written kept ("0.0 (as stored)").
            *f[col - 8] = static_cast<uint8_t>(steps(Mod_ListExport::KeptTextOf(t).value_or(t), kTenth, 0, 255));
        }
        break;
    case 12: numberList(r.MemberRx, t); break;
    case 13: numberList(r.MemberTx, t); break;
    case 14: numberOr(r.Priority1Rx, t); break;
    case 15: numberOr(r.Priority1Tx, t); break;
    case 16: numberOr(r.Priority2Rx, t); break;
    case 17: numberOr(r.Priority2Tx, t); break;
    default: break;
    }
}

void parseGroupList(ImportStaging& s, size_t i, int col, const QString& t)
{
    GCallListRec& g = s.GCallLists[i];
    GCallRefRec& r = s.GCallRefs[i];
    if (col == 1) {
        setText(g.G_Name, t);
        return;
    }
    if (!s.GroupListWideHeader) {
        if (col == 2) {
            g.Members.fill(-1);
            r.MemberNames.fill({});
            r.MemberOld.fill(kFromCell);
            r.Named = 0;
        }
        if (col == 2 && !t.isEmpty()) {
            g.Valid = 1;
            const QStringList names = pieces(t, 64, true);
            r.Named = static_cast<int>(names.size());
            for (int k = 0; k < names.size(); ++k)
                r.MemberNames[static_cast<size_t>(k)] = referredName(ListFileKind::Contact, names[k]);
            if (!sameName())
                g.G_Count = static_cast<int16_t>(names.size() - names.count(QString()));
        } else if (col == 2 && !sameName()) {
            g.G_Count = 0;
        } else if (col == 3) {
            // The members' call IDs, slot for slot beside their names. In unique mode (a same-name
            // file) they only tell which of two contacts of one name a member the file adds is.
            const QStringList ids = pieces(t, 64);
            r.MemberIds.fill(-1);
            int n = 0;
            for (const QString& id : ids)
                r.MemberIds[static_cast<size_t>(n++)] = long32(id);
            if (sameName()) {
                r.MemberOld.fill(kFromCell);
                if (n > 0)
                    g.Valid = 1;
            }
        }
        return;
    }
    if (col >= 2 && col <= 15 && !t.isEmpty()) {
        g.Valid = 1;
        r.Named = std::max(r.Named, col - 1);
        r.MemberNames[static_cast<size_t>(col - 2)] = referredName(ListFileKind::Contact, t);
        r.MemberOld[static_cast<size_t>(col - 2)] = kFromCell;
        if (!sameName())
            ++g.G_Count;
    } else if (col >= 16 && col <= 29 && sameName() && !t.isEmpty()) {
        r.MemberIds[static_cast<size_t>(col - 16)] = long32(t);
        r.MemberOld[static_cast<size_t>(col - 16)] = kFromCell;
        g.Valid = 1;
    }
}

// The signalling lists and APRS keep their texts a byte a character (RadioTextForm's one-byte
// fields), stored as the radio keeps them, chars at most: a character the radio cannot show there
// refuses the cell. withNul: ended by a NUL where shorter than the field, as a name the radio
// gives back whole (a five-tone name is written with what follows it in the field).
template <std::size_t N>
void setOneByteText(FixedText<N>& field, const QString& text, int chars = static_cast<int>(N), bool withNul = false)
{
    if (const std::optional<QString> c = RadioTextForm::FirstUnheld(text, RadioTextForm::Code::OneByte))
        throw ImportError(RadioTextForm::UnheldText(text, *c, RadioTextForm::Code::OneByte));
    refuseUnkeptInFile(text, {RadioTextForm::Code::OneByte, chars}, RadioTextForm::CodePage());
    const QString cut = text.size() > std::min(chars, static_cast<int>(N)) ? withoutEndBlanks(text.left(std::min(chars, static_cast<int>(N)))) : text;
    field.assign(cut);
    if (withNul && static_cast<std::size_t>(cut.size()) < N)
        field.ch[static_cast<std::size_t>(cut.size())] = u'\0';
    noteCut(text, cut);
}

void parseTone5(Tone5CodeRec& r, int col, const QString& t)
{
    switch (col) {
    case 1: {
        QString digits = t.toUpper();
        for (const QChar c : digits)
            if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
                throw ImportError(T(29164).arg(ModFunLang::QuotedPart(t)));
        // The radio's code holds 40 tones: a longer one would dial another sequence.
        if (digits.size() > Mod_ListPort::kTone5CodeTones)
            throw ImportError(T(98420).arg(ModFunLang::QuotedPart(t)).arg(digits.size()).arg(Mod_ListPort::kTone5CodeTones));
        r.Tones.assign(digits);
        r.ToneCount = static_cast<uint8_t>(digits.size());
        r.Valid = digits.isEmpty() ? 0 : 1;
        break;
    }
    case 2: r.ToneSet = static_cast<uint8_t>(choice(choices::tone5Standard, t, 0, 255)); break;
    // The periods the five-tone editor offers.
    case 3: r.ToneLong = t.isEmpty() ? uint8_t(70) : static_cast<uint8_t>(whole(t, 30, 100)); break;
    case 4: setOneByteText(r.ToneShow, t, kTone5NameChars, true); break;
    default: break;
    }
}

void parseAprs(AprsRec& a, int col, const QString& t)
{
    // A byte each in the radio, but the numbers converted on their own below.
    auto i16 = [&] { return int16(t, 0, 255); };
    auto b8 = [&] { return byte(t); };
    switch (col) {
    case 0: a.AprsTxPower = b8(); break;
    case 1: a.AprsTxSpace = i16(); break;
    case 2: a.AprsFixTime = i16(); break;
    case 3: a.FixPoinsion = i16(); break;
    case 4: a.LatiDegree = i16(); break;
    case 5: a.LatiMinInt = i16(); break;
    case 6: a.LatiMinMark = i16(); break;
    case 7: a.LatiKind = i16(); break;
    case 8: a.LongtiDegree = i16(); break;
    case 9: a.LongtiMinInt = i16(); break;
    case 10: a.LongtiMinMark = i16(); break;
    case 11: a.LongtiKind = i16(); break;
    case 28: a.DigiUpId = long32(t, 0, 99999999); break;
    case 29: a.DigiUpAttr = b8(); break;
    case 30: a.AprsBeep = i16(); break;
    case 31: setOneByteText(a.DestAdd, t); break;
    case 32: a.DestId = i16(); break;
    case 33: setOneByteText(a.SourceAdd, t); break;
    case 34: a.SourceId = i16(); break;
    case 35: setOneByteText(a.GpsTable, t); break;
    case 36: setOneByteText(a.GpsIcon, t); break;
    case 37: setOneByteText(a.GateAdd, t); break;
    case 38: setOneByteText(a.AprsTxText, t); break;
    // Eight BCD digits of 10 Hz, tuned as channels are.
    case 39: a.AprsTxFreq = static_cast<double>(steps(t, kChannelStep, 0, 19999999)) / 20000.0; break;
    // Milliseconds in the file, steps of 20 ms in the field.
    case 40:
        a.AprsTxDelay = static_cast<int16_t>(steps(t, Step{2, 1}, 0, 255));
        break;
    case 41: a.AprsTxCdt = i16(); break;
    case 42: a.AprsCtc = i16(); break;
    case 43: a.AprsDcs = int16(t, 0, std::numeric_limits<int16_t>::max()); break;
    case 44: a.AprsPrewave = static_cast<uint8_t>(steps(t, Step{1, 1}, 0, 255)); break;
    default:
        if (col >= 12 && col <= 27) {
            const size_t k = static_cast<size_t>((col - 12) / 2);
            if ((col - 12) % 2 == 0)
                a.DigiUpChan[k] = int16(t, 0, kChannelSlots);
            else
                a.DigiAprsSlot[k] = b8();
        }
        break;
    }
}

// The cells of a roaming-channel row read back through the texts the export writes.
void parseRoamChannel(RoamChannelRec& r, int col, const QString& t)
{
    r.Valid = 1;
    switch (col) {
    case 1: r.RX_Freq = bandFrequency(t); break;
    case 2: r.TX_Freq = bandFrequency(t); break;
    case 3: r.CC = static_cast<uint8_t>(isText(t, 11912) ? 16 : colourCode(t, 0, 255)); break;
    case 4: {
        const int slot = choice(choices::timeSlot, t, 0, 255);
        if (slot < 0)
            throw ImportError(T(99570));
        r.Slot = static_cast<uint8_t>(slot);
        break;
    }
    case 5: setMemberName(r.WCName, t); break;
    default: break;
    }
}

void parseMdc(MdcIdRec& m, int col, const QString& t)
{
    switch (col) {
    case 1: m.Option2 = t.isEmpty() ? uint8_t(0) : byte(t); break;
    case 2:
        // Each ID goes to the radio as a word.
        m.Id2 = t.isEmpty() ? 0 : long32(t, 0, 0xFFFF);
        m.Valid = t.isEmpty() ? m.Valid : 1;
        break;
    case 3:
        m.Id = t.isEmpty() ? 0 : long32(t, 0, 0xFFFF);
        m.Valid = t.isEmpty() ? m.Valid : 1;
        break;
    case 4: m.Option1 = t.isEmpty() ? uint8_t(0) : byte(t); break;
    case 5: m.Option3 = t.isEmpty() ? uint8_t(0) : byte(t); break;
    case 6: setOneByteText(m.Name, t); break;
    default: break;
    }
}

} // namespace

namespace Mod_ListPort {

void ClearListKind(int kind)
{
    ImportStaging& s = gImport();
    if (kind >= 0 && kind < ListFileKind::Count)
        s.Cleared[static_cast<size_t>(kind)] = true;
    switch (kind) {
    case ListFileKind::Channel: {
        const std::vector<ChannelRec> fresh = Mod_Default::NewChannelsFromTemplate(kChannelSlots);
        for (int i = 0; i < kChannelSlots; ++i) {
            ChannelRec c = fresh[static_cast<size_t>(i)];
            c.Call_ID_Index = -1;
            c.GroupID_Index = -1;
            s.Channels[static_cast<size_t>(i)] = c;
        }
        s.ChContactName.fill({});
        s.ChRadioIdName.fill({});
        s.ChGroupListName.fill({});
        s.ChContactId.fill(-1);
        s.ChContactOld.fill(kNamedNothing);
        s.ChRadioIdOld.fill(kNamedNothing);
        s.ChGroupListOld.fill(kNamedNothing);
        s.ChScanListNames.fill({});
        for (auto& olds : s.ChScanListOld)
            olds.fill(kNamedNothing);
        s.ChScanListsCaptured.fill(false);
        s.ChSignallingCells.fill(0);
        break;
    }
    case ListFileKind::RadioId:
        for (int i = 0; i < kRadioIdSlots; ++i) {
            s.RadioIds[static_cast<size_t>(i)] = RadioIdRec{};
            s.RadioIds[static_cast<size_t>(i)].ID = static_cast<int16_t>(i + 1);
        }
        break;
    case ListFileKind::Zone:
        for (int i = 0; i < kZoneSlots; ++i) {
            ZoneRec& z = s.Zones[static_cast<size_t>(i)];
            z = ZoneRec{};
            z.ID = static_cast<int16_t>(i + 1);
            z.MemberSet.Members.fill(-1);
            z.CurWorkCH_Sub = 1;
            blank(z.ZoneName);
            ZoneRefRec& r = s.ZoneRefs[static_cast<size_t>(i)];
            r = ZoneRefRec{};
            r.MemberRx.fill(-1);
            r.MemberTx.fill(-1);
            r.MemberOld.fill(kNamedNothing);
        }
        break;
    case ListFileKind::ScanList:
        for (int i = 0; i < kScanListSlots; ++i) {
            ScanListRec& l = s.ScanLists[static_cast<size_t>(i)];
            l = ScanListRec{};
            l.ID = static_cast<int16_t>(i + 1);
            l.MemberSet.MemberChannels.fill(-1);
            l.MemberSet.MemberAux.fill(-1);
            blank(l.name);
            ScanRefRec& r = s.ScanRefs[static_cast<size_t>(i)];
            r = ScanRefRec{};
            r.MemberRx.fill(-1);
            r.MemberTx.fill(-1);
            r.MemberOld.fill(kNamedNothing);
            r.MemberZoneOld.fill(kNamedNothing);
        }
        break;
    case ListFileKind::Contact: {
        ContactRec blank{};
        const QString nul(QChar(0));
        blank.Name = nul;
        blank.City = nul;
        blank.CallSign = nul;
        blank.Prov = nul;
        blank.Country = nul;
        blank.Remarks = nul;
        for (int i = 0; i < kContactSlots; ++i) {
            ContactRec& c = s.Contacts[static_cast<size_t>(i)];
            c = blank;
            c.ID = i + 1;
            c.Code = i + 1;
        }
        break;
    }
    case ListFileKind::GCallList:
        for (int i = 0; i < kGCallListSlots; ++i) {
            GCallListRec& g = s.GCallLists[static_cast<size_t>(i)];
            g = GCallListRec{};
            g.ID = static_cast<int16_t>(i + 1);
            blank(g.G_Name);
            g.Members.fill(-1);
            s.GCallRefs[static_cast<size_t>(i)].MemberNames.fill({});
            s.GCallRefs[static_cast<size_t>(i)].MemberIds.fill(-1);
            s.GCallRefs[static_cast<size_t>(i)].MemberOld.fill(kNamedNothing);
            s.GCallRefs[static_cast<size_t>(i)].Named = 0;
        }
        break;
    case ListFileKind::Tone5Code:
        for (int i = 0; i < 100; ++i) {
            Tone5CodeRec& r = s.Tone5Ids[static_cast<size_t>(i)];
            r = Tone5CodeRec{};
            r.ID = static_cast<int16_t>(i + 1);
            r.ToneLong = 70;
            blank(r.Tones);
            blank(r.ToneShow);
        }
        break;
    case ListFileKind::Tone2Code:
        for (int i = 0; i < 24; ++i) {
            Tone2CodeRec& r = s.Tone2Codes[static_cast<size_t>(i)];
            r = Tone2CodeRec{};
            r.ID = static_cast<int16_t>(i + 1);
            blank(r.ToneShow);
        }
        break;
    case ListFileKind::DtmfCode:
        for (DtmfCodeRec& r : s.DtmfCodes) {
            r = DtmfCodeRec{};
            blank(r.Code);
        }
        break;
    case ListFileKind::QuickCall:
        s.QuickCalls.fill({});
        s.QuickCallFromCell.fill(false);
        break;
    case ListFileKind::StatusMsg:
        for (int i = 0; i < 32; ++i) {
            StatusMsgRec& r = s.StatusMsgs[static_cast<size_t>(i)];
            r = StatusMsgRec{};
            r.ID = static_cast<int16_t>(i + 1);
            blank(r.Content);
        }
        break;
    case ListFileKind::OneKey:
        for (int i = 0; i < 18; ++i) {
            OneKeyRec& k = s.OneKeys[static_cast<size_t>(i)];
            k = OneKeyRec{};
            k.Kind = 1;
            k.MenuType = static_cast<int16_t>(i % 13 + 1);
            k.CallAttr = 1;
            k.Call_ID_Index = -1;
            k.Content_Index = -1;
        }
        s.OneKeyText.fill({});
        s.OneKeyId.fill(-1);
        s.OneKeyOld.fill(kNamedNothing);
        break;
    case ListFileKind::RoamChannel:
        for (RoamChannelRec& r : s.RoamChannels) {
            r = RoamChannelRec{};
            blank(r.WCName);
        }
        break;
    case ListFileKind::RoamZone:
        for (int i = 0; i < kRoamZoneSlots; ++i) {
            RoamZoneRec& z = s.RoamZones[static_cast<size_t>(i)];
            z = RoamZoneRec{};
            z.ID = static_cast<int16_t>(i + 1);
            z.Members.fill(-1);
            blank(z.Name);
            s.RoamZoneNames[static_cast<size_t>(i)].fill({});
            s.RoamZoneOld[static_cast<size_t>(i)].fill(kNamedNothing);
            s.RoamZoneNamed[static_cast<size_t>(i)] = 0;
        }
        break;
    // APRS starts from the live record: the update setting and columns a file lacks keep their values.
    case ListFileKind::Aprs: s.Aprs = gAprs; break;
    case ListFileKind::ZoneBars: s.ZoneBars.fill({}); break;
    case ListFileKind::MdcCode: s.MdcIds.fill({}); break;
    default: break;
    }
}

bool LiveRecordInUse(int kind, long n)
{
    if (n < 1 || n > GetListCapacity(kind))
        return false;
    const size_t i = static_cast<size_t>(n - 1);
    switch (kind) {
    case ListFileKind::Channel: return gChannelList[i].Valid > 0;
    case ListFileKind::RadioId: return gRadioIdList[i].Valid > 0;
    case ListFileKind::Zone: return gZoneList[i].Valid > 0;
    case ListFileKind::ScanList: return gScanListTable[i].Valid > 0;
    case ListFileKind::Contact: return gContactList[i].Valid > 0;
    case ListFileKind::GCallList: return gGCallList[i].Valid > 0;
    case ListFileKind::Tone5Code: return gTone5.IdList[i].Valid > 0;
    case ListFileKind::Tone2Code: return gTone2.Codes[i].Valid > 0;
    case ListFileKind::DtmfCode: return gDtmf.Codes[i].Length > 0;
    case ListFileKind::QuickCall: case ListFileKind::OneKey: return true;
    case ListFileKind::StatusMsg: return gOneTouch.StatusMsgs[i].Valid > 0;
    case ListFileKind::RoamChannel: return gRoamChannelList[i].Valid > 0;
    case ListFileKind::RoamZone: return gRoamZoneList[i].Valid > 0;
    case ListFileKind::MdcCode: return gMdc.IdList[i].Valid != 0;
    default: return false;
    }
}

namespace {
int indexOrNothing(long long index, int size) { return index >= 0 && index < size ? static_cast<int>(index) : kNamedNothing; }
} // namespace

void CaptureRecordRefs(int kind, int index, int stagedIndex)
{
    ImportStaging& s = gImport();
    const size_t k = static_cast<size_t>(stagedIndex < 0 ? index : stagedIndex);
    const size_t live = static_cast<size_t>(index);
    switch (kind) {
    case ListFileKind::Channel: {
        const ChannelRec& c = gChannelList[live];
        s.ChContactName[k] = Mod_Show_CBL::GetContactName(c.Call_ID);
        // What a file writes beside a single reference's name (a contact's call ID, a channel's
        // frequencies) tells its record only where the file's row gives it: a row whose cell
        // names another record in a file without those columns is found by the name alone.
        s.ChContactId[k] = -1;
        s.ChContactOld[k] = indexOrNothing(c.Call_ID, kContactSlots);
        s.ChRadioIdName[k] = Mod_Show_CBL::GetRadioIdName(c.Own_ID);
        s.ChRadioIdOld[k] = indexOrNothing(c.Own_ID, kRadioIdSlots);
        s.ChGroupListName[k] = Mod_Show_CBL::GetGroupListName(c.GroupID);
        s.ChGroupListOld[k] = c.GroupID >= 0 && c.GroupID <= kGCallListSlots ? c.GroupID : kNamedNothing;
        for (size_t j = 0; j < 8; ++j) {
            s.ChScanListNames[k][j] = Mod_Show_CBL::GetScanListName(c.ScanListIds[j]);
            s.ChScanListOld[k][j] = c.ScanListIds[j] == 255 ? kNamedNothing : indexOrNothing(c.ScanListIds[j], kScanListSlots);
        }
        s.ChScanListsCaptured[k] = true;
        s.ChSignallingCells[k] = 0;
        break;
    }
    case ListFileKind::Zone: {
        const ZoneRec& zone = gZoneList[live];
        ZoneRefRec& r = s.ZoneRefs[k];
        // Only the slots the count covers are members: one left behind beyond it must not come
        // back as a member after an import.
        const size_t count = static_cast<size_t>(std::clamp<int>(zone.MemberSet.CH_Count, 0, 16));
        for (size_t m = 0; m < 16; ++m) {
            const int ch = m < count ? zone.MemberSet.Members[m] : -1;
            r.MemberNames[m] = Mod_Show_CBL::GetChannelName(ch, QString());
            r.MemberRx[m] = Mod_Show_CBL::GetChannelRxFreq(ch);
            r.MemberTx[m] = Mod_Show_CBL::GetChannelTxFreq(ch);
            r.MemberOld[m] = m < count ? indexOrNothing(ch, kChannelSlots) : kNamedNothing;
        }
        r.ChAName = Mod_Show_CBL::GetChannelName(zone.CurWorkCH, QString());
        r.ChBName = Mod_Show_CBL::GetChannelName(zone.CurWorkCH_Sub, QString());
        r.ChARx = r.ChATx = r.ChBRx = r.ChBTx = -1;  // the file's alone, as a contact's call ID
        r.ChAOld = indexOrNothing(zone.CurWorkCH, kChannelSlots);
        r.ChBOld = indexOrNothing(zone.CurWorkCH_Sub, kChannelSlots);
        break;
    }
    case ListFileKind::ScanList: {
        const ScanListRec& list = gScanListTable[live];
        ScanRefRec& r = s.ScanRefs[k];
        const size_t count = static_cast<size_t>(std::clamp<int>(list.MemberSet.cH_Count, 0, 32));
        for (size_t m = 0; m < 32; ++m) {
            const int ch = m < count ? list.MemberSet.MemberChannels[m] : -1;
            r.MemberNames[m] = Mod_Show_CBL::GetChannelName(ch, QString());
            r.MemberRx[m] = Mod_Show_CBL::GetChannelRxFreq(ch);
            r.MemberTx[m] = Mod_Show_CBL::GetChannelTxFreq(ch);
            r.MemberOld[m] = m < count ? indexOrNothing(ch, kChannelSlots) : kNamedNothing;
            // The zone as stored, whatever it holds: a member a radio keeps in no zone stays so.
            r.MemberZoneOld[m] = m < count ? list.MemberSet.MemberAux[m] : kNamedNothing;
        }
        const ScanSettingRec& st = list.Settings;
        r.Priority1Text = Mod_Show_CBL::GetChannelChoiceText(st.Scn_PriorityCH1, QString());
        r.Priority2Text = Mod_Show_CBL::GetChannelChoiceText(st.Scn_PriorityCH2, QString());
        r.Priority1Rx = r.Priority1Tx = r.Priority2Rx = r.Priority2Tx = -1;  // the file's alone
        r.Priority1Old = st.Scn_PriorityCH1 < 0 ? kNamedNothing : st.Scn_PriorityCH1;
        r.Priority2Old = st.Scn_PriorityCH2 < 0 ? kNamedNothing : st.Scn_PriorityCH2;
        break;
    }
    case ListFileKind::GCallList: {
        const GCallListRec& list = gGCallList[live];
        GCallRefRec& r = s.GCallRefs[k];
        const size_t count = static_cast<size_t>(std::clamp<int>(list.G_Count, 0, 64));
        for (size_t m = 0; m < 64; ++m) {
            const int32_t c = m < count ? list.Members[m] : -1;
            r.MemberNames[m] = Mod_Show_CBL::GetContactName(c);
            // The call IDs beside the names are the file's alone: a file without their column
            // (written in unique mode) gives none, and the record's own would stand beside other
            // names once its cell removes or reorders members.
            r.MemberIds[m] = -1;
            r.MemberOld[m] = m < count ? indexOrNothing(c, kContactSlots) : kNamedNothing;
        }
        break;
    }
    case ListFileKind::OneKey: {
        const OneKeyRec& key = gOneTouch.OneKeys[live];
        s.OneKeyText[k] = T(30350);
        s.OneKeyId[k] = -1;  // the file's alone, as a channel's contact's
        s.OneKeyOld[k] = key.CallList > 0 ? key.CallList : kNamedNothing;
        if (key.CallList <= 0)
            break;
        if (key.CallAttr == 1) {
            if (key.CallList <= 4 && gOneTouch.QuickCalls[static_cast<size_t>(key.CallList - 1)].Kind > 0)
                s.OneKeyText[k] = QStringLiteral("QuickCall ") + QString::number(key.CallList);
        } else if (key.CallAttr == 2) {
            s.OneKeyText[k] = Mod_Show_CBL::GetContactName(key.CallList - 1);
        }
        break;
    }
    case ListFileKind::RoamZone: {
        const RoamZoneRec& zone = gRoamZoneList[live];
        auto& names = s.RoamZoneNames[k];
        auto& olds = s.RoamZoneOld[k];
        names.fill({});
        olds.fill(kNamedNothing);
        const int count = std::clamp<int>(zone.RomaCH_Count, 0, 64);
        for (int m = 0; m < count; ++m) {
            const int ch = zone.Members[static_cast<size_t>(m)];
            names[static_cast<size_t>(m)] = Mod_ListExport::GetRoamChannelName(ch);
            olds[static_cast<size_t>(m)] = indexOrNothing(ch, kRoamChannelSlots);
        }
        break;
    }
    default: break;
    }
}

bool StartFromRecord(int kind, long n) { return StartFromRecordAs(kind, n, n); }

bool StartFromRecordAs(int kind, long liveNumber, long n)
{
    if (!LiveRecordInUse(kind, liveNumber) || n < 1 || n > GetListCapacity(kind))
        return false;
    ImportStaging& s = gImport();
    const size_t i = static_cast<size_t>(n - 1);
    const size_t l = static_cast<size_t>(liveNumber - 1);
    s.Cleared[static_cast<size_t>(kind)] = false;
    switch (kind) {
    case ListFileKind::Channel: s.Channels[i] = gChannelList[l]; break;
    case ListFileKind::RadioId: s.RadioIds[i] = gRadioIdList[l]; break;
    case ListFileKind::Zone: s.Zones[i] = gZoneList[l]; break;
    case ListFileKind::ScanList: s.ScanLists[i] = gScanListTable[l]; break;
    case ListFileKind::Contact: s.Contacts[i] = gContactList[l]; break;
    case ListFileKind::GCallList: s.GCallLists[i] = gGCallList[l]; break;
    case ListFileKind::Tone5Code: s.Tone5Ids[i] = gTone5.IdList[l]; break;
    case ListFileKind::Tone2Code: s.Tone2Codes[i] = gTone2.Codes[l]; break;
    case ListFileKind::DtmfCode: s.DtmfCodes[i] = gDtmf.Codes[l]; break;
    case ListFileKind::QuickCall: s.QuickCalls[i] = gOneTouch.QuickCalls[l]; break;
    case ListFileKind::StatusMsg: s.StatusMsgs[i] = gOneTouch.StatusMsgs[l]; break;
    case ListFileKind::OneKey: s.OneKeys[i] = gOneTouch.OneKeys[l]; break;
    case ListFileKind::RoamChannel: s.RoamChannels[i] = gRoamChannelList[l]; break;
    case ListFileKind::RoamZone: s.RoamZones[i] = gRoamZoneList[l]; break;
    case ListFileKind::MdcCode: s.MdcIds[i] = gMdc.IdList[l]; break;
    default: return false;
    }
    // A record moved to another number carries that number, as a record of its place does.
    const int16_t id = static_cast<int16_t>(n);
    if (liveNumber != n) {
        switch (kind) {
        case ListFileKind::Channel: s.Channels[i].ID = id; break;
        case ListFileKind::RadioId: s.RadioIds[i].ID = id; break;
        case ListFileKind::Zone: s.Zones[i].ID = id; break;
        case ListFileKind::ScanList: s.ScanLists[i].ID = id; break;
        case ListFileKind::Contact: s.Contacts[i].ID = n; break;
        case ListFileKind::GCallList: s.GCallLists[i].ID = id; break;
        case ListFileKind::RoamZone: s.RoamZones[i].ID = id; break;
        case ListFileKind::Tone5Code: s.Tone5Ids[i].ID = id; break;
        case ListFileKind::Tone2Code: s.Tone2Codes[i].ID = id; break;
        case ListFileKind::StatusMsg: s.StatusMsgs[i].ID = id; break;
        default: break;
        }
    }
    CaptureRecordRefs(kind, static_cast<int>(l), static_cast<int>(i));
    // A wide group-list row gives its members slot by slot: it names them all.
    if (kind == ListFileKind::GCallList && s.GroupListWideHeader) {
        s.GCallLists[i].Members.fill(-1);
        s.GCallRefs[i].MemberNames.fill({});
        s.GCallRefs[i].MemberIds.fill(-1);
        s.GCallRefs[i].MemberOld.fill(kFromCell);
        s.GCallRefs[i].Named = 0;
    }
    return true;
}

uint64_t ColumnGroup(int kind, int column)
{
    auto bits = [](std::initializer_list<int> cols) {
        uint64_t b = 0;
        for (const int c : cols)
            b |= uint64_t(1) << c;
        return b;
    };
    auto in = [&](std::initializer_list<int> cols) {
        const uint64_t b = bits(cols);
        return column >= 0 && column < 64 && (b & (uint64_t(1) << column)) ? b : 0;
    };
    switch (kind) {
    case ListFileKind::Channel:
        // The transmit frequency is kept as a shift from the receive one.
        if (column == 2)
            return bits({2, 3});
        return in({9, 32});
    case ListFileKind::Zone:
        if (const uint64_t g = in({2, 5, 6}))
            return g;
        if (const uint64_t g = in({3, 7, 8}))
            return g;
        return in({4, 9, 10});
    case ListFileKind::ScanList:
        if (const uint64_t g = in({2, 12, 13}))
            return g;
        if (const uint64_t g = in({5, 14, 15}))
            return g;
        return in({6, 16, 17});
    case ListFileKind::GCallList: return gImport().GroupListWideHeader ? 0 : in({2, 3});
    // A target names a quick call or a contact as the key's call attribute says.
    case ListFileKind::OneKey: return in({3, 4, 7});
    default: return 0;
    }
}

namespace {
// Every title of the kind's columns with its column, in the order they are tried (the first of
// a title wins).
std::vector<std::pair<QString, int>> headerTitles(int kind)
{
    std::vector<std::pair<QString, int>> out;
    auto add = [&out](const QStringList& titles, int first = 0) {
        for (int k = 0; k < titles.size(); ++k)
            out.emplace_back(titles[k], first + k);
    };
    auto ids = [](std::initializer_list<long long> list) {
        QStringList out;
        for (long long id : list)
            out << T(id);
        return out;
    };
    const QString sp = QStringLiteral(" ");
    switch (kind) {
    case ListFileKind::Channel: {
        QStringList l = ids({10000, 20001, 20010, 10002, 20020, 20021, 20022, 20023, 20024, 20025, 20026});
        l << T(20027) + QLatin1Char('/') + T(20081);
        l << ids({20028, 20029, 20030, 20031, 20032, 20033, 20034, 20035, 20036, 20037, 20040, 20041, 20042, 20043,
                  20039, 20045, 20046, 20047, 20048, 20002});
        l << T(20025) + sp + T(20510) << T(20049);
        add(l);
        break;
    }
    case ListFileKind::RadioId: add(ids({10100, 10101, 10103})); break;
    case ListFileKind::Zone:
        add(ids({10200, 20211, 20202, 20221, 20222})
            + QStringList{T(20202) + sp + T(99014), T(20202) + sp + T(99015), T(20221) + sp + T(99014),
                          T(20221) + sp + T(99015), T(20222) + sp + T(99014), T(20222) + sp + T(99015)});
        break;
    case ListFileKind::ScanList:
        add(ids({10300, 20301, 20303, 2402, 2403, 2404, 2405, 2406, 2407, 2408, 2409, 2410})
            + QStringList{T(20303) + sp + T(99014), T(20303) + sp + T(99015), T(2404) + sp + T(99014),
                          T(2404) + sp + T(99015), T(2405) + sp + T(99014), T(2405) + sp + T(99015)});
        break;
    case ListFileKind::Contact:
        add(ids({10500, 10501, 10506, 10503, 10504, 10507, 10508, 10509, 10505, 10502}));
        add({QStringLiteral("Radio ID"), QStringLiteral("Callsign"), QStringLiteral("Name"), QStringLiteral("City"),
             QStringLiteral("State"), QStringLiteral("Country"), QStringLiteral("Remarks")},
            1);
        break;
    case ListFileKind::GCallList:
        if (!gImport().GroupListWideHeader) {
            add(ids({11500, 11501, 11503}) + QStringList{T(11503) + sp + T(20510)});
            break;
        }
        add(ids({11500, 11501}));
        for (int n = 1; n <= 14; ++n) {
            const QString num = QString::number(n);
            out.emplace_back(T(11516) + num, n + 1);
            out.emplace_back(T(11516) + sp + num, n + 1);
            out.emplace_back(T(11516) + num + sp + T(20510), n + 15);
            out.emplace_back(T(11516) + sp + num + sp + T(20510), n + 15);
        }
        break;
    case ListFileKind::Tone5Code: add({O(60053), O(60079), O(60061), O(60080), O(60305)}); break;
    case ListFileKind::Tone2Code: add({O(60053), O(60054), O(60055), O(60304)}); break;
    case ListFileKind::DtmfCode: add(ids({20030, 1602})); break;
    case ListFileKind::QuickCall: add(ids({30310, 30311, 30312})); break;
    case ListFileKind::StatusMsg: add(ids({30320, 30321})); break;
    case ListFileKind::OneKey:
        add(ids({30330, 30331, 30332, 30333, 30334, 30335, 30336}) + QStringList{T(30334) + sp + T(20510)});
        break;
    case ListFileKind::RoamChannel: add(ids({10700, 10701, 10702, 10703, 10704, 10705})); break;
    case ListFileKind::RoamZone: add(ids({10600, 10601, 10602})); break;
    case ListFileKind::Aprs: {
        QStringList l = ids({29945, 29935, 29936, 29938});
        l << QStringLiteral("LatiDegree") << QStringLiteral("LatiMinInt") << QStringLiteral("LatiMinMark") << T(29940)
          << QStringLiteral("LongtiDegree") << QStringLiteral("LongtiMinInt") << QStringLiteral("LongtiMinMark")
          << T(299402);
        for (int i = 1; i <= 8; ++i)
            l << QStringLiteral("channel%1").arg(i) << QStringLiteral("slot%1").arg(i);
        l << ids({29921, 29949, 29937, 29911, 29943, 29912, 29944, 29914, 29915, 29913, 29916, 29910, 29931, 29932,
                  29933, 29934, 29946});
        add(l);
        break;
    }
    case ListFileKind::ZoneBars:
        add(ids({22000, 22001, 22002, 22005, 22006, 22009, 22003})
                + QStringList{T(22003) + QLatin1Char('1'), T(22007), T(22007) + QLatin1Char('1'), T(22010)},
            1);
        break;
    case ListFileKind::MdcCode:
        // The record-number title is taken too, so rows keep their numbers (and references to them).
        out.emplace_back(T(10000), 0);
        add(ids({23010, 23013, 23014, 23011, 23012, 23015}), 1);
        break;
    default: break;
    }
    return out;
}

// A kind's titles looked up by title; kept while one file is read, as its texts are. A title
// as the export writes it is the rule; any other spelling is looked up by its key, which a title
// of one column alone may give (kAmbiguous where titles of two columns would share it).
constexpr int kAmbiguous = -2;
struct HeaderMap
{
    unsigned long long file = 0;
    bool wide = false;
    QHash<QString, int> columns, keys;
};

const HeaderMap& headerMap(int kind)
{
    static std::array<HeaderMap, ListFileKind::Count> maps;
    static HeaderMap scratch;
    const unsigned long long file = ListFileTexts::CurrentFile();
    const bool wide = kind == ListFileKind::GCallList && gImport().GroupListWideHeader;
    HeaderMap& m = kind >= 0 && kind < ListFileKind::Count && file != 0 ? maps[static_cast<size_t>(kind)] : scratch;
    if (file == 0 || m.file != file || m.wide != wide) {
        // The maps of earlier files are of no more use: their room is given back.
        if (m.file != file)
            for (HeaderMap& other : maps)
                if (other.file != file && other.file != 0)
                    other = HeaderMap{};
        m.file = file;
        m.wide = wide;
        m.columns.clear();
        m.keys.clear();
        for (const auto& [title, column] : headerTitles(kind)) {
            if (!m.columns.contains(title))
                m.columns.insert(title, column);
            const QString key = TitleKey(title);
            if (const auto it = m.keys.find(key); it == m.keys.end())
                m.keys.insert(key, column);
            else if (*it != column)
                *it = kAmbiguous;
        }
    }
    return m;
}
} // namespace

QString TitleKey(const QString& title)
{
    QString key;
    key.reserve(title.size());
    for (const QChar c : ModShowFreFun::TrimNul(title))
        if (!c.isSpace())
            key += c;
    return key.toCaseFolded();
}

std::vector<std::pair<QString, int>> HeaderTitles(int kind)
{
    return headerTitles(kind);
}

int GetHeaderColumn(int kind, const QString& title)
{
    const HeaderMap& m = headerMap(kind);
    const QString t = ModShowFreFun::TrimNul(title);
    if (const auto it = m.columns.constFind(t); it != m.columns.cend())
        return *it;
    const int column = m.keys.value(TitleKey(t), -1);
    return column == kAmbiguous ? -1 : column;
}

void ParseImportField(int kind, long recordNumber, int column, const QString& cell)
{
    ImportStaging& s = gImport();
    const QString t = ModShowFreFun::TrimNul(cell);
    const size_t i = static_cast<size_t>(recordNumber - 1);
    if (kind != ListFileKind::Aprs && (recordNumber < 1 || recordNumber > GetListCapacity(kind)))
        return;
    s.Cleared[static_cast<size_t>(kind)] = false;
    switch (kind) {
    case ListFileKind::Channel: parseChannel(s, i, column, t); break;
    case ListFileKind::RadioId: {
        RadioIdRec& r = s.RadioIds[i];
        // An empty ID leaves the record out of use; an ID as the radio ID editor takes it.
        if (column == 1) {
            r.Code = t.isEmpty() ? 0 : long32(t, 1, kMaxRadioId);
            r.Valid = t.isEmpty() ? 0 : 1;
        } else if (column == 2) {
            setText(r.Name, t);
        }
        break;
    }
    case ListFileKind::Zone: {
        ZoneRec& z = s.Zones[i];
        ZoneRefRec& r = s.ZoneRefs[i];
        switch (column) {
        case 1:
            setText(z.ZoneName, t);
            z.Valid = t.isEmpty() ? 0 : 1;
            break;
        case 2: {
            const QStringList names = pieces(t, 16, true);
            r.Named = static_cast<int>(names.size());
            // The members the record held are no more: the resolution finds those of the names.
            z.MemberSet.Members.fill(-1);
            r.MemberNames.fill({});
            r.MemberOld.fill(kFromCell);
            r.MemberRx.fill(-1);
            r.MemberTx.fill(-1);
            for (int k = 0; k < names.size(); ++k)
                r.MemberNames[static_cast<size_t>(k)] = referredName(ListFileKind::Channel, names[k]);
            z.MemberSet.CH_Count = static_cast<int16_t>(names.size() - names.count(QString()));
            break;
        }
        case 3:
            r.ChAName = referredName(ListFileKind::Channel, t);
            r.ChAOld = kFromCell;
            break;
        case 4:
            r.ChBName = referredName(ListFileKind::Channel, t);
            r.ChBOld = kFromCell;
            break;
        case 5: numberList(r.MemberRx, t); break;
        case 6: numberList(r.MemberTx, t); break;
        case 7: numberOr(r.ChARx, t); break;
        case 8: numberOr(r.ChATx, t); break;
        case 9: numberOr(r.ChBRx, t); break;
        case 10: numberOr(r.ChBTx, t); break;
        default: break;
        }
        break;
    }
    case ListFileKind::ScanList: parseScan(s, i, column, t); break;
    case ListFileKind::Contact: {
        ContactRec& c = s.Contacts[i];
        switch (column) {
        // An empty call ID leaves the contact out of use; the all-call ID is checked with the
        // call type once the row is read.
        case 1:
            c.Code = t.isEmpty() ? 0 : callId(t);
            c.Valid = t.isEmpty() ? 0 : 1;
            break;
        case 2: setContactText(c.CallSign, t); break;
        case 3: setMemberName(c.Name, t, true, static_cast<int>(decltype(c.Name)::Size), RadioTextForm::InFile::Packed); break;
        case 4: setContactText(c.City, t); break;
        case 5: setContactText(c.Prov, t); break;
        case 6: setContactText(c.Country, t); break;
        case 7: setContactText(c.Remarks, t); break;
        case 8: c.Call_Type = choice16(choices::callType, t); break;
        case 9: c.Ring = choice16(choices::ring, t); break;
        default: break;
        }
        break;
    }
    case ListFileKind::GCallList: parseGroupList(s, i, column, t); break;
    case ListFileKind::Tone5Code: parseTone5(s.Tone5Ids[i], column, t); break;
    case ListFileKind::Tone2Code: {
        // Tones as the two-tone editor takes them; an empty first tone leaves the entry out of use.
        Tone2CodeRec& r = s.Tone2Codes[i];
        if (column == 1) {
            r.Valid = t.isEmpty() ? 0 : 1;
            if (!t.isEmpty())
                r.FirstTone = tone2(t);
        } else if (column == 2) {
            // No second tone is 0, which the export writes as "0.0".
            const double v = t.isEmpty() ? 0.0 : need(t);
            if (v != 0 && !(v >= kTone2Min && v <= kTone2Max))
                throw ImportError(T(99806).arg(ModFunLang::QuotedPart(t), decimalText(kTone2Min), decimalText(kTone2Max)));
            r.SecondTone = v == 0 ? 0.0 : tone2(t);
        } else if (column == 3) {
            setOneByteText(r.ToneShow, t);
        }
        break;
    }
    case ListFileKind::DtmfCode:
        if (column == 1) {
            const QString code = dtmfCode(t);
            setText(s.DtmfCodes[i].Code, code);
            s.DtmfCodes[i].Length = static_cast<int16_t>(code.size());
        }
        break;
    case ListFileKind::QuickCall:
        // The entry number is checked against the list of the call's system once the row is read.
        if (column == 1)
            s.QuickCalls[i].Kind = choice16(choices::quickCall, t);
        else if (column == 2)
            s.QuickCalls[i].Call_ID = t.isEmpty() || isText(t, 30350) ? int16_t(0) : int16(t, 0, 100);
        if (column == 1 || column == 2)
            s.QuickCallFromCell[i] = true;
        break;
    case ListFileKind::StatusMsg:
        if (column == 1) {
            setText(s.StatusMsgs[i].Content, t, false, kStatusTextRadioBytes);
            s.StatusMsgs[i].Valid = t.isEmpty() ? 0 : 1;
        }
        break;
    case ListFileKind::OneKey: {
        OneKeyRec& k = s.OneKeys[i];
        switch (column) {
        case 1: k.Kind = choice16(choices::keyKind, t); break;
        case 2: k.MenuType = choice16(choices::menuType, t); break;
        case 3: k.CallAttr = choice16(choices::callAttr, t); break;
        case 4:
            s.OneKeyText[i] = t;
            s.OneKeyOld[i] = kFromCell;
            break;
        case 5: k.CallKind = choice16(choices::callKind, t); break;
        case 6: k.Content_ID = t.isEmpty() ? int16_t(0) : int16(t); break;
        case 7:
            s.OneKeyId[i] = t.isEmpty() ? -1 : callId(t);
            s.OneKeyOld[i] = kFromCell;
            break;
        default: break;
        }
        break;
    }
    case ListFileKind::RoamZone: {
        RoamZoneRec& z = s.RoamZones[i];
        if (column == 1) {
            setText(z.Name, t);
        } else if (column == 2) {
            const QStringList names = pieces(t, 64, true);
            s.RoamZoneNamed[i] = static_cast<int>(names.size());
            z.Valid = t.isEmpty() ? z.Valid : int16_t(1);
            s.RoamZoneNames[i].fill({});
            s.RoamZoneOld[i].fill(kFromCell);
            z.Members.fill(-1);
            for (int k = 0; k < names.size(); ++k)
                s.RoamZoneNames[i][static_cast<size_t>(k)] = referredName(ListFileKind::RoamChannel, names[k]);
            z.RomaCH_Count = static_cast<int16_t>(names.size() - names.count(QString()));
        }
        break;
    }
    case ListFileKind::RoamChannel: parseRoamChannel(s.RoamChannels[i], column, t); break;
    case ListFileKind::Aprs: parseAprs(s.Aprs, column, t); break;
    case ListFileKind::MdcCode: parseMdc(s.MdcIds[i], column, t); break;
    default: break;
    }
}

namespace {
// A text as a plain decimal number: its sign, its whole digits without leading zeros and its
// fraction's digits without trailing zeros ("+0439.82500" gives 439 and 825); nullopt for any other
// text.
struct Decimal
{
    bool negative = false;
    QStringView whole, fraction;
    bool operator==(const Decimal&) const = default;
};
std::optional<Decimal> decimal(QStringView t)
{
    qsizetype i = 0, n = t.size();
    while (i < n && t[i] == u' ')
        ++i;
    while (n > i && t[n - 1] == u' ')
        --n;
    Decimal d;
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        d.negative = t[i++] == u'-';
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < n && t[i] >= u'0' && t[i] <= u'9')
            ++i;
        return std::pair{from, i};
    };
    auto [w0, w1] = digits();
    qsizetype f0 = i, f1 = i;
    if (i < n && t[i] == u'.') {
        ++i;
        std::tie(f0, f1) = digits();
    }
    if (i != n || (w0 == w1 && f0 == f1))
        return std::nullopt;
    while (w0 < w1 && t[w0] == u'0')
        ++w0;
    while (f1 > f0 && t[f1 - 1] == u'0')
        --f1;
    d.negative = d.negative && (w0 < w1 || f0 < f1);
    d.whole = t.sliced(w0, w1 - w0);
    d.fraction = t.sliced(f0, f1 - f0);
    return d;
}

// Whether two texts may store alike at all, told without parsing them: two plain decimal numbers
// of one value; a number and a text that may be one written otherwise (with an exponent); or two
// texts alike but for blanks and letter case (a fixed text, a DCS code). Most texts that differ (a
// row compared with a record other than its own, names) are told apart so.
bool mayStoreAlike(QStringView a, QStringView b)
{
    const auto fold = [](char16_t c) -> char32_t {
        if (c < 0x80)
            return c >= u'A' && c <= u'Z' ? c + 0x20 : c;
        return QChar::toCaseFolded(static_cast<char32_t>(c));
    };
    // Texts that begin apart with letters or signs of their own (names, mostly) at once.
    const auto plain = [](QStringView t) {
        return !t.isEmpty() && !((t[0] >= u'0' && t[0] <= u'9') || t[0] == u'+' || t[0] == u'-' || t[0] == u'.' || t[0] == u' ');
    };
    if (plain(a) && plain(b) && a[0] != b[0] && fold(a[0].unicode()) != fold(b[0].unicode()))
        return false;
    const std::optional<Decimal> x = decimal(a), y = decimal(b);
    if (x && y)
        return *x == *y;
    if (x || y) {
        const QStringView other = x ? b : a;
        return std::all_of(other.begin(), other.end(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' || c == u'+' || c == u'-' || c == u' ';
        });
    }
    for (qsizetype i = 0, j = 0;; ++i, ++j) {
        while (i < a.size() && a[i] == u' ')
            ++i;
        while (j < b.size() && b[j] == u' ')
            ++j;
        if (i == a.size() || j == b.size())
            return i == a.size() && j == b.size();
        if (a[i] != b[j] && fold(a[i].unicode()) != fold(b[j].unicode()))
            return false;
    }
}

// Whether a cell stores what other, the text the export writes for a record, stores: each parsed
// into the staged parts of one record, which are put back. nullopt where the column refuses other
// (a value a radio holds that no cell may give); false where it refuses the cell.
template <class... Part>
std::optional<bool> storesAlike(int kind, long recordNumber, int column, const QString& cell, const QString& other,
                                Part&... parts)
{
    ImportStaging& s = gImport();
    const bool cleared = s.Cleared[static_cast<size_t>(kind)];
    const std::tuple<Part...> before(parts...);
    const auto stored = [&](const QString& text) {
        std::optional<std::tuple<Part...>> out;
        try {
            ParseImportField(kind, recordNumber, column, text);
            out.emplace(parts...);
        } catch (const ImportError&) {
        }
        std::tie(parts...) = before;
        return out;
    };
    const auto y = stored(other);
    const auto x = y ? stored(cell) : std::nullopt;
    s.Cleared[static_cast<size_t>(kind)] = cleared;
    if (!y)
        return std::nullopt;
    return x && *x == *y;
}

// f with the staged parts a cell of record i of the kind may write (f puts them back); false for
// a kind without records.
template <class F>
std::optional<bool> withRecordParts(int kind, size_t i, F&& f)
{
    ImportStaging& s = gImport();
    switch (kind) {
    case ListFileKind::Channel:
        return f(s.Channels[i], s.ChContactName[i], s.ChRadioIdName[i], s.ChGroupListName[i], s.ChContactId[i],
                 s.ChContactOld[i], s.ChRadioIdOld[i], s.ChGroupListOld[i], s.ChSignallingCells[i], s.ChRowTx);
    case ListFileKind::RadioId: return f(s.RadioIds[i]);
    case ListFileKind::Zone: return f(s.Zones[i], s.ZoneRefs[i]);
    case ListFileKind::ScanList: return f(s.ScanLists[i], s.ScanRefs[i]);
    case ListFileKind::Contact: return f(s.Contacts[i]);
    case ListFileKind::GCallList: return f(s.GCallLists[i], s.GCallRefs[i]);
    case ListFileKind::Tone5Code: return f(s.Tone5Ids[i]);
    case ListFileKind::Tone2Code: return f(s.Tone2Codes[i]);
    case ListFileKind::DtmfCode: return f(s.DtmfCodes[i]);
    case ListFileKind::QuickCall: return f(s.QuickCalls[i], s.QuickCallFromCell[i]);
    case ListFileKind::StatusMsg: return f(s.StatusMsgs[i]);
    case ListFileKind::OneKey: return f(s.OneKeys[i], s.OneKeyText[i], s.OneKeyId[i], s.OneKeyOld[i]);
    case ListFileKind::RoamZone: return f(s.RoamZones[i], s.RoamZoneNames[i], s.RoamZoneOld[i], s.RoamZoneNamed[i]);
    case ListFileKind::RoamChannel: return f(s.RoamChannels[i]);
    case ListFileKind::Aprs: return f(s.Aprs);
    case ListFileKind::MdcCode: return f(s.MdcIds[i]);
    default: return false;
    }
}
} // namespace

bool SameCellValue(int kind, long recordNumber, int column, QStringView cell, QStringView other)
{
    if (cell == other)
        return true;
    if (!mayStoreAlike(cell, other))
        return false;
    const QStringView a = ModShowFreFun::TrimNulView(cell), b = ModShowFreFun::TrimNulView(other);
    if (a == b)
        return true;
    // An empty cell keeps what a field holds for it, which no other text says for certain.
    if (a.isEmpty() || b.isEmpty() || column < 0)
        return false;
    // The record number stores no field: it is the record it gives.
    if (column == 0 && kind != ListFileKind::Aprs) {
        const long n = Mod_List_Fun::GetRecordNumber(kind, a.toString());
        return n >= 1 && n == Mod_List_Fun::GetRecordNumber(kind, b.toString());
    }
    // A name is compared as the list stores and finds it.
    if (column == NameColumn(kind) && NameFieldBytes(kind) > 0)
        return StoredName(kind, a.toString()) == StoredName(kind, b.toString());
    if (recordNumber < 1 || recordNumber > GetListCapacity(kind))
        recordNumber = 1;
    const QString x = a.toString(), y = b.toString();
    const auto alike = [&](auto&... parts) { return storesAlike(kind, recordNumber, column, x, y, parts...); };
    const std::optional<bool> same = withRecordParts(kind, static_cast<size_t>(recordNumber - 1), alike);
    if (same)
        return *same;
    // A record holding a value no cell may give (as a radio may hold it): a cell of the same
    // number is the record's value written otherwise.
    const std::optional<double> u = number(x), v = number(y);
    return u && v && *u == *v;
}

namespace {
// Why the kind's column refuses cell in the staged record recordNumber, which is put back (nullopt
// where it stores it); none at all for a kind without such records.
std::optional<std::optional<QString>> refusalInRecord(int kind, long recordNumber, int column, const QString& cell)
{
    if (recordNumber < 1 || recordNumber > GetListCapacity(kind))
        recordNumber = 1;
    ImportStaging& s = gImport();
    const bool cleared = s.Cleared[static_cast<size_t>(kind)];
    std::optional<QString> why;
    const auto stores = [&](auto&... parts) -> std::optional<bool> {
        const std::tuple<std::decay_t<decltype(parts)>...> before(parts...);
        try {
            ParseImportField(kind, recordNumber, column, cell);
        } catch (const ImportError& e) {
            why = e.reason;
        }
        std::tie(parts...) = before;
        return true;
    };
    const bool parsed = withRecordParts(kind, static_cast<size_t>(recordNumber - 1), stores).value_or(false);
    s.Cleared[static_cast<size_t>(kind)] = cleared;
    return parsed ? std::optional(why) : std::nullopt;
}
} // namespace

bool CellStorable(int kind, long recordNumber, int column, const QString& cell)
{
    const auto why = refusalInRecord(kind, recordNumber, column, cell);
    return why && !*why;
}

std::optional<QString> CellRefusal(int kind, long recordNumber, int column, const QString& cell)
{
    return refusalInRecord(kind, recordNumber, column, cell).value_or(std::nullopt);
}

namespace {
// The channel's transmit frequency lies in the band, taken as the export writes it.
bool txInBand(const ChannelRec& c)
{
    const double tx = c.Dup == 0 ? c.RX_Fre
        : c.Dup == 1             ? c.RX_Fre + c.Offset_Fre
        : c.Dup == 2             ? c.RX_Fre - c.Offset_Fre
                                 : 0.0;
    if (ModShowFreFun::IsFreqInBand(tx))
        return true;
    // At a band edge the sum may fall a rounding step outside while its text lies inside.
    const auto text = platform::num::toDouble(Mod_Edit::GetTxFreqTextByRec(c));
    return text && ModShowFreFun::IsFreqInBand(*text);
}
} // namespace

QString ExportedTitle(int kind, int column)
{
    for (const QString& t : Mod_list_LineStr::SplitCsvLine(Mod_ListExport::WriteHeaderRow(kind)))
        if (GetHeaderColumn(kind, t) == column)
            return ModShowFreFun::TrimNul(t);
    return {};
}

namespace {
// The custom CTCSS a tone cell names, in tenths of a Hz: a frequency the CTCSS list does not hold.
std::optional<int> customTenths(const QString& cell)
{
    const QString t = ModShowFreFun::TrimNul(cell);
    if (!number(t))
        return std::nullopt;
    long long tenths = 0;
    try {
        tenths = steps(t, kTenth, 500, 2600);
    } catch (const ImportError&) {
        return std::nullopt;  // the cell itself is refused
    }
    const QStringList& list = Mod_Edit::CtcssToneList();
    const QString f = platform::num::format(static_cast<double>(tenths) / 10.0, QStringLiteral("#0.0"));
    for (int i = 0; i + 1 < list.size(); ++i)
        if (list[i] == f)
            return std::nullopt;
    return static_cast<int>(tenths);
}
QString tenthsText(int tenths) { return platform::num::format(tenths / 10.0, QStringLiteral("#0.0")); }
} // namespace

std::optional<std::pair<int, QString>> CustomToneClash(const QString& rx, const QString& tx,
                                                       const std::optional<QString>& custom)
{
    const auto r = customTenths(rx), t = customTenths(tx);
    if (r && t && *r != *t)
        return std::pair{8, T(99741).arg(tenthsText(*t), tenthsText(*r), ExportedTitle(ListFileKind::Channel, 7))};
    if (!custom || (!r && !t))
        return std::nullopt;
    const QString c = ModShowFreFun::TrimNul(*custom);
    int value = 2511;
    if (!c.isEmpty()) {
        try {
            value = static_cast<int>(steps(c, kTenth, 500, 2600));
        } catch (const ImportError&) {
            return std::nullopt;  // the cell itself is refused
        }
    }
    const int typed = r ? *r : *t;
    if (typed != value)
        return std::pair{r ? 7 : 8, T(99741).arg(tenthsText(typed), tenthsText(value), ExportedTitle(ListFileKind::Channel, 31))};
    return std::nullopt;
}

// Not through the memo of cut names: a file's rows give each name once, and a download's 100,000
// distinct names would only fill it.
QString StoredName(int kind, const QString& cell) { return storedName(kind, ModShowFreFun::TrimNul(cell)); }

QString NameKey(int kind, const QString& name)
{
    const int size = NameFieldBytes(kind);
    return size <= 0 || surelyFits(name, size) ? name : cutStoredName(kind, name);
}

bool StoredAsIs(int kind, QStringView trimmed)
{
    const int size = NameFieldBytes(kind);
    return size <= 0 || (surelyFits(trimmed, size) && !trimmed.endsWith(u' '));
}

bool NameBeyondField(int kind, QStringView name)
{
    const int size = NameFieldBytes(kind);
    return size > 0 && !surelyFits(name, size) && cutStoredName(kind, name) != name;
}

std::optional<QString> CutNameKey(int kind, QStringView name)
{
    const int size = NameFieldBytes(kind);
    if (size <= 0 || surelyFits(name, size))
        return std::nullopt;
    const QString& cut = cutStoredName(kind, name);
    if (cut == name)
        return std::nullopt;
    return cut;
}

size_t NameHash(QStringView name, size_t seed) noexcept
{
    constexpr uint64_t kMul = 0xff51afd7ed558ccdull;
    const char* p = reinterpret_cast<const char*>(name.utf16());
    size_t n = static_cast<size_t>(name.size()) * 2;
    uint64_t h = (seed ^ n) * 0x9E3779B97F4A7C15ull;
    for (; n >= 8; n -= 8, p += 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * kMul;
        h ^= h >> 32;
    }
    if (n > 0) {
        uint64_t w = 0;
        std::memcpy(&w, p, n);
        h = (h ^ w) * kMul;
    }
    h ^= h >> 29;
    h *= 0xc4ceb9fe1a85ec53ull;
    return static_cast<size_t>(h ^ (h >> 32));
}

void SetCellsInCodePage(bool on) { gCellsInCodePage = on; }

void SetCutTextsNote(std::vector<CutText>* out) { gCutTexts = out; }

void SetTextRefusalsCounted(bool* refused) { gTextRefusals = refused; }

int NameFieldBytes(int kind)
{
    switch (kind) {
    case ListFileKind::Channel: return kChannelNameRadioBytes;
    case ListFileKind::RadioId: return decltype(RadioIdRec::Name)::Size;
    case ListFileKind::Zone: return decltype(ZoneRec::ZoneName)::Size;
    case ListFileKind::ScanList: return decltype(ScanListRec::name)::Size;
    case ListFileKind::Contact: return decltype(ContactRec::Name)::Size;
    case ListFileKind::GCallList: return decltype(GCallListRec::G_Name)::Size;
    case ListFileKind::RoamChannel: return decltype(RoamChannelRec::WCName)::Size;
    case ListFileKind::RoamZone: return decltype(RoamZoneRec::Name)::Size;
    default: return 0;
    }
}

void CheckImportRecord(int kind, long recordNumber, const QStringList& headerTitles, uint64_t parsed)
{
    auto read = [parsed](std::initializer_list<int> columns) {
        for (const int c : columns)
            if (c >= 0 && c < 64 && (parsed & (uint64_t(1) << c)))
                return true;
        return false;
    };
    if (recordNumber < 1 || recordNumber > GetListCapacity(kind))
        return;
    const ImportStaging& s = gImport();
    const size_t i = static_cast<size_t>(recordNumber - 1);
    // Cells the file gives are checked as they are parsed; what fails here came from the list's
    // default because the file left the value out, or is a pair of cells that do not go together.
    int column = -1;
    QString reason;
    switch (kind) {
    case ListFileKind::Channel: {
        const ChannelRec& c = s.Channels[i];
        if (c.Valid <= 0)
            return;
        if (read({2}) && !ModShowFreFun::IsFreqInBand(c.RX_Fre))
            column = 2;
        else if (read({2, 3}) && !txInBand(c))
            column = 3;
        else if (read({18}) && (c.CC < 0 || c.CC > Mod_Edit::kMaxColorCode)) {
            column = 18;
            reason = T(29161).arg(QString::number(c.CC), QStringLiteral("0"), QString::number(Mod_Edit::kMaxColorCode));
        }
        break;
    }
    case ListFileKind::Contact: {
        // The all-call ID belongs to the all-call type, as in the contact editor.
        const ContactRec& c = s.Contacts[i];
        if (read({1, 8}) && c.Valid > 0 && c.Code == kAllCallId && c.Call_Type != 2) {
            column = 1;
            reason = callIdRange(QString::number(kAllCallId));
        }
        break;
    }
    case ListFileKind::RoamChannel: {
        const RoamChannelRec& r = s.RoamChannels[i];
        if (r.Valid <= 0)
            return;
        if (read({1}) && !ModShowFreFun::IsFreqInBand(r.RX_Freq))
            column = 1;
        else if (read({2}) && !ModShowFreFun::IsFreqInBand(r.TX_Freq))
            column = 2;
        break;
    }
    case ListFileKind::OneKey: {
        // A key that calls nothing names no target: a text there would be lost.
        const OneKeyRec& k = s.OneKeys[i];
        const QString target = ModShowFreFun::TrimNul(s.OneKeyText[i]);
        if (read({3, 4, 7}) && k.CallAttr != 1 && k.CallAttr != 2 && !target.isEmpty() && !isText(target, 30350)) {
            column = 4;
            reason = T(99771).arg(ModFunLang::QuotedPart(target));
        } else if (read({3, 7}) && k.CallAttr != 2 && s.OneKeyId[i] >= 0) {
            column = 7;
            reason = T(99772).arg(QString::number(s.OneKeyId[i]));
        }
        break;
    }
    case ListFileKind::QuickCall: {
        // An entry of the list of the call's system, as the one-touch window offers them.
        const QuickCallRec& q = s.QuickCalls[i];
        const int entries = q.Kind == 1 ? 16 : q.Kind == 2 ? 24 : q.Kind == 3 || q.Kind == 4 ? 100 : 0;
        if (read({1, 2}) && entries > 0 && (q.Call_ID < 0 || q.Call_ID > entries)) {
            column = 2;
            reason = T(29161).arg(QString::number(q.Call_ID), QStringLiteral("0"), QString::number(entries));
        }
        break;
    }
    default: break;
    }
    if (column < 0)
        return;
    if (reason.isEmpty())
        reason = T(99570);
    // The file's own title of the column, else the one the export writes.
    QString title;
    for (size_t c = 0; c < gImportColumnMap.size() && c < static_cast<size_t>(headerTitles.size()); ++c)
        if (gImportColumnMap[c] == column) {
            title = ModShowFreFun::TrimNul(headerTitles[static_cast<qsizetype>(c)]);
            break;
        }
    if (title.isEmpty())
        title = ExportedTitle(kind, column);
    throw ImportError(T(29179).arg(title, reason));
}

} // namespace Mod_ListPort

namespace Mod_List_Fun {

void ResetImport()
{
    // Clearing every table of a new staging for each import cost more than reading a small file:
    // only the kinds written since their last clearing are cleared, and the state comes out the same.
    ImportStaging& s = gImport();
    s.ImportedKinds.fill(0);
    for (int k = 0; k < ListFileKind::Count; ++k)
        if (!s.Cleared[static_cast<size_t>(k)])
            Mod_ListPort::ClearListKind(k);
    for (QHash<CutName, QString>& cuts : gCutNames)
        cuts = {};
    s.AlarmAnaChName.clear();
    s.AlarmDigiChName.clear();
    s.WorkZoneName.clear();
    s.AlarmAnaChRx = s.AlarmAnaChTx = s.AlarmDigiChRx = s.AlarmDigiChTx = -1;
    s.GroupListWideHeader = false;
    s.ChRowTx.reset();
    s.FilePath.fill({});
    s.Numbered.fill(false);
    s.MappedColumns.fill(0);
    s.FileRecords.fill(0);
    for (std::vector<bool>& rows : s.FileRows)
        rows.clear();
    for (std::vector<int>& was : s.RecordWas)
        was.clear();
    for (std::vector<int>& now : s.RecordNow)
        now.clear();
    for (std::vector<uint64_t>& cols : s.ParsedColumns)
        cols.clear();
    s.LastLineOpen.fill(false);
    gImportFailures.clear();
    gImportNotes.clear();
    gImportChanges.clear();
    gImportChangesDone.clear();
    gImportBlockingLines = 0;
    gImportChangeItems.clear();
    Mod_List::DropHeldImport();
    Mod_List::ForgetNumberCells();
    gIdConflictShown = 0;
    gNameConflictAsked = 0;
    gNameConflictChoice = 0;
    gConflictLines.clear();
}

} // namespace Mod_List_Fun
