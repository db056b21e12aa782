#include "codeplug/Mod_Batch_Names.h"

#include "codeplug/Tables.h"
#include "core/GridPosition.h"
#include "core/ModShowFreFun.h"
#include "platform/Numbers.h"

#include <QSet>

namespace Mod_Batch {

namespace {

// Calls f(cleaned name) for each used record of the list except slot skip; stops when f returns
// true. Returns whether it stopped.
template <class F>
bool anyUsedName(int listCode, int32_t skip, F&& f)
{
    auto scan = [&](const auto& table, auto nameOf) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            const auto& r = table[i];
            if (static_cast<int32_t>(i) == skip || r.Valid <= 0)
                continue;
            if (f(ModShowFreFun::RTrimNul(nameOf(r))))
                return true;
        }
        return false;
    };
    switch (listCode) {
    case 0: return scan(gChannelList, [](const ChannelRec& r) { return r.Name.view(); });
    case 1: return scan(gRadioIdList, [](const RadioIdRec& r) { return r.Name.view(); });
    case 2: return scan(gZoneList, [](const ZoneRec& r) { return r.ZoneName.view(); });
    case 3: return scan(gScanListTable, [](const ScanListRec& r) { return r.name.view(); });
    case 5: return scan(gContactList, [](const ContactRec& r) { return r.Name.view(); });
    case 6: return scan(gRoamZoneList, [](const RoamZoneRec& r) { return r.Name.view(); });
    case 15: return scan(gGCallList, [](const GCallListRec& r) { return r.G_Name.view(); });
    case 19: return scan(gRoamChannelList, [](const RoamChannelRec& r) { return r.WCName.view(); });
    default: return false;
    }
}

} // namespace

bool IsNameFreeInList(int listCode, const QString& name, int32_t slotIndex)
{
    const QString wanted = ModShowFreFun::RTrimNul(name);
    return !anyUsedName(listCode, slotIndex, [&](const QString& n) { return n == wanted; });
}

QString MakeUniqueName(int listCode, int32_t slotIndex, const QString& seed, int width)
{
    QString name = ModShowFreFun::RTrimNul(seed);
    // The taken names are gathered once: the loop may run thousands of passes over 10,000 contacts.
    QSet<QString> taken;
    anyUsedName(listCode, slotIndex, [&](const QString& n) {
        taken.insert(n);
        return false;
    });
    int digits = 1;
    long long counter = 0;
    while (taken.contains(name)) {
        const QString filler = digits == 1 ? QStringLiteral("1") : QStringLiteral("0");
        if (name.size() < digits)
            name += filler;
        if (!platform::num::isNumeric(name.right(digits)))
            name += filler;
        if (ModShowFreFun::TextByteLength(name) > width)
            name.remove(0, 1);
        ++counter;
        const QString number = QString::number(counter);
        if (number.size() > digits)
            digits = static_cast<int>(number.size());
        name = name.left(std::max<qsizetype>(0, name.size() - digits)) + number;
    }
    return name;
}

void GetUniqueName(int listCode, QString& name, int32_t slotIndex, int width)
{
    name = MakeUniqueName(listCode, slotIndex, ModShowFreFun::RTrimNul(name), width);
}

QString GetDefaultChannelName(int16_t slotIndex)
{
    return MakeUniqueName(0, slotIndex, QStringLiteral("CH 1"), 16);
}

QString GetDefaultRadioIdName(int16_t slotIndex)
{
    return MakeUniqueName(1, slotIndex, QStringLiteral("Radio 1"), 16);
}

QString GetDefaultZoneName(int32_t slotIndex)
{
    return MakeUniqueName(2, slotIndex, QStringLiteral("Zone 1"), 16);
}

QString GetDefaultScanListName(int32_t slotIndex)
{
    return MakeUniqueName(3, slotIndex, QStringLiteral("Scan List 1"), 16);
}

QString GetDefaultContactName(int32_t slotIndex)
{
    // Both contact grids name contacts of the one contact list.
    const int code = gCurGrid == ListKind::ContactPage ? ListKind::Contact : gCurGrid;
    return MakeUniqueName(code, slotIndex, QStringLiteral("Contact 1"), 16);
}

QString GetDefaultGroupListName(int32_t slotIndex)
{
    return MakeUniqueName(15, slotIndex, QStringLiteral("Group List 1"), 35);
}

QString GetDefaultRoamZoneName(int32_t slotIndex)
{
    return MakeUniqueName(6, slotIndex, QStringLiteral("Roam Zone 1"), 16);
}

QString GetDefaultRoamChannelName(int32_t slotIndex)
{
    return MakeUniqueName(19, slotIndex, QStringLiteral("Roam Channel 1"), 16);
}

} // namespace Mod_Batch
