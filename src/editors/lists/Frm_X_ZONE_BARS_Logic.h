#pragma once
// The zone bar editor (Frm_X_ZONE_BARS) without widgets: one electronic-fence entry of
// gZoneBarsList in a working copy: on/off, zone, a position and a number. The position is entered
// on one of two pages, degrees and minutes (page 0) or decimal degrees (page 1), kept in step on
// every box check and page change; the store always reads page 0. No used mark, no messages, no
// upkeep.
//
// ZoneBarsRec's fields by position: Zone1 = Enable, Zone2 = Zone, Option1 = LatiDegree,
// LatDegree = LatiMinInt, LatMinute = LatiMinMark, LatSide = LatiKind, Option2 = LongtiDegree,
// LonDegree = LongtiMinInt, LonMinute = LongtiMinMark, LonSide = LongtiKind, Number = Value.
#include "codeplug/Records.h"
#include "editors/lists/RecordEditor.h"

#include <QStringList>
#include <array>

class Frm_X_ZONE_BARS_Logic : public RecordEditor
{
public:
    enum Axis { Lat = 0, Lon = 1 };
    static constexpr int kZoneOff = 255;

    Frm_X_ZONE_BARS_Logic();

    ZoneBarsRec work;
    QStringList enableItems; // texts 39006, 39007
    int enableIndex = 0;
    QStringList zoneItems;   // named zones, then "Off"
    int zoneIndex = -1;      // -1: the stored zone is none of them
    QStringList zoneValues;  // 256 entries: zone names 0..15, "Off" at 255
    std::array<QStringList, 2> degreeItems;  // "0".."90", "0".."180"
    std::array<int, 2> degreeIndex{};
    // The degree an axis's list stands for: its position, or the stored value its kept entry shows.
    int16_t DegreeValue(int axis) const;
    std::array<QStringList, 2> kindItems;    // texts 10913/10914, 10915/10916
    // Hemisphere choice per axis and page (the pages are coupled).
    std::array<std::array<int, 2>, 2> kindIndex{};
    std::array<QString, 2> minutesText;  // page 0 minutes boxes
    std::array<QString, 2> decimalText;  // page 1 decimal degree boxes
    QString valueText;                   // the number box
    int page = 0;                        // the page on show; kept across Prev and Next

    // The zone list's choice by the user.
    void ZoneChosen(int position);
    // A hemisphere chosen on a page: the other page follows.
    void KindChosen(int axis, int onPage, int position);
    // Losing focus of a minutes box (page 0) and of a decimal box (page 1).
    void MinutesBox_LostFocus(int axis);
    void DecimalBox_LostFocus(int axis);
    // Losing focus of the number box: into 9..100000 ("10" below 9 or when not a number).
    void NumberBox_LostFocus();
    // Brings the other page up to date from the page left.
    void ConvertPosition(int pageLeft);
    // A change of page: the left page's box checks, then the conversion.
    void TabChanged(int newPage);

    // The box texts the checks give (shared with the tests).
    static QString CheckedMinutes(const QString& text, bool degreeAtLimit);
    static QString CheckedDecimal(const QString& text, double limit);
    static QString CheckedNumber(const QString& text);

protected:
    void FillChoiceLists() override;
    void LoadRecord() override;
    bool SaveRecord() override;

private:
    std::array<int16_t, 2> degreeKept_{}; // the stored degrees, for a kept entry
    // The boxes as loaded: a box left so keeps its field as stored.
    std::array<QString, 2> loadedMinutes_, loadedDecimals_;
    QString loadedValue_;
};
