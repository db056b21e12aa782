/*
 * Edits one zone bar record, showing each axis's position in two forms: degree list plus minutes
 * text on page 0, decimal degrees on page 1. Each box check clamps its text and then
 * ConvertPosition rewrites the other page from it, so both pages hold the same position.
 * TabChanged runs the checks for the page being left. SaveRecord reruns the checks only for axes
 * whose boxes changed since the load, then stores the degree from the degree list and the minutes
 * from page 0's text. The switch, zone and hemisphere lists show a kept entry for a stored value
 * that no entry names.
 */
#include "editors/lists/Frm_X_ZONE_BARS_Logic.h"

#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "editors/lists/ComboState.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kOff = QStringLiteral("Off");
// Per axis, latitude then longitude: the largest degree, and the number of degree list entries
// (0..90 and 0..180).
constexpr double kDegreeLimit[2] = {90.0, 180.0};
constexpr int kDegrees[2] = {91, 181};

// Minutes with at least two whole digits and two decimals, e.g. 7.5 shows as "07.50".
QString minutesFormat(double v)
{
    return platform::num::format(v, QStringLiteral("#00.00"));
}

QString decimalFormat(double v)
{
    return platform::num::format(v, QStringLiteral("#0.00000"));
}

double numberOf(const QString& text)
{
    return platform::num::toDouble(text).value_or(0.0);
}

int listIndex(int value, const QStringList& items)
{
    // Any position outside the list falls back to 0, e.g. 200 on the longitude list.
    return value >= 0 && value < items.size() ? value : 0;
}

} // namespace

Frm_X_ZONE_BARS_Logic::Frm_X_ZONE_BARS_Logic()
    : RecordEditor(ListKind::ZoneBars, kZoneBarsSlots, 10912)
{
}

void Frm_X_ZONE_BARS_Logic::FillChoiceLists()
{
    const auto T = [](int id) { return ModFunLang::GetLangText(id); };
    enableItems = {T(39006), T(39007)};
    zoneItems.clear();
    // Indexed by stored zone number, so any uint8_t Zone2 is in range; numbers that are neither a
    // zone nor 255 stay empty.
    zoneValues = QStringList(256, QString());
    for (int z = 0; z < kZoneSlots; ++z) {
        const FixedText<16>& name = gZoneList[static_cast<std::size_t>(z)].ZoneName;
        const QString clean = ModShowFreFun::RTrimNul(name);
        zoneValues[z] = clean;
        // Named zones, used or not.
        if (!name.str().trimmed().isEmpty() && name.ch[0] != u'\0')
            zoneItems << clean;
    }
    zoneItems << kOff;
    zoneValues[kZoneOff] = kOff;
    for (int a = 0; a < 2; ++a) {
        degreeItems[a].clear();
        for (int d = 0; d <= static_cast<int>(kDegreeLimit[a]); ++d)
            degreeItems[a] << QString::number(d);
    }
    kindItems[Lat] = {T(10913), T(10914)};
    kindItems[Lon] = {T(10915), T(10916)};
}

void Frm_X_ZONE_BARS_Logic::LoadRecord()
{
    work = gZoneBarsList[static_cast<std::size_t>(index())];
    // A value no entry stands for shows as stored and is kept: the switch, a zone that is neither
    // "Off" nor a named zone, a hemisphere.
    enableIndex = KeptChoice::Show(enableItems, 2, work.Zone1);
    // An empty text or one missing from zoneItems adds a kept entry at the end and selects it.
    const QString zoneText = zoneValues.value(work.Zone2);
    zoneIndex = zoneText.isEmpty() ? -1 : static_cast<int>(zoneItems.indexOf(zoneText));
    if (zoneIndex < 0) {
        zoneItems << ModPubFun::KeptEntryText(work.Zone2);
        zoneIndex = static_cast<int>(zoneItems.size()) - 1;
    }
    const int16_t degree[2] = {work.Option1, work.Option2};
    const int16_t whole[2] = {work.LatDegree, work.LonDegree};
    const int16_t hundredths[2] = {work.LatMinute, work.LonMinute};
    const int16_t kind[2] = {work.LatSide, work.LonSide};
    for (int a = 0; a < 2; ++a) {
        const int k = KeptChoice::Show(kindItems[a], 2, kind[a]);
        kindIndex[a] = {k, k};
        // Example: LatDegree 12 and LatMinute 34 give 12.34 minutes; with degree 45 the decimal is
        // 45 + 12.34 / 60, shown as "45.20567".
        const double minutes = hundredths[a] * 0.01 + whole[a];
        minutesText[a] = minutesFormat(minutes);
        degreeIndex[a] = KeptChoice::Show(degreeItems[a], kDegrees[a], degree[a]);
        // DegreeValue returns this while the list shows the kept entry.
        degreeKept_[a] = degree[a];
        decimalText[a] = decimalFormat(minutes / 60.0 + degree[a]);
    }
    valueText = QString::number(work.Number);
    // SaveRecord compares the boxes with these snapshots to find the axes the user changed.
    loadedMinutes_ = minutesText;
    loadedDecimals_ = decimalText;
    loadedValue_ = valueText;
}

int16_t Frm_X_ZONE_BARS_Logic::DegreeValue(int axis) const
{
    return KeptChoice::Store(degreeIndex[axis], kDegrees[axis], degreeKept_[axis]);
}

void Frm_X_ZONE_BARS_Logic::ZoneChosen(int position)
{
    zoneIndex = position;
}

void Frm_X_ZONE_BARS_Logic::KindChosen(int axis, int onPage, int position)
{
    // Both pages always hold the same hemisphere, so SaveRecord can read page 0's choice alone.
    kindIndex[axis][onPage] = position;
    kindIndex[axis][1 - onPage] = position;
}

QString Frm_X_ZONE_BARS_Logic::CheckedMinutes(const QString& text, bool degreeAtLimit)
{
    // At the limit degree, 90 for latitude and 180 for longitude, the minutes are forced to zero
    // so the position never exceeds the limit; text that does not parse also gives "00.00".
    if (degreeAtLimit)
        return QStringLiteral("00.00");
    const std::optional<double> v = platform::num::toDouble(text);
    if (!v)
        return QStringLiteral("00.00");
    // Negative minutes would fail the radio write; a value shown as "60.00" is no minute value.
    const double m = std::max(0.0, *v);
    const QString shown = minutesFormat(m);
    // Example: 75 is at least 60 and 59.996 formats as "60.00"; both give "59.99".
    if (m >= 60.0 || shown == QStringLiteral("60.00"))
        return QStringLiteral("59.99");
    return shown;
}

QString Frm_X_ZONE_BARS_Logic::CheckedDecimal(const QString& text, double limit)
{
    // Text that does not parse counts as 0; e.g. 200 on latitude becomes "90.00000" and -5 becomes
    // "0.00000".
    const double v = std::clamp(platform::num::toDouble(text).value_or(0.0), 0.0, limit);
    return decimalFormat(v);
}

QString Frm_X_ZONE_BARS_Logic::CheckedNumber(const QString& text)
{
    const std::optional<double> v = platform::num::toDouble(text);
    // Example: "abc" or 8.5 gives "10", 9 stays "9", 12.7 is cut to "12".
    if (!v || *v < 9.0)
        return QStringLiteral("10");
    if (*v > 100000.0)
        return QStringLiteral("100000");
    return QString::number(static_cast<int32_t>(*v));
}

void Frm_X_ZONE_BARS_Logic::MinutesBox_LostFocus(int axis)
{
    // The degree includes a kept entry's stored value, so a stored 90 counts as at the limit.
    const bool atLimit = DegreeValue(axis) >= static_cast<int>(kDegreeLimit[axis]);
    minutesText[axis] = CheckedMinutes(minutesText[axis], atLimit);
    ConvertPosition(0);
}

void Frm_X_ZONE_BARS_Logic::DecimalBox_LostFocus(int axis)
{
    decimalText[axis] = CheckedDecimal(decimalText[axis], kDegreeLimit[axis]);
    ConvertPosition(1);
}

void Frm_X_ZONE_BARS_Logic::NumberBox_LostFocus()
{
    valueText = CheckedNumber(valueText);
}

void Frm_X_ZONE_BARS_Logic::ConvertPosition(int pageLeft)
{
    for (int a = 0; a < 2; ++a) {
        if (pageLeft == 1) {
            double v = numberOf(decimalText[a]);
            double whole = std::floor(v);
            // Rounding can carry into the next degree. Example: 10.99999 gives 59.9994 minutes,
            // shown as "60.00", so the degree becomes 11 and the minutes "00.00".
            if (minutesFormat((v - whole) * 60.0) == QStringLiteral("60.00")) {
                v = whole + 1.0;
                whole = v;
            }
            // The list position equals the degree, so this replaces any kept entry with a real
            // one.
            degreeIndex[a] = listIndex(static_cast<int>(whole), degreeItems[a]);
            minutesText[a] = minutesFormat((v - whole) * 60.0);
        } else {
            decimalText[a] = decimalFormat(DegreeValue(a) + numberOf(minutesText[a]) / 60.0);
        }
    }
}

void Frm_X_ZONE_BARS_Logic::TabChanged(int newPage)
{
    const int left = page;
    // Staying on the same page runs no checks.
    if (newPage == left)
        return;
    for (int a = 0; a < 2; ++a) {
        if (left == 1)
            DecimalBox_LostFocus(a);
        else
            MinutesBox_LostFocus(a);
    }
    // Each box check already converts both axes; this final call converts again once both axes are
    // checked.
    ConvertPosition(left);
    page = newPage;
}

bool Frm_X_ZONE_BARS_Logic::SaveRecord()
{
    // The boxes' rules run on what the user typed; a box as loaded keeps its field as stored.
    std::array<bool, 2> typed{};
    // A change on either page marks the axis, since each check rewrites the other page too.
    for (int a = 0; a < 2; ++a)
        typed[static_cast<std::size_t>(a)] = minutesText[a] != loadedMinutes_[a] || decimalText[a] != loadedDecimals_[a];
    // Typed axes are checked here only when EditorMode is ModeOk; otherwise their texts are stored
    // as they stand.
    if (EditorMode == ModeOk) {
        for (int a = 0; a < 2; ++a) {
            if (!typed[static_cast<std::size_t>(a)])
                continue;
            if (page == 1)
                DecimalBox_LostFocus(a);
            else
                MinutesBox_LostFocus(a);
        }
    }
    const bool numberTyped = valueText != loadedValue_;
    if (numberTyped)
        NumberBox_LostFocus();
    work.Zone1 = KeptChoice::Store(enableIndex, 2, work.Zone1);
    // The kept entry (a stored zone without a name) or no choice: the loaded value stays.
    const int zone = zoneIndex >= 0 && zoneIndex < zoneItems.size()
                         ? static_cast<int>(zoneValues.indexOf(zoneItems[zoneIndex]))
                         : -1;
    if (zone >= 0)
        work.Zone2 = static_cast<uint8_t>(zone);
    // The degrees are written for both axes, typed or not; a kept entry gives back the stored
    // degree.
    work.Option1 = DegreeValue(Lat);
    // The hemisphere comes from page 0's choice.
    work.LatSide = KeptChoice::Store(kindIndex[Lat][0], 2, work.LatSide);
    work.Option2 = DegreeValue(Lon);
    work.LonSide = KeptChoice::Store(kindIndex[Lon][0], 2, work.LonSide);
    int16_t* whole[2] = {&work.LatDegree, &work.LonDegree};
    int16_t* hundredths[2] = {&work.LatMinute, &work.LonMinute};
    for (int a = 0; a < 2; ++a) {
        if (!typed[static_cast<std::size_t>(a)])
            continue;
        // Example: "12.34" gives whole 12 and hundredths lround(34.0) = 34; rounding absorbs the
        // float error in 0.34 * 100.
        const double m = numberOf(minutesText[a]);
        const double w = std::floor(m);
        *whole[a] = static_cast<int16_t>(w);
        *hundredths[a] = static_cast<int16_t>(std::lround((m - w) * 100.0));
    }
    if (numberTyped)
        work.Number = static_cast<int32_t>(numberOf(valueText));
    // The working copy replaces the table entry whole, so fields left unchanged above go back as
    // loaded.
    gZoneBarsList[static_cast<std::size_t>(index())] = work;
    return true;
}
