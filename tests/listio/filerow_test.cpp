// The rows the reader holds while a file's records are identified: their cells read back as they
// were read, whatever they hold, and a row's other cells compared with a record's data row.
#include "ListFixture.h"

#include "listio/Mod_List.h"
#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Mod_ListPort::FileRow;

// The cells joined as the reader joins them.
QByteArray Joined(const QStringList& cells)
{
    QByteArray bytes(3 * (cells.join(QChar(FileRow::kCellJoin)).size() + 1), Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype c = 0; c < cells.size(); ++c) {
        if (c > 0)
            *out++ = static_cast<char>(FileRow::kCellJoin);
        out = FileRow::PutUnits(cells[c], out);
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

// The cells read back whole, and each one alone (one more beyond the last reads empty); the two
// must agree.
QStringList ReadBack(const QStringList& cells)
{
    const QByteArray bytes = Joined(cells);
    FileRow row;
    row.text = bytes;
    const QStringList whole = row.cells();
    for (qsizetype c = 0; c <= whole.size(); ++c)
        EXPECT_EQ(row.cell(c), whole.value(c)) << "cell " << c << " of " << whole.size();
    return whole;
}

// Every UTF-16 unit but the joining one (a control character no kept cell holds), surrogates
// alone or in pairs included, in cells of random lengths (empty ones too): seed fixed.
TEST(FileRow, EveryUnitReadsBackInItsCell)
{
    QString units;
    for (char32_t u = 0; u <= 0xFFFF; ++u)
        if (u != FileRow::kCellJoin)
            units += QChar(static_cast<char16_t>(u));
    units += QString::fromUtf8("张伟 Zoë 😀");
    const uint32_t seed = 83;
    std::mt19937 rng(seed);
    for (int round = 0; round < 4; ++round) {
        std::shuffle(units.begin(), units.end(), rng);
        QStringList cells;
        for (qsizetype at = 0; at < units.size();) {
            const qsizetype n = std::min<qsizetype>(units.size() - at, std::uniform_int_distribution<int>(0, 40)(rng));
            cells << units.mid(at, n);
            at += n;
        }
        ASSERT_EQ(ReadBack(cells), cells) << "seed " << seed << ", round " << round;
    }
    const QStringList few[] = {{QString()}, {QString(), QString()}, {QStringLiteral("1"), QString::fromUtf8("联系人00001号"), QString()}};
    for (const QStringList& cells : few)
        EXPECT_EQ(ReadBack(cells), cells);
}

// Whether a row carries exported, as read and as held (its cells compared where its text holds
// them); the two must agree.
bool Carries(const QStringList& cells, const QStringList& exported, const std::vector<int>& map,
             const std::vector<int>& exportPos)
{
    const bool read = Mod_ListPort::CarriesExported(ListFileKind::Contact, cells, exported, map, exportPos, 6);
    const QByteArray bytes = Joined(cells);
    FileRow held;
    held.record = 7;
    held.text = bytes;
    EXPECT_EQ(Mod_ListPort::CarriesExported(ListFileKind::Contact, held, exported, map, exportPos, 6), read)
        << "held and read disagree: " << cells.join(QLatin1Char(',')).toStdString();
    return read;
}

// A contact row (columns: number, call ID, name, call type, alert) against a data row.
TEST(FileRow, OtherCellsAreComparedButNumberAndName)
{
    const std::vector<int> map{0, 1, 3, 8, 9};  // the file's columns
    const std::vector<int> exportPos{0, 1, -1, 2, -1, -1, -1, -1, 3, 4};
    const QStringList exported{"7", "1000007", "Anna", "Group Call", "None"};
    const struct
    {
        QStringList cells;
        bool carries;
    } cases[] = {
        {{"7", "1000007", "Anna", "Group Call", "None"}, true},
        {{"12", "1000007", "Berta", "Group Call", "None"}, true},   // number and name not compared
        {{"7", "1000008", "Anna", "Group Call", "None"}, false},    // another call ID
        {{"7", "1000007", "Anna", "Private Call", "None"}, false},  // another call type
        {{"7", "1000007 ", "Anna", "Group Call", "None"}, true},    // blanks around a cell
        {{"7", "1000007", "Anna"}, true},                           // columns left out
    };
    for (const auto& c : cases)
        EXPECT_EQ(Carries(c.cells, exported, map, exportPos), c.carries) << c.cells.join(QLatin1Char(',')).toStdString();
    // A record that writes no row is carried by no row.
    EXPECT_FALSE(Carries(cases[0].cells, {}, map, exportPos));
    // Rows of every length, each cell the data row's, with blanks, empty or another text (units
    // of one to three bytes among them), read and held: seed fixed.
    const uint32_t seed = 29;
    std::mt19937 rng(seed);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    int carried = 0;
    for (int round = 0; round < 2000; ++round) {
        QStringList cells;
        const int n = pick(7);
        for (int c = 0; c < n; ++c) {
            const QString own = exported.value(exportPos[static_cast<size_t>(map[static_cast<size_t>(c % 5)])]);
            switch (c < 5 ? pick(6) : 4) {
            case 0: case 1: cells << own; break;
            case 2: cells << QStringLiteral(" ") + own + QStringLiteral(" "); break;
            case 3: cells << QString(); break;
            case 4: cells << QString::fromUtf8("Zoë 张伟"); break;
            default: cells << own + QString::fromUtf8("ü"); break;
            }
        }
        carried += Carries(cells, exported, map, exportPos) ? 1 : 0;
    }
    EXPECT_GT(carried, 100) << "seed " << seed;
    EXPECT_LT(carried, 1900) << "seed " << seed;
}

class FileRowAsExported : public ListFixture
{
};

// A row held as the export writes its record is written again from the record: the cells of the
// file's columns where the export writes them, none under a title the list does not know.
TEST_F(FileRowAsExported, CellsAreWrittenAgainFromTheRecord)
{
    ContactRec& c = gContactList[6];
    c.Valid = 1;
    c.ID = 7;
    c.Code = 4321;
    c.Call_Type = 1;
    c.Name = QString::fromUtf8("联系人Zoë");
    const QStringList exported = Mod_ListExport::DataCells(ListFileKind::Contact, 7);
    ASSERT_GE(exported.size(), 4);
    const qsizetype name = exported.indexOf(QString::fromUtf8("联系人Zoë"));
    ASSERT_GE(name, 0);
    // The file: name, an unknown title, number, call ID (export positions by column).
    std::vector<int> exportPos(10, -1);
    exportPos[0] = 0;
    exportPos[1] = 1;
    exportPos[3] = static_cast<int>(name);
    const std::vector<int> map{3, -1, 0, 1};
    FileRow row;
    row.record = 7;
    row.asExported = true;
    EXPECT_EQ(Mod_ListPort::RowCells(ListFileKind::Contact, row, map, exportPos),
              QStringList({QString::fromUtf8("联系人Zoë"), QString(), QStringLiteral("7"), QStringLiteral("4321")}));
    // A row held as read comes back as read.
    const QStringList read{QStringLiteral("Anna"), QStringLiteral("x"), QStringLiteral("7"), QStringLiteral("4321")};
    const QByteArray bytes = Joined(read);
    FileRow held;
    held.record = 7;
    held.text = bytes;
    EXPECT_EQ(Mod_ListPort::RowCells(ListFileKind::Contact, held, map, exportPos), read);
    // A row held as the export writes its record but its name (a record renamed) comes back with
    // the name it was read with in the name's cell.
    const QByteArray newName = Joined({QString::fromUtf8(" 新名字Zoë ")});
    FileRow renamed;
    renamed.record = 7;
    renamed.butName = true;
    renamed.text = newName;
    EXPECT_EQ(Mod_ListPort::RowCells(ListFileKind::Contact, renamed, map, exportPos),
              QStringList({QString::fromUtf8(" 新名字Zoë "), QString(), QStringLiteral("7"), QStringLiteral("4321")}));
}

} // namespace
