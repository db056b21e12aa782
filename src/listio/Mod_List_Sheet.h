#pragma once
// What a spreadsheet makes of a list file's texts. Opening the file, it reads every cell that looks
// like a value as that value: a number in any of its forms and languages (a decimal point or comma,
// thousands separators of either kind, an exponent, a sign, leading zeros), a date, a time, a
// percentage, a currency amount, a fraction, a truth value; and it saves the value as it shows it,
// in the format it gave the cell or the user chose. Told here from the texts alone, as LibreOffice
// Calc and Gnumeric read and write them in English, German, French and Russian, with their defaults
// and with "Detect special numbers", in any number format (Gnumeric's export as shown too, with its
// typographic minus and padded accounting amounts).
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <memory>

namespace Mod_List_Sheet {

// Whether a spreadsheet may read text as a value, told from its first characters: a digit, a
// sign, a separator, a bracket, a currency sign, or the word of a month or of a truth value. Names
// and other words are told at once.
bool MayBeValue(QStringView text);
namespace detail {
// Per ASCII character: whether a value may begin with it (1), or a month's or a truth's word (2).
inline constexpr std::array<unsigned char, 128> kValueStart = [] {
    std::array<unsigned char, 128> t{};
    for (char c = '0'; c <= '9'; ++c)
        t[static_cast<size_t>(c)] = 1;
    for (const char c : {'+', '-', '.', ',', '(', '$', ' '})
        t[static_cast<size_t>(c)] = 1;
    for (const char c : {'a', 'd', 'f', 'j', 'm', 'n', 'o', 's', 't', 'v', 'w'})
        t[static_cast<size_t>(c)] = t[static_cast<size_t>(c - 32)] = 2;
    return t;
}();
// MayBeginValue of a text beginning beyond ASCII: a blank, a minus or a currency sign of a
// spreadsheet's, or a Russian month's or truth's word.
bool MayBeginValueBeyondAscii(QStringView text);
// MayBeginValue of a text beginning with a letter a month's or a truth's word begins with.
inline bool MayBeginWord(QStringView text)
{
    // A month's or a truth's word, of three letters at least.
    if (text.size() < 3)
        return false;
    const char16_t u = text.front().unicode(), v = text[1].unicode();
    switch (((u | 0x20) << 8) | (v < 0x80 ? v | 0x20 : v == u'Ä' ? u'ä' : v == u'É' ? u'é' : v)) {
    case u'j' << 8 | u'a': case u'f' << 8 | u'e': case u'f' << 8 | u'a': case u'm' << 8 | u'a': case u'm' << 8 | u'ä':
    case u'm' << 8 | u'r': case u'a' << 8 | u'p': case u'a' << 8 | u'u': case u'j' << 8 | u'u': case u's' << 8 | u'e':
    case u'o' << 8 | u'c': case u'o' << 8 | u'k': case u'n' << 8 | u'o': case u'd' << 8 | u'e': case u't' << 8 | u'r':
    case u'w' << 8 | u'a': case u'a' << 8 | u'v': case u'a' << 8 | u'o': case u'f' << 8 | u'é': case u'd' << 8 | u'é':
    case u'v' << 8 | u'r': return true;
    default: return false;
    }
}
} // namespace detail

// Whether a text may be one, from its first two characters (a first look, before MayBeValue):
// most names and words are told by them alone.
inline bool MayBeginValue(QStringView text)
{
    if (text.isEmpty())
        return false;
    const char16_t u = text.front().unicode();
    if (u >= 0x80)
        return detail::MayBeginValueBeyondAscii(text);
    const unsigned char start = detail::kValueStart[u];
    return start == 2 ? detail::MayBeginWord(text) : start == 1;
}

// Whether cell is what a spreadsheet may have written of text once it read text as a value: the
// value in one of the forms a spreadsheet shows it in ("1,5" or "1.5" of "1.50", "1.00E+05" or
// "100,000" of "1E5", "2026/01/02" or "01/02/26" of "1/2", "12:30:00 PM" of "12:30", "0.5" or
// "50.00%" of "50%", "$5.00" of "$5", "1.5" of "1 1/2", "TRUE" of "true", "1.56E+07" of
// "15601821", "100 000" of "1E5", "−7" of "-7", "$        (5.00)" of "(5)", "2026-janv.-05" or
// "4.60E+04" of "2026-01-05"). Another value ("1/3" of "1/2", "60%" of "50%", "008" of "007"), or
// a form no spreadsheet writes ("005" of "5"), is not. A date read without its year may be of any
// year; a day number its format rounds, of the years 1990 to 2100.
bool IsRendering(QStringView text, QStringView cell);

// Whether cell is text with its letters beyond ASCII turned into "?", as a spreadsheet writes
// them where the character set it saves the file in has none of them ("K?ln S?d" of "Köln Süd",
// "??????" of "Москва"): each run of such letters a run of one "?" or more (a letter read
// wrongly before it was saved may leave a "?" for each of its bytes), at most four a letter, and
// every other character as it was. A text of ASCII alone has no such cell.
bool IsLettersLost(QStringView text, QStringView cell);

// Texts a spreadsheet may read as values (the names of a list's records), looked up by what it
// writes of them: a cell naming a record by such a rendering of its name. Each text is read once,
// and a cell is compared only with the texts whose values it may show.
class ValueTexts
{
public:
    ValueTexts();
    ~ValueTexts();
    ValueTexts(const ValueTexts&) = delete;
    ValueTexts& operator=(const ValueTexts&) = delete;
    // Adds a text; one that MayBeValue passes over is not kept.
    void add(QStringView text);
    bool contains(QStringView text) const;
    // The texts added of which cell is a rendering, the first two (more tell no more).
    QStringList renderedAs(QStringView cell) const;

private:
    struct Index;
    std::unique_ptr<Index> d_;
};

} // namespace Mod_List_Sheet
