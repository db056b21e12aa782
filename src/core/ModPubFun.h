#pragma once
// Shared helpers of the dialogs and codecs that need no widgets: one combo-box entry as a value,
// the choice rules the combo helpers apply, and the twips conversion of window geometry.
#include <QString>
#include <optional>
#include <QStringList>
#include <cstdint>
#include <span>

// One combo-box entry as a value. The empty record is Text "" and ItemData -1.
struct ComboItemRec
{
    QString Text;
    int32_t ItemData = -1;
    bool operator==(const ComboItemRec&) const = default;
};

namespace ModPubFun {

// Index of the entry SelectComboItemRec chooses among entries for wanted while avoiding other (the
// choice of the sister combo box); current when the rules find none; -1 when there are no entries.
int ChooseComboItemRec(std::span<const ComboItemRec> entries, int current, const ComboItemRec& wanted,
                       const ComboItemRec& other);

// Text GetComboItemByText gives: the entry equal to text, or with excluded non-empty and equal to
// text the first other entry; failing that def when not empty, else entry 0; "" with no entries.
QString ChooseComboItemByText(std::span<const ComboItemRec> entries, const QString& text, const QString& def,
                              const QString& excluded);

// Decimal texts of first, first + step ... up to last, each followed by suffix (list entries).
QStringList NumberTexts(int first, int last, int step = 1, const QString& suffix = {});

// Text of the extra entry a list shows for a stored value none of its entries stands for (a file
// or radio of other firmware may hold one): the raw value, marked as kept (language text 99900).
QString KeptEntryText(const QString& raw);
QString KeptEntryText(long long raw);
// The value a check box over a stored field keeps: nullopt for 0 and 1, which a tick shows.
inline std::optional<long long> KeptCheckValue(long long stored)
{
    return stored == 0 || stored == 1 ? std::nullopt : std::optional<long long>(stored);
}

// Window geometry of the forms is kept in twips, 15 to one device-independent pixel.
constexpr int TwipsPerPixel = 15;
// Twips to device-independent pixels, rounded to the nearest pixel.
int TwipsToPixels(double twips);
// Device-independent pixels to twips.
constexpr int PixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

} // namespace ModPubFun
