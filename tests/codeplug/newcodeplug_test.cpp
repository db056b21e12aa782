// File > New's codeplug compared field by field with a table of what each field holds (the
// settings and signalling records, the fixed blocks, and the first records of every list), one
// table per edition: a field that holds another value than the table says is named with both.
// T410_UPDATE_NEW_CODEPLUG=1 writes the tables from the program instead (to review, never blindly).
#include "CodeplugFileFixture.h"
#include "RecordDiff.h"

#include <QSet>

namespace {

class NewCodeplug : public CodeplugFileFixture
{
};

// Every field of a new codeplug that is not zero, as "part[slot].field: 0 -> value", the lists
// beyond their first three records, the recordings and call logs left out.
QStringList NonZeroFields()
{
    const auto made = std::make_unique<CodeplugData>(gCodeplug.work);
    const auto firstThree = [](auto& table) {
        for (std::size_t i = 3; i < table.size(); ++i)
            table[i] = {};
    };
    CodeplugData& d = *made;
    firstThree(d.ChannelList);
    firstThree(d.RadioIdList);
    firstThree(d.ZoneList);
    firstThree(d.ScanListTable);
    firstThree(d.AddressBookList);
    firstThree(d.ContactList);
    firstThree(d.SmsList0);
    firstThree(d.SmsList1);
    firstThree(d.SmsList2);
    firstThree(d.SmsContentList);
    firstThree(d.GCallList);
    d.CallLogListA = {};
    d.CallLogListB = {};
    d.CallLogList = {};
    d.RecordIndexList = {};
    d.RecordTextList = {};
    const auto zero = std::make_unique<CodeplugData>();
    return recorddiff::DiffWhole(*zero, d, 1000000);
}

TEST_F(NewCodeplug, EveryFieldHoldsWhatTheTableSays)
{
    const bool update = qEnvironmentVariableIsSet("T410_UPDATE_NEW_CODEPLUG");
    for (const char* edition : {"Soft_China", "Soft_English"}) {
        SCOPED_TRACE(edition);
        gEditionText = QLatin1String(edition);
        gChinaEdition = gEditionText == QLatin1String("Soft_China");
        ResetCodeplugState();
        ASSERT_TRUE(ModModel::ApplyBandCode(0));
        ModInitData::InitAllTables();
        const QStringList fields = NonZeroFields();
        const QString table = QStringLiteral(CODEPLUG_DATA_DIR "/newcodeplug_%1.txt").arg(QLatin1String(edition));
        if (update)
            writeFile(table, fields.join(u'\n').toUtf8() + '\n');
        const QStringList want = QString::fromUtf8(readFile(table)).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_GT(want.size(), 100) << table.toStdString();
        // Field by field: a value the table does not hold, and one it holds that the codeplug does not.
        const QSet<QString> wanted(want.cbegin(), want.cend());
        const QSet<QString> got(fields.cbegin(), fields.cend());
        for (const QString& f : fields)
            EXPECT_TRUE(wanted.contains(f)) << "new codeplug: " << f.toStdString();
        for (const QString& f : want)
            EXPECT_TRUE(got.contains(f)) << "table: " << f.toStdString();
    }
}

} // namespace
