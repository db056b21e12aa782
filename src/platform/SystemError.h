#pragma once
// The system's own words for an error number, as the program shows them beside a path.
#include <QByteArray>
#include <QString>

namespace platform {

// strerror's text for err, read in the encoding of the locale it was written in (GBK under
// zh_CN.GBK, UTF-8 under zh_CN.UTF-8): Qt reads every local text as UTF-8, which garbles the others.
QString systemReason(int err);

// Text the C library wrote in the locale's own encoding, as characters.
QString fromLocaleText(const QByteArray& bytes);

// Text for a terminal of the locale's own encoding (GBK under zh_CN.GBK); UTF-8 under a UTF-8 or
// plain ASCII locale, where "C" leaves UTF-8 the best guess. A character the encoding lacks is
// written as its code: "<U+00EB>".
QByteArray toLocaleText(const QString& text);

} // namespace platform
