// A "GBK" codeplug file written on a Chinese system shows its Chinese names in the grids and saves
// byte for byte the same on every system locale.
#include "../codeplug/CodeplugFileFixture.h"

#include "core/ModShowFreFun.h"
#include "mainwin/ListGridModel.h"
#include "mainwin/frmMain_Logic.h"

namespace {

class CodePageGrids : public CodeplugFileFixture
{
protected:
    // The data cells of row 1 of grid kind, drawn from the tables.
    static QStringList firstRow(int kind)
    {
        ListGridModel grid(kind);
        frmMain_Logic::InitGrid(grid);
        frmMain_Logic::RedrawGrid(grid);
        QStringList cells;
        for (int c = 1; c < grid.columnCount(); ++c)
            cells << grid.text(1, c);
        return cells;
    }
};

TEST_F(CodePageGrids, GbkFileShowsAndSavesTheSameOnEverySystem)
{
    // Written under a Simplified Chinese system; 丂 has the lead byte 0x81.
    systemAs("804", "936");
    ModInitData::InitAllTables();
    gChannelList[0].Name = QStringLiteral("频道");
    gZoneList[0].Valid = 1;
    gZoneList[0].ZoneName = QStringLiteral("丂区");
    gRadioIdList[0].Valid = 1;
    gRadioIdList[0].Code = 1;
    gRadioIdList[0].Name = QStringLiteral("张三");
    gGCallList[0].Valid = 1;
    gGCallList[0].G_Name = QStringLiteral("组一");
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("zh.rdt")));
    const QByteArray written = readFile(path("zh.rdt"));
    ASSERT_EQ(written.mid(5, 7), "GBK    ");

    const struct { const char* lcid; const char* ansi; } systems[] = {
        {"409", "1252"}, {"804", "936"}, {"419", "1251"}, {"407", "1252"}};
    for (const auto& s : systems) {
        SCOPED_TRACE(s.lcid);
        systemAs(s.lcid, s.ansi);
        ModInitData::InitAllTables();
        ASSERT_TRUE(ModPreFile::OpenCodeplugFile(path("zh.rdt")));
        EXPECT_EQ(ModShowFreFun::CodeplugLanguageTag(), "GBK");
        EXPECT_TRUE(firstRow(ListKind::Channel).contains(QStringLiteral("频道")));
        EXPECT_TRUE(firstRow(ListKind::Zone).contains(QStringLiteral("丂区")));
        EXPECT_TRUE(firstRow(ListKind::RadioId).contains(QStringLiteral("张三")));
        EXPECT_TRUE(firstRow(ListKind::GCallList).contains(QStringLiteral("组一")));
        EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
        ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("again.rdt")));
        EXPECT_EQ(readFile(path("again.rdt")), written);
    }
}

} // namespace
