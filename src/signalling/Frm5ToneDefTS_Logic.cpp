/*
 * Edits the sixteen user tones of gTone5Edit as text boxes. Form_Load shows each stored tone and
 * keeps the texts in shown_. Leaving a changed box clamps its text, and OK stores every box that
 * changed and parses as a number back as tenths of Hz.
 */
#include "signalling/Frm5ToneDefTS_Logic.h"

#include "codeplug/Tone5Standard.h"
#include "platform/Numbers.h"

void Frm5ToneDefTS_Logic::Form_Load()
{
    Caption = Tone5Text::Other(3103);
    for (int i = 0; i < kBoxes; ++i)
        Text1[static_cast<std::size_t>(i)] = Tone5Standard::UserToneText(gTone5Edit.UserToneSet[static_cast<std::size_t>(i)]);
    shown_ = Text1;
}

void Frm5ToneDefTS_Logic::Text1_LostFocus(int index)
{
    QString& t = Text1[static_cast<std::size_t>(index)];
    if (t == shown_[static_cast<std::size_t>(index)])
        return;
    const auto v = platform::num::toDouble(t);
    // A failed parse also gives "288.5", so a box that has left the focus always holds a number.
    if (!v || *v < 288.5)
        t = QStringLiteral("288.5");
    else if (*v > 3106)
        t = QStringLiteral("3106.0");
}

void Frm5ToneDefTS_Logic::CommandOK_Click(int activeBox)
{
    if (activeBox >= 0 && activeBox < kBoxes)
        Text1_LostFocus(activeBox);
    for (int i = 0; i < kBoxes; ++i) {
        if (Text1[static_cast<std::size_t>(i)] == shown_[static_cast<std::size_t>(i)])
            continue;
        const auto v = platform::num::toDouble(Text1[static_cast<std::size_t>(i)]);
        if (!v)
            continue;
        // For example 1234.25 becomes 12342.5, which rounds half to even to 12342. A value that
        // does not fit int16 leaves the stored tone as it is.
        if (const auto tenths = platform::num::toInt16(platform::num::roundHalfEven(*v * 10)))
            gTone5Edit.UserToneSet[static_cast<std::size_t>(i)] = *tenths;
    }
}

int Frm5ToneDefTS_Logic::FilterKey(int keyAscii)
{
    // The codes 3, 22 and 24 and anything outside 0..127 are dropped. Other codes below 32 pass,
    // as does 127.
    if (keyAscii == 3 || keyAscii == 22 || keyAscii == 24 || keyAscii < 0 || keyAscii > 127)
        return 0;
    if (keyAscii >= 32 && keyAscii <= 126 && !((keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.'))
        return 0;
    return keyAscii;
}
