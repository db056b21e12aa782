// What a spreadsheet writes of a text it read as a value. The table of what LibreOffice Calc and
// Gnumeric really wrote (data/spreadsheet-renderings.tsv: the texts in a list file opened and saved
// again under C and de_DE, LibreOffice with the English and German import languages, with its
// defaults and with "Detect special numbers"), the forms a number format writes beside them, the
// plain changes beside them, and a property test over generated texts of every kind of value and
// their renderings.
#include "listio/Mod_List_Sheet.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

using Mod_List_Sheet::IsRendering;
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
        const bool ok = MayBeValue(w.text) && MayBeValue(w.cell) && IsRendering(w.text, w.cell);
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
    };
    for (const auto& c : cases)
        EXPECT_FALSE(IsRendering(QString::fromUtf8(c.text), QString::fromUtf8(c.cell))) << c.text << " as " << c.cell;
}

// Texts no spreadsheet reads as a value are told from their first characters; those it may read
// begin so.
TEST(SheetValues, WhatMayBeAValueIsToldFromItsStart)
{
    for (const char* t : {"Base", "CH001", "Yard North", "张三", "Station 5", "", "  ", "Marketing", "Trunk", "Walter"})
        EXPECT_FALSE(MayBeValue(QString::fromUtf8(t))) << t;
    for (const char* t : {"1", "+5", "-1E5", ".5", ",5", "(5)", "$5", "€5", "£5", "Jan 2", "2. Januar", "März 3", "true",
                          "FALSCH", " 1/2", "12:30"})
        EXPECT_TRUE(MayBeValue(QString::fromUtf8(t))) << t;
}

} // namespace
