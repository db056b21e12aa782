// What imports also writes: for every cell the import checks, the lowest and the highest value it
// takes pass the write's encode-all once imported, and one step beyond either end refuses the file
// with its line, its column and the range.
#include "ImportFixture.h"

#include "../memmap/CodecTestSupport.h"
#include "listio/Frm_ListFiles_Logic.h"

#include <memory>

namespace {

struct Field
{
    int kind;
    QStringList titles, cells; // the columns the row needs besides the tested one
    const char* title;         // the tested column
    const char* low;
    const char* high;
    const char* below;              // nullptr where nothing lies beyond (texts)
    const char* above;
    const char* why;                // the refusal, %1 the value refused
};

const QStringList kChannel{"L10000", "L20001", "L20010"}, kChannelRow{"1", "Ch", "440"};
const QStringList kMdc{"L10000", "L23013"}, kMdcRow{"1", "5"};

const Field kFields[] = {
    {0, kChannel, kChannelRow, "L20030", "1", "16", "0", "17", "L29161 %1 1 16"},
    {0, kChannel, kChannelRow, "L20031", "1", "24", "0", "25", "L29161 %1 1 24"},
    {0, kChannel, kChannelRow, "L20032", "1", "100", "0", "101", "L29161 %1 1 100"},
    {0, kChannel, kChannelRow, "L20034", "0", "15", "-1", "16", "L29161 %1 0 15"},
    {0, kChannel, kChannelRow, "L20035", "1", "2", "0", "3", "L29161 %1 1 2"},
    {0, kChannel, kChannelRow, "L20045", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {0, kChannel, kChannelRow, "L20002", "50", "260", "49.9", "260.1", "L99801 %1 50 260 0.1"},
    {1, {"L10100", "L10103"}, {"1", "R"}, "L10101", "1", "16776415", "0", "16776416", "L29161 %1 1 16776415"},
    {5, {"L10500", "Name", "L10505"}, {"1", "C", "L20551"}, "Radio ID", "0", "16776415", "-1", "16776416",
     "L99804 %1 L20552"},
    {3, {"L10300", "L20301"}, {"1", "S"}, "L2407", "0", "25.5", "-0.1", "25.6", "L99801 %1 0 25.5 0.1"},
    {9, {"L60053", "L60079"}, {"1", "123"}, "L60080", "30", "100", "29", "101", "L29161 %1 30 100"},
    {10, {"L60053"}, {"1"}, "L60054", "288", "3106", "287.9", "3106.1", "L99801 %1 288 3106 0.1"},
    {10, {"L60053", "L60054"}, {"1", "1000"}, "L60055", "288", "3106", "287.9", "3106.1", "L99806 %1 288 3106"},
    {12, {"L30310"}, {"1"}, "L30312", "0", "100", "-1", "101", "L29161 %1 0 100"},
    {14, {"L30330"}, {"1"}, "L30336", "-32768", "32767", "-32769", "32768", "L29161 %1 -32768 32767"},
    {15, {"L10700", "L10701", "L10702", "L10704", "L10705"}, {"1", "410", "411", "L11911", "R"}, "L10703", "0", "15",
     "-1", "16", "L29161 %1 0 15"},
    {19, kMdc, kMdcRow, "L23010", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {19, {"L10000"}, {"1"}, "L23013", "0", "65535", "-1", "65536", "L29161 %1 0 65535"},
    {19, {"L10000"}, {"1"}, "L23014", "0", "65535", "-1", "65536", "L29161 %1 0 65535"},
    // APRS: one row of the columns a file gives, the others as they were.
    {17, {}, {}, "L29945", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {17, {}, {}, "L29935", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {17, {}, {}, "L29936", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {17, {}, {}, "L29938", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {17, {}, {}, "LatiDegree", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {17, {}, {}, "LatiMinInt", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {17, {}, {}, "LatiMinMark", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {17, {}, {}, "L29940", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {17, {}, {}, "LongtiDegree", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {17, {}, {}, "LongtiMinInt", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {17, {}, {}, "LongtiMinMark", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {17, {}, {}, "L299402", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {17, {}, {}, "channel8", "0", "256", "-1", "257", "L29161 %1 0 256"},
    {17, {}, {}, "slot8", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {17, {}, {}, "L29921", "0", "99999999", "-1", "100000000", "L29161 %1 0 99999999"},
    {17, {}, {}, "L29949", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {17, {}, {}, "L29937", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {17, {}, {}, "L29943", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {17, {}, {}, "L29944", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {17, {}, {}, "L29910", "0", "999.99995", "-0.00005", "1000", "L99801 %1 0 999.99995 0.00005"},
    {17, {}, {}, "L29931", "0", "5100", "-20", "5120", "L99801 %1 0 5100 20"},
    {17, {}, {}, "L29932", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {17, {}, {}, "L29933", "0", "255", "-1", "256", "L29161 %1 0 255"},
    {17, {}, {}, "L29934", "0", "32767", "-1", "32768", "L29161 %1 0 32767"},
    {17, {}, {}, "L29946", "0", "2550", "-10", "2560", "L99801 %1 0 2550 10"},
    // Texts: the radio keeps one byte a character in the system's code page (here GBK) and
    // hexadecimal DTMF digits. An APRS row of empty cells is no row: another cell keeps it one.
    {9, {"L60053", "L60079"}, {"1", "123"}, "L60305", "", "1234567", nullptr, "123456中", "L99630 %1 中"},
    {10, {"L60053", "L60054"}, {"1", "1000"}, "L60304", "", "12345678", nullptr, "中", "L99630 %1 中"},
    {19, kMdc, kMdcRow, "L23015", "", "12345678", nullptr, "Name中", "L99630 %1 中"},
    {17, {"L29945"}, {"0"}, "L29911", "", "BG7ABC", nullptr, "中", "L99630 %1 中"},
    {17, {"L29945"}, {"0"}, "L29912", "", "BG7ABC", nullptr, "中", "L99630 %1 中"},
    // A symbol of one byte: a character of two bytes in the codeplug's code page does not fit.
    {17, {"L29945"}, {"0"}, "L29914", "", "/", nullptr, nullptr, ""},
    {17, {"L29945"}, {"0"}, "L29915", "", ">", nullptr, nullptr, ""},
    {17, {"L29945"}, {"0"}, "L29913", "", "WIDE1-1,WIDE2-1,ABCD", nullptr, "WIDE1-1,中", "L99630 %1 中"},
    {17, {"L29945"}, {"0"}, "L29916", "", "012345678901234567890123456789012345678901234567890123456789", nullptr, "Hello 中",
     "L99630 %1 中"},
    {11, {"L20030"}, {"1"}, "L1602", "0", "0123456789ABCD*#", nullptr, "HELLO", "L99740 %1 16"},
};

class ImportRanges : public ImportFixture
{
protected:
    // Imports the one row of f with value in its column, saying Yes to every question; the
    // end-of-import text.
    QString import(const Field& f, const QString& value)
    {
        QStringList titles, cells;
        for (const QString& t : f.titles + QStringList{QString::fromUtf8(f.title)})
            titles << '"' + t + '"';
        for (const QString& c : f.cells + QStringList{value})
            cells << '"' + c + '"';
        std::array<QString, 20> paths;
        paths[static_cast<size_t>(f.kind)] = csv("range.CSV", {titles.join(','), cells.join(',')});
        prompter.shown.clear();
        prompter.answers = QList<platform::Answer>(8, platform::Answer::Yes);
        EXPECT_TRUE(Frm_Import_Logic::ImportPaths(paths));
        prompter.answers.clear();
        return messages().isEmpty() ? QString() : messages().last();
    }
};

TEST_F(ImportRanges, EveryValueTheImportTakesTheWriteTakesAndOneStepBeyondIsRefused)
{
    // On the heap: a codeplug does not fit a thread's stack twice.
    const auto start = std::make_unique<const CodeplugData>(gCodeplug.work);
    ASSERT_TRUE(codectest::runEncodeAll().isEmpty());
    for (const Field& f : kFields) {
        const QString where = QString::fromUtf8(f.title);
        for (const char* value : {f.low, f.high}) {
            gCodeplug.work = *start;
            const QString summary = import(f, QString::fromUtf8(value));
            EXPECT_FALSE(summary.startsWith("L29181")) << where.toStdString() << " " << value << "\n"
                                                       << summary.toStdString();
            const QStringList shown = codectest::runEncodeAll();
            EXPECT_TRUE(shown.isEmpty() && gEncodeOk) << where.toStdString() << " " << value << "\n"
                                                      << shown.join('\n').toStdString();
        }
        for (const char* value : {f.below, f.above}) {
            if (!value)
                continue;
            gCodeplug.work = *start;
            const QString summary = import(f, QString::fromUtf8(value));
            const QString refusal =
                "L29165 2 %2 %3: L29179 " + where + " " + QString::fromUtf8(f.why).arg(QString::fromUtf8(value));
            EXPECT_TRUE(summary.startsWith("L29181") && summary.contains(refusal))
                << refusal.toStdString() << "\n" << summary.toStdString();
            EXPECT_TRUE(gCodeplug.work == *start) << where.toStdString() << " " << value;
        }
    }
}

} // namespace
