#pragma once
// Text helpers the list editors share: the number box's losing-focus normalisation with a clamp,
// and names stored into fixed-length fields.
#include "core/FixedText.h"
#include "core/ModShowFreFun.h"

#include <QString>
#include <cstdint>

namespace EditorText {

// The number-box rule: "" when the text is not a decimal number, else its value in plain decimal;
// a value outside low..high is replaced by the nearer limit.
QString NormalizeClamped(const QString& text, int32_t low, int32_t high);

// A box's text as the number it holds (0 when it holds none; callers normalise first).
int32_t NumberOf(const QString& text);

// The key rule of the hexadecimal boxes: digits and "A" to "F" pass, "a" to "f" are raised,
// control codes pass, every other code (non-ASCII ones included) is dropped (0).
int HexKey(int keyAscii);

// Drops codes outside 0 to 127 and lets every other code pass.
int AsciiKey(int keyAscii);

// Stores text & Chr(0) left-justified into a fixed field: a text that fills the field keeps no NUL.
// A field that already reads as text keeps its bytes, so that OK without an edit changes nothing.
template <std::size_t N>
void StoreName(FixedText<N>& field, const QString& text)
{
    if (ModShowFreFun::RTrimNul(field.view()) != text)
        field = text + QChar(u'\0');
}

} // namespace EditorText
