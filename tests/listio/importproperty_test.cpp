// Properties of the list import over random codeplugs: a set exported and imported unchanged
// leaves every field of every record as it was and asks nothing, and the same set imported into
// a codeplug whose lists are empty stores every cell as the oracle's own table of the columns
// reads it; every column refuses a value one step outside its range and stores each of its
// choices as the table says; a codeplug as a radio read returns it comes back unchanged from its
// own export; edits of the files (cells, rows deleted or renumbered, names swapped in one file or
// in all, columns deleted), on codeplugs as the editors leave them and as a radio read returns
// them, are refused naming the line and column, or leave the codeplug the oracle's own record
// identity and settling give (ImportSettling.h), with a question whose items are exactly the
// references that then change (No leaving the codeplug as it was); afterwards no reference names
// a record out of use. T410_PROPERTY_SEED replaces the base seed (see RandomImportFixture.h),
// T410_PROPERTY_EDITS the number of edit cases; importtable_test tries every edit of a table.
#include "RandomImportFixture.h"

namespace {

using namespace importoracle;
using platform::Answer;

class ImportProperty : public RandomImportFixture
{
protected:
    // The codeplug of a case, as the editors leave it or as a radio read returns it (through the
    // memory image, as a write and a read take it) with zones in use without members as an
    // older file holds them.
    void make(const Case& c, bool asRead)
    {
        Build(c);
        if (asRead)
            ReadBack(c);
    }
    void oneEdit();
    // Cases of the edit test: T410_PROPERTY_EDITS replaces the number.
    static uint32_t EditCases()
    {
        bool ok = false;
        const uint32_t n = qEnvironmentVariable("T410_PROPERTY_EDITS").toUInt(&ok);
        return ok ? n : 150;
    }
    // The set imported unchanged, whole and one file of it, into the codeplug before: complete,
    // nothing asked, no field changed, no reference dangling beyond those in brokenBefore.
    void expectUnchanged(const Case& c, const ExportedSet& set, const Data& before, const QStringList& brokenBefore,
                         const QString& label)
    {
        randomcodeplug::Rng r(c.seed);
        const int one = r.pick(Mod_ListPort::OfferedKinds());
        for (const bool whole : {true, false}) {
            gCodeplug.work = before;
            const Outcome o = whole ? ImportSet(set.index, Answer::No) : ImportOne(one, set.paths.at(one), Answer::No);
            const Snap after = Take();
            const std::string where = (c.text() + QStringLiteral(", ") + label
                                       + (whole ? QStringLiteral("the whole set") : QStringLiteral("the file of kind %1").arg(one)))
                                          .toStdString();
            EXPECT_TRUE(o.complete() && !o.asked() && o.refused.empty()) << where << ": " << o.text().toStdString();
            const QStringList diff = recorddiff::Diff(before, *after);
            EXPECT_TRUE(diff.isEmpty()) << where << ": fields changed (before -> after), by field:\n  "
                                        << Lines(Summary(diff), 80).toStdString();
            QStringList fresh;
            for (const QString& d : Dangling(*after, &before, nullptr, 1000))
                if (!brokenBefore.contains(d))
                    fresh << d;
            EXPECT_TRUE(fresh.isEmpty()) << where << ": references dangle that did not before:\n  " << Lines(fresh).toStdString();
        }
    }
};

// ---- Export, then import unchanged ----

TEST_F(ImportProperty, AnExportedSetImportedUnchangedChangesNothingAndAsksNothing)
{
    const uint32_t base = BaseSeed();
    for (uint32_t n = 0; n < 20; ++n) {
        if (!CaseRuns(n))
            continue;
        const Case c = CaseOf(base, 1, n);
        Build(c);
        const Snap before = Take();
        const QStringList broken = Dangling(*before);
        ASSERT_TRUE(broken.isEmpty()) << "the generator left dangling references, " << c.text().toStdString() << "\n  "
                                      << Lines(broken).toStdString();
        const ExportedSet set = ExportSet(folder(QStringLiteral("id%1").arg(n)));
        // The files just written read back (as the import reads files) as the codeplug holds them.
        QStringList misread;
        for (const auto& [kind, table] : set.tables)
            misread << NotAsWritten(kind, table);
        EXPECT_TRUE(misread.isEmpty()) << c.text().toStdString() << ": exported files read back otherwise:\n  "
                                       << Lines(misread).toStdString();
        expectUnchanged(c, set, *before, {}, QString());
        // The same set into the codeplug with the lists it reads empty and its fixed rows (keys,
        // quick calls, APRS) as a new codeplug has them: no cell says what the codeplug holds, so
        // every cell of every row goes through its column's parser.
        gCodeplug.work = *before;
        for (const auto& [kind, table] : set.tables)
            if (Mod_ListPort::IsImportRead(kind))
                Empty(gCodeplug.work, kind, *fresh_);
        const Snap emptied = Take();
        // No record says what a cell holds then: a name of Latin letters joined to a Chinese
        // character whose GBK bytes are UTF-8 too ("e频n", as UTF-8 "eƵn") does not tell which
        // it is, and a GBK codeplug asks; answered with the code page, every cell is as written.
        const Outcome o = ImportSet(set.index, Answer::No, true);
        const std::string where = c.text().toStdString() + ", the set into a codeplug without its lists: ";
        EXPECT_TRUE(o.complete() && !o.asked() && o.refused.empty()) << where << o.text().toStdString();
        EXPECT_TRUE(o.encodingQuestions.isEmpty() || !c.english) << where << o.encodingQuestions.join('\n').toStdString();
        if (!o.completed)
            continue;
        QStringList unwritten;
        for (const auto& [kind, table] : set.tables)
            if (Mod_ListPort::IsImportRead(kind) && !o.refused.count(kind))
                unwritten << NotAsWritten(kind, table);
        EXPECT_TRUE(unwritten.isEmpty()) << where << "cells not stored as written:\n  " << Lines(unwritten).toStdString();
        const QStringList dangling = Dangling(gCodeplug.work, emptied.get());
        EXPECT_TRUE(dangling.isEmpty()) << where << "references name records out of use:\n  " << Lines(dangling).toStdString();
    }
}

// A codeplug as a radio read returns it: its export, imported unchanged, changes nothing, asks
// nothing and leaves no reference dangling that did not dangle before.
TEST_F(ImportProperty, TheExportOfACodeplugAsReadImportedUnchangedChangesNothingAndAsksNothing)
{
    const uint32_t base = BaseSeed();
    for (uint32_t n = 0; n < 12; ++n) {
        if (!CaseRuns(n))
            continue;
        const Case c = CaseOf(base, 4, n);
        make(c, true);
        const Snap before = Take();
        const QStringList brokenBefore = Dangling(*before, nullptr, nullptr, 1000);
        const ExportedSet set = ExportSet(folder(QStringLiteral("rd%1").arg(n)));
        EXPECT_TRUE(set.ok && std::all_of(set.paths.begin(), set.paths.end(), [](const auto& p) { return QFileInfo::exists(p.second); }))
            << c.text().toStdString() << ", as read: the export failed: " << set.messages.join(QStringLiteral(" | ")).left(1500).toStdString()
            << "\n  " << [&] {
                   QStringList why;
                   for (const auto& [kind, path] : set.paths)
                       if (!QFileInfo::exists(path))
                           why << RowErrors(kind);
                   return Lines(why);
               }().toStdString();
        expectUnchanged(c, set, *before, brokenBefore, QStringLiteral("as read, "));
    }
}

// ---- Every column ----

// Each column, one cell at a time in a file imported alone: every choice text of the column is
// stored as the oracle's table says (unless the row's other cells forbid it: then the file is
// refused or the import asks), and a value one step outside the column's range, a text that is
// no choice and a tone no radio sends are refused with the line and the column named.
TEST_F(ImportProperty, EveryColumnStoresEachOfItsValuesAsItsTableSaysAndRefusesOneStepOutside)
{
    const uint32_t base = BaseSeed();
    for (uint32_t n = 0; n < 2; ++n) {
        if (!CaseRuns(n))
            continue;
        const Case c = CaseOf(base, 3, n);
        Build(c);
        const Snap before = Take();
        const ExportedSet set = ExportSet(folder(QStringLiteral("col%1").arg(n)));
        randomcodeplug::Rng r(c.seed);
        const auto number = [](double v) { return QString::number(v, 'g', 12); };
        for (const auto& [kind, table] : set.tables) {
            if (table.rows.isEmpty() || !Mod_ListPort::IsImportRead(kind))
                continue;
            const std::vector<Column> cols = Columns(kind);
            const std::vector<int> at = MapHeader(table, cols);
            for (size_t h = 0; h < at.size(); ++h) {
                if (at[h] < 0)
                    continue;
                const Column& col = cols[static_cast<size_t>(at[h])];
                std::vector<std::pair<QString, bool>> probes;  // cell, whether a value of the column
                if (col.type == Cell::Number && col.lo <= col.hi) {
                    probes.push_back({number(col.lo - col.step), false});
                    probes.push_back({number(col.hi + col.step), false});
                }
                if (col.type == Cell::Choice) {
                    for (const auto& [text, v] : col.choices)
                        probes.push_back({text, true});
                    probes.push_back({QStringLiteral("zz%1").arg(r.in(1, 9)), false});
                }
                if (col.type == Cell::Tone) {
                    const QStringList& list = Mod_Edit::CtcssToneList();
                    for (const QString& t : {T(10050), list[r.in(0, static_cast<int>(list.size()) - 2)], QStringLiteral("123.4"),
                                             QStringLiteral("D023N"), QStringLiteral("D754I")})
                        probes.push_back({t, true});
                    for (const QString& t : {QStringLiteral("49.9"), QStringLiteral("260.1"), QStringLiteral("D089N")})
                        probes.push_back({t, false});
                }
                for (const auto& [cell, valid] : probes) {
                    const int row = r.in(0, static_cast<int>(table.rows.size()) - 1);
                    Table t = table;
                    if (h >= static_cast<size_t>(t.rows[row].size()))
                        continue;
                    t.rows[row][static_cast<qsizetype>(h)] = cell;
                    writeFile(set.paths.at(kind), TableBytes(t, kind));
                    gCodeplug.work = *before;
                    const Outcome o = ImportOne(kind, set.paths.at(kind), Answer::No);
                    const Snap after = Take();
                    const std::string where = (c.text() + QStringLiteral(", kind %1 line %2 column \"%3\" set to \"%4\": ")
                                                              .arg(kind)
                                                              .arg(t.lines[row])
                                                              .arg(col.title, cell)
                                                          + o.text())
                                                  .toStdString();
                    if (!valid) {
                        EXPECT_TRUE(o.refused.count(kind)) << where << "\n  a cell no value of its column gives was taken";
                        const QString reasons = o.failures.join(QLatin1Char(' '));
                        EXPECT_TRUE(!o.refused.count(kind) || (reasons.contains(QString::number(t.lines[row])) && reasons.contains(col.title)))
                            << where << "\n  the refusal does not name the line and column";
                        const QStringList diff = recorddiff::Diff(*before, *after);
                        EXPECT_TRUE(diff.isEmpty()) << where << "\n  refused, yet changed:\n  " << Lines(Summary(diff), 80).toStdString();
                        continue;
                    }
                    if (o.asked() || o.stopped() || o.refused.count(kind))
                        continue;  // the row's other cells forbid the value
                    const QStringList unwritten = NotAsWritten(kind, t);
                    EXPECT_TRUE(unwritten.isEmpty()) << where << "\n  cells not stored as written:\n  " << Lines(unwritten).toStdString();
                }
            }
            writeFile(set.paths.at(kind), TableBytes(table, kind));
        }
    }
}

// ---- One edit ----

enum class Expect { Valid, Invalid, Either };

struct Edit
{
    int kind = -1;
    QString what;
    Expect expect = Expect::Valid;
    bool whole = false;  // the edit spans several files: the set is imported whole
    std::map<int, Table> also;                      // other files of the set, edited too
    Table table;                                    // the edited file
    std::vector<std::pair<int, int>> cells;         // (row, column) whose fields may change
    std::vector<long> removed;                      // records whose rows were deleted
    int line = 0;                                   // line of a refused cell, 0 for none
    QString title;                                  // its column's title
};

QString Quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

class EditMaker
{
public:
    EditMaker(randomcodeplug::Rng& r, const Data& before, const ExportedSet& set) : r_(r), t_(r), before_(before), set_(set) {}

    std::optional<Edit> make()
    {
        std::vector<int> kinds;
        // The lists others refer to, and are referred by, more often.
        for (const auto& [kind, table] : set_.tables)
            if (!table.rows.isEmpty() && Mod_ListPort::IsImportRead(kind))
                for (int w = kind <= ListFileKind::Contact || kind == ListFileKind::GCallList ? 3 : 1; w > 0; --w)
                    kinds.push_back(kind);
        if (kinds.empty())
            return std::nullopt;
        for (int attempt = 0; attempt < 50; ++attempt) {
            Edit e;
            e.kind = r_.pick(kinds);
            e.table = set_.tables.at(e.kind);
            cols_ = Columns(e.kind);
            const int p = r_.in(0, 99);
            bool made = false;
            if (p < 6)
                made = deleteRow(e, r_.in(0, static_cast<int>(e.table.rows.size()) - 1));
            else if (p < 11)
                made = deleteRow(e, 0);
            else if (p < 17)
                made = deleteColumn(e);
            else if (p < 21)
                made = reorder(e);
            else if (p < 28)
                made = renumber(e);
            else if (p < 34)
                made = swapEverywhere(e);
            else
                made = cells(e);
            if (made)
                return e;
        }
        return std::nullopt;
    }

private:
    QString& at(Edit& e, int row, int col) { return e.table.rows[row][col]; }
    QString title(int col) const { return cols_[static_cast<size_t>(col)].title; }
    void note(Edit& e, int row, int col, const QString& was, const QString& now, const QString& how)
    {
        e.what += QStringLiteral("%1 %2 (kind %3) line %4 column %5: %6 -> %7; ")
                      .arg(how, Mod_ListPort::DefaultFileName(e.kind))
                      .arg(e.kind)
                      .arg(e.table.lines[row])
                      .arg(Quoted(title(col)), Quoted(was), Quoted(now));
        e.cells.push_back({row, col});
        e.line = e.table.lines[row];
        e.title = title(col);
    }
    void set(Edit& e, int row, int col, const QString& now, const QString& how)
    {
        const QString was = at(e, row, col);
        at(e, row, col) = now;
        note(e, row, col, was, now, how);
    }

    // Several cells of several columns of the file: the import must take every one as the oracle
    // reads it, or refuse the file when one is no value of its column.
    bool cells(Edit& e)
    {
        const int want = r_.in(1, 4);
        int made = 0, invalid = 0;
        bool either = false;
        for (int attempt = 0; attempt < 3 * want && made < want; ++attempt) {
            Edit part = e;
            part.cells.clear();
            part.what.clear();
            if (!cell(part))
                continue;
            // A cell written twice would say only what the second edit wrote.
            const bool again = std::any_of(part.cells.begin(), part.cells.end(), [&](const auto& rc) {
                return std::find(e.cells.begin(), e.cells.end(), rc) != e.cells.end();
            });
            if (again)
                continue;
            ++made;
            e.table = part.table;
            e.cells.insert(e.cells.end(), part.cells.begin(), part.cells.end());
            e.what += part.what;
            either = either || part.expect == Expect::Either;
            if (part.expect == Expect::Invalid) {
                ++invalid;
                e.line = part.line;
                e.title = part.title;
            }
        }
        if (made == 0)
            return false;
        // An invalid cell refuses the file; a cell that may be taken or not leaves it open.
        e.expect = either ? Expect::Either : invalid > 0 ? Expect::Invalid : Expect::Valid;
        if (invalid != 1)
            e.line = 0;  // the refusal names the first in the file: no one line to look for
        return true;
    }

    bool deleteRow(Edit& e, int row)
    {
        if (FixedRows(e.kind) || row >= e.table.rows.size())
            return false;
        const std::vector<long> recs = RowRecords(e.table, e.kind, MapHeader(e.table, cols_));
        e.removed.push_back(recs[static_cast<size_t>(row)]);
        e.what = QStringLiteral("deleted row %4 of kind %1, line %2 (record %3)").arg(e.kind).arg(e.table.lines[row]).arg(e.removed[0]).arg(row + 1);
        e.table.rows.removeAt(row);
        e.table.lines.removeAt(row);
        e.expect = Expect::Either;
        return true;
    }

    // The "No." cells of a numbered file: two swapped, or the numbers of the rows from one on
    // moved up or down by one (down: the row before them deleted).
    bool renumber(Edit& e)
    {
        const std::vector<int> at = MapHeader(e.table, cols_);
        const auto no = std::find(at.begin(), at.end(), 0);
        if (cols_.empty() || cols_[0].type != Cell::RecordNo || no == at.end() || e.table.rows.size() < 2)
            return false;
        const int h = static_cast<int>(no - at.begin());
        std::vector<long> recs = RowRecords(e.table, e.kind, at);
        e.expect = Expect::Valid;
        const int how = r_.in(0, 2);
        if (how == 0) {
            const std::vector<int> two = r_.distinct(static_cast<int>(e.table.rows.size()), 2);
            const QString a = at_(e, two[0], h), b = at_(e, two[1], h);
            set(e, two[0], h, b, QStringLiteral("numbers swapped"));
            set(e, two[1], h, a, QStringLiteral("numbers swapped"));
            return true;
        }
        if (FixedRows(e.kind))
            return false;
        // Rows in the order of their numbers, as the export writes them.
        if (!std::is_sorted(recs.begin(), recs.end()))
            return false;
        const int from = r_.in(0, static_cast<int>(e.table.rows.size()) - 1);
        if (how == 1) {
            if (recs.back() + 1 > Capacity(e.kind))
                return false;
            for (int k = static_cast<int>(e.table.rows.size()) - 1; k >= from; --k)
                set(e, k, h, QString::number(recs[static_cast<size_t>(k)] + 1), QStringLiteral("renumbered up"));
            return true;
        }
        if (from == 0)
            return false;
        e.removed.push_back(recs[static_cast<size_t>(from - 1)]);
        e.what = QStringLiteral("deleted row %1 (record %2); ").arg(from).arg(e.removed[0]);
        e.table.rows.removeAt(from - 1);
        e.table.lines.removeAt(from - 1);
        recs.erase(recs.begin() + from - 1);
        for (int k = from - 1; k < static_cast<int>(e.table.rows.size()); ++k)
            set(e, k, h, QString::number(recs[static_cast<size_t>(k)] - 1), QStringLiteral("renumbered down"));
        e.expect = Expect::Either;
        return true;
    }

    // Two names of a list swapped in its file and in every cell of every file that names them:
    // the set imported whole.
    bool swapEverywhere(Edit& e)
    {
        if (!NamedList(e.kind) || e.table.rows.size() < 2)
            return false;
        const int col = NameColumn(cols_);
        const std::vector<int> at = MapHeader(e.table, cols_);
        const auto place = std::find(at.begin(), at.end(), col);
        if (col < 0 || place == at.end())
            return false;
        const int h = static_cast<int>(place - at.begin());
        const std::vector<int> two = r_.distinct(static_cast<int>(e.table.rows.size()), 2);
        const QString a = Clean(at_(e, two[0], h)), b = Clean(at_(e, two[1], h));
        const auto count = [&](const QString& name) {
            int n = 0;
            for (const QStringList& row : e.table.rows)
                n += Clean(row.value(h)) == name ? 1 : 0;
            return n;
        };
        if (a == b || a.isEmpty() || b.isEmpty() || count(a) != 1 || count(b) != 1)
            return false;
        set(e, two[0], h, b, QStringLiteral("swapped in every file"));
        set(e, two[1], h, a, QStringLiteral("swapped in every file"));
        const auto swapped = [&](const QString& n) { return n == a ? b : n == b ? a : n; };
        for (const auto& [kind, table] : set_.tables) {
            if (kind == e.kind || !Mod_ListPort::IsImportRead(kind))
                continue;
            Table t = table;
            if (RenameReferences(t, kind, e.kind, swapped))
                e.also[kind] = t;
        }
        e.whole = true;
        e.expect = Expect::Valid;
        e.what += QStringLiteral("and in %1 other files; ").arg(e.also.size());
        return true;
    }

    QString& at_(Edit& e, int row, int col) { return e.table.rows[row][col]; }

    bool deleteColumn(Edit& e)
    {
        std::vector<int> candidates;
        for (size_t k = 0; k < cols_.size(); ++k)
            if (!cols_[k].key)
                candidates.push_back(static_cast<int>(k));
        if (candidates.empty())
            return false;
        const int col = r_.pick(candidates);
        e.what = QStringLiteral("deleted column kind %1 %2").arg(e.kind).arg(Quoted(title(col)));
        e.table.header.removeAt(col);
        for (QStringList& row : e.table.rows)
            if (col < row.size())
                row.removeAt(col);
        // A header left with nothing but the record number names no field: refused.
        e.expect = candidates.size() > 1 ? Expect::Valid : Expect::Either;
        return true;
    }

    bool reorder(Edit& e)
    {
        if (e.kind == ListFileKind::Aprs || e.kind == ListFileKind::ZoneBars || e.table.rows.size() < 2)
            return false;
        std::vector<int> order = r_.distinct(static_cast<int>(e.table.rows.size()), static_cast<int>(e.table.rows.size()));
        QList<QStringList> rows;
        for (int k : order)
            rows << e.table.rows[k];
        e.table.rows = rows;
        e.what = QStringLiteral("rows of kind %1 reordered").arg(e.kind);
        e.expect = Expect::Valid;
        return true;
    }

    // Names in use of a kind in the codeplug before the import.
    QStringList names(int kind) const
    {
        QStringList out;
        for (int i = 0; i < Capacity(kind); ++i)
            if (InUse(before_, kind, i))
                out << NameOf(before_, kind, i);
        return out;
    }

    QString freshName(int kind, int bytes)
    {
        const QStringList taken = names(kind);
        for (;;) {
            const QString n = t_.text(bytes);
            if (!taken.contains(n, Qt::CaseInsensitive))
                return n;
        }
    }

    bool cell(Edit& e)
    {
        const int row = r_.in(0, static_cast<int>(e.table.rows.size()) - 1);
        std::vector<int> candidates;
        for (size_t k = 0; k < cols_.size(); ++k)
            if (cols_[k].type != Cell::RecordNo && cols_[k].type != Cell::Ignored && !cols_[k].extra
                && cols_[k].type != Cell::NumberList)
                candidates.push_back(static_cast<int>(k));
        if (candidates.empty())
            return false;
        const int col = r_.pick(candidates);
        const Column& c = cols_[static_cast<size_t>(col)];
        const QString was = at(e, row, col);
        const int kind = e.kind;
        const bool sn = gSameName > 0;
        e.expect = Expect::Valid;
        switch (c.type) {
        case Cell::Text: {
            if (c.key) {
                const int how = r_.in(0, 9);
                if (how < 4 || e.table.rows.size() < 2) {
                    set(e, row, col, freshName(kind, c.bytes), QStringLiteral("renamed"));
                    return true;
                }
                e.expect = Expect::Either;
                if (how < 6 || e.table.rows.size() < 3) {
                    int other = row;
                    while (other == row || at(e, other, col) == was)
                        if (++other >= e.table.rows.size())
                            return false;
                    const QString name = at(e, other, col);
                    set(e, row, col, name, QStringLiteral("swapped"));
                    set(e, other, col, was, QStringLiteral("swapped"));
                    return true;
                }
                if (how < 8) {
                    const std::vector<int> three = r_.distinct(static_cast<int>(e.table.rows.size()), 3);
                    const QString first = at(e, three[0], col);
                    set(e, three[0], col, at(e, three[1], col), QStringLiteral("rotated"));
                    set(e, three[1], col, at(e, three[2], col), QStringLiteral("rotated"));
                    set(e, three[2], col, first, QStringLiteral("rotated"));
                    return true;
                }
                const int other = r_.in(0, static_cast<int>(e.table.rows.size()) - 1);
                if (other == row)
                    return false;
                set(e, row, col, at(e, other, col), QStringLiteral("named as another row"));
                return true;
            }
            QString now;
            // An English codeplug's file packs a contact's texts in 7 bits.
            const bool contact7Bit = kind == ListFileKind::Contact && !ModShowFreFun::GbkCodeplug();
            if (kind == ListFileKind::Tone5Code)
                now = t_.digits(QStringLiteral("0123456789ABCD"), r_.in(1, 12), true);
            else if (kind == ListFileKind::DtmfCode)
                now = t_.digits(QStringLiteral("0123456789ABCDEF"), r_.in(1, 16));
            else if (r_.chance(0.15))
                now = t_.text(c.bytes, true, contact7Bit) + QStringLiteral("TooLong");  // cut to its field
            else
                now = t_.text(c.bytes, true, contact7Bit);
            set(e, row, col, now, QStringLiteral("text"));
            // The signalling lists' names and the APRS texts go to the radio a byte a character
            // in the system's code page: another character is refused, as the write refuses it.
            const bool oneByte = kind == ListFileKind::Tone5Code || kind == ListFileKind::Tone2Code
                || kind == ListFileKind::Aprs || kind == ListFileKind::MdcCode;
            if (oneByte && std::any_of(now.begin(), now.end(), [](QChar ch) { return ch.unicode() > 127; }))
                e.expect = Expect::Either;
            return true;
        }
        case Cell::Number: {
            const bool ids = (kind == ListFileKind::Contact || kind == ListFileKind::RadioId) && col == 1;
            if (ids || kind == ListFileKind::MdcCode || kind == ListFileKind::OneKey || kind == ListFileKind::QuickCall)
                e.expect = Expect::Either;
            if (kind == ListFileKind::Channel && c.format == QStringLiteral("#0.0"))
                e.expect = Expect::Either;  // a user-defined tone of the row may say otherwise
            const int how = r_.in(0, 9);
            if (how < 1) {
                e.expect = Expect::Invalid;
                set(e, row, col, QStringLiteral("x") + QString::number(r_.in(1, 9)), QStringLiteral("not a number"));
                return true;
            }
            if (how < 3 && c.lo <= c.hi) {
                e.expect = Expect::Invalid;
                const double v = r_.chance(0.5) ? c.lo - c.step : c.hi + c.step;
                set(e, row, col, QString::number(v, 'g', 12), QStringLiteral("one step outside its range"));
                return true;
            }
            if (how < 4 || e.table.rows.size() < 2) {
                // The same value written otherwise.
                const auto v = NumberIn(Clean(was));
                if (!v)
                    return false;
                // Never fewer decimals than the cell has: "475.18295" as "475.183" is another value,
                // and one a spreadsheet's rounding could have written.
                const QString clean = Clean(was);
                const qsizetype point = clean.indexOf(QLatin1Char('.'));
                const int decimals = std::max<int>(3, point < 0 ? 0 : static_cast<int>(clean.size() - point - 1) + 1);
                set(e, row, col, QStringLiteral(" ") + QString::number(*v, 'f', decimals) + QStringLiteral(" "),
                    QStringLiteral("rewritten"));
                return true;
            }
            const int other = r_.in(0, static_cast<int>(e.table.rows.size()) - 1);
            set(e, row, col, at(e, other, col), QStringLiteral("number of another row"));
            return true;
        }
        case Cell::Choice: {
            if (kind == ListFileKind::OneKey || kind == ListFileKind::QuickCall
                || (kind == ListFileKind::Contact && c.choices.size() == 3))
                e.expect = Expect::Either;
            const int how = r_.in(0, 9);
            if (how < 2) {
                e.expect = Expect::Invalid;
                set(e, row, col, QStringLiteral("zz") + QString::number(r_.in(1, 9)), QStringLiteral("no such choice"));
                return true;
            }
            if (how < 4) {
                set(e, row, col, QStringLiteral("  ") + was.toLower() + QStringLiteral(" "), QStringLiteral("choice in lower case"));
                return true;
            }
            set(e, row, col, r_.pick(c.choices).first, QStringLiteral("choice"));
            return true;
        }
        case Cell::Tone: {
            const int how = r_.in(0, 2);
            const QStringList& tones = Mod_Edit::CtcssToneList();
            QString now = how == 0 ? T(10050)
                : how == 1           ? tones[r_.in(0, static_cast<int>(tones.size()) - 2)]
                                     : QStringLiteral("D") + t_.digits(QStringLiteral("01234567"), 3)
                                     + (r_.chance(0.5) ? QStringLiteral("N") : QStringLiteral("I"));
            set(e, row, col, now, QStringLiteral("tone"));
            return true;
        }
        case Cell::Ref: {
            // In the same-name mode the columns beside it say which record too: they would disagree.
            if (col + 1 < static_cast<int>(cols_.size()) && cols_[static_cast<size_t>(col) + 1].extra)
                return false;
            const bool special = !c.choices.empty() && kind != ListFileKind::Channel;
            if (sn || special)
                e.expect = Expect::Either;
            if (r_.chance(0.2)) {
                e.expect = Expect::Either;
                set(e, row, col, freshName(c.refKind, NameBytes(c.refKind)), QStringLiteral("reference to no record"));
                return true;
            }
            QStringList choices = names(c.refKind);
            for (const auto& [text, v] : c.choices)
                choices << text;
            if (choices.isEmpty())
                return false;
            set(e, row, col, r_.pick(choices), QStringLiteral("reference"));
            return true;
        }
        case Cell::RefList: {
            if (sn)
                return false;
            QStringList members = was.split(QLatin1Char('|'));
            const int how = r_.in(0, 2);
            if (how == 0 && members.size() >= 2) {
                members.removeAt(r_.in(0, static_cast<int>(members.size()) - 1));
                set(e, row, col, members.join(QLatin1Char('|')), QStringLiteral("member dropped"));
                return true;
            }
            if (how == 1 && members.size() >= 2) {
                std::reverse(members.begin(), members.end());
                set(e, row, col, members.join(QLatin1Char('|')), QStringLiteral("members reordered"));
                return true;
            }
            if (kind == ListFileKind::ScanList)
                return false;
            const int capacity = kind == ListFileKind::Zone ? 16 : 64;
            QStringList pool = names(c.refKind);
            if (kind == ListFileKind::GCallList) {
                pool.clear();
                for (int i = 0; i < kContactSlots; ++i)
                    if (InUse(before_, ListFileKind::Contact, i) && before_.ContactList[static_cast<size_t>(i)].Call_Type == 1)
                        pool << NameOf(before_, ListFileKind::Contact, i);
            }
            for (const QString& m : members)
                pool.removeAll(m);
            if (pool.isEmpty() || members.size() >= capacity)
                return false;
            members << r_.pick(pool);
            set(e, row, col, members.join(QLatin1Char('|')), QStringLiteral("member added"));
            return true;
        }
        default: return false;
        }
    }

    randomcodeplug::Rng& r_;
    randomcodeplug::Texts t_;
    const Data& before_;
    const ExportedSet& set_;
    std::vector<Column> cols_;
};

// An edit of the files (cells, rows deleted or renumbered, names swapped in one file or in
// all, columns deleted), on a codeplug as the editors leave it or as a radio read returns it: the
// import is refused with the line and column, or answered Yes it leaves the codeplug the rule of
// record identity and settling gives, field by field, and its question names exactly the
// references that then change, item by item; it asks only then, and No changes nothing.
TEST_F(ImportProperty, OneEditChangesWhatItsCellsNameOrAsksOrIsRefused)
{
    oneEdit();
}

void ImportProperty::oneEdit()
{
    const uint32_t base = BaseSeed();
    for (uint32_t n = 0; n < EditCases(); ++n) {
        if (!CaseRuns(n))
            continue;
        const Case c = CaseOf(base, 2, n);
        // Every third codeplug as a radio read returns it.
        const bool asRead = n % 3 == 2;
        make(c, asRead);
        const Snap before = Take();
        const QString original = folder(QStringLiteral("set%1").arg(n));
        const ExportedSet set = ExportSet(original);
        randomcodeplug::Rng r(c.seed * 2654435761u + 7);
        const std::optional<Edit> made = EditMaker(r, *before, set).make();
        if (!made)
            continue;
        const Edit& e = *made;
        const bool whole = e.whole || r.chance(0.5);
        // The edited files in place of the exported ones.
        const QString editedPath = set.paths.at(e.kind);
        writeFile(editedPath, TableBytes(e.table, e.kind));
        for (const auto& [kind, table] : e.also)
            writeFile(set.paths.at(kind), TableBytes(table, kind));
        const QString scope = (asRead ? QStringLiteral("as read, ") : QString())
            + (whole ? QStringLiteral("whole set") : QStringLiteral("that file alone"));
        const std::string where = (c.text() + QStringLiteral(", ") + scope + QStringLiteral(", edit: ") + e.what).toStdString();
        // (A cell typed anew may read two ways, both text: asked about, and answered with the code
        // page the files are written in.)
        const auto run = [&](Answer a) {
            return whole ? ImportSet(set.index, a, true) : ImportOne(e.kind, editedPath, a, true);
        };

        const Outcome o = run(Answer::No);
        const Snap after = Take();
        if (o.stopped()) {
            const QStringList diff = recorddiff::Diff(*before, *after);
            EXPECT_TRUE(diff.isEmpty()) << where << "\n  stopped (" << o.text().toStdString() << "), yet changed:\n  "
                                        << Lines(Summary(diff), 80).toStdString();
            EXPECT_NE(e.expect, Expect::Valid) << where << "\n  a valid edit stopped the import: " << o.text().toStdString();
            continue;
        }
        std::set<int> others = o.refused;
        others.erase(e.kind);
        EXPECT_TRUE(others.empty()) << where << "\n  files not edited were refused: " << o.text().toStdString();
        if (o.refused.count(e.kind)) {
            EXPECT_NE(e.expect, Expect::Valid) << where << "\n  a valid edit was refused: " << o.text().toStdString();
            if (e.line > 0 && e.expect == Expect::Invalid) {
                const QString reasons = o.failures.join(QLatin1Char(' '));
                EXPECT_TRUE(reasons.contains(QString::number(e.line)) && reasons.contains(e.title))
                    << where << "\n  the refusal does not name the line and column: " << o.text().toStdString();
            }
            if (!o.asked()) {
                const QStringList diff = recorddiff::Diff(*before, *after);
                EXPECT_TRUE(diff.isEmpty()) << where << "\n  the file was refused, yet the codeplug changed:\n  "
                                            << Lines(Summary(diff), 80).toStdString();
                continue;
            }
        } else {
            EXPECT_NE(e.expect, Expect::Invalid) << where << "\n  a cell no value gives was taken: " << o.text().toStdString();
        }
        // Asked: No leaves the codeplug as it was; the import is judged answered Yes.
        Outcome done = o;
        Snap got = std::make_unique<Data>(*after);
        if (o.asked()) {
            const QStringList diff = recorddiff::Diff(*before, *after);
            EXPECT_TRUE(diff.isEmpty()) << where << "\n  answered No, yet changed:\n  " << Lines(Summary(diff), 80).toStdString();
            make(c, asRead);
            done = run(Answer::Yes);
            got = Take();
            if (!done.completed) {
                const QStringList diff = recorddiff::Diff(*before, *got);
                EXPECT_TRUE(diff.isEmpty()) << where << "\n  answered Yes, stopped (" << done.text().toStdString()
                                            << "), yet changed:\n  " << Lines(Summary(diff), 80).toStdString();
                continue;
            }
        }
        EXPECT_TRUE(done.completed) << where << "\n  " << done.text().toStdString();
        std::map<int, Table> files;
        if (whole)
            files = set.tables;
        for (const auto& [kind, table] : e.also)
            files[kind] = table;
        files[e.kind] = e.table;
        for (int kind : done.refused)
            files.erase(kind);
        for (auto it = files.begin(); it != files.end();)
            it = Mod_ListPort::IsImportRead(it->first) ? std::next(it) : files.erase(it);
        const Verdict v = Judge(*before, *got, files, gImportChangeItems);
        EXPECT_TRUE(AskedAsTheRuleSays(done, v)) << where << "\n  " << done.text().toStdString()
                                              << (v.asks ? "\n  not asked, and the rule changes references beyond the cells"
                                                         : "\n  asked, and the rule changes nothing beyond the cells")
                                              << v.text();
        EXPECT_TRUE(v.ok()) << where << "\n  " << done.text().toStdString() << v.text();
    }
}

} // namespace
