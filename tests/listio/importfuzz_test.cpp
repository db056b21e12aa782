// Exported sets mutated at random (cells, rows, columns, a file cut at any byte, bytes
// overwritten): every import is refused, or asks (No leaves the codeplug as it was), or, taken
// with or without a question answered Yes, stores every cell of every file it took as written,
// leaves every list whose file it did not take as it was, settles every reference as the
// oracle's own record identity and settling say, and names exactly those changes in its question.
#include "RandomImportFixture.h"

namespace {

using namespace importoracle;
using platform::Answer;

// The fixture adds nothing of its own to RandomImportFixture.
class ImportFuzz : public RandomImportFixture
{
};

// Mutates the cells, rows and columns of a file, keeping it CSV.
class TableMutator
{
public:
    // r_ and before_ are held by reference, so the generator and the codeplug data from before the
    // import must outlive the mutator.
    TableMutator(randomcodeplug::Rng& r, const Data& before) : r_(r), t_(r), before_(before) {}

    QString mutate(Table& t, int kind)
    {
        const std::vector<Column> cols = Columns(kind);
        // p is drawn from 0..99: below 55 edits a cell, 55 to 79 a row, the rest a column. A table
        // with no rows always goes to column(), which leaves a table with no header unchanged and
        // returns an empty description.
        const int p = r_.in(0, 99);
        if (p < 55 && !t.rows.isEmpty())
            return cell(t, kind, cols);
        if (p < 80 && !t.rows.isEmpty())
            return row(t);
        return column(t);
    }

private:
    QString cell(Table& t, int kind, const std::vector<Column>& cols)
    {
        // A row with no cells changes nothing, and its empty description is still added to the
        // list of mutations.
        const int r = r_.in(0, static_cast<int>(t.rows.size()) - 1);
        if (t.rows[r].isEmpty())
            return {};
        const int c = r_.in(0, static_cast<int>(t.rows[r].size()) - 1);
        QString& cell = t.rows[r][c];
        const QString was = cell;
        // Cells past the known columns, such as one added by a repeated column, get no Column, so
        // cases 4 and 8 then leave them as they were.
        const Column* col = c < static_cast<int>(cols.size()) ? &cols[static_cast<size_t>(c)] : nullptr;
        // Fourteen outcomes: cases 0 to 12 and the default, which takes 13.
        switch (r_.in(0, 13)) {
        case 0: cell.clear(); break;
        case 1: cell = QStringLiteral(" "); break;
        case 2: cell = r_.pick(QStringList{"0", "-1", "1", "2.0", "2.5", "1e3", "65536", "99999999999", "0x10"}); break;
        case 3: cell = QStringLiteral("x"); break;
        case 4:
            if (col && !col->choices.empty())
                cell = r_.pick(col->choices).first;
            break;
        // value(c) gives an empty string when the row drawn is shorter than c + 1.
        case 5: cell = t.rows[r_.in(0, static_cast<int>(t.rows.size()) - 1)].value(c); break;
        case 6: cell = t_.text(40) + t_.text(40); break;
        case 7: cell = was + r_.pick(QStringList{"\"", ",", "|", "||", "\"\"", " , "}); break;
        case 8:
            if (col && col->refKind >= 0) {
                // Puts the name of a record in use before the import into a reference column, so
                // the reference can resolve. An index that is not in use leaves the cell as it
                // was.
                const int i = r_.in(0, Capacity(col->refKind) - 1);
                if (InUse(before_, col->refKind, i))
                    cell = NameOf(before_, col->refKind, i);
            }
            break;
        case 9: cell = was.toLower(); break;
        case 10: cell = t.header.value(c); break;
        case 11: cell = QStringLiteral("  ") + was + QStringLiteral("  "); break;
        case 12: cell = t_.text(16); break;
        default: {
            // A number moves by -3..3, so "7" becomes something from "4" to "10". Any other text
            // keeps its first half, so "Zone A" (six characters) becomes "Zon".
            const auto v = NumberIn(Clean(was));
            cell = v ? QString::number(*v + r_.in(-3, 3)) : was.left(was.size() / 2);
            break;
        }
        }
        // The line comes from t.lines, the line in the written file, and the cell is counted from
        // 1.
        return QStringLiteral("kind %1 line %2 cell %3: \"%4\" -> \"%5\"").arg(kind).arg(t.lines.value(r)).arg(c + 1).arg(was, cell);
    }

    QString row(Table& t)
    {
        const int r = r_.in(0, static_cast<int>(t.rows.size()) - 1);
        // Read before the edit, since deleting or inserting shifts the rows after r.
        const int line = t.lines.value(r);
        switch (r_.in(0, 4)) {
        case 0:
            t.rows.removeAt(r);
            t.lines.removeAt(r);
            return QStringLiteral("line %1 deleted").arg(line);
        case 1:
            // The copy keeps its record number, so the file then holds that number twice. t.lines
            // gets the same line so it stays parallel to t.rows.
            t.rows.insert(r, t.rows[r]);
            t.lines.insert(r, line);
            return QStringLiteral("line %1 repeated").arg(line);
        case 2: {
            const int o = r_.in(0, static_cast<int>(t.rows.size()) - 1);
            t.rows.swapItemsAt(r, o);
            return QStringLiteral("lines %1 and %2 swapped").arg(line).arg(t.lines.value(o));
        }
        case 3:
            if (!t.rows[r].isEmpty())
                t.rows[r][0] = QString::number(r_.in(1, 300));
            return QStringLiteral("line %1 renumbered %2").arg(line).arg(t.rows[r].value(0));
        default: {
            QStringList copy = t.rows[r];
            if (!copy.isEmpty())
                copy[0] = QString::number(r_.in(1, 300));
            t.rows << copy;
            t.lines << 0;
            return QStringLiteral("line %1 copied as record %2").arg(line).arg(copy.value(0));
        }
        }
    }

    QString column(Table& t)
    {
        if (t.header.isEmpty())
            return {};
        const int c = r_.in(0, static_cast<int>(t.header.size()) - 1);
        const QString title = t.header[c];
        // Applies one edit to the header and to every row. Each lambda below skips rows too short
        // for the column.
        const auto each = [&](const std::function<void(QStringList&)>& f) {
            f(t.header);
            for (QStringList& row : t.rows)
                f(row);
        };
        switch (r_.in(0, 3)) {
        case 0:
            each([c](QStringList& l) {
                if (c < l.size())
                    l.removeAt(c);
            });
            return QStringLiteral("column \"%1\" deleted").arg(title);
        case 1: {
            const int o = r_.in(0, static_cast<int>(t.header.size()) - 1);
            each([c, o](QStringList& l) {
                if (c < l.size() && o < l.size())
                    l.swapItemsAt(c, o);
            });
            // After the swap, t.header[c] holds the other column's title, so the description names
            // both columns.
            return QStringLiteral("columns \"%1\" and \"%2\" swapped").arg(title, t.header[c]);
        }
        // Only the header changes, so the title stops matching the column's expected title while
        // every cell stays.
        case 2: t.header[c] = title + QStringLiteral("?"); return QStringLiteral("title \"%1\" changed").arg(title);
        default:
            each([c](QStringList& l) {
                if (c < l.size())
                    l.insert(c, l[c]);
            });
            return QStringLiteral("column \"%1\" repeated").arg(title);
        }
    }

    randomcodeplug::Rng& r_;
    randomcodeplug::Texts t_;
    const Data& before_;
};

// Mutates the bytes of a file: cut at a byte, bytes overwritten or put in.
QString MutateBytes(randomcodeplug::Rng& r, QByteArray& b)
{
    // An empty file stays as it is and gets no description.
    if (b.isEmpty())
        return {};
    const int at = r.in(0, static_cast<int>(b.size()) - 1);
    switch (r.in(0, 2)) {
    // Cutting at byte 0 leaves an empty file.
    case 0: b.truncate(at); return QStringLiteral("cut at byte %1").arg(at);
    case 1: {
        const int n = r.in(1, 4);
        // The loop stops at the end of the data, so near the end fewer than n bytes change.
        for (int k = 0; k < n && at + k < b.size(); ++k)
            b[at + k] = static_cast<char>(r.in(0, 255));
        return QStringLiteral("%1 bytes overwritten at %2").arg(n).arg(at);
    }
    default: {
        QByteArray junk;
        for (int k = r.in(1, 6); k > 0; --k)
            junk += static_cast<char>(r.in(0, 255));
        b.insert(at, junk);
        return QStringLiteral("%1 bytes put in at %2").arg(junk.size()).arg(at);
    }
    }
}

TEST_F(ImportFuzz, EveryImportIsRefusedOrAsksOrStoresItsCellsAsWritten)
{
    const uint32_t base = BaseSeed();
    // Seventy-two cases, of which CaseRuns chooses the ones to run.
    for (uint32_t n = 0; n < 72; ++n) {
        if (!CaseRuns(n))
            continue;
        const Case c = CaseOf(base, 5, n);
        Build(c);
        const Snap before = Take();
        const ExportedSet set = ExportSet(folder(QStringLiteral("fz%1").arg(n)));
        // The generator's seed comes from the case's seed, so a case repeats the same mutations
        // each time it runs.
        randomcodeplug::Rng r(c.seed * 40503u + 11);
        // In 60% of cases the whole set is mutated, with 1 to 3 kinds drawn. Repeated draws
        // collapse in the set, so fewer kinds may be touched.
        const bool whole = r.chance(0.6);
        const std::vector<int> kinds = Mod_ListPort::OfferedKinds();
        std::set<int> touched;
        for (int k = whole ? r.in(1, 3) : 1; k > 0; --k)
            touched.insert(r.pick(kinds));
        // The mutations overwrite the exported files in the set's own folder, so the index file
        // finds them.
        const QString mutated = QFileInfo(set.index).absolutePath();
        QStringList what;
        TableMutator tables(r, *before);
        for (int kind : touched) {
            const QString p = mutated + QLatin1Char('/') + QFileInfo(set.paths.at(kind)).fileName();
            // A file takes byte damage one time in five. Otherwise its parsed table gets 1 to 3
            // mutations and is written back as CSV.
            if (r.chance(0.2)) {
                QByteArray bytes = readFile(p);
                what << QStringLiteral("kind %1: ").arg(kind) + MutateBytes(r, bytes);
                writeFile(p, bytes);
            } else {
                Table t = set.tables.at(kind);
                for (int m = r.in(1, 3); m > 0; --m)
                    what << tables.mutate(t, kind);
                writeFile(p, TableBytes(t, kind));
            }
        }
        // The lowest kind touched is the one imported alone when the whole set is not.
        const int one = *touched.begin();
        const QString onePath = mutated + QLatin1Char('/') + QFileInfo(set.paths.at(one)).fileName();
        // Cases 2, 5, 8 and so on answer Yes, one in three. The rest answer No.
        const Answer answer = n % 3 == 2 ? Answer::Yes : Answer::No;
        const Outcome o = whole ? ImportSet(mutated + QStringLiteral("/set.LST"), answer) : ImportOne(one, onePath, answer);
        const Snap after = Take();
        const std::string where = (c.text() + (whole ? QStringLiteral(", whole set") : QStringLiteral(", one file"))
                                   + QStringLiteral(", mutations: ") + what.join(QStringLiteral("; ")))
                                      .toStdString();
        // Answering No must leave the codeplug exactly as it was before.
        if (o.asked() && answer == Answer::No) {
            const QStringList diff = recorddiff::Diff(*before, *after);
            EXPECT_TRUE(diff.isEmpty()) << where << "\n  answered No, yet changed:\n  " << Lines(Summary(diff), 80).toStdString();
            continue;
        }
        // An import that stops or does not complete must also change nothing.
        if (o.stopped() || !o.completed) {
            const QStringList diff = recorddiff::Diff(*before, *after);
            EXPECT_TRUE(diff.isEmpty()) << where << "\n  stopped (" << o.text().toStdString() << "), yet changed:\n  "
                                        << Lines(Summary(diff), 80).toStdString();
            continue;
        }
        // Taken, after a question answered Yes or without one: the files not refused are in the
        // codeplug as written, the references settled by the rule, and the question (if any)
        // names exactly what changed beyond the cells.
        std::map<int, Table> files;
        // Only files that the import read and did not refuse are re-read from disk. These are the
        // mutated bytes that Judge compares the codeplug against.
        for (int kind : whole ? kinds : std::vector<int>{one})
            if (!o.refused.count(kind) && Mod_ListPort::IsImportRead(kind))
                files[kind] = ReadTable(mutated + QLatin1Char('/') + QFileInfo(set.paths.at(kind)).fileName(), kind);
        const Verdict v = Judge(*before, *after, files, gImportChangeItems);
        // AskedAsTheRuleSays checks that a question came exactly when the verdict says references
        // change beyond the cells.
        EXPECT_TRUE(AskedAsTheRuleSays(o, v)) << where << "\n  " << o.text().toStdString()
                                           << (v.asks ? "\n  not asked, and the rule changes references beyond the cells"
                                                      : "\n  asked, and the rule changes nothing beyond the cells")
                                           << v.text();
        EXPECT_TRUE(v.ok()) << where << "\n  " << o.text().toStdString() << v.text();
    }
}

} // namespace
