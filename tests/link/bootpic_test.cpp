// Boot picture: its byte layout, packing and expansion, the area-weighted resampling, and the
// picture read and write sessions against the simulated radio through the real serial-port code.
#include "RadioSim.h"
#include "support/SimSessionFixture.h"

#include "codeplug/ModInitData.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/RunGlobals.h"
#include "link/LinkHooks.h"
#include "link/ModCommFun.h"
#include "link/ModFun_Pro.h"
#include "link/Mod_Pic.h"
#include "link/Mod_Pic_Comm.h"
#include "link/Mod_basComm.h"
#include "link/SessionUi.h"
#include "link/ui/Frm_Pic.h"
#include "memmap/ModComm.h"
#include "platform/Prompt.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>

using Bytes = std::vector<uint8_t>;

namespace {

// The 160 × 128 preview, with a stride of 160 × 4 = 640 bytes per row and 32 bits per pixel, in
// the same field order that Source fills.
const PicBitmapInfo kPreview{0, 160, 128, 640, 1, 32};

// A 32-bit source picture (blue, green, red, unused per pixel) filled by f(x, y, channel).
struct Source
{
    PicBitmapInfo info;
    Bytes bits;
    // Byte 3 of each pixel stays 0 because the vector is zero-initialised and only channels 0 to 2
    // are written.
    template <class F>
    Source(int w, int h, F f) : info{0, w, h, w * 4, 1, 32}, bits(size_t(w) * h * 4)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < 3; ++k)
                    bits[size_t(y) * w * 4 + x * 4 + k] = uint8_t(f(x, y, k));
    }
    PicSource src() const { return {info, bits.data()}; }
};

uint8_t previewByte(int x, int y, int k)
{
    // Reads channel k of preview pixel (x, y); the preview rows are 640 bytes apart.
    return gPicPreviewBits[size_t(y) * 640 + x * 4 + k];
}

TEST(BootPicFormat, PrimaryColoursPackAndExpandAtTheirOffsets)
{
    struct Case { uint8_t b, g, r, hi, lo, eb, eg, er; };
    // RGB565 loses the low bits, so full white expands to 31 × 8 = 248 and 63 × 4 = 252.
    // gPicBin[0] is the high byte of pixel (0, 0), and gPicBin[40959] is the low byte of pixel
    // (159, 127).
    const Case cases[] = {
        {255, 255, 255, 0xFF, 0xFF, 248, 252, 248}, // white
        {0, 0, 255, 0xF8, 0x00, 0, 0, 248},         // red
        {0, 255, 0, 0x07, 0xE0, 0, 252, 0},         // green
        {255, 0, 0, 0x00, 0x1F, 248, 0, 0},         // blue
    };
    for (const auto& c : cases) {
        Source s(160, 128, [&](int, int, int k) { return k == 0 ? c.b : k == 1 ? c.g : c.r; });
        ASSERT_TRUE(Mod_Pic::ScalePicToBin(s.src(), kPreview));
        EXPECT_EQ(gPicBin[0], c.hi);
        EXPECT_EQ(gPicBin[40959], c.lo);
        ASSERT_TRUE(Mod_Pic::ShowBinToPic(kPreview));
        EXPECT_EQ(previewByte(159, 127, 0), c.eb);
        EXPECT_EQ(previewByte(159, 127, 1), c.eg);
        EXPECT_EQ(previewByte(159, 127, 2), c.er);
    }
    EXPECT_TRUE(gPicLoaded);

    // Column by column, high byte first.
    EXPECT_EQ(Mod_Pic::PixelOffset(1, 0), 256);
    EXPECT_EQ(Mod_Pic::PixelOffset(0, 1), 2);
    // An offset is x × 256 + y × 2: 128 rows of 2 bytes make one 256-byte column. So (159, 127) →
    // 40704 + 254 = 40958, and 160 columns fill the 40960-byte picture.
    EXPECT_EQ(Mod_Pic::PixelOffset(159, 127), 40958);
    gPicBin.fill(0);
    // 0xF8 in a high byte is red 31 alone, and 0x1F in a low byte is blue 31 alone. Each expands
    // to 248 only at the pixel whose offset it sits in.
    gPicBin[256] = 0xF8; // pixel (1, 0) red
    gPicBin[3] = 0x1F;   // pixel (0, 1) blue
    ASSERT_TRUE(Mod_Pic::ShowBinToPic(kPreview));
    EXPECT_EQ(previewByte(1, 0, 2), 248);
    EXPECT_EQ(previewByte(0, 1, 0), 248);
    EXPECT_EQ(previewByte(0, 0, 2), 0);
    EXPECT_EQ(previewByte(1, 1, 0), 0);
}

TEST(BootPicFormat, SameSizeSourceIsCopiedPixelForPixel)
{
    // The values vary by column, row and channel, so a pixel copied to the wrong place or channel
    // would show.
    Source s(160, 128, [](int x, int y, int k) { return (x * 7 + y * 3 + k * 50) & 0xFF; });
    ASSERT_TRUE(Mod_Pic::ScalePicToBin(s.src(), kPreview));
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 160; ++x) {
            // At the same size the preview keeps the full 8-bit values. Only the packed picture is
            // reduced to RGB565.
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(previewByte(x, y, k), s.bits[size_t(y) * 640 + x * 4 + k]) << x << "," << y;
            const uint16_t v = Mod_Pic::Pack565(previewByte(x, y, 0), previewByte(x, y, 1), previewByte(x, y, 2));
            const int at = Mod_Pic::PixelOffset(x, y);
            ASSERT_EQ(gPicBin[at] * 256 + gPicBin[at + 1], v);
        }
}

TEST(BootPicFormat, DoubleSizeSourceAveragesThreeByThreeWithHalfWeightsAtTheEdges)
{
    // Blue = source column, green = source row: the weighted mean around (2x, 2y) is (2x, 2y).
    // Red marks source pixel (3, 2) alone: it is on the edge of the windows of targets (1, 1) and
    // (2, 1) (weight 1/2 x 1 of a total 2 x 2, so 160 / 8) and outside that of (1, 2).
    Source s(320, 256, [](int x, int y, int k) {
        if (k == 0)
            return x & 0xFF;
        if (k == 1)
            return y & 0xFF;
        return (x == 3 && y == 2) ? 160 : 0;
    });
    ASSERT_TRUE(Mod_Pic::ScalePicToBin(s.src(), kPreview));
    EXPECT_EQ(previewByte(10, 20, 0), 20);
    EXPECT_EQ(previewByte(10, 20, 1), 40);
    // The red total is 160 × 1/2 × 1 over a weight of 2 × 2, which gives 20.
    EXPECT_EQ(previewByte(1, 1, 2), 20);
    EXPECT_EQ(previewByte(2, 1, 2), 20);
    EXPECT_EQ(previewByte(1, 2, 2), 0);
    // Target 0 sees only half a window on the picture: columns 0 and 1 with weights 1/2 and 1/2,
    // normalised to 2/3 and 1/3.
    EXPECT_EQ(previewByte(0, 5, 0), 0); // (0 x 2/3 + 1 x 1/3) = 0.33 rounds to 0
}

TEST(BootPicFormat, MeansRoundHalfToEven)
{
    // A 160 x 256 source: target row y takes source rows 2y - 1, 2y, 2y + 1 with weights
    // 1/2, 1, 1/2; even rows a and odd rows a + 1 give the mean a + 0.5.
    for (auto [a, want] : {std::pair{2, 2}, std::pair{3, 4}}) {
        // a = 2 gives a mean of 2.5, which rounds to 2; a = 3 gives 3.5, which rounds to 4.
        Source s(160, 256, [&](int, int y, int) { return y % 2 == 0 ? a : a + 1; });
        ASSERT_TRUE(Mod_Pic::ScalePicToBin(s.src(), kPreview));
        EXPECT_EQ(previewByte(7, 9, 0), want) << a;
    }
}

TEST(BootPicFormat, TinyAndOddSourcesConvertWithoutAFault)
{
    // These sizes cover a 4× reduction, a 1 × 1 source blown up, uneven ratios, and a very wide
    // but shallow source. A uniform colour has to come out uniform at every sampled point.
    for (auto [w, h] : {std::pair{40, 30}, std::pair{1, 1}, std::pair{53, 42}, std::pair{1000, 3}}) {
        Source s(w, h, [](int, int, int k) { return k == 2 ? 200 : 100; });
        ASSERT_TRUE(Mod_Pic::ScalePicToBin(s.src(), kPreview)) << w << "x" << h;
        for (int x = 0; x < 160; x += 13)
            for (int y = 0; y < 128; y += 11) {
                ASSERT_EQ(previewByte(x, y, 0), 100) << w << "x" << h << " " << x << "," << y;
                ASSERT_EQ(previewByte(x, y, 2), 200);
            }
    }
    // A 0 × 0 source is refused, and the 0x5A filler shows that the picture was not touched.
    Source empty(0, 0, [](int, int, int) { return 0; });
    gPicBin.fill(0x5A);
    EXPECT_FALSE(Mod_Pic::ScalePicToBin(empty.src(), kPreview));
    EXPECT_EQ(gPicBin[0], 0x5A);
}

TEST(BootPicFormat, OverlapAreaOfTheUnitSquare)
{
    // The arguments are a unit square centred on (x, y) and a rectangle given as x-from, x-to,
    // y-from, y-to. In the fourth case the square 0.5..1.5 overlaps 1..1.25 by 0.25 and 1..1.5 by
    // 0.5, so the area is 0.125. In the second case the square only touches the edge at 0.5, so
    // the area is 0.
    EXPECT_DOUBLE_EQ(Mod_Pic::GetOverlapArea(0, 0, -0.5, 0.5, -0.5, 0.5), 1.0);
    EXPECT_DOUBLE_EQ(Mod_Pic::GetOverlapArea(1, 0, -0.5, 0.5, -0.5, 0.5), 0.0);
    EXPECT_DOUBLE_EQ(Mod_Pic::GetOverlapArea(2, 2, 1, 3, 2, 5), 0.5);
    EXPECT_DOUBLE_EQ(Mod_Pic::GetOverlapArea(1, 1, 1, 1.25, 1, 1.5), 0.125);
}

// ---- transfer against the simulated radio ------------------------------------------------

radiosim::Fault fault(const char* spec)
{
    radiosim::Fault f;
    std::string err;
    // A spec that does not parse fails the test with the parser's message, but the default Fault
    // is still returned.
    EXPECT_TRUE(radiosim::parseFault(spec, &f, &err)) << err;
    return f;
}

class BootPicTransfer : public ::testing::Test
{
protected:
    radiosim::Simulator sim;
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped{prompter};
    HeadlessSessionUi ui;
    QList<int> percents;
    int reshown = 0, hidden = 0;

    // The picture hooks and the window callbacks are installed before the simulator starts. The
    // three callbacks record each percentage and count how often the window is shown again and
    // hidden.
    void SetUp() override
    {
        ModFunLang::SetLanguage(1);
        ResetRunGlobals();
        ASSERT_TRUE(ModModel::ApplyBandCode(0));
        LinkHooks::resetHooks();
        Mod_Pic_Comm::InstallPictureHooks();
        Mod_Pic_Comm::SetPicWindow({[this](int p) { percents.append(p); }, [this] { ++reshown; },
                                    [this] { ++hidden; }});
        gCommOpType = 0;
        gCommState = 0;
        setSessionUi(&ui);
        ASSERT_NO_FATAL_FAILURE(startSim(sim));
        endWaitsOnSilence(sim); // a silent radio costs no real timeouts
    }
    void TearDown() override
    {
        stopSimWaits();
        sim.stop();
        setSessionUi(nullptr);
        Mod_Pic_Comm::SetPicWindow({});
        LinkHooks::resetHooks();
        // Every session, whether it succeeds or is refused, must leave gCommOpType at 0.
        EXPECT_EQ(gCommOpType, 0);
    }

    bool run(int op)
    {
        // When BeginPicTransfer refuses, SendProgram is never called and no frame reaches the
        // simulator.
        if (!Mod_Pic_Comm::BeginPicTransfer(op))
            return false;
        ModCommFun::SendProgram(); // the session runs inside this call
        return true;
    }
    // Frames are picked out by direction, exact length and first byte: 'R' for 6-byte read
    // requests, 'W' for 24-byte writes, and 'E' for 3-byte ends.
    std::vector<Bytes> sentOf(uint8_t kind, size_t size) const
    {
        std::vector<Bytes> out;
        for (const auto& e : sim.frameLog())
            if (e.dir == radiosim::Direction::FromPc && e.bytes.size() == size && e.bytes[0] == kind)
                out.push_back(e.bytes);
        return out;
    }
    int endsSent() const { return int(sentOf('E', 3).size()); }
    static Bytes pattern()
    {
        Bytes p(40960);
        for (size_t i = 0; i < p.size(); ++i)
            p[i] = uint8_t(i * 31 + i / 256);
        return p;
    }
    void expectRisingOnce() const
    {
        ASSERT_FALSE(percents.isEmpty());
        // A strict increase ending at 100 means no percentage is sent twice and none goes back
        // after a retry.
        for (int i = 1; i < percents.size(); ++i)
            ASSERT_LT(percents[i - 1], percents[i]);
        EXPECT_EQ(percents.back(), 100);
    }
};

TEST_F(BootPicTransfer, ReadRequestsTheAreaInOrderAndFillsThePictureAtTheEnd)
{
    const Bytes pic = pattern();
    sim.writeMemory(0x42C0000, pic);
    gPicBin.fill(0);
    // The first percentage must still be 0, so a stale 100 from an earlier session is not reused.
    gPicCommPercent = 100; // a finished transfer before: the first block still sends 0
    ASSERT_TRUE(run(OpReadBootPicture));

    const auto reads = sentOf('R', 6);
    // 40960 / 16 = 2560 reads. The first asks for 16 bytes at 0x42C0000 and the last at 0x42C9FF0,
    // which is 40944 bytes further on.
    ASSERT_EQ(reads.size(), 2560u);
    EXPECT_EQ(reads.front(), (Bytes{0x52, 0x04, 0x2C, 0x00, 0x00, 0x10}));
    EXPECT_EQ(reads.back(), (Bytes{0x52, 0x04, 0x2C, 0x9F, 0xF0, 0x10}));
    EXPECT_EQ(endsSent(), 1);
    EXPECT_TRUE(ModFun_Pro::LastSessionOk());
    EXPECT_EQ(Bytes(gPicBin.begin(), gPicBin.end()), pic);
    EXPECT_EQ(reshown, 1);
    EXPECT_EQ(hidden, 1);
    ASSERT_FALSE(prompter.shown.isEmpty());
    EXPECT_EQ(prompter.shown.back().text, ModFunLang::GetLangText(2004));
    EXPECT_EQ(percents.front(), 0);
    // 101 values means each percentage from 0 to 100 is sent exactly once.
    EXPECT_EQ(percents.size(), 101);
    expectRisingOnce();
}

TEST_F(BootPicTransfer, WriteSendsThePictureAndTheRadioHoldsIt)
{
    gPicBin.fill(0);
    ASSERT_TRUE(run(OpWriteBootPicture));
    auto writes = sentOf('W', 24);
    ASSERT_EQ(writes.size(), 2560u);
    // A write frame is 'W', the 4 address bytes, the length 0x10, the 16 data bytes and two final
    // bytes: 1 + 4 + 1 + 16 + 2 = 24. The expected final bytes are the ones that go with all-zero
    // data.
    Bytes first = {0x57, 0x04, 0x2C, 0x00, 0x00, 0x10};
    first.insert(first.end(), 16, 0x00);
    first.push_back(0x40);
    first.push_back(0x06);
    EXPECT_EQ(writes.front(), first);
    EXPECT_EQ(endsSent(), 1);
    EXPECT_EQ(prompter.shown.back().text, ModFunLang::GetLangText(2005));

    const Bytes pic = pattern();
    std::copy(pic.begin(), pic.end(), gPicBin.begin());
    // The logs and percentages are cleared so the second run is checked on its own.
    sim.clearLogs();
    percents.clear();
    ASSERT_TRUE(run(OpWriteBootPicture));
    EXPECT_EQ(sentOf('W', 24).size(), 2560u);
    EXPECT_EQ(sim.readMemory(0x42C0000, 40960), pic);
    expectRisingOnce();
}

TEST_F(BootPicTransfer, ReplyForAnotherAddressIsRefusedAndTheSameBlockAskedAgain)
{
    sim.writeMemory(0x42C0000, pattern());
    sim.addFault(fault("read@1:addr"));
    ASSERT_TRUE(run(OpReadBootPicture));
    const auto reads = sentOf('R', 6);
    // The reply to the first read gives another address, so it is refused and the same request is
    // sent again. That makes one read more than 2560, and the picture is still complete.
    ASSERT_EQ(reads.size(), 2561u);
    EXPECT_EQ(reads[0], reads[1]);
    EXPECT_EQ(Bytes(gPicBin.begin(), gPicBin.end()), pattern());
}

TEST_F(BootPicTransfer, RetryAfterSilenceResumesWithTheFailedBlock)
{
    const Bytes pic = pattern();
    std::copy(pic.begin(), pic.end(), gPicBin.begin());
    for (const char* f : {"write@100:silent", "write@101:silent", "write@102:silent"})
        sim.addFault(fault(f));
    // The single Retry answer resumes the session after the no-answer prompt. Three silent frames
    // add three writes to the 2560.
    prompter.answers = {platform::Answer::Retry};
    ASSERT_TRUE(run(OpWriteBootPicture));
    ASSERT_FALSE(prompter.shown.isEmpty());
    EXPECT_EQ(prompter.shown.front().text, NoAnswerText(2003));
    EXPECT_EQ(prompter.shown.back().text, ModFunLang::GetLangText(2005));
    const auto writes = sentOf('W', 24);
    ASSERT_EQ(writes.size(), 2560u + 3u);
    // Frames 100-102 were the same block; after the restart that block is sent once more.
    EXPECT_EQ(writes[99], writes[102]);
    EXPECT_NE(writes[103], writes[102]);
    EXPECT_EQ(sim.readMemory(0x42C0000, 40960), pic);
    expectRisingOnce();
}

TEST_F(BootPicTransfer, ReadRefusedWhileASessionRunsAndCheckOnlyClaimsPictureReads)
{
    gCommOpType = OpReadCodeplug;
    // A picture transfer is refused while another operation is set in gCommOpType.
    EXPECT_FALSE(Mod_Pic_Comm::BeginPicTransfer(OpReadBootPicture));
    gPicCommOffset = 0;
    Bytes reply = {0x57, 0x04, 0x2C, 0x00, 0x00, 0x10};
    reply.insert(reply.end(), 16, 0x00);
    reply.push_back(0x40);
    reply.push_back(0x06);
    // The reply names address 0x42C0000, which matches offset 0, yet it is refused because no
    // picture read is running.
    EXPECT_FALSE(Mod_Pic_Comm::CheckPicReadReply(reply.data(), 24));
    gCommOpType = OpReadBootPicture;
    EXPECT_TRUE(Mod_Pic_Comm::CheckPicReadReply(reply.data(), 24));
    // With byte 4 set to 0x10 the reply names 0x42C0010, which no longer matches the offset.
    reply[4] = 0x10; // the next block's address
    EXPECT_FALSE(Mod_Pic_Comm::CheckPicReadReply(reply.data(), 24));
    gCommOpType = OpNone;
}

// ---- the window ------------------------------------------------------------------------------

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

QByteArray patternBytes(int n)
{
    // The i / 300 term keeps the pattern from repeating every 256 bytes, so an offset slip would
    // change the bytes.
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(i * 7 + i / 300);
    return b;
}

class BootPicWindow : public ::testing::Test
{
protected:
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped{prompter};
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QStringList texts() const
    {
        return prompter.texts();
    }
    void SetUp() override
    {
        ModFunLang::SetLanguage(1);
        gCommOpType = 0;
    }
};

TEST_F(BootPicWindow, BinFilesOpenAndSaveExactlyThePicture)
{
    Frm_Pic w;
    const QByteArray exact = patternBytes(40960);
    writeFile(path("exact.bin"), exact);
    // The prompter hands out file names in order: the first to the open dialog, the second to the
    // save dialog.
    prompter.fileNames = {path("exact.bin"), path("copy.bin")};
    w.Command_OpenBin_Click();
    w.Command_SaveBin_Click();
    EXPECT_EQ(fileBytes(path("copy.bin")), exact);
    EXPECT_EQ(texts(), (QStringList{"Open Bin OK", "Save Bin OK"}));
    EXPECT_TRUE(gPicLoaded);

    // A longer file gives its first 40,960 bytes; saving over a longer file leaves exactly those.
    const QByteArray longer = patternBytes(50000);
    // The file is 50000 bytes, so only its first 40960 must be read. Saving over a 60000-byte file
    // must truncate it to exactly those bytes.
    writeFile(path("long.bin"), longer.mid(3) + "abc");
    writeFile(path("over.bin"), QByteArray(60000, 'x'));
    prompter.shown.clear();
    prompter.fileNames = {path("long.bin"), path("over.bin")};
    w.Command_OpenBin_Click();
    w.Command_SaveBin_Click();
    EXPECT_EQ(fileBytes(path("over.bin")), (longer.mid(3) + "abc").left(40960));

    // A short file: 99113, nothing changed, no success message.
    writeFile(path("short.bin"), QByteArray(40959, '\x11'));
    // gPicBin and the preview are captured first so the failed open can be shown to change
    // neither.
    const auto before = gPicBin;
    const QImage previewBefore = w.PreviewImage();
    prompter.shown.clear();
    prompter.fileNames = {path("short.bin")};
    w.Command_OpenBin_Click();
    EXPECT_EQ(texts(), QStringList{ModFunLang::GetLangText(99113)});
    EXPECT_EQ(gPicBin, before);
    EXPECT_EQ(w.PreviewImage(), previewBefore);

    // A save that cannot be written: 99113 and no success message.
    prompter.shown.clear();
    // Opening a folder for writing fails, which makes the save fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.bin")); // a folder of that name cannot be replaced
    prompter.fileNames = {path("taken.bin")};
    w.Command_SaveBin_Click();
    EXPECT_EQ(texts(), QStringList{ModFunLang::GetLangText(99113)});

    // A cancelled dialog ends the command quietly.
    prompter.shown.clear();
    // The list of file names is used up, so the dialog returns no name.
    w.Command_OpenBin_Click();
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(BootPicWindow, OpenedPictureIsConvertedAndShownAgainOnReopening)
{
    QImage img(320, 256, QImage::Format_RGB32);
    // Full red packs to 0xF800, which puts 0xF8 in the high byte and 0x00 in the low byte.
    img.fill(QColor(255, 0, 0));
    ASSERT_TRUE(img.save(path("red.bmp")));
    QImage previewAfterOpen;
    {
        Frm_Pic w;
        prompter.fileNames = {path("red.bmp")};
        w.Command_OpenPic_Click();
        EXPECT_EQ(texts(), QStringList{"Open Pictrue OK"});
        EXPECT_EQ(gPicBin[0], 0xF8);
        EXPECT_EQ(gPicBin[1], 0x00);
        previewAfterOpen = w.PreviewImage();
        EXPECT_EQ(previewAfterOpen.pixel(80, 60), qRgb(255, 0, 0)); // full depth, not RGB565
    }
    // A new window shows the same preview, so the preview outlives the window that opened the
    // picture.
    Frm_Pic again;
    EXPECT_EQ(again.PreviewImage(), previewAfterOpen);

    // Not a picture: nothing shown, nothing changed.
    writeFile(path("junk.jpg"), "not a picture");
    prompter.shown.clear();
    prompter.fileNames = {path("junk.jpg")};
    again.Command_OpenPic_Click();
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(gPicBin[0], 0xF8);
}

TEST_F(BootPicWindow, WriteWithoutAPictureOnlySaysSo)
{
    gPicLoaded = false;
    Frm_Pic w;
    // With no picture loaded, Write only shows message 30515: no operation is set and the timer
    // does not start.
    w.Command_Write_Click();
    EXPECT_EQ(texts(), QStringList{ModFunLang::GetLangText(30515)});
    EXPECT_EQ(gCommOpType, 0);
    EXPECT_FALSE(w.Timer_Comm->isActive());
}

TEST_F(BootPicTransfer, WindowReadsAndWritesThroughTheSimulatedRadio)
{
    // Clearing the fixture's callbacks leaves the window's own progress handling in place.
    Mod_Pic_Comm::SetPicWindow({}); // the window installs its own
    QTemporaryDir dir;
    const Bytes pic = pattern();
    sim.writeMemory(0x42C0000, pic);
    {
        Frm_Pic w;
        // Cancelled question: no session.
        prompter.answers = {platform::Answer::Cancel};
        // Answering Cancel to the question starts no session.
        w.Command_Read_Click();
        EXPECT_EQ(gCommOpType, 0);
        EXPECT_FALSE(w.Timer_Comm->isActive());

        prompter.answers = {platform::Answer::Ok};
        w.Command_Read_Click();
        EXPECT_EQ(gCommOpType, OpReadBootPicture);
        ASSERT_TRUE(w.Timer_Comm->isActive());
        // The timer slot runs the whole transfer synchronously, so the session has ended when it
        // returns.
        w.Timer_Comm_Timer(); // the transfer runs inside
        EXPECT_EQ(gCommOpType, 0);
        EXPECT_EQ(Bytes(gPicBin.begin(), gPicBin.end()), pic);
        EXPECT_TRUE(w.ProgressBar1->isHidden());
        EXPECT_EQ(w.ProgressBar1->value(), 100);
        // The preview is drawn from the picture read.
        const uint16_t v = uint16_t(pic[0] * 256 + pic[1]);
        // The pixel is unpacked as RGB565: the low 5 bits are blue and the top 5 bits are red,
        // each scaled by 8.
        EXPECT_EQ(qBlue(w.PreviewImage().pixel(0, 0)), (v % 32) * 8);
        EXPECT_EQ(qRed(w.PreviewImage().pixel(0, 0)), (v / 2048) * 8);
    }
    {
        QImage img(200, 100, QImage::Format_RGB32);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                img.setPixel(x, y, qRgb(x, y * 2, 255 - x));
        const QString jpg = dir.filePath("pic.jpg");
        // A JPEG of a different size goes through resampling, so it is compared with the saved bin
        // rather than with the source.
        ASSERT_TRUE(img.save(jpg, "JPG"));
        const QString bin = dir.filePath("pic.bin");
        Frm_Pic w;
        prompter.fileNames = {jpg, bin};
        w.Command_OpenPic_Click();
        w.Command_SaveBin_Click();
        prompter.answers = {platform::Answer::Ok};
        w.Command_Write_Click();
        ASSERT_TRUE(w.Timer_Comm->isActive());
        w.Timer_Comm_Timer();
        EXPECT_EQ(prompter.shown.back().text, ModFunLang::GetLangText(2005));
        const QByteArray saved = fileBytes(bin);
        ASSERT_EQ(saved.size(), 40960);
        const Bytes radio = sim.readMemory(0x42C0000, 40960);
        // The radio must hold exactly the bytes that were saved to the bin file.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(radio.data()), 40960), saved);
    }
}

} // namespace
