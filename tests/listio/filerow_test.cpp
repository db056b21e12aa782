// The rows the reader holds while a file's records are identified: their cells read back as they
// were read, whatever they hold, and a row's other cells compared with a record's data row.
#include "listio/Mod_List.h"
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

QStringList ReadBack(const QStringList& cells)
{
    const QByteArray bytes = Joined(cells);
    FileRow row;
    row.text = bytes;
    return row.cells();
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
        EXPECT_EQ(Mod_ListPort::CarriesExported(ListFileKind::Contact, c.cells, exported, map, exportPos), c.carries)
            << c.cells.join(QLatin1Char(',')).toStdString();
    // A record that writes no row is carried by no row.
    EXPECT_FALSE(Mod_ListPort::CarriesExported(ListFileKind::Contact, cases[0].cells, {}, map, exportPos));
}

} // namespace
