// Default names: the trailing number raised past the names in use, within the field's bytes.
#include "codeplug/Mod_Batch_Names.h"
#include "codeplug/Tables.h"
#include "core/GridPosition.h"

#include <gtest/gtest.h>
#include <functional>

using namespace Mod_Batch;

namespace {

class defaultnames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetCodeplugState();
        gCurGrid = ListKind::Contact;
    }
    void TearDown() override
    {
        ResetCodeplugState();
        gCurGrid = 0;
    }
    static void channel(int slot, const QString& name, int valid = 1)
    {
        gChannelList[slot].Valid = static_cast<int16_t>(valid);
        gChannelList[slot].Name = name;
    }
};

} // namespace

TEST_F(defaultnames, ChannelNumbersAndSkippedSlot)
{
    channel(0, "CH 1");
    channel(1, "CH 2");
    channel(2, "CH 3");
    EXPECT_EQ(GetDefaultChannelName(3), "CH 4");
    EXPECT_EQ(GetDefaultChannelName(0), "CH 1");  // renaming channel 1 itself
    // Case-sensitive, and free slots never block.
    ResetCodeplugState();
    channel(0, "ch 1");
    channel(1, "CH 1", 0);
    EXPECT_EQ(GetDefaultChannelName(5), "CH 1");
}

TEST_F(defaultnames, NumberGainsDigitsInPlaceOfTheCharacterInFront)
{
    for (int i = 1; i <= 9; ++i)
        channel(i - 1, QStringLiteral("CH %1").arg(i));
    EXPECT_EQ(GetDefaultChannelName(200), "CH10");
    channel(9, "CH10");
    EXPECT_EQ(GetDefaultChannelName(200), "CH11");
    for (int i = 11; i <= 99; ++i)
        channel(i - 1, QStringLiteral("CH%1").arg(i));
    EXPECT_EQ(GetDefaultChannelName(200), "C100");
}

TEST_F(defaultnames, SeedsWithoutNumberTooLongOrFree)
{
    gZoneList[0].Valid = 1;
    gZoneList[0].ZoneName = QStringLiteral("Zone");
    EXPECT_EQ(MakeUniqueName(2, 5, "Zone", 16), "Zone1");
    gZoneList[1].Valid = 1;
    gZoneList[1].ZoneName = QStringLiteral("Zone1");
    EXPECT_EQ(MakeUniqueName(2, 5, "Zone", 16), "Zone2");

    // A taken 16-byte name loses its first character before the number goes on.
    channel(0, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(MakeUniqueName(0, 9, "ABCDEFGHIJKLMNOP", 16), "BCDEFGHIJKLMNOP1");
    // A free seed comes back unchanged, whatever its length.
    EXPECT_EQ(MakeUniqueName(0, 9, "A very long free name", 16), "A very long free name");
    // List codes without a list find every name free.
    EXPECT_EQ(MakeUniqueName(4, 9, "ABCDEFGHIJKLMNOP", 16), "ABCDEFGHIJKLMNOP");
    EXPECT_TRUE(IsNameFreeInList(11, "ABCDEFGHIJKLMNOP", 9));
    EXPECT_FALSE(IsNameFreeInList(0, "ABCDEFGHIJKLMNOP", 9));
    EXPECT_TRUE(IsNameFreeInList(0, "ABCDEFGHIJKLMNOP", 0));

    // GetUniqueName cleans the name it is given first.
    channel(1, "CH 1");
    QString name = QStringLiteral("CH 1  ") + QChar(0);
    GetUniqueName(0, name, 7, 16);
    EXPECT_EQ(name, "CH 2");
}

TEST_F(defaultnames, EveryListWithItsSeedAndField)
{
    struct Row
    {
        const char* what;
        std::function<void()> takeSeed;  // marks the seed name as used in slot 0
        std::function<QString()> next;   // default name for slot 1
        const char* expected;
    };
    const Row rows[] = {
        {"channel", [] { channel(0, "CH 1"); }, [] { return GetDefaultChannelName(1); }, "CH 2"},
        {"radio id", [] { gRadioIdList[0].Valid = 1; gRadioIdList[0].Name = QStringLiteral("Radio 1"); },
         [] { return GetDefaultRadioIdName(1); }, "Radio 2"},
        {"zone", [] { gZoneList[0].Valid = 1; gZoneList[0].ZoneName = QStringLiteral("Zone 1"); },
         [] { return GetDefaultZoneName(1); }, "Zone 2"},
        {"scan list", [] { gScanListTable[0].Valid = 1; gScanListTable[0].name = QStringLiteral("Scan List 1"); },
         [] { return GetDefaultScanListName(1); }, "Scan List 2"},
        {"contact", [] { gContactList[0].Valid = 1; gContactList[0].Name = QStringLiteral("Contact 1"); },
         [] { return GetDefaultContactName(1); }, "Contact 2"},
        {"group list", [] { gGCallList[0].Valid = 1; gGCallList[0].G_Name = QStringLiteral("Group List 1"); },
         [] { return GetDefaultGroupListName(1); }, "Group List 2"},
        {"roam zone", [] { gRoamZoneList[0].Valid = 1; gRoamZoneList[0].Name = QStringLiteral("Roam Zone 1"); },
         [] { return GetDefaultRoamZoneName(1); }, "Roam Zone 2"},
        {"roam channel",
         [] { gRoamChannelList[0].Valid = 1; gRoamChannelList[0].WCName = QStringLiteral("Roam Channel 1"); },
         [] { return GetDefaultRoamChannelName(1); }, "Roam Channel 2"},
    };
    for (const Row& r : rows) {
        ResetCodeplugState();
        EXPECT_EQ(r.next(), QString(r.expected).replace(u'2', u'1')) << r.what;
        r.takeSeed();
        EXPECT_EQ(r.next(), r.expected) << r.what;
    }
}

TEST_F(defaultnames, ContactNameOnTheSecondContactGridIsTested)
{
    gContactList[0].Valid = 1;
    gContactList[0].Name = QStringLiteral("Contact 1");
    gCurGrid = ListKind::ContactPage;
    EXPECT_EQ(GetDefaultContactName(3), "Contact 2");
}

TEST_F(defaultnames, TenThousandContacts)
{
    // The names the generator hands out one after another: each new digit replaces the character
    // in front of the number.
    const auto nth = [](int n) {
        const QString prefix = QStringLiteral("Contact 1");
        const QString number = QString::number(n);
        return prefix.left(prefix.size() - number.size()) + number;
    };
    EXPECT_EQ(nth(9), "Contact 9");
    EXPECT_EQ(nth(99), "Contact99");
    for (int i = 0; i < kContactSlots - 1; ++i) {
        gContactList[i].Valid = 1;
        gContactList[i].Name = nth(i + 1);
    }
    // 9,999 names taken: the generator walks past all of them in one call.
    EXPECT_EQ(GetDefaultContactName(kContactSlots - 1), "Cont10000");
}

TEST_F(defaultnames, AllSlotsAtOnceAsOneByOne)
{
    // Taken names of the seed's series, one held twice, one by a free slot, names of other series.
    const struct
    {
        int slot;
        const char* name;
        int valid;
    } channels[] = {{0, "CH 1", 1}, {1, "CH 2", 1},  {2, "CH 3", 1}, {3, "CH 3", 1}, {4, "CH 4", 0},
                    {5, "CH 5", 1}, {7, "CH 6", 1},  {9, "CH 7", 1}, {10, "Free", 1}, {12, "CH 9", 1},
                    {13, "", 1},    {255, "CH 8", 1}};
    for (const auto& c : channels)
        channel(c.slot, c.name, c.valid);
    for (const QString& seed : {QStringLiteral("CH 1"), QStringLiteral("CH 3"), QStringLiteral("Free"),
                                QStringLiteral("CH 9"), QStringLiteral(""), QStringLiteral("Other")}) {
        for (int width : {16, 4}) {
            const std::vector<QString> all = MakeUniqueNames(0, kChannelSlots, seed, width);
            ASSERT_EQ(all.size(), static_cast<size_t>(kChannelSlots));
            for (int i = 0; i < kChannelSlots; ++i)
                ASSERT_EQ(all[static_cast<size_t>(i)], MakeUniqueName(0, i, seed, width))
                    << seed.toStdString() << " " << width << " slot " << i;
        }
    }
}
