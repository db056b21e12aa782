#pragma once
// Text helpers the list editors share: the number box's losing-focus normalisation with a clamp,
// and names stored into fixed-length fields.
#include "core/FixedText.h"
#include "core/MemberList.h"
#include "core/ModShowFreFun.h"

#include "core/ModFunLang.h"

#include <QString>
#include <algorithm>
#include <array>
#include <functional>
#include <QStringList>
#include <cstdint>
#include <vector>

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

// The numbers a member picker's rows stand for, in order: the item texts, or those of a sub-item.
std::vector<int32_t> RowNumbers(const MemberList& list, int column = 0);

// The line of an OK that leaves out members the picker could not show (their records are out of
// use): "Zone List, record 2 "North": channel 7 left out." Empty when none is left out. before:
// the stored members (count, then entries); now: the members after the save; the members shown
// (which the user may have left out) and those naming no record (below 0 or from capacity on) are
// not named. word: the language text naming one ("channel %1"); name: the name of member n
// (0-based), "" for none.
template <class T, std::size_t M>
QString MembersLeftOut(const QString& record, int beforeCount, const std::array<T, M>& before, int nowCount,
                       const std::array<T, M>& now, const std::function<bool(long long)>& shown, long long capacity,
                       int wordId, const std::function<QString(long long)>& name);

} // namespace EditorText

template <class T, std::size_t M>
QString EditorText::MembersLeftOut(const QString& record, int beforeCount, const std::array<T, M>& before,
                                   int nowCount, const std::array<T, M>& now, const std::function<bool(long long)>& shown,
                                   long long capacity, int wordId, const std::function<QString(long long)>& name)
{
    const auto end = now.begin() + std::clamp<int>(nowCount, 0, static_cast<int>(M));
    QStringList out;
    for (int k = 0; k < std::clamp<int>(beforeCount, 0, static_cast<int>(M)); ++k) {
        const T m = before[static_cast<std::size_t>(k)];
        if (m < 0 || m >= capacity || shown(m) || std::find(now.begin(), end, m) != end)
            continue;
        const QString word = ModFunLang::GetLangText(wordId).arg(m + 1);
        const QString n = m >= 0 ? name(m) : QString();
        const QString shown = n.isEmpty() ? word : ModFunLang::GetLangText(99710).arg(word, n);
        if (!out.contains(shown))
            out << shown;
    }
    return out.isEmpty() ? QString() : ModFunLang::GetLangText(99697).arg(record, out.join(QStringLiteral(", ")));
}
