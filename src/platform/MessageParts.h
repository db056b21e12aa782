#pragma once
// How a message too tall for the screen is laid out: its opening (what the message is about)
// stays on top, the last line (the question, or what happens now) stays above the buttons, the
// lines between scroll. Our long messages put their weightiest items first among those lines; a
// message whose weightiest items must not scroll away ends its first paragraph after them.
#include <QString>

namespace platform {

struct MessageParts
{
    QString head; // the opening; empty when everything scrolls
    QString body; // the lines between, blank lines at its ends dropped
    QString tail; // the last line; empty when everything scrolls
};

// What the opening of a message is: its first paragraph (up to the first blank line), or only
// its first line.
enum class MessageHead { FirstParagraph, FirstLine };

// Splits text into its opening, its last non-blank line and the lines between. The first
// paragraph is the opening only where lines are left between it and the last line; otherwise the
// first line is. A text of fewer than three non-blank lines (or with nothing between its opening
// and its last line) is all body: nothing is gained by holding some of it still.
MessageParts SplitMessage(const QString& text, MessageHead head = MessageHead::FirstParagraph);

} // namespace platform
