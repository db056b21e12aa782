/*
 * Splits a message into an opening that stays in place, a scrolling middle and a last line that
 * stays in place, by finding blank lines. When a first-paragraph split leaves nothing between, it
 * retries with the first line alone.
 */
#include "platform/MessageParts.h"

#include <QStringList>

namespace platform {

MessageParts SplitMessage(const QString& text, MessageHead head)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    const auto blank = [&lines](qsizetype i) { return lines[i].trimmed().isEmpty(); };
    qsizetype first = 0, last = lines.size() - 1;
    while (first <= last && blank(first))
        ++first;
    while (last > first && blank(last))
        --last;
    qsizetype headEnd = first;
    // Example: "a\nb\n\nc\nd" gives head "a\nb", body "c" and tail "d".
    if (head == MessageHead::FirstParagraph)
        while (headEnd + 1 < last && !blank(headEnd + 1))
            ++headEnd;
    qsizetype from = headEnd + 1, to = last - 1;
    while (from <= to && blank(from))
        ++from;
    while (to >= from && blank(to))
        --to;
    // When nothing lies between, an opening of more than one line is retried as only its first
    // line; otherwise the whole text, left unchanged, becomes the body.
    if (from > to)
        return head == MessageHead::FirstParagraph && headEnd > first ? SplitMessage(text, MessageHead::FirstLine)
                                                                      : MessageParts{{}, text, {}};
    return {lines.mid(first, headEnd - first + 1).join(QLatin1Char('\n')),
            lines.mid(from, to - from + 1).join(QLatin1Char('\n')), lines[last]};
}

} // namespace platform
