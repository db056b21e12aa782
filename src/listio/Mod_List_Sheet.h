#pragma once
// What a spreadsheet makes of a list file's texts. Opening the file, it reads every cell that looks
// like a value as that value: a number in any of its forms and languages (a decimal point or comma,
// thousands separators of either kind, an exponent, a sign, leading zeros), a date, a time, a
// percentage, a currency amount, a fraction, a truth value; and it saves the value as it shows it,
// in the format it gave the cell or the user chose. Told here from the texts alone, as LibreOffice
// Calc and Gnumeric read and write them in English and German, with their defaults and with
// "Detect special numbers", in any number format.
#include <QStringView>

namespace Mod_List_Sheet {

// Whether a spreadsheet may read text as a value, told from its first characters: a digit, a
// sign, a separator, a bracket, a currency sign, or the word of a month or of a truth value. Names
// and other words are told at once.
bool MayBeValue(QStringView text);

// Whether cell is what a spreadsheet may have written of text once it read text as a value: the
// value in one of the forms a spreadsheet shows it in ("1,5" or "1.5" of "1.50", "1.00E+05" or
// "100,000" of "1E5", "2026/01/02" or "01/02/26" of "1/2", "12:30:00 PM" of "12:30", "0.5" or
// "50.00%" of "50%", "$5.00" of "$5", "1.5" of "1 1/2", "TRUE" of "true", "1.56E+07" of
// "15601821"). Another value ("1/3" of "1/2", "60%" of "50%", "008" of "007"), or a form no
// spreadsheet writes ("005" of "5"), is not. A date read without its year may be of any year.
bool IsRendering(QStringView text, QStringView cell);

} // namespace Mod_List_Sheet
