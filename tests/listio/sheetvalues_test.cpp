// What a spreadsheet writes of a text it read as a value. The table of what LibreOffice Calc and
// Gnumeric really wrote (data/spreadsheet-renderings.tsv: the texts in a list file opened and saved
// again under C, en_US, de_DE, fr_FR and ru_RU, LibreOffice with the import languages, with its
// defaults and with "Detect special numbers", Gnumeric's export as shown, in number and date
// formats), the forms a number format writes beside them, the plain changes beside them, and a
// property test over generated texts of every kind of value and their renderings.
#include "listio/Mod_List_Sheet.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <random>
#include <string>

namespace {

using Mod_List_Sheet::IsRendering;
using Mod_List_Sheet::MayBeginValue;
using Mod_List_Sheet::MayBeValue;

struct Written
{
    QString text, cell, by;
};

std::vector<Written> writtenBySpreadsheets()
{
    std::vector<Written> out;
    QFile f(QStringLiteral(LISTIO_DATA_DIR "/spreadsheet-renderings.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() == 3)
            out.push_back({parts[0], parts[1], parts[2]});
    }
    return out;
}

// Every cell the two spreadsheets wrote of a text they read as a value is a rendering of it, and
// both begin as a value may.
TEST(SheetValues, EveryCellTheSpreadsheetsWroteIsARenderingOfItsText)
{
    const std::vector<Written> table = writtenBySpreadsheets();
    ASSERT_GT(table.size(), 250u);
    int failed = 0;
    for (const Written& w : table) {
        const bool ok = MayBeginValue(w.text) && MayBeginValue(w.cell) && MayBeValue(w.text) && MayBeValue(w.cell) && IsRendering(w.text, w.cell);
        EXPECT_TRUE(ok) << '"' << w.text.toStdString() << "\" written \"" << w.cell.toStdString() << "\" by "
                        << w.by.toStdString();
        failed += !ok;
    }
    EXPECT_EQ(failed, 0);
}

// The texts in the forms a number format writes them (a scientific one of any digits and
// exponent width, thousands separators, fixed decimals), in either language.
TEST(SheetValues, TheFormsANumberFormatWrites)
{
    const struct
    {
        const char *text, *cell;
    } cases[] = {
        {"1.50", "1,5"},
        {"1.50", "1,50"},
        {"1.50", "1.500"},
        {"1E5", "1,00E+05"},
        {"1E5", "1.00E+005"},
        {"1E5", "100,000"},
        {"1E5", "100.000"},
        {"1E5", "100000,00"},
        {"1E5", "1E+05"},
        {"1E-5", "1,00E-05"},
        {"7E95", "7,00E+95"},
        {"7E95", "7E+095"},
        {"1E1", "1,00E+01"},
        {"1E1", "10"},
        {"1/2", "2026/01/02"},
        {"1/2", "01/02/26"},
        {"1/2", "2025/01/02"},
        {"1/2", "1/2/2031"},
        {"1/2", "02.01.2024"},
        {"12:30", "12:30:00"},
        {"12:30", "12:30:00 PM"},
        {"12:30", "0.520833333333333"},
        {"50%", "0.5"},
        {"50%", "50.00%"},
        {"50%", "50,00 %"},
        {"$5", "5"},
        {"$5", "$5.00"},
        {"1 1/2", "1.5"},
        {"1 1/2", "3/2"},
        {"true", "TRUE"},
        {"true", "1"},
        {"1234567890123456", "1.23E+15"},
        {"1234567890123456", "1,23E+15"},
        {"1234567890123456", "1.23457E+15"},
        {"1234567890123456", "1.2346E+015"},
        {"1234567890123456", "1.23456789012346E+15"},
        {"1234567890123456", "1234567890123460"},
        {"1234567890123456", "1,234,567,890,123,460"},
        {"15601821", "1.56E+07"},
        {"15601821", "1,56E+07"},
        {"15601821", "15,601,821"},
        {"15601821", "15.601.821"},
        {"15601821", "15.6E+06"},
        {"4587440", "4.59E+06"},
        {"100000000000", "100,000,000,000"},
        {"12345678901234", "12,345,678,901,234"},
        {"1313E4", "13130000"},
        {"1313E4", "1.313E+07"},
        {"1313E4", "13.13E+06"},
        {"0E5", "0.00E+00"},
        {"-1E5", "-1.00E+05"},
        {"5", "+5"},
        {"5", "5.00"},
        {"007", "7"},
        {"007", "7,00"},
        {"0042", "42"},
        {"3.14159", "3.14"},
        // French and Russian thousands and percentages (no-break spaces), Gnumeric's minus and
        // dash, padded accounting amounts, month names of the four languages, dates and times as
        // their day numbers in scientific, thousands and fixed formats.
        {"1E5", "100\u00a0000"},
        {"1E5", "100\u202f000,00"},
        {"15601821", "15\u00a0601\u00a0821"},
        {"50%", "50,00\u00a0%"},
        {"50%", "50,00\u202f%"},
        {"5 €", "5,00\u00a0€"},
        {"-7", "\u22127"},
        {"-7", "\u20137"},
        {"1E-5", "1E\u221205"},
        {"1E-5", "1E\u201305"},
        {"(5)", "$        (5.00)"},
        {"(5)", "(5,00)        €"},
        {"(5)", " (5,00)\u200a\u200a      ₽"},
        {"$5", " $\u200a   5.00 "},
        {"2026-01-05", "2026-Jan-05"},
        {"2026-01-05", "2026-janv.-05"},
        {"2026-01-05", "2026-янв-05"},
        {"2026-01-05", "5 janvier 2026"},
        {"2026-01-05", "5 января 2026"},
        {"1/2", "1 févr. 2026"},
        {"1/2", "2026-фев-01"},
        {"5 mars", "05/03/26"},
        {"2026-01-05", "4.60E+04"},
        {"2026-01-05", "4,60E+04"},
        {"2026-01-05", "46,027"},
        {"2026-01-05", "46\u202f027,00"},
        {"2026-01-05 12:30", "46,028"},
        {"2026-01-05 12:30", "46027.52"},
        {"Jan 5", "3,84E+04"},
        {"Jan 5", "4.60E+04"},
        {"12:30", "5.21E-01"},
        {"12:30", "5,21E\u221201"},
        {"12:30", "0.52"},
        {"vrai", "VRAI"},
        {"истина", "ИСТИНА"},
        {"ложь", "ЛОЖЬ"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(IsRendering(QString::fromUtf8(c.text), QString::fromUtf8(c.cell))) << c.text << " as " << c.cell;
}

// A cell of another value, or of a form no spreadsheet writes, is a plain change of its text.
TEST(SheetValues, PlainChangesStayPlainChanges)
{
    const struct
    {
        const char *text, *cell;
    } cases[] = {
        {"1/2", "1/3"},
        {"1/2", "2026/01/03"},
        {"1/2", "01/03/26"},
        {"1/2", "03.01.26"},
        {"50%", "60%"},
        {"50%", "0.6"},
        {"50%", "5000%"},
        {"50%", "50"},
        {"007", "008"},
        {"007", "8"},
        {"007", "07"},
        {"5", "005"},
        {"1.50", "1.49"},
        {"1.50", "1.6"},
        {"12:30", "12:31:00"},
        {"12:30", "12:30:01"},
        {"12:30", "12:30:00 AM"},
        {"12:30", "0.5"},
        {"12:30", "1"},
        {"1/2", "46024.5"},
        {"$5", "$6.00"},
        {"$5", "5.01"},
        {"true", "FALSE"},
        {"true", "0"},
        {"1 1/2", "1.75"},
        {"1 1/2", "1 1/3"},
        {"1E5", "2.00E+05"},
        {"1E5", "10E4"},
        {"1E5", "10.0E+04"},
        {"1E5", "100001"},
        {"1313E4", "1.32E+07"},
        {"1234567890123456", "1.23456E+15"},
        {"1234567890123456", "1.2345678901234E+15"},
        {"1234567890123456", "1.23456789012345E+15"},
        {"15601821", "1.57E+07"},
        {"15601821", "15601822"},
        {"0042", "43"},
        {"Base", "1"},
        {"CH001", "1"},
        {"Jan 2", "2026/01/03"},
        {"2026-01-02", "2026/01/03"},
        {"3/4", "2026/03/05"},
        {"12.5", "13.5"},
        // Beside the forms of French and Russian spreadsheets, Gnumeric's and the day numbers.
        {"1E5", "100\u00a0001"},
        {"1E5", "100\u00a0000.000"},
        {"1E5", "10\u00a00000"},
        {"1E5", "100.000\u00a0000"},
        {"-7", "\u22128"},
        {"-7", "7"},
        {"1E-5", "1E\u221206"},
        {"(5)", "$        (6.00)"},
        {"(5)", "$        5.00"},
        {"2026-01-05", "2026-Jan-06"},
        {"2026-01-05", "2026-févr.-05"},
        {"2026-01-05", "6 января 2026"},
        {"2026-01-05", "4.61E+04"},
        {"2026-01-05", "46,028"},
        {"2026-01-05", "46\u202f026,00"},
        {"Jan 5", "1.00E+05"},
        {"12:30", "5.22E-01"},
        {"12:30", "0.53"},
        {"vrai", "FAUX"},
        {"истина", "ЛОЖЬ"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(IsRendering(QString::fromUtf8(c.text), QString::fromUtf8(c.cell))) << c.text << " as " << c.cell;
}

// A file saved in a code page without the no-break space (GBK) holds "?" where a spreadsheet wrote
// one between two characters ("50,00 %" as "50,00?%"): every cell of the table written with such a
// blank is a rendering of its text with "?" in its place too; a "?" anywhere else is none.
TEST(SheetValues, ABlankTheFilesCodePageLacksWrittenAsAQuestionMarkIsARenderingToo)
{
    int joined = 0;
    for (const Written& w : writtenBySpreadsheets()) {
        QString cell = w.cell;
        bool blank = false;
        for (qsizetype i = 1; i + 1 < cell.size(); ++i)
            if ((cell[i] == QChar(0x00A0) || cell[i] == QChar(0x202F)) && cell[i - 1] != u' ' && cell[i + 1] != u' ') {
                cell[i] = u'?';
                blank = true;
            }
        if (!blank)
            continue;
        ++joined;
        EXPECT_TRUE(MayBeginValue(cell) && MayBeValue(cell) && IsRendering(w.text, cell))
            << '"' << w.text.toStdString() << "\" written \"" << cell.toStdString() << "\" by " << w.by.toStdString() << " in GBK";
    }
    EXPECT_GT(joined, 2);
    const struct
    {
        const char *text, *cell;
    } none[] = {{"5", "5?"}, {"5", "?5"}, {"50%", "50,00??%"}, {"1/2", "2026?01?02"}, {"15", "1?5"}, {"1.50", "1?5"}, {"50%", "60,00?%"}};
    for (const auto& c : none)
        EXPECT_FALSE(IsRendering(QString::fromUtf8(c.text), QString::fromUtf8(c.cell))) << c.text << " as " << c.cell;
}

// The codeplug's text with its letters beyond ASCII turned into "?" (a run of one or more for each
// run of such letters, at most four a letter), every other character as it was, is what a
// spreadsheet lost of it; a text of ASCII alone, another character, a run missing, or more "?"
// than a letter's bytes give, is none.
TEST(SheetValues, LettersASpreadsheetCouldNotSaveAreToldFromEdits)
{
    using Mod_List_Sheet::IsLettersLost;
    const struct
    {
        const char *text, *cell;
        bool lost;
    } cases[] = {
        {"Köln Süd", "K?ln S?d", true},
        {"Москва", "??????", true},
        {"Москва", "?", true},
        {"已到达", "?????", true},
        {"已到达", "???", true},
        {"Канал 1", "????? 1", true},
        {"Straße 2", "Stra??e 2", true},
        {"Wer?Ö", "Wer??", true},
        {"Ö?", "???", true},
        {"Fire🚒", "Fire????", true},
        {"Café", "Caf?", true},
        {"Café", "Cafe", false},
        {"Café", "Caf??????", false},
        {"Köln Süd", "K?ln Sud", false},
        {"Köln Süd", "K?ln S?d2", false},
        {"Köln Süd", "Kln S?d", false},
        {"Köln", "K?ln?", false},
        {"Köln", "Köln", false},
        {"Cafe", "Caf?", false},
        {"Bravo", "??", false},
        {"Москва", "", false},
        {"張三", "?? 3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsLettersLost(QString::fromUtf8(c.text), QString::fromUtf8(c.cell)), c.lost) << c.text << " as " << c.cell;
}

// Over generated texts of letters of several scripts between ASCII: every run of letters beyond
// ASCII turned into one to four "?" a letter is a loss; an ASCII character changed, a run dropped or
// a "?" too many is not.
TEST(SheetValues, EveryLossOfGeneratedLettersIsToldAndNoEditIs)
{
    const uint32_t seed = qEnvironmentVariableIsSet("T410_PROPERTY_SEED") ? qEnvironmentVariable("T410_PROPERTY_SEED").toUInt() : 20261218u;
    std::printf("[ seed     ] %u (T410_PROPERTY_SEED)\n", seed);
    std::mt19937 rng(seed);
    const QString beyond = QString::fromUtf8("äöüßéÀçøЖжПпЯя张三频道已到达锟ÅΩ");
    const QString ascii = QStringLiteral("abcXYZ019 -_.?");
    const auto pick = [&](const QString& from) { return from[static_cast<qsizetype>(rng() % from.size())]; };
    int failed = 0;
    for (int n = 0; n < 3000 && failed < 20; ++n) {
        QString text, cell;
        std::vector<std::pair<qsizetype, qsizetype>> runs;  // in cell: where each run of "?" lies
        const int parts = 1 + static_cast<int>(rng() % 5);
        bool any = false;
        for (int k = 0; k < parts; ++k) {
            if (rng() % 2 || (k == parts - 1 && !any)) {
                const int letters = 1 + static_cast<int>(rng() % 3);
                for (int l = 0; l < letters; ++l)
                    text += pick(beyond);
                const int marks = 1 + static_cast<int>(rng() % (4 * letters));
                // (Runs side by side are one run.)
                if (!runs.empty() && runs.back().first + runs.back().second == cell.size())
                    runs.back().second += marks;
                else
                    runs.push_back({cell.size(), marks});
                cell += QString(marks, u'?');
                any = true;
            } else {
                const int chars = 1 + static_cast<int>(rng() % 4);
                for (int l = 0; l < chars; ++l) {
                    const QChar a = pick(ascii);
                    text += a;
                    cell += a;
                }
            }
        }
        const auto expect = [&](const QString& c, bool lost, const char* how) {
            if (Mod_List_Sheet::IsLettersLost(text, c) != lost) {
                ++failed;
                ADD_FAILURE() << '"' << text.toStdString() << "\" as \"" << c.toStdString() << "\" (" << how << ")";
            }
        };
        expect(cell, true, "its letters lost");
        // An ASCII character of the cell that stands for itself changed.
        for (qsizetype i = 0; i < cell.size(); ++i)
            if (cell[i] != u'?') {
                QString edited = cell;
                edited[i] = edited[i] == u'a' ? u'b' : u'a';
                expect(edited, false, "a character changed");
                break;
            }
        // A run of "?" dropped where letters stood, where no "?" of the text's own takes its place.
        const auto [at, count] = runs[static_cast<size_t>(rng() % runs.size())];
        if (!text.contains(u'?'))
            expect(QString(cell).remove(at, count), false, "a run dropped");
        // More "?" than four a letter.
        expect(cell + QString(4 * text.size(), u'?'), false, "too many");
    }
}

// A cell naming a record by what a spreadsheet wrote of its name is found among thousands of
// names, each cell compared with the few names whose values it may show; every text of the
// spreadsheets' table is found by every cell they wrote of it.
TEST(SheetValues, NamesAreFoundByWhatASpreadsheetWroteOfThem)
{
    Mod_List_Sheet::ValueTexts names;
    for (int i = 0; i < 10000; ++i)
        names.add(QString::number(3100000 + i));
    for (const char* n : {"1E5", "0042", "1/2", "12:30", "50%", "true", "Base", "1 1/2"})
        names.add(QString::fromUtf8(n));
    EXPECT_FALSE(names.contains(u"Base"));
    EXPECT_TRUE(names.contains(u"3100007"));
    const struct
    {
        const char* cell;
        QStringList found;
    } cases[] = {
        {"1,00E+05", {"1E5"}},
        {"3,100007E+06", {"3100007"}},
        {"3.10E+06", {"3100000", "3100001"}},
        {"42", {"0042"}},
        {"2026/01/02", {"1/2"}},
        {"12:30:00 PM", {"12:30"}},
        {"0.5", {"50%"}},
        {"TRUE", {"true"}},
        {"1,5", {"1 1/2"}},
        {"99", {}},
        {"3100007", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names.renderedAs(QString::fromUtf8(c.cell)), c.found) << c.cell;
    Mod_List_Sheet::ValueTexts texts;
    const std::vector<Written> table = writtenBySpreadsheets();
    for (const Written& w : table)
        texts.add(w.text);
    for (const Written& w : table) {
        const QStringList found = texts.renderedAs(w.cell);
        EXPECT_TRUE(found.contains(w.text) || found.size() == 2) << w.text.toStdString() << " as " << w.cell.toStdString();
    }
}

// Texts no spreadsheet reads as a value are told from their first characters; those it may read
// begin so.
TEST(SheetValues, WhatMayBeAValueIsToldFromItsStart)
{
    for (const char* t : {"Base", "CH001", "Yard North", "张三", "Station 5", "", "  ", "Marketing", "Trunk", "Walter", "Москва",
                          "Дежурный", "Январский", "Fermé", "Avenue", "Vraiment", "Лось"})
        EXPECT_FALSE(MayBeValue(QString::fromUtf8(t))) << t;
    for (const char* t : {"\u22127", "\u20137", "\u00a0100", "\u202f5", "₽5", "janv. 5", "févr. 2026", "Août 5", "déc. 1", "vrai", "FAUX",
                          "января 5", "Декабрь 2026", "ИСТИНА", "ложь"})
        EXPECT_TRUE(MayBeginValue(QString::fromUtf8(t)) && MayBeValue(QString::fromUtf8(t))) << t;
    for (const char* t : {"1", "+5", "-1E5", ".5", ",5", "(5)", "$5", "€5", "£5", "Jan 2", "2. Januar", "März 3", "true",
                          "FALSCH", " 1/2", "12:30"})
        EXPECT_TRUE(MayBeginValue(QString::fromUtf8(t)) && MayBeValue(QString::fromUtf8(t))) << t;
    for (const char* t : {"On", "Off", "High", "Digital", "Analog", "Meier", "Chan 001", "Contact 00001 name"})
        EXPECT_FALSE(MayBeginValue(QString::fromUtf8(t))) << t;
}

// ---- The property: generated texts of every kind of value, each in the forms a spreadsheet
// writes its value in (all of them renderings), and a value beside it (none) ----

// A decimal as the test writes it: its digits and the place of the point among them, rounded
// half away from zero as the spreadsheets' formats round.
struct Decimal
{
    bool neg = false;
    std::string digits;  // no leading zeros; "" for zero
    int point = 0;       // value = 0.<digits> x 10^point
    static Decimal of(bool neg, const std::string& whole, const std::string& fraction, int exponent)
    {
        Decimal d;
        std::string all = whole + fraction;
        int point = static_cast<int>(whole.size()) + exponent;
        while (!all.empty() && all.front() == '0') {
            all.erase(all.begin());
            --point;
        }
        while (!all.empty() && all.back() == '0')
            all.pop_back();
        d.neg = neg && !all.empty();
        d.digits = all;
        d.point = all.empty() ? 0 : point;
        return d;
    }
    static Decimal of(double x)
    {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.16e", std::fabs(x));
        const std::string s = buf;
        const size_t e = s.find('e');
        return of(x < 0, s.substr(0, 1), s.substr(2, e - 2), std::atoi(s.c_str() + e + 1));
    }
    // Kept to the digits before place `keep` (counted from the first digit).
    Decimal kept(int keep) const
    {
        if (keep >= static_cast<int>(digits.size()))
            return *this;
        if (keep < 0)
            return Decimal{};
        std::string k = digits.substr(0, static_cast<size_t>(keep));
        int p = point;
        if (digits[static_cast<size_t>(keep)] >= '5') {
            int i = keep - 1;
            while (i >= 0 && k[static_cast<size_t>(i)] == '9')
                k[static_cast<size_t>(i--)] = '0';
            if (i < 0) {
                k.insert(k.begin(), '1');
                ++p;
            } else {
                ++k[static_cast<size_t>(i)];
            }
        }
        return of(neg, k.empty() ? "0" : k, "", p - static_cast<int>(k.size()) + (k.empty() ? 1 : 0));
    }
    Decimal significant(int n) const { return kept(n); }
    Decimal decimals(int k) const { return kept(point + k); }
    Decimal times10(int n) const
    {
        Decimal d = *this;
        if (!d.digits.empty())
            d.point += n;
        return d;
    }
    // Fixed, k decimals, the separators given (grp 0: none).
    std::string fixed(int k, char dec = '.', char grp = 0) const
    {
        const Decimal r = decimals(k);
        std::string whole, fraction;
        for (int i = 0; i < std::max(r.point, 1); ++i)
            whole += i < r.point && i < static_cast<int>(r.digits.size()) ? r.digits[static_cast<size_t>(i)] : '0';
        if (r.point <= 0)
            whole = "0";
        for (int i = 0; i < k; ++i) {
            const int at = r.point + i;
            fraction += at >= 0 && at < static_cast<int>(r.digits.size()) ? r.digits[static_cast<size_t>(at)] : '0';
        }
        if (grp)
            for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
                whole.insert(static_cast<size_t>(i), 1, grp);
        return (r.neg ? "-" : "") + whole + (k > 0 ? std::string(1, dec) + fraction : "");
    }
    // Scientific, m digits in the mantissa, an exponent of at least w digits; engineering: the
    // exponent a multiple of 3.
    std::string scientific(int m, char dec = '.', int w = 2, bool engineering = false) const
    {
        const Decimal r = significant(m);
        int exp = r.digits.empty() ? 0 : r.point - 1;
        int lead = 1;
        if (engineering) {
            const int e3 = static_cast<int>(std::floor(exp / 3.0)) * 3;
            lead += exp - e3;
            exp = e3;
        }
        std::string all = r.digits;
        all.resize(static_cast<size_t>(std::max(m, lead)), '0');
        std::string out = (r.neg ? "-" : "") + all.substr(0, static_cast<size_t>(lead));
        if (static_cast<int>(all.size()) > lead)
            out += dec + all.substr(static_cast<size_t>(lead));
        char e[16];
        std::snprintf(e, sizeof e, "E%c%0*d", exp < 0 ? '-' : '+', w, std::abs(exp));
        return out + e;
    }
    // As a spreadsheet shows a number by default: 15 significant digits, without ending zeros.
    std::string general(char dec = '.') const
    {
        const Decimal r = significant(15);
        if (r.digits.empty())
            return "0";
        if (r.point > 15 || r.point < -4) {
            std::string m = r.digits.substr(0, 1);
            if (r.digits.size() > 1)
                m += dec + r.digits.substr(1);
            char e[16];
            std::snprintf(e, sizeof e, "E%c%02d", r.point - 1 < 0 ? '-' : '+', std::abs(r.point - 1));
            return (r.neg ? "-" : "") + m + e;
        }
        return r.fixed(std::max(0, static_cast<int>(r.digits.size()) - r.point), dec);
    }
    int top() const { return point - 1; }
    Decimal magnitude() const
    {
        Decimal d = *this;
        d.neg = false;
        return d;
    }
    // Another value beside it, of one digit more, so that no format's rounding of this one is it:
    // 3 more in its second digit, then a 7.
    Decimal beside() const
    {
        if (digits.empty())
            return of(false, "0", "37", 0);
        std::string d = digits + (digits.size() == 1 ? "07" : "7");
        int p = point;
        int carry = 3, i = 1;
        for (; i >= 0 && carry; --i) {
            const int v = d[static_cast<size_t>(i)] - '0' + carry;
            d[static_cast<size_t>(i)] = static_cast<char>('0' + v % 10);
            carry = v / 10;
        }
        if (carry) {
            d.insert(d.begin(), '1');
            ++p;
        }
        return of(neg, d, "", p - static_cast<int>(d.size()));
    }
    // Written in all its digits.
    std::string whole() const { return fixed(std::max(0, static_cast<int>(digits.size()) - point)); }
};

struct Rng
{
    std::mt19937 g;
    int in(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(g) < p; }
    std::string digits(int n, bool leadingZero = true)
    {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += static_cast<char>('0' + (i == 0 && !leadingZero ? in(1, 9) : in(0, 9)));
        return s;
    }
};

// One generated text: its renderings and a value beside it, as a format of its kind writes it.
struct Generated
{
    std::string text;
    std::vector<std::string> renderings, beside;
};

const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonate[] = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember"};
// The month names the two spreadsheets write under de_DE, fr_FR and ru_RU, cut short and in full
// (Russian of a date: "5 января").
const char* const kMonateKurz[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
const char* const kMoisCourts[] = {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."};
const char* const kMois[] = {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre", "décembre"};
const char* const kMesyatsyKratko[] = {"янв", "фев", "мар", "апр", "мая", "июн", "июл", "авг", "сен", "окт", "ноя", "дек"};
const char* const kMesyatsy[] = {"января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа", "сентября", "октября", "ноября", "декабря"};

// A minus as Gnumeric's export as shown writes it (U+2212), or a dash (U+2013).
std::string typographic(std::string s, bool dash)
{
    for (size_t at = s.find('-'); at != std::string::npos; at = s.find('-', at))
        s.replace(at, 1, dash ? "\u2013" : "\u2212");
    return s;
}
// Thousands separated by a no-break space (Russian, LibreOffice in French) or a narrow one
// (Gnumeric in French and Russian), in place of the points of a German form.
std::string noBreak(std::string s, bool narrow)
{
    for (size_t at = s.find('.'); at != std::string::npos; at = s.find('.', at))
        s.replace(at, 1, narrow ? "\u202f" : "\u00a0");
    return s;
}

std::string two(int n)
{
    char b[16];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

// The renderings of a number's value every format of either language writes.
void numberForms(Rng& r, const Decimal& v, std::vector<std::string>& out)
{
    for (const char dec : {'.', ','}) {
        out.push_back(v.general(dec));
        const int k = r.in(0, 6);
        out.push_back(v.fixed(k, dec));
        out.push_back(v.fixed(k, dec, dec == '.' ? ',' : '.'));
        out.push_back(v.scientific(r.in(1, 9), dec, r.in(2, 3)));
        out.push_back(v.scientific(r.in(3, 6), dec, 2, true));
    }
    const int k = r.in(0, 4);
    out.push_back(noBreak(v.fixed(k, ',', '.'), r.chance(0.5)));
    out.push_back(typographic(v.fixed(k, r.chance(0.5) ? ',' : '.'), r.chance(0.5)));
    out.push_back(typographic(v.scientific(r.in(1, 6), r.chance(0.5) ? ',' : '.'), r.chance(0.5)));
}

Generated number(Rng& r)
{
    Generated g;
    const bool neg = r.chance(0.2);
    const std::string whole = r.digits(r.in(1, 16));
    const std::string fraction = r.chance(0.5) ? r.digits(r.in(1, 6)) : std::string();
    const int exponent = r.chance(0.3) ? r.in(-20, 20) : 0;
    std::string t = neg ? "-" : r.chance(0.1) ? "+" : "";
    t += whole;
    if (!fraction.empty())
        t += "." + fraction;
    if (exponent != 0 || (r.chance(0.1) && fraction.empty())) {
        t += r.chance(0.5) ? "E" : "e";
        t += exponent < 0 ? "-" : r.chance(0.5) ? "+" : "";
        t += std::to_string(std::abs(exponent));
    }
    g.text = t;
    const Decimal v = Decimal::of(neg, whole, fraction, exponent);
    numberForms(r, v, g.renderings);
    g.beside.push_back(v.beside().whole());
    return g;
}

Generated percent(Rng& r)
{
    Generated g;
    const std::string whole = r.digits(r.in(1, 3), false), fraction = r.chance(0.4) ? r.digits(r.in(1, 3)) : std::string();
    g.text = whole + (fraction.empty() ? "" : "." + fraction) + (r.chance(0.3) ? " %" : "%");
    const Decimal p = Decimal::of(false, whole, fraction, 0);
    numberForms(r, p.times10(-2), g.renderings);
    for (const char dec : {'.', ','}) {
        const int k = r.in(0, 3);
        g.renderings.push_back(p.fixed(k, dec) + "%");
        g.renderings.push_back(p.fixed(k, dec) + "\u00a0%");
    }
    g.beside.push_back(p.beside().whole() + "%");
    return g;
}

Generated currency(Rng& r)
{
    Generated g;
    const std::string whole = r.digits(r.in(1, 6), false), fraction = r.chance(0.5) ? r.digits(2) : std::string();
    const bool neg = r.chance(0.2);
    const std::string amount = whole + (fraction.empty() ? "" : "." + fraction);
    switch (r.in(0, 3)) {
    case 0: g.text = (neg ? "-$" : "$") + amount; break;
    case 1: g.text = neg ? "($" + amount + ")" : "$" + amount; break;
    case 2: g.text = (neg ? "-" : "") + amount + " €"; break;
    default: g.text = (neg ? "-" : "") + std::string("€") + amount; break;
    }
    const Decimal v = Decimal::of(neg, whole, fraction, 0);
    numberForms(r, v, g.renderings);
    g.renderings.push_back((neg ? "-$" : "$") + v.magnitude().fixed(2, '.', ','));
    g.renderings.push_back((neg ? "($" : "$") + v.magnitude().fixed(2, '.', ',') + (neg ? ")" : ""));
    g.renderings.push_back(v.fixed(2, ',', '.') + " €");
    g.renderings.push_back(v.fixed(2, ',', '.') + " DM");
    // An accounting format: the currency padded apart, an amount below zero in brackets.
    const std::string pad = r.chance(0.5) ? "        " : "\u200a\u200a      ";
    const std::string us = v.magnitude().fixed(2, '.', ','), eu = noBreak(v.magnitude().fixed(2, ',', '.'), r.chance(0.5));
    g.renderings.push_back(" $" + pad + (neg ? "(" + us + ")" : us + " "));
    g.renderings.push_back(" " + (neg ? "(" + eu + ")" : eu + " ") + pad + (r.chance(0.5) ? "€" : "₽"));
    g.beside.push_back((neg ? "-$" : "$") + v.beside().magnitude().whole());
    return g;
}

Generated date(Rng& r)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    Generated g;
    const int m = r.in(1, 12), d = r.in(1, days[m - 1]);
    const bool withYear = r.chance(0.5);
    const int year = withYear ? r.in(1931, 2029) : r.in(1990, 2060);  // without one, any year
    const std::string yy = two(year % 100), yyyy = std::to_string(year);
    switch (r.in(0, 8)) {
    case 7: g.text = std::to_string(d) + " " + kMoisCourts[m - 1] + (withYear ? " " + yyyy : ""); break;
    case 8: g.text = std::to_string(d) + " " + kMesyatsy[m - 1] + (withYear ? " " + yyyy : ""); break;
    case 0: g.text = std::to_string(m) + "/" + std::to_string(d) + (withYear ? "/" + (r.chance(0.5) ? yy : yyyy) : ""); break;
    case 1: g.text = std::to_string(d) + "." + std::to_string(m) + "." + (withYear ? yyyy : ""); break;
    case 2: g.text = std::string(kMonths[m - 1]) + " " + std::to_string(d) + (withYear ? ", " + yyyy : ""); break;
    case 3: g.text = std::to_string(d) + " " + kMonths[m - 1] + (withYear ? " " + yyyy : ""); break;
    case 4: g.text = std::to_string(d) + ". " + kMonate[m - 1] + (withYear ? " " + yyyy : ""); break;
    case 5: g.text = std::to_string(d) + "-" + kMonths[m - 1] + (withYear ? "-" + yyyy : ""); break;
    default: g.text = yyyy + "-" + two(m) + "-" + two(d); break;
    }
    const auto forms = [&](int mm, int dd, int y) {
        const std::string sy = two(y % 100), ly = std::to_string(y);
        return std::vector<std::string>{two(mm) + "/" + two(dd) + "/" + sy,
                                        std::to_string(mm) + "/" + std::to_string(dd) + "/" + ly,
                                        ly + "/" + two(mm) + "/" + two(dd),
                                        two(dd) + "." + two(mm) + "." + sy,
                                        two(dd) + "." + two(mm) + "." + ly,
                                        ly + "-" + two(mm) + "-" + two(dd),
                                        two(mm) + "/" + two(dd) + "/" + sy + " 12:00:00 AM",
                                        ly + "/" + two(mm) + "/" + two(dd) + " 00:00:00",
                                        two(dd) + "." + two(mm) + "." + sy + " 00:00"};
    };
    const int y = year;
    g.renderings = forms(m, d, y);
    // With the month's name, in the four languages (Gnumeric's "2026-Jan-05").
    const auto named = [&](int mm, int dd, int yy) {
        const std::string ly = std::to_string(yy);
        return std::vector<std::string>{ly + "-" + kMonths[mm - 1] + "-" + two(dd), ly + "-" + kMonateKurz[mm - 1] + "-" + two(dd),
                                        ly + "-" + kMoisCourts[mm - 1] + "-" + two(dd), ly + "-" + kMesyatsyKratko[mm - 1] + "-" + two(dd),
                                        std::to_string(dd) + " " + kMois[mm - 1] + " " + ly, std::to_string(dd) + " " + kMesyatsy[mm - 1] + " " + ly,
                                        std::to_string(dd) + " " + kMoisCourts[mm - 1] + " " + ly, std::to_string(dd) + " " + kMonate[mm - 1] + " " + ly,
                                        std::to_string(dd) + "-" + kMesyatsyKratko[mm - 1] + "-" + ly};
    };
    for (std::string& f : named(m, d, y))
        g.renderings.push_back(std::move(f));
    // Its day number, as a number format shows it.
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = m - 1;
    tm.tm_mday = d;
    tm.tm_hour = 12;
    const long long serial = static_cast<long long>(std::floor((static_cast<double>(timegm(&tm)) / 86400.0))) + 25569;
    g.renderings.push_back(std::to_string(serial));
    // In a number format: scientific of three digits or more, thousands, fixed.
    const Decimal day = Decimal::of(false, std::to_string(serial), "", 0);
    g.renderings.push_back(typographic(day.scientific(r.in(3, 6), r.chance(0.5) ? ',' : '.'), r.chance(0.5)));
    g.renderings.push_back(day.fixed(r.in(0, 2), '.', ','));
    g.renderings.push_back(noBreak(day.fixed(r.in(0, 2), ',', '.'), r.chance(0.5)));
    // The day after.
    std::tm next = tm;
    next.tm_mday += 1;
    timegm(&next);
    g.beside = forms(next.tm_mon + 1, next.tm_mday, next.tm_year + 1900);
    for (std::string& f : named(next.tm_mon + 1, next.tm_mday, next.tm_year + 1900))
        g.beside.push_back(std::move(f));
    g.beside.push_back(Decimal::of(false, std::to_string(serial + 1), "", 0).fixed(0, '.', ','));
    return g;
}

Generated time(Rng& r)
{
    Generated g;
    const int h = r.in(0, 23), m = r.in(0, 59), s = r.chance(0.5) ? r.in(0, 59) : 0;
    const bool seconds = s != 0 || r.chance(0.3);
    const bool twelve = r.chance(0.3);
    const int shownH = twelve ? (h % 12 == 0 ? 12 : h % 12) : h;
    g.text = std::to_string(shownH) + ":" + two(m) + (seconds ? ":" + two(s) : "") + (twelve ? (h < 12 ? " AM" : " PM") : "");
    const auto forms = [](int hh, int mm, int ss) {
        const int t12 = hh % 12 == 0 ? 12 : hh % 12;
        const std::vector<std::string> out{two(hh) + ":" + two(mm) + ":" + two(ss), two(t12) + ":" + two(mm) + ":" + two(ss) + (hh < 12 ? " AM" : " PM"),
                                           two(t12) + ":" + two(mm) + ":" + two(ss) + (hh < 12 ? " vorm." : " nachm."),
                                           two(hh) + ":" + two(mm) + ":" + two(ss) + ",00"};
        return out;
    };
    g.renderings = forms(h, m, s);
    if (s == 0)
        g.renderings.push_back(two(h) + ":" + two(m));
    const Decimal day = Decimal::of((h * 3600.0 + m * 60.0 + s) / 86400.0);
    g.renderings.push_back(day.general());
    // In a number format that shows two digits or more of it.
    if (day.top() >= -1) {
        g.renderings.push_back(day.fixed(r.in(2, 6), r.chance(0.5) ? ',' : '.'));
        g.renderings.push_back(typographic(day.scientific(r.in(2, 6), r.chance(0.5) ? ',' : '.'), r.chance(0.5)));
    }
    const int later = (h * 3600 + m * 60 + s + (seconds ? 1 : 60)) % 86400;
    g.beside = forms(later / 3600, later / 60 % 60, later % 60);
    return g;
}

Generated fraction(Rng& r)
{
    Generated g;
    const int whole = r.in(0, 99), den = r.in(2, 9), num = r.in(1, den - 1);
    g.text = (r.chance(0.2) ? "-" : "") + std::to_string(whole) + " " + std::to_string(num) + "/" + std::to_string(den);
    const bool neg = g.text[0] == '-';
    const double x = (neg ? -1 : 1) * (whole + static_cast<double>(num) / den);
    numberForms(r, Decimal::of(x).significant(15), g.renderings);
    const int gcd = std::gcd(num, den);
    g.renderings.push_back((neg ? "-" : "") + (whole ? std::to_string(whole) + " " : "") + std::to_string(num / gcd) + "/" + std::to_string(den / gcd));
    g.renderings.push_back((neg ? "-" : "") + std::to_string(whole * den / gcd + num / gcd) + "/" + std::to_string(den / gcd));
    g.beside.push_back(Decimal::of(x).significant(15).beside().whole());
    return g;
}

Generated truth(Rng& r)
{
    static const char* const words[] = {"true", "True", "TRUE", "wahr", "Wahr", "vrai", "истина", "false", "False", "FALSE", "falsch", "Falsch", "faux", "ложь"};
    Generated g;
    const int w = r.in(0, 13);
    g.text = words[w];
    const bool t = w < 7;
    g.renderings = {t ? "TRUE" : "FALSE", t ? "WAHR" : "FALSCH", t ? "VRAI" : "FAUX", t ? "ИСТИНА" : "ЛОЖЬ", t ? "1" : "0"};
    g.beside = {t ? "FALSE" : "TRUE", t ? "FALSCH" : "WAHR", t ? "FAUX" : "VRAI", t ? "ЛОЖЬ" : "ИСТИНА", t ? "0" : "1"};
    return g;
}

TEST(SheetValues, EveryFormOfEveryGeneratedValueIsARenderingAndAValueBesideItNone)
{
    const uint32_t seed = qEnvironmentVariableIsSet("T410_PROPERTY_SEED") ? qEnvironmentVariable("T410_PROPERTY_SEED").toUInt() : 20261217u;
    std::printf("[ seed     ] %u (T410_PROPERTY_SEED)\n", seed);
    Rng r{std::mt19937(seed)};
    Generated (*const kinds[])(Rng&) = {number, number, number, percent, currency, date, time, fraction, truth};
    int checked = 0, failed = 0;
    for (int n = 0; n < 6000 && failed < 40; ++n) {
        const Generated g = kinds[n % std::size(kinds)](r);
        const QString text = QString::fromStdString(g.text);
        EXPECT_TRUE(MayBeginValue(text) && MayBeValue(text)) << g.text;
        for (const std::string& c : g.renderings) {
            const QString cell = QString::fromStdString(c);
            if (cell == text)
                continue;
            ++checked;
            if (!IsRendering(text, cell) || !MayBeginValue(cell) || !MayBeValue(cell)) {
                ++failed;
                ADD_FAILURE() << '"' << g.text << "\" written \"" << c << "\" is no rendering of it";
            }
        }
        for (const std::string& c : g.beside) {
            const QString cell = QString::fromStdString(c);
            ++checked;
            if (IsRendering(text, cell)) {
                ++failed;
                ADD_FAILURE() << '"' << g.text << "\": \"" << c << "\", another value, taken for a rendering of it";
            }
        }
    }
    EXPECT_GT(checked, 50000);
}

} // namespace
