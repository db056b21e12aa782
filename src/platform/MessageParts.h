#pragma once
// How a message too tall for the screen is laid out: the first line (what the message is about)
// stays on top, the last line (the question, or what happens now) stays above the buttons, the
// lines between scroll. Our long messages put their weightiest items first among those lines.
#include <QString>

namespace platform {

struct MessageParts
{
    QString head; // the first line; empty when everything scrolls
    QString body; // the lines between, blank lines at its ends dropped
    QString tail; // the last line; empty when everything scrolls
};

// Splits text at its first and last non-blank lines. A text of fewer than three such lines (or
// with nothing between them) is all body: nothing is gained by holding part of it still.
MessageParts SplitMessage(const QString& text);

} // namespace platform
