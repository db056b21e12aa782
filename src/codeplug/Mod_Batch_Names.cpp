#include "codeplug/Mod_Batch_Names.h"

#include "codeplug/Tables.h"
#include "core/GridPosition.h"
#include "core/ModShowFreFun.h"
#include "platform/Numbers.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

namespace Mod_Batch {

namespace {

// Calls f(slot, cleaned name) for each used record of the list except slot skip; stops when f
// returns true. Returns whether it stopped.
template <class F>
bool anyUsedName(int listCode, int32_t skip, F&& f)
{
    auto scan = [&](const auto& table, auto nameOf) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            const auto& r = table[i];
            if (static_cast<int32_t>(i) == skip || r.Valid <= 0)
                continue;
            if (f(static_cast<int32_t>(i), ModShowFreFun::RTrimNul(nameOf(r))))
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

// The names tried in turn for a seed: the seed, then its trailing number raised step by step.
// Which name comes next never depends on which names are taken.
class NameSeries
{
public:
    explicit NameSeries(const QString& seed) : name_(ModShowFreFun::RTrimNul(seed)) {}
    const QString& name() const { return name_; }
    void next(int width)
    {
        const QString filler = digits_ == 1 ? QStringLiteral("1") : QStringLiteral("0");
        if (name_.size() < digits_)
            name_ += filler;
        if (!platform::num::isNumeric(name_.right(digits_)))
            name_ += filler;
        if (ModShowFreFun::TextByteLength(name_) > width)
            name_.remove(0, 1);
        ++counter_;
        const QString number = QString::number(counter_);
        if (number.size() > digits_)
            digits_ = static_cast<int>(number.size());
        name_ = name_.left(std::max<qsizetype>(0, name_.size() - digits_)) + number;
    }

private:
    QString name_;
    int digits_ = 1;
    long long counter_ = 0;
};

} // namespace

bool IsNameFreeInList(int listCode, const QString& name, int32_t slotIndex)
{
    const QString wanted = ModShowFreFun::RTrimNul(name);
    return !anyUsedName(listCode, slotIndex, [&](int32_t, const QString& n) { return n == wanted; });
}

QString MakeUniqueName(int listCode, int32_t slotIndex, const QString& seed, int width)
{
    // The taken names are gathered once: the loop may run thousands of passes over 10,000 contacts.
    QSet<QString> taken;
    anyUsedName(listCode, slotIndex, [&](int32_t, const QString& n) {
        taken.insert(n);
        return false;
    });
    NameSeries series(seed);
    while (taken.contains(series.name()))
        series.next(width);
    return series.name();
}

std::vector<QString> MakeUniqueNames(int listCode, int32_t count, const QString& seed, int width)
{
    QHash<QString, int> used; // cleaned name -> used records holding it
    std::vector<std::optional<QString>> own(static_cast<size_t>(std::max(0, count))); // used slots
    anyUsedName(listCode, -1, [&](int32_t i, const QString& n) {
        ++used[n];
        if (i < count)
            own[static_cast<size_t>(i)] = n;
        return false;
    });
    // The names of the series up to the first that no used record holds. A slot whose own name
    // is among them, and held by no other record, stops there; every other slot goes on to the
    // first free one.
    QSet<QString> tried;
    NameSeries series(seed);
    while (used.contains(series.name())) {
        tried.insert(series.name());
        series.next(width);
    }
    std::vector<QString> out(own.size(), series.name());
    for (size_t i = 0; i < own.size(); ++i)
        if (own[i] && used.value(*own[i]) == 1 && tried.contains(*own[i]))
            out[i] = *own[i];
    return out;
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
