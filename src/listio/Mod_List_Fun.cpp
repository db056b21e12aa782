/*
 * Looks up and checks codeplug records by index, number, name or formatted frequency for list
 * import and export. It also converts 5-tone standard names and record-number text, and writes a
 * whole list set with its index file. The channel finders scan the global channel, zone and
 * contact tables in slot order and return the first match. The zone-aware finders also report,
 * through an out parameter, the first used zone whose counted members hold that channel.
 * ExportToFileList builds every offered list of gListSet in memory, then writes the lists and the
 * index file as one set.
 */
#include "listio/Mod_List_Fun.h"

#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Tables.h"
#include "codeplug/Tone5Standard.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "core/Mod_Edit_Format.h"
#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Prompt.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

// The list set that FillDefaultListSet fills and ExportToFileList writes: one entry per kind with
// its file name.
std::vector<ListSetEntry> gListSet;

namespace Mod_List_Fun {
namespace {

// Returns index when it is in range and defined, else the lowest defined index, else fallback.
// With index 5 undefined and 2 the first defined, it returns 2.
template <typename Defined>
int validIndex(int index, int fallback, int count, Defined defined)
{
    if (index >= 0 && index < count && defined(index))
        return index;
    for (int i = 0; i < count; ++i)
        if (defined(i))
            return i;
    return fallback;
}

// A 5-tone id counts as defined when Valid is positive. A 2-tone code counts the same way. A DTMF
// code counts when it has any length.
bool tone5Defined(int i) { return gTone5.IdList[static_cast<size_t>(i)].Valid > 0; }
bool tone2Defined(int i) { return gTone2.Codes[static_cast<size_t>(i)].Valid > 0; }
bool dtmfDefined(int i) { return gDtmf.Codes[static_cast<size_t>(i)].Length > 0; }

bool used(int ch) { return gChannelList[static_cast<size_t>(ch)].Valid > 0; }
QString cleanName(int ch) { return ModShowFreFun::RTrimNul(gChannelList[static_cast<size_t>(ch)].Name); }

// Compares frequencies as their formatted text, so values that differ only below the displayed
// precision match. The channel's transmit text is derived from its receive frequency, Dup and
// offset.
bool freqsMatch(int ch, const QString& rxText, const QString& txText)
{
    const ChannelRec& c = gChannelList[static_cast<size_t>(ch)];
    return Mod_Edit::GetFreqText(c.RX_Fre) == rxText && Mod_Edit::GetTxFreqText(c.RX_Fre, c.Dup, c.Offset_Fre) == txText;
}

// The first used zone holding the channel among its counted members; -1 when none.
int zoneHolding(int ch)
{
    for (int z = 0; z < kZoneSlots; ++z) {
        const ZoneRec& zone = gZoneList[static_cast<size_t>(z)];
        if (zone.Valid <= 0)
            continue;
        // The member count is clamped to 0..16, so a corrupt count never reads past the members
        // array.
        const int n = std::clamp<int>(zone.MemberSet.CH_Count, 0, 16);
        for (int s = 0; s < n; ++s)
            if (zone.MemberSet.Members[static_cast<size_t>(s)] == ch)
                return z;
    }
    return -1;
}

// Yields ch only when some zone holds it. A channel that exists in no zone gives -1, with zone set
// to -1.
int zoned(int& zone, int ch)
{
    zone = -1;
    if (ch < 0)
        return -1;
    zone = zoneHolding(ch);
    return zone >= 0 ? ch : -1;
}

// With mode 1, channels whose Type is even are skipped. Returns the first eligible channel that
// matches; with no match, the first eligible channel; with none eligible, fallback.
template <typename Match>
int byMode(int fallback, int mode, Match match)
{
    int candidate = -1;
    for (int ch = 0; ch < kChannelSlots; ++ch) {
        if (!used(ch) || (mode == 1 && gChannelList[static_cast<size_t>(ch)].Type % 2 == 0))
            continue;
        if (candidate < 0)
            candidate = ch;
        if (match(ch))
            return ch;
    }
    return candidate >= 0 ? candidate : fallback;
}

template <typename Match>
int zoneMember(int zone, int fallback, Match match)
{
    // A zone outside the slot range yields fallback without looking at any channel.
    if (zone < 0 || zone >= kZoneSlots)
        return fallback;
    const ZoneMembersRec& m = gZoneList[static_cast<size_t>(zone)].MemberSet;
    const int n = std::clamp<int>(m.CH_Count, 0, 16);
    for (int s = 0; s < n; ++s) {
        const int ch = m.Members[static_cast<size_t>(s)];
        // A member is accepted only if it is a valid slot index and that channel is in use.
        if (ch >= 0 && ch < kChannelSlots && used(ch) && match(ch))
            return ch;
    }
    return fallback;
}

template <typename Match>
int32_t memberContact(Match match)
{
    // Only valid contacts with Call_Type 1 are considered, scanned in slot order.
    for (int32_t i = 0; i < kContactSlots; ++i) {
        const ContactRec& c = gContactList[static_cast<size_t>(i)];
        if (c.Valid > 0 && c.Call_Type == 1 && match(c))
            return i;
    }
    return -1;
}

} // namespace

int ValidTone5Index(int index, int fallback) { return validIndex(index, fallback, 100, tone5Defined); }
int ValidTone2Index(int index, int fallback) { return validIndex(index, fallback, 24, tone2Defined); }
int ValidDtmfIndex(int index, int fallback) { return validIndex(index, fallback, 16, dtmfDefined); }

// Numbers are 1-based: 3 is checked as index 2 and returned as 3 if defined. Out-of-range or
// undefined numbers give 0.
int CheckTone5Number(int number) { return number >= 1 && number <= 100 && tone5Defined(number - 1) ? number : 0; }
int CheckTone2Number(int number) { return number >= 1 && number <= 24 && tone2Defined(number - 1) ? number : 0; }
int CheckDtmfNumber(int number) { return number >= 1 && number <= 16 && dtmfDefined(number - 1) ? number : 0; }

int FindZonedChannelByNameFreqs(int& zone, const QString& name, double rx, double tx)
{
    // name is compared as given against the right-trimmed channel name. Both frequencies are
    // compared through GetFreqText.
    const QString rxText = Mod_Edit::GetFreqText(rx), txText = Mod_Edit::GetFreqText(tx);
    int found = -1;
    for (int ch = 0; ch < kChannelSlots && found < 0; ++ch)
        if (used(ch) && cleanName(ch) == name && freqsMatch(ch, rxText, txText))
            found = ch;
    return zoned(zone, found);
}

int FindZonedChannelByName(int& zone, const QString& name)
{
    int found = -1;
    for (int ch = 0; ch < kChannelSlots && found < 0; ++ch)
        if (used(ch) && ModShowFreFun::TrimNul(gChannelList[static_cast<size_t>(ch)].Name) == name)
            found = ch;
    return zoned(zone, found);
}

// The result is the channel slot plus 2, so slot 0 gives 2. 0 means no channel matched.
int FindChannelChoiceByNameFreqs(const QString& name, double rx, double tx)
{
    const QString wanted = ModShowFreFun::RTrimNul(name);
    const QString rxText = Mod_Edit::GetFreqText(rx), txText = Mod_Edit::GetFreqText(tx);
    for (int ch = 0; ch < kChannelSlots; ++ch)
        if (used(ch) && cleanName(ch) == wanted && freqsMatch(ch, rxText, txText))
            return ch + 2;
    return 0;
}

int FindChannelByNameFreqsMode(const QString& name, double rx, double tx, int fallback, int mode)
{
    const QString wanted = ModShowFreFun::RTrimNul(name);
    const QString rxText = Mod_Edit::GetFreqText(rx), txText = Mod_Edit::GetFreqText(tx);
    return byMode(fallback, mode, [&](int ch) { return cleanName(ch) == wanted && freqsMatch(ch, rxText, txText); });
}

int FindChannelByNameMode(const QString& name, int fallback, int mode)
{
    const QString wanted = ModShowFreFun::RTrimNul(name);
    return byMode(fallback, mode, [&](int ch) { return cleanName(ch) == wanted; });
}

int FindZoneMemberByNameFreqs(int zone, const QString& name, double rx, double tx, int fallback)
{
    const QString rxText = Mod_Edit::GetFreqText(rx), txText = Mod_Edit::GetFreqText(tx);
    return zoneMember(zone, fallback, [&](int ch) { return cleanName(ch) == name && freqsMatch(ch, rxText, txText); });
}

int FindZoneMemberByName(int zone, const QString& name, int fallback)
{
    return zoneMember(zone, fallback, [&](int ch) { return cleanName(ch) == name; });
}

int32_t FindMemberContactByName(const QString& name)
{
    const QString wanted = ModShowFreFun::RTrimNul(name);
    return memberContact([&](const ContactRec& c) { return ModShowFreFun::RTrimNulView(c.Name.view()) == wanted; });
}

int32_t FindMemberContactByNameAndId(const QString& name, int32_t id)
{
    const QString wanted = ModShowFreFun::RTrimNul(name);
    return memberContact(
        [&](const ContactRec& c) { return c.Code == id && ModShowFreFun::RTrimNulView(c.Name.view()) == wanted; });
}

// The user-defined code maps to interface text 3102. Every other code maps to the standard's own
// name.
QString GetTone5StandardName(int code)
{
    if (code == Tone5Standard::UserDefined)
        return ModFunLang::GetLangText(3102);
    return Tone5Standard::Name(code);
}

// A standard's name is tried first, then text 3102 for user-defined. Anything else gives 0.
int GetTone5StandardCode(const QString& text)
{
    const QString t = ModShowFreFun::RTrimNul(text);
    const int v = Tone5Standard::ValueOfName(t);
    if (v >= 0)
        return v;
    if (t == ModFunLang::GetLangText(3102))
        return Tone5Standard::UserDefined;
    return 0;
}

long GetRecordNumber(int kind, const QString& text)
{
    const QString t = ModShowFreFun::TrimNul(text);
    // A key is numbered as the export writes it, or named as the one-touch window shows it.
    if (kind == ListFileKind::OneKey)
        for (int code = 1; code <= 18; ++code)
            if (Mod_Show_CBL::GetKeyName(code) == t)
                return code;
    // Digits alone, as the export writes a number (every row of a file has one): their value
    // without the general reading of numbers.
    if (!t.isEmpty() && t.size() <= 9 && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        // At most nine digits always fit in a long. "007" gives 7, while "0" or a value above the
        // list's capacity gives -1.
        long n = 0;
        for (const QChar c : t)
            n = n * 10 + (c.unicode() - u'0');
        return n >= 1 && n <= Mod_ListPort::GetListCapacity(kind) ? n : -1;
    }
    // Text starting with '&' is never read as a number. Otherwise a whole value in range is
    // accepted: "12.0" gives 12, "12.5" gives -1.
    const auto v = t.startsWith(QLatin1Char('&')) ? std::nullopt : platform::num::toDouble(t);
    if (!v || *v != std::floor(*v) || *v < 1 || *v > static_cast<double>(Mod_ListPort::GetListCapacity(kind)))
        return -1;
    return static_cast<long>(*v);
}

QString GetFolderOfPath(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

QString DefaultIndexFileName() { return QStringLiteral("ListSet.LST"); }

// Replaces the set with one entry per kind, from 0 to Count-1, each with its default file name.
void FillDefaultListSet()
{
    gListSet.clear();
    for (int k = 0; k < ListFileKind::Count; ++k)
        gListSet.push_back({k, Mod_ListPort::DefaultFileName(k)});
}

bool ExportToFileList(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Held for the whole export, so every list and the index are made under the same code-page
    // scope.
    const ModShowFreFun::AnsiCodePageScope codePage;
    std::vector<const ListSetEntry*> entries;
    for (const ListSetEntry& e : gListSet)
        if (Mod_ListPort::IsOfferedKind(e.Kind))
            entries.push_back(&e);
    const QString folder = GetFolderOfPath(path);
    // The index is a count line followed by one kind,"name" line per offered entry, each ending in
    // CRLF. Two entries give three lines.
    QString index = QString::number(entries.size()) + QStringLiteral("\r\n");
    for (const ListSetEntry* e : entries)
        index += QString::number(e->Kind) + QStringLiteral(",\"") + e->FileName + QStringLiteral("\"\r\n");
    const QString lead = QStringLiteral("ExportToFileListError\n") + ModFunLang::QuotedPath(path) + QLatin1Char('\n');
    // Every file made before any is written: a list that cannot be written leaves the set as it was.
    std::vector<platform::files::SetFile> files;
    std::vector<std::pair<int, long>> bars;  // kind, first record whose member names hold "|"
    // Labels the list at files position i by kind name and number. The index file sits past the
    // last entry, so its label is empty.
    auto listOf = [&](std::size_t i) {
        return i < entries.size() ? Mod_ListPort::KindName(entries[i]->Kind) + QStringLiteral(" (")
                + QString::number(entries[i]->Kind) + QStringLiteral("): ")
                                  : QString();
    };
    for (const ListSetEntry* e : entries) {
        files.push_back({folder + QLatin1Char('/') + e->FileName, {}});
        QString reason;
        long bar = 0;
        // On failure nothing has been written yet. The message names the list, its path and the
        // reason, and the function returns false.
        if (!Mod_ListExport::MakeFile(e->Kind, files.back().data, reason, bar)) {
            platform::msgBox(lead + listOf(files.size() - 1) + ModFunLang::QuotedPath(files.back().path) + QStringLiteral(": ")
                             + reason + QLatin1Char('\n') + ModFunLang::GetLangText(99534).arg(ModFunLang::QuotedPath(folder)));
            return false;
        }
        if (bar > 0)
            bars.push_back({e->Kind, bar});
    }
    // The index last: it names a whole set only once its lists are in place.
    files.push_back({path, ModShowFreFun::ToTextBytes(index)});
    // Writes the lists and then the index as one set. On failure it reports which file failed,
    // which files were replaced, and which were left behind.
    const platform::files::SetWrite written = platform::files::writeAtomicSet(files);
    if (!written.ok) {
        // The system's reason names the file.
        QString text = lead + listOf(static_cast<std::size_t>(written.failed)) + ModFunLang::QuotedReason(written.error);
        // When nothing was replaced, the folder's existing files are untouched, and text 99534
        // says so for the folder.
        if (written.replaced.empty()) {
            text += QLatin1Char('\n') + ModFunLang::GetLangText(99534).arg(ModFunLang::QuotedPath(folder));
        } else {
            // Renamed in part: which files hold this codeplug's lists, and which do not.
            std::vector<bool> isNew(files.size(), false);
            for (const int i : written.replaced)
                isNew[static_cast<std::size_t>(i)] = true;
            // Lists the replaced files under text 99535 and the rest under 99536, each in file
            // order.
            for (const bool now : {true, false}) {
                text += QLatin1Char('\n') + ModFunLang::GetLangText(now ? 99535 : 99536);
                for (std::size_t i = 0; i < files.size(); ++i)
                    if (isNew[i] == now)
                        text += QLatin1Char('\n') + ModFunLang::QuotedPath(files[i].path);
            }
        }
        platform::msgBox(text + Mod_ListExport::LeftBehindText(written.leftBehind));
        return false;
    }
    // After a successful write, each kind whose member names hold "|" gets one message naming the
    // first such record.
    for (const auto& [kind, record] : bars)
        platform::msgBox(ModFunLang::GetLangText(29150).arg(Mod_ListPort::KindName(kind)).arg(record));
    return true;
}

} // namespace Mod_List_Fun
