#include "platform/MessageParts.h"

#include <QStringList>

namespace platform {

MessageParts SplitMessage(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    const auto blank = [&lines](qsizetype i) { return lines[i].trimmed().isEmpty(); };
    qsizetype first = 0, last = lines.size() - 1;
    while (first <= last && blank(first))
        ++first;
    while (last > first && blank(last))
        --last;
    qsizetype from = first + 1, to = last - 1;
    while (from <= to && blank(from))
        ++from;
    while (to >= from && blank(to))
        --to;
    if (from > to)
        return {{}, text, {}};
    return {lines[first], lines.mid(from, to - from + 1).join(QLatin1Char('\n')), lines[last]};
}

} // namespace platform
