#include "listio/Mod_ListPort.h"

#include "core/ModFunLang.h"
#include "platform/Prompt.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

std::vector<int> gImportColumnMap;

namespace Mod_ListPort {
namespace {
struct KindInfo
{
    long capacity;
    bool read;
    int normalSlots;
    int sameNameSlots;
};
constexpr std::array<KindInfo, ListFileKind::Count> kKinds{{
    {256, true, 33, 34},   // channels
    {250, true, 3, 3},     // radio IDs
    {16, true, 5, 11},     // zones
    {16, true, 12, 18},    // scan lists
    {128, false, 3, 3},    // address book
    {10000, true, 10, 10}, // contacts
    {100, false, 2, 2},    // preset messages
    {-1, false, 3, 3},     // FM radio
    {250, true, 3, 4},     // group lists
    {100, true, 5, 5},     // five-tone IDs
    {24, true, 4, 4},      // two-tone codes
    {16, true, 2, 2},      // DTMF codes
    {4, true, 3, 3},       // quick calls
    {32, true, 2, 2},      // status messages
    {18, true, 7, 8},      // one-touch keys
    {250, true, 6, 6},     // roaming channels
    {64, true, 3, 3},      // roaming zones
    {1, true, 45, 45},     // APRS
    {16, false, 11, 11},   // zone bars: written for export only
    {100, true, 7, 7},     // ZDC1200 codes
}};
bool inRange(int kind) { return kind >= 0 && kind < ListFileKind::Count; }
} // namespace

long GetListCapacity(int kind) { return inRange(kind) ? kKinds[kind].capacity : -1; }

bool IsImportRead(int kind) { return inRange(kind) && kKinds[kind].read; }

int ColumnSlots(int kind, bool sameName)
{
    if (!inRange(kind))
        return 0;
    return sameName ? kKinds[kind].sameNameSlots : kKinds[kind].normalSlots;
}

int WideGroupSlots(bool sameName) { return sameName ? 30 : 16; }

void InitColumnMap(int kind)
{
    int n = std::max(ColumnSlots(kind, false), ColumnSlots(kind, true));
    if (kind == ListFileKind::GCallList)
        n = std::max(n, WideGroupSlots(true));
    gImportColumnMap.assign(static_cast<size_t>(n), -1);
}

bool IsOfferedKind(int kind)
{
    return inRange(kind) && kind != ListFileKind::AddressBook && kind != ListFileKind::Sms
        && kind != ListFileKind::FmRadio;
}

std::vector<int> OfferedKinds()
{
    std::vector<int> kinds;
    for (int k = 0; k < ListFileKind::Count; ++k)
        if (IsOfferedKind(k))
            kinds.push_back(k);
    return kinds;
}

QString KindCaption(int kind) { return ModFunLang::GetLangText(29110 + kind); }

QString KindName(int kind) { return platform::PlainCaption(KindCaption(kind)); }

QString DefaultFileName(int kind)
{
    QString name = KindCaption(kind);
    // The names stay those earlier versions gave: the kinds after the group lists got their key
    // letters later, and a Chinese caption's letter in brackets ("五音编码(&5)") is no part of their
    // names, as it is of the first kinds' ("信道(C).CSV").
    static const QRegularExpression laterKey(QStringLiteral("\\s*[(\\x{FF08}]&[^&][)\\x{FF09}]$"));
    if (kind > ListFileKind::GCallList)
        name.remove(laterKey);
    name.remove(QLatin1Char('&')).remove(QLatin1Char(' '));
    return name + QStringLiteral(".CSV");
}

} // namespace Mod_ListPort
