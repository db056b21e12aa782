// Every pair of export and import name modes over random codeplugs, as the editors leave them and
// as a radio read returns them: the set imported unchanged asks nothing and changes no field; a
// channel renamed in every file changes that name and nothing else. In unique mode the frequency
// and call-ID columns of a same-name file confirm a record or are passed over, never change one.
// T410_PROPERTY_SEED replaces the base seed (see RandomImportFixture.h).
#include "RandomImportFixture.h"

namespace {

using namespace importoracle;
using platform::Answer;

class ImportModes : public RandomImportFixture
{
protected:
    // The codeplug of a case, as the editors leave it or as a radio read returns it.
    void make(const Case& c, bool asRead)
    {
        Build(c);
        if (asRead)
            ReadBack(c);
    }

    // A channel in use whose name no other channel carries and that a zone holds: the one a
    // spreadsheet's find and replace renames in every file. Empty for none.
    static QString aNameToRename()
    {
        QHash<QString, int> count;
        for (const ChannelRec& ch : gChannelList)
            if (ch.Valid > 0)
                ++count[ModShowFreFun::RTrimNul(ch.Name)];
        for (const ZoneRec& z : gZoneList)
            for (int m = 0; z.Valid > 0 && m < std::clamp<int>(z.MemberSet.CH_Count, 0, 16); ++m) {
                const int ch = z.MemberSet.Members[static_cast<size_t>(m)];
                if (ch < 0 || ch >= kChannelSlots || gChannelList[static_cast<size_t>(ch)].Valid <= 0)
                    continue;
                const QString name = ModShowFreFun::RTrimNul(gChannelList[static_cast<size_t>(ch)].Name);
                if (count.value(name) == 1 && !name.contains(QLatin1Char('|')) && !name.isEmpty())
                    return name;
            }
        return {};
    }

    // Every cell naming a channel `from`, in every file, named `to`.
    static std::map<int, Table> renamed(const ExportedSet& set, const QString& from, const QString& to)
    {
        std::map<int, Table> out = set.tables;
        for (auto& [kind, t] : out) {
            const std::vector<Column> cols = Columns(kind);
            const std::vector<int> at = MapHeader(t, cols);
            for (QStringList& row : t.rows)
                for (size_t h = 0; h < at.size() && h < static_cast<size_t>(row.size()); ++h) {
                    if (at[h] < 0)
                        continue;
                    const Column& col = cols[static_cast<size_t>(at[h])];
                    QString& cell = row[static_cast<qsizetype>(h)];
                    const bool own = kind == ListFileKind::Channel && at[h] == NameColumn(cols);
                    if ((own || (col.type == Cell::Ref && col.refKind == ListFileKind::Channel)) && Clean(cell) == from)
                        cell = to;
                    else if (col.type == Cell::RefList && col.refKind == ListFileKind::Channel) {
                        QStringList names = cell.split(QLatin1Char('|'));
                        for (QString& n : names)
                            if (Clean(n) == from)
                                n = to;
                        cell = names.join(QLatin1Char('|'));
                    }
                }
        }
        return out;
    }
};

TEST_F(ImportModes, EveryPairOfNameModesImportsAnUnchangedSetUnchanged)
{
    const uint32_t base = BaseSeed();
    for (uint32_t n = 0; n < 8; ++n) {
        if (!CaseRuns(n))
            continue;
        const Case c = CaseOf(base, 5, n);
        const bool asRead = n % 2 == 1;
        make(c, asRead);
        const Snap before = Take();
        const QString from = aNameToRename();
        // Within the 8 bytes the radio keeps of a channel's name.
        const QString to = ModShowFreFun::CutNameToBytes(from, 5) + QStringLiteral("Zq9");
        std::array<ExportedSet, 2> sets;
        const QString here = folder(QStringLiteral("m%1").arg(n));
        for (const int mode : {0, 1}) {
            gSameName = static_cast<int16_t>(mode);
            const QString in = here + QStringLiteral("/mode%1").arg(mode);
            QDir().mkpath(in);
            sets[static_cast<size_t>(mode)] = ExportSet(in);
            ASSERT_TRUE(sets[static_cast<size_t>(mode)].ok) << c.text().toStdString();
        }
        for (const int exported : {0, 1})
            for (const int imported : {0, 1}) {
                const ExportedSet& set = sets[static_cast<size_t>(exported)];
                gSameName = static_cast<int16_t>(imported);
                const std::string where = QStringLiteral("%1%2, exported in mode %3, imported in mode %4")
                                              .arg(c.text(), asRead ? QStringLiteral(", as read") : QString())
                                              .arg(exported)
                                              .arg(imported)
                                              .toStdString();
                for (const auto& [kind, table] : set.tables)
                    writeFile(set.paths.at(kind), TableBytes(table, kind));
                gCodeplug.work = *before;
                Outcome o = ImportSet(set.index, Answer::No);
                EXPECT_TRUE(o.complete() && !o.asked() && o.refused.empty()) << where << ": " << o.text().toStdString();
                QStringList diff = recorddiff::Diff(*before, gCodeplug.work);
                EXPECT_TRUE(diff.isEmpty()) << where << ": fields changed:\n  " << Lines(Summary(diff), 40).toStdString();
                if (from.isEmpty())
                    continue;
                // The channel renamed in every file: its name changes, nothing else.
                const std::map<int, Table> edited = renamed(set, from, to);
                for (const auto& [kind, table] : edited)
                    writeFile(set.paths.at(kind), TableBytes(table, kind));
                gCodeplug.work = *before;
                o = ImportSet(set.index, Answer::No);
                EXPECT_TRUE(o.complete() && !o.asked() && o.refused.empty())
                    << where << ", \"" << from.toStdString() << "\" renamed in every file: " << o.text().toStdString() << "\n  "
                    << gImportChanges.join(QStringLiteral("\n  ")).toStdString();
                if (o.asked()) {
                    gCodeplug.work = *before;
                    ImportSet(set.index, Answer::Yes);
                }
                diff = recorddiff::Diff(*before, gCodeplug.work);
                QStringList beyond;
                for (const QString& line : diff)
                    if (!line.contains(QStringLiteral(".Name: ")))
                        beyond << line;
                EXPECT_TRUE(beyond.isEmpty() && diff.size() == 1)
                    << where << ", \"" << from.toStdString() << "\" renamed in every file: fields changed:\n  "
                    << Lines(Summary(diff), 40).toStdString();
            }
    }
}

} // namespace
