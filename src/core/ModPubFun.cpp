/*
 * The combo-box choice rules are applied to plain lists of entries, so a caller passes the entries
 * and gets back an index or a text. The file also holds the twips rounding, number lists and the
 * label of a kept entry.
 */
#include "core/ModPubFun.h"

#include "core/ModFunLang.h"

#include <cmath>

namespace ModPubFun {

int ChooseComboItemRec(std::span<const ComboItemRec> entries, int current, const ComboItemRec& wanted,
                       const ComboItemRec& other)
{
    if (entries.empty())
        return -1;
    const int n = static_cast<int>(entries.size());
    // The first entry that differs from other in both text and item data.
    const auto unlikeOther = [&]() {
        for (int i = 0; i < n; ++i)
            if (entries[i].Text != other.Text && entries[i].ItemData != other.ItemData)
                return i;
        return -1;
    };
    // other counts only as a real entry (text not empty, data not -1) that equals wanted exactly;
    // then the first entry unlike other in both fields is taken.
    const bool sameAsOther = !other.Text.isEmpty() && other.ItemData != -1 && wanted == other;
    if (sameAsOther) {
        if (const int i = unlikeOther(); i >= 0)
            return i;
    } else {
        for (int i = 0; i < n; ++i)
            if (entries[i] == wanted)
                return i;
    }
    // A single entry is chosen even when it equals other.
    if (n == 1)
        return 0;
    const int i = unlikeOther();
    return i >= 0 ? i : current;
}

QString ChooseComboItemByText(std::span<const ComboItemRec> entries, const QString& text, const QString& def,
                              const QString& excluded)
{
    if (entries.empty())
        return {};
    if (!excluded.isEmpty() && text == excluded) {
        for (const ComboItemRec& e : entries)
            if (e.Text != text)
                return e.Text;
    } else {
        for (const ComboItemRec& e : entries)
            if (e.Text == text)
                return e.Text;
    }
    return def.isEmpty() ? entries.front().Text : def;
}

int TwipsToPixels(double twips)
{
    // std::lround rounds halves away from zero: 23 twips is 1.53, giving 2; 7.5 twips gives 1.
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

QStringList NumberTexts(int first, int last, int step, const QString& suffix)
{
    QStringList out;
    // A step of 0 or less gives an empty list rather than an endless loop; (5, 15, 5, " kHz")
    // gives "5 kHz", "10 kHz", "15 kHz".
    for (int n = first; step > 0 && n <= last; n += step)
        out << QString::number(n) + suffix;
    return out;
}

QString KeptEntryText(const QString& raw)
{
    const QString form = ModFunLang::GetLangText(99900);
    // A language text without "%1" falls back to brackets, so 7 is shown as "[7]".
    return form.contains(QLatin1String("%1")) ? form.arg(raw) : QLatin1Char('[') + raw + QLatin1Char(']');
}

QString KeptEntryText(long long raw)
{
    return KeptEntryText(QString::number(raw));
}

} // namespace ModPubFun
