// Values a radio cannot take and values a file leaves out: a channel outside the codeplug's band
// (400 - 480 MHz) or with a colour code outside 0..15, a roaming channel without its frequencies.
// Such a file is refused with its line and column and the codeplug keeps its list; a file that
// leaves out columns whose default is valid is still read.
#include "ImportFixture.h"

#include "codeplug/Mod_Default.h"
#include "listio/Frm_ListFiles_Logic.h"

namespace {

class ImportValues : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        FillFixture();
    }
};

const QString kChannelHead = "\"L10000\",\"L20001\",\"L20010\",\"L10002\",\"L20034\"";
const QString kRoamHead = "\"L10700\",\"L10701\",\"L10702\",\"L10705\"";

TEST_F(ImportValues, ValuesTheRadioCannotTakeAreRefused)
{
    const struct
    {
        int kind;
        QString head, row;
        QString column;  // title the refusal names
        QString reason;
    } cases[] = {
        {0, kChannelHead, "\"1\",\"A\",\"520.00000\",\"9.00000\",\"1\"", "L20010", "L2001"},
        {0, kChannelHead, "\"1\",\"A\",\"1000\",\"440\",\"1\"", "L20010", "L2001"},
        {0, kChannelHead, "\"1\",\"A\",\"440\",\"9\",\"1\"", "L10002", "L2001"},
        {0, kChannelHead, "\"1\",\"A\",\"399.99999\",\"440\",\"1\"", "L20010", "L2001"},
        {0, kChannelHead, "\"1\",\"A\",\"145,500\",\"440\",\"1\"", "L20010", "L98780 145,500 145.500"},  // a comma for the point
        {0, kChannelHead, "\"1\",\"A\",\"145,5,0\",\"440\",\"1\"", "L20010", "L29160 145,5,0"},  // no number either way
        {0, kChannelHead, "\"1\",\"A\",\"440\",\"440\",\"17\"", "L20034", "L29161 17 0 15"},
        {0, kChannelHead, "\"1\",\"A\",\"440\",\"440\",\"-1\"", "L20034", "L29161 -1 0 15"},
        // A new roaming channel's frequencies have no valid default: left out, they are missing.
        {15, "\"L10700\",\"L10705\"", "\"200\",\"OnlyName\"", "L10701", "L99570"},
        {15, "\"L10700\",\"L10701\",\"L10705\"", "\"200\",\"410\",\"OnlyRx\"", "L10702", "L99570"},
        {15, kRoamHead, "\"1\",\"410\",\"411\",\"Fine\"\r\n\"2\",\"520\",\"411\",\"Far\"", "L10701", "L2001"},
    };
    const ChannelTable channels = gChannelList;
    const RoamChannelTable roaming = gRoamChannelList;
    for (const auto& c : cases) {
        prompter.shown.clear();
        std::array<QString, 20> paths;
        paths[static_cast<size_t>(c.kind)] = csv("values.CSV", {c.head, c.row});
        ASSERT_TRUE(Frm_Import_Logic::ImportPaths(paths)) << c.row.toStdString();
        const QString summary = messages().last();
        const int line = c.row.count("\r\n") + 2;
        const QString where = "L29165 " + QString::number(line) + " %2 %3: L29179 " + c.column + " " + c.reason;
        EXPECT_TRUE(summary.contains(where)) << summary.toStdString();
        EXPECT_TRUE(gChannelList == channels) << c.row.toStdString();
        EXPECT_TRUE(gRoamChannelList == roaming) << c.row.toStdString();
    }
}

TEST_F(ImportValues, ColumnsLeftOutKeepWhatTheRecordHeldOrTakeTheDefault)
{
    // The fixture's channel 1 keeps its frequencies; a new channel without them takes the
    // template's, which lie in the band; the band's edges and the colour codes 0 and 15 are taken.
    const ChannelTable before = gChannelList;
    std::array<QString, 20> paths;
    QStringList rows{"\"L10000\",\"L20001\""};
    for (int i = 0; i < kChannelSlots; ++i)
        if (before[static_cast<size_t>(i)].Valid > 0)
            rows << Mod_ListExport::JoinCells({QString::number(i + 1), ModShowFreFun::RTrimNul(before[static_cast<size_t>(i)].Name)});
    rows << "\"10\",\"NoFreqs\"";
    paths[0] = csv("narrow.CSV", rows);
    ASSERT_TRUE(Frm_Import_Logic::ImportPaths(paths));
    EXPECT_EQ(messages().last(), "Import Complete!") << messages().join('\n').toStdString();
    for (int i = 0; i < kChannelSlots; ++i) {
        if (before[static_cast<size_t>(i)].Valid > 0) {
            EXPECT_TRUE(gChannelList[static_cast<size_t>(i)] == before[static_cast<size_t>(i)]) << i;
        }
    }
    EXPECT_EQ(gChannelList[9].RX_Fre, Mod_Default::NewChannelsFromTemplate(10)[9].RX_Fre);
    prompter.shown.clear();
    paths[0] = csv("wide.CSV", {kChannelHead, "\"2\",\"Edges\",\"400\",\"480\",\"0\"",
                                "\"3\",\"Fifteen\",\"446.00625\",\"446.00625\",\"15\""});
    prompter.answers = {platform::Answer::Yes};
    ASSERT_TRUE(Frm_Import_Logic::ImportPaths(paths));
    EXPECT_TRUE(messages().last().startsWith("L99703")) << messages().last().toStdString();
    EXPECT_EQ(gChannelList[1].RX_Fre, 400.0);
    EXPECT_EQ(gChannelList[1].Offset_Fre, 80.0);
    EXPECT_EQ(gChannelList[2].CC, 15);
}

} // namespace
