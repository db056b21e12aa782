/*
 * Reads the edition from CountryData.ini. The whole file is taken as Latin-1, its first item is
 * parsed as a sequential-input field and cleaned, and it is compared with the two edition names
 * that clear gChinaEdition.
 */
#include "core/ModTestData.h"

#include "core/ModShowFreFun.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <QFileInfo>

QString gEditionText;
bool gChinaEdition = true;

namespace ModTestData {

QString FirstInputItem(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    if (i < text.size() && text.at(i) == QLatin1Char('"')) {
        const qsizetype close = text.indexOf(QLatin1Char('"'), i + 1);
        // An opening quote with no closing one takes the rest of the text, line ends included.
        return close < 0 ? text.mid(i + 1) : text.mid(i + 1, close - i - 1);
    }
    qsizetype end = i;
    while (end < text.size() && text.at(end) != QLatin1Char(',') && text.at(end) != QLatin1Char('\r')
           && text.at(end) != QLatin1Char('\n'))
        ++end;
    // An unquoted item loses its trailing blanks as well.
    return text.mid(i, end - i).trimmed();
}

void LoadCountryData()
{
    // Resetting first makes a reload with a missing or unreadable file give the China edition
    // rather than the earlier result.
    gChinaEdition = true;
    gEditionText.clear();
    const QString path = platform::paths::asset(QStringLiteral("CountryData.ini"));
    if (!QFileInfo::exists(path))
        return;
    const auto data = platform::files::readAll(path);
    if (!data)
        return;
    gEditionText = ModShowFreFun::RTrimNul(FirstInputItem(QString::fromLatin1(*data)));
    if (gEditionText == QLatin1String("Soft_English") || gEditionText == QLatin1String("Soft_TChina"))
        gChinaEdition = false;
}

} // namespace ModTestData
