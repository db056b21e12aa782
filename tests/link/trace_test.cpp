// The traffic trace: line formats, the masked programming password, the full trace, and the
// paged viewer (logic and window).
#include "link/Frm_ShowLog_Logic.h"
#include "link/Mod_Log.h"
#include "link/ui/Frm_ShowLog.h"
#include "platform/Prompt.h"

#include <QComboBox>
#include <QListWidget>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

QString line(const Bytes& b, int dir)
{
    // Direction 0 gives "PC Tx:" and 1 gives "PC Rx:"; each byte follows as two upper-case hex
    // digits and a blank, and an empty frame leaves only the prefix.
    return Mod_Log::FrameLine(b.data(), static_cast<int>(b.size()), dir);
}

Bytes passwordBlockFrame()
{
    // Offsets 14 to 17 ('1' to '4') are the bytes the trace must show as "**"; the header before
    // them picks the block that gets masked.
    Bytes f = {0x57, 0x02, 0xFA, 0x00, 0x20, 0x10, 1, 2, 3, 4, 5, 6, 7, 8, '1', '2', '3', '4', 9, 10, 11, 12, 0xAB, 0x06};
    return f;
}

TEST(Trace, FrameAndStatusLines)
{
    EXPECT_EQ(line({0x02}, 0), QStringLiteral("PC Tx:02 "));
    EXPECT_EQ(line({'Z', 'V', 0x06}, 1), QStringLiteral("PC Rx:5A 56 06 "));
    EXPECT_EQ(line({0xab, 0x0f}, 1), QStringLiteral("PC Rx:AB 0F "));
    EXPECT_EQ(line({}, 0), QStringLiteral("PC Tx:"));

    Mod_Log::ClearLog();
    Mod_Log::AddLogText(QStringLiteral("打开串口"));
    const Bytes frame = {0x52, 0x00, 0x80, 0x00, 0x00, 0x10};
    Mod_Log::AddLogFrame(frame.data(), 6, 0);
    // Each AddLogText or AddLogFrame call adds exactly one line, so the ClearLog above leaves the
    // count at 2.
    ASSERT_EQ(gLogCount, 2);
    // A text line gets a colon with a stamp right after it; the pattern checks only that a
    // non-blank follows the colon and that a digit comes later.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^打开串口:\\S.*\\d")).match(Mod_Log::LogLine(0)).hasMatch())
        << Mod_Log::LogLine(0).toStdString();
    EXPECT_EQ(Mod_Log::LogLine(1), QStringLiteral("PC Tx:52 00 80 00 00 10 "));
    Mod_Log::ClearLog();
    EXPECT_EQ(gLogCount, 0);
    // Past the held count, LogLine gives an empty string rather than failing.
    EXPECT_EQ(Mod_Log::LogLine(0), QString());
}

TEST(Trace, PasswordBytesAreMaskedInBothDirections)
{
    const Bytes f = passwordBlockFrame();
    const QString masked = QStringLiteral("01 02 03 04 05 06 07 08 ** ** ** ** 09 0A 0B 0C AB 06 ");
    EXPECT_EQ(line(f, 0), QStringLiteral("PC Tx:57 02 FA 00 20 10 ") + masked); // the write frame
    EXPECT_EQ(line(f, 1), QStringLiteral("PC Rx:57 02 FA 00 20 10 ") + masked); // the read reply
    // A reply gathered in pieces: the part held so far is masked as far as it goes.
    EXPECT_EQ(line(Bytes(f.begin(), f.begin() + 16), 1),
              QStringLiteral("PC Rx:57 02 FA 00 20 10 01 02 03 04 05 06 07 08 ** ** "));
    // Other blocks, and the read request of the password block, keep every byte.
    Bytes other = f;
    // With 0x30 at offset 4 the frame belongs to another block, so the bytes at 14 to 17 stay
    // readable.
    other[4] = 0x30;
    EXPECT_TRUE(line(other, 1).contains(QLatin1String("31 32 33 34")));
    EXPECT_EQ(line({0x52, 0x02, 0xFA, 0x00, 0x20, 0x10}, 0), QStringLiteral("PC Tx:52 02 FA 00 20 10 "));
}

TEST(Trace, FullTraceSaysOutLogAndKeepsItsLines)
{
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    Mod_Log::ClearLog();
    Mod_Log::AddLogText(QStringLiteral("a"));
    // Setting the count directly fills the trace without adding lines; the next add is refused,
    // and the count and the single prompt show it.
    gLogCount = Mod_Log::MaxLines; // as if 8,388,609 lines were held
    Mod_Log::AddLogText(QStringLiteral("b"));
    EXPECT_EQ(gLogCount, Mod_Log::MaxLines);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("Out Log!"));
    Mod_Log::ClearLog();
}

void fill(int n)
{
    Mod_Log::ClearLog();
    const Bytes b = {0x06};
    for (int i = 0; i < n; ++i)
        Mod_Log::AddLogFrame(b.data(), 1, 1);
}

TEST(TraceViewer, PagesOfAThousandLines)
{
    struct Case
    {
        int lines, pages, lastPageEntries;
    };
    // 2500 lines give two full pages of 1000 plus 500; an exact 1000 still opens a second, empty
    // page; no lines still give one page.
    for (const Case c : {Case{2500, 3, 500}, Case{1000, 2, 0}, Case{0, 1, 0}}) {
        fill(c.lines);
        EXPECT_EQ(Frm_ShowLog_Logic::PageCount(), c.pages) << c.lines;
        const QStringList last = Frm_ShowLog_Logic::PageEntries(c.pages - 1);
        EXPECT_EQ(last.size(), c.lastPageEntries) << c.lines;

        // The viewer is built after fill, so it shows the trace as it stands then.
        Frm_ShowLog viewer;
        EXPECT_EQ(viewer.Combo1->count(), c.pages);
        EXPECT_EQ(viewer.Combo1->currentText(), QStringLiteral("0"));
        EXPECT_EQ(viewer.List1->count(), std::min(c.lines, 1000));
        viewer.ShowPage(c.pages - 1);
        EXPECT_EQ(viewer.List1->count(), c.lastPageEntries);
    }
    fill(2500);
    const QStringList page2 = Frm_ShowLog_Logic::PageEntries(2);
    // Each entry is prefixed with its line number across the whole trace, so page 2 runs from 2000
    // to 2499.
    EXPECT_EQ(page2.front(), QStringLiteral("2000--PC Rx:06 "));
    EXPECT_EQ(page2.back(), QStringLiteral("2499--PC Rx:06 "));
    EXPECT_EQ(Frm_ShowLog_Logic::PageEntries(0).front(), QStringLiteral("0--PC Rx:06 "));
    Mod_Log::ClearLog();
}

} // namespace
