#pragma once
// The software edition, read once at start from CountryData.ini in the program folder.
#include <QString>

extern QString gEditionText;   // edition text as read ("Soft_English", "Soft_TChina", ...)
extern bool gChinaEdition;     // true unless the text is "Soft_English" or "Soft_TChina"

namespace ModTestData {

// Fills gEditionText and gChinaEdition; a missing, empty or unreadable file is the China edition.
void LoadCountryData();

// The first item of a text read as a sequential-input field: leading blanks skipped, a quoted
// item loses its quotes, an unquoted one ends at the first comma or line end.
QString FirstInputItem(const QString& text);

} // namespace ModTestData

namespace ModTestData {

// Sets gTestMode: True when TestData.ini in the program folder holds the factory access code
// (trailing blanks and anything after a NUL ignored); missing file False; unreadable unchanged.
void CheckTestMode();
// The expected access code: key AccessCode of section [Factory] in the program folder's Factory.ini
// ("" when missing, which turns factory mode off).
QString FactoryAccessCode();

} // namespace ModTestData
