#pragma once
// Read-only look-ups over the codeplug tables: name and ID uniqueness, records found by name and
// names found by index, the entries of the pickers' combo boxes and list views, channel
// frequencies and choice texts, key names and the numeric text helpers of the editors.
//
// Names are compared after cleaning both sides with ModShowFreFun::RTrimNul, exactly and
// case-sensitive. A record takes part only while its Valid is above 0. Member counts and
// indexes read from records are clamped to their arrays and tables, so damaged records never
// reach outside them. The widget fills live in codeplug/ui/Mod_Show_CBL_Ui.h.
#include "codeplug/Records.h"
#include "core/ModPubFun.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

namespace Mod_Show_CBL {

// ---- Uniqueness ----

// True when no used record of the list of kind (ListKind 0-7 or 15), other than ownIndex, has
// this name; True for kinds without a list. Does not consult gSameName.
bool IsNameUnique(int32_t ownIndex, int kind, const QString& name);
// Whether an ID text is free: radio IDs (kind 1) by value, contacts (5) by value within callType,
// address book (4) by text against each number's first Num digits. A text that is not a decimal
// number within the Long range gives False, except for kind 4; other kinds give True.
bool IsIdUnique(int32_t ownIndex, int kind, const QString& idText, int callType = 0);

// ---- Look-ups by name (first match in index order) ----

// Index of the first used zone with this name; def when none.
int FindZoneByName(const QString& name, int def);
// Index of the first used scan list with this name; def when none.
int FindScanListByName(const QString& name, int def);
// Index of the first used radio ID with this name; else of the first used radio ID; def when none
// is used.
int FindRadioIdByName(const QString& name, int def);
// Number (index + 1) of the first used group list with this name; def when none.
int FindGroupListByName(const QString& name, int def);
// Index of the first used contact with this name (and call ID, when callId > 0); when none, the
// first used contact if firstIfNone is not 0 and one is used, else def.
int32_t FindContactByName(const QString& name, int32_t def, int firstIfNone, int32_t callId);
// Index of the first used contact with this call ID (any call type); -1 when none.
int32_t FindContactById(int32_t id);

// ---- Names by index ----

// Cleaned zone name; "" when outside 0-15 or not used.
QString GetZoneName(int index);
// Cleaned radio-ID name; "" when outside 0-249 or not used.
QString GetRadioIdName(int index);
// Cleaned scan-list name; "" when outside the table or not used.
QString GetScanListName(int index);
// Cleaned name of group list number (1-250); text OTHER 20089 when outside or not used.
QString GetGroupListName(int number);
// Cleaned contact name; "" when outside the table or not used.
QString GetContactName(int32_t index);
// Contact call ID; -1 when outside the table or not used.
int32_t GetContactId(int32_t index);

// ---- Entries of the combo-box fills, in index order (no item data) ----

// Names of the used zones.
QStringList ZoneComboTexts();
// Text OTHER 20089, then the names of the used scan lists.
QStringList ScanListComboTexts();
// Text OTHER 20089, then the names of the used group lists that have members.
QStringList GroupListComboTexts();
// Names of the used radio IDs.
QStringList RadioIdComboTexts();
// firstText when not empty, then the names of the used roaming zones whose name is not empty.
QStringList RoamZoneComboTexts(const QString& firstText);

// ---- Text utilities ----

// Decimal text of n, minus sign for negatives, no leading blank.
QString FormatLong(int32_t n);
// The cleaned text's value (half to even) as decimal text, at least width digits when width > 0;
// "" for a text that is not a decimal number within the Long range.
QString NormalizeNumberText(const QString& text, int width);
// The cleaned text's first n characters.
QString GetTextLeft(const QString& text, int n);

// ---- Channels ----

// Cleaned channel name; def when outside 0-255 or not used.
QString GetChannelName(int index, const QString& def);
// Channel choice code text: 0 text OTHER 2430, 1 text OTHER 10320, n the channel at index n - 2.
QString GetChannelChoiceText(int code, const QString& def);
// Receive frequency in MHz; -1 when outside 0-255 or not used.
double GetChannelRxFreq(int index);
// Transmit frequency (five decimals) in MHz; -1 when outside 0-255 or not used.
double GetChannelTxFreq(int index);
// Index of the first used channel with this name; -1 when none.
int FindChannelByName(const QString& name);
// Index of the first used channel with this name and these frequencies (as "#0.00000" texts);
// -1 when none.
int FindChannelByNameAndFreqs(const QString& name, double rx, double tx);
// Index of the first used zone holding the channel among its members; -1 when none, when the
// channel is not used or the index lies outside the table.
int FindZoneOfChannel(int channelIndex);
// True when zone (0-based) is in use and holds the channel among its members.
bool ZoneHoldsChannel(int zone, int channelIndex);
// True when NO used channel other than ownIndex has the same name and the same receive and
// transmit texts as ch (so False means a duplicate exists).
bool FindDuplicateChannel(int32_t ownIndex, const QString& name, const ChannelRec& ch);
// Entries of FillChannelComboByMode: firstText with item data 0 (when not empty), then each used
// channel whose Type bit 0 equals mode, its cleaned name with its number as item data.
std::vector<ComboItemRec> ChannelComboEntries(int mode, const QString& firstText);
// Display name of a radio key code 1-18; "" for any other code.
QString GetKeyName(int32_t code);

// ---- Member pickers ----

// One entry of a picker list view: key "N" + number, text the number, sub-item 1 key "C" + tag
// with the name, sub-item 2 key "S" + tag with the number as "0000".
struct PickerEntry
{
    int number = 0;  // index + 1
    int tag = 0;     // the number, or for scan-list offers the zone index
    QString name;    // cleaned
    QString key() const { return QStringLiteral("N") + QString::number(number); }
    QString text() const { return QString::number(number); }
    QString nameKey() const { return QStringLiteral("C") + QString::number(tag); }
    QString orderKey() const { return QStringLiteral("S") + QString::number(tag); }
    QString orderText() const;
    bool operator==(const PickerEntry&) const = default;
};

// Entries for every used channel, ascending.
std::vector<PickerEntry> ZoneChannelEntries();
// A zone's members (count clamped to 16) that are used channels, in slot order, and the other
// used channels, ascending.
void ZoneMemberEntries(const ZoneMembersRec& members, std::vector<PickerEntry>& available,
                       std::vector<PickerEntry>& selected);
// The channels a scan list may take: each used channel standing in a used zone once, through the
// first zone that lists it, ordered by zone then slot; the tag is the zone index.
std::vector<PickerEntry> ScanOfferEntries();
// A scan list's members (count clamped to 32) that are used channels standing in a zone, in
// member order, tagged with their zone; repeats are kept here (the fill drops them).
std::vector<PickerEntry> ScanMemberEntries(const ScanMembersRec& members);
// Entries for every used roaming channel, ascending.
std::vector<PickerEntry> RoamChannelEntries();
// A roaming zone's members (count clamped to the array) that are used roaming channels, in
// order, and the other used roaming channels, ascending.
void RoamMemberEntries(int count, std::span<const int16_t> members, std::vector<PickerEntry>& available,
                       std::vector<PickerEntry>& selected);

// ---- Signalling choice lists (numbers of the defined codes, ascending) ----

// DTMF codes 1-16 whose Length is above 0.
QStringList DtmfListTexts();
// Two-tone encode entries 1-24 whose Valid is above 0.
QStringList Tone2ListTexts();
// Five-tone IDs 1-100 whose Valid is above 0.
QStringList Tone5ListTexts();
// ZDC1200 IDs 1-100 whose Valid byte is not 0.
QStringList MdcListTexts();

} // namespace Mod_Show_CBL
