#pragma once
// System facts the program takes from the Windows locale and version functions, derived here from
// the process locale. Every value can be overridden by an environment variable so that tests and
// reviewers can act as any of these systems:
//   T410_LCID (hex, e.g. "804"), T410_USER_LCID (hex), T410_DECIMAL_SEP, T410_ANSI_CP (decimal),
//   T410_OS_MAJOR (decimal), T410_IS_VISTA ("0"/"1").
#include <QString>

namespace platform::locale {

// Windows locale ID of a POSIX locale name such as "zh_CN.UTF-8"; 0x409 when unknown.
int lcidFromLocaleName(const QString& name);

// System locale ID from LC_ALL, else LC_MESSAGES, else LANG (or T410_LCID).
int systemLcid();
// The same as upper-case hexadecimal without leading zeros: "804", "404", "C04", "409".
QString systemLcidHex();
// User locale ID (T410_USER_LCID, else the system one).
int userLcid();
// Decimal separator of the user's locale (T410_DECIMAL_SEP, else "," or "." by the user locale ID).
// Read only: the program never changes it.
QString userDecimalSeparator();
// System ANSI code page: 936 for 804 and 1004, 950 for 404 and C04, 1251 for 419, 1252 for Western.
// (T410_ANSI_CP, else the code page of the system locale ID.)
int ansiCodePage();
// How many times ansiCodePage() has been asked since the program started: a list import reads it
// once, however many names it converts (the tests hold it to that).
unsigned long long ansiCodePageReads();
// ANSI code page of a locale ID, as Windows assigns it.
int ansiCodePageForLcid(int lcid);
// Windows version stand-in: major 10 (T410_OS_MAJOR).
int osMajor();
// Whether the system is NT 6.0: false unless T410_IS_VISTA is "1".
bool isVista();

// Makes Qt's own texts (the standard buttons of message boxes and file dialogs) follow the
// program's language: qtLocale "zh_CN" or "zh_TW" loads Qt's translations of that language, an
// empty one leaves Qt's English. Returns false when the translations asked for are not installed
// (Qt's texts then stay English).
bool useQtTranslations(const QString& qtLocale);

} // namespace platform::locale
