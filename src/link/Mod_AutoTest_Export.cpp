#include "link/Mod_AutoTest_Export.h"

#include "codeplug/Mod_Edit_Channel.h"
#include "core/Mod_Edit_Format.h"
#include "core/RunGlobals.h"
#include "memmap/ModComm.h"
#include "platform/CodePage.h"
#include "platform/Locale.h"

#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cstring>

std::vector<QString> gFactoryTestTable(Mod_AutoTest::kTestTableSize);

namespace {

// One output line per number 0..255, "0\r\n" to "255\r\n": the dump is 142 million of them.
struct NumberLine
{
    char text[6];
    uint8_t size;
};

const std::array<NumberLine, 256>& numberLines()
{
    static const std::array<NumberLine, 256> lines = [] {
        std::array<NumberLine, 256> t{};
        for (int v = 0; v < 256; ++v) {
            const QByteArray s = QByteArray::number(v) + "\r\n";
            std::memcpy(t[size_t(v)].text, s.constData(), size_t(s.size()));
            t[size_t(v)].size = uint8_t(s.size());
        }
        return t;
    }();
    return lines;
}

// Sequential output through one large buffer into a QSaveFile; the first failed write stops
// all further output, and nothing replaces the target unless every write and the commit worked.
class EpmWriter
{
public:
    static constexpr size_t Capacity = size_t(8) << 20;
    static constexpr size_t Reserve = 64 * 1024; // room asked before each chunk of lines

    explicit EpmWriter(const QString& path) : file_(path), buf_(Capacity)
    {
        ok_ = file_.open(QIODevice::WriteOnly);
    }

    bool ok() const { return ok_; }

    // Makes room for n more bytes (n <= Capacity).
    char* room(size_t n)
    {
        if (used_ + n > Capacity)
            flush();
        return buf_.data() + used_;
    }
    void advance(size_t n) { used_ += n; }

    void put(const char* p, size_t n)
    {
        std::memcpy(room(n), p, n);
        used_ += n;
    }
    void putNumberLine(int v)
    {
        const NumberLine& l = numberLines()[size_t(v)];
        put(l.text, l.size);
    }
    // A text item: quoted, in the system code page, then CR LF.
    void putTextLine(const QString& text, int codePage)
    {
        const QByteArray bytes = '"' + platform::cp::fromUnicode(text, codePage) + "\"\r\n";
        if (size_t(bytes.size()) > Capacity) {
            ok_ = false;
            return;
        }
        put(bytes.constData(), size_t(bytes.size()));
    }

    bool finish()
    {
        flush();
        if (!ok_) {
            file_.cancelWriting();
            return false;
        }
        return file_.commit();
    }

private:
    void flush()
    {
        if (ok_ && used_ > 0)
            ok_ = file_.write(buf_.data(), qint64(used_)) == qint64(used_);
        used_ = 0;
    }

    QSaveFile file_;
    std::vector<char> buf_;
    size_t used_ = 0;
    bool ok_ = false;
};

// The image is mostly zeros: a chunk of all-zero bytes becomes one copy of prepared text.
constexpr int64_t kImageChunk = 4096;

const QByteArray& zeroChunkText()
{
    static const QByteArray text = QByteArray("0\r\n").repeated(kImageChunk);
    return text;
}

bool allZero(const uint8_t* p, int64_t n)
{
    static const uint8_t zeros[kImageChunk] = {};
    return std::memcmp(p, zeros, size_t(n)) == 0;
}

void writeImage(EpmWriter& out, int64_t lines)
{
    const auto& table = numberLines();
    const QByteArray& zeroText = zeroChunkText();
    for (int64_t addr = 0; addr < lines && out.ok(); addr += kImageChunk) {
        const int64_t n = std::min(kImageChunk, lines - addr);
        const uint8_t* p = gMemImage.data(addr, n);
        if (n == kImageChunk && allZero(p, n)) {
            out.put(zeroText.constData(), size_t(zeroText.size()));
            continue;
        }
        char* dst = out.room(size_t(n) * 5 + 8); // 6-byte copies may run past the last line
        char* w = dst;
        for (int64_t i = 0; i < n; ++i) {
            const NumberLine& l = table[p[i]];
            std::memcpy(w, l.text, 6); // the table entry is 6 bytes; only size of them count
            w += l.size;
        }
        out.advance(size_t(w - dst));
    }
}

void writeBlockMap(EpmWriter& out, int64_t lines)
{
    const auto& table = numberLines();
    constexpr int64_t chunk = 4096;
    for (int64_t b = 0; b < lines && out.ok(); b += chunk) {
        const int64_t n = std::min(chunk, lines - b);
        char* dst = out.room(size_t(n) * 5 + 8); // 6-byte copies may run past the last line
        char* w = dst;
        for (int64_t i = 0; i < n; ++i) {
            const NumberLine& l = table[gFactoryBlockMap.at(b + i)];
            std::memcpy(w, l.text, 6);
            w += l.size;
        }
        out.advance(size_t(w - dst));
    }
}

} // namespace

namespace Mod_AutoTest {

void SetTestField(int32_t field, const QString& caption, const QString& value)
{
    if (field < 0 || field >= kTestFields)
        return;
    const int64_t index = int64_t(gFactoryTestCount) * kTestFields + field;
    if (index < 0 || index >= int64_t(gFactoryTestTable.size()))
        return;
    gFactoryTestTable[size_t(index)] = caption + QLatin1Char('|') + value;
}

void AddChannelTestData(const ChannelRec& ch, int displayOffset, int commOffset)
{
    if (gWriteAllMode)
        return;
    // The table holds whole rows only (3,276 of them; a codeplug has at most 256 channels).
    if ((int64_t(gFactoryTestCount) + 1) * kTestFields > int64_t(gFactoryTestTable.size()))
        return;
    SetTestField(0, QString::fromUtf8("显示信道ID"), QString::number(ch.ID + displayOffset));
    SetTestField(1, QString::fromUtf8("通信信道ID"), QString::number(ch.ID + commOffset));
    SetTestField(2, QString::fromUtf8("接收频率"), Mod_Edit::GetFreqText(ch.RX_Fre));
    SetTestField(3, QString::fromUtf8("发射频率"), Mod_Edit::GetTxFreqTextByRec(ch));
    SetTestField(4, QString::fromUtf8("解码"),
                 Mod_Edit::GetToneText(ch.Dec_Type, ch.Dec_CTCSS, ch.Dec_DCS, ch.Define_CTCSS));
    SetTestField(5, QString::fromUtf8("编码"),
                 Mod_Edit::GetToneText(ch.Enc_Type, ch.Enc_CTCSS, ch.Enc_DCS, ch.Define_CTCSS));
    SetTestField(6, QString::fromUtf8("功率"), Mod_Edit::GetPowerText(ch.Power));
    SetTestField(7, QString::fromUtf8("宽窄带"), Mod_Edit::GetBandwidthText(ch.WN));
    SetTestField(8, QString::fromUtf8("可选信令"),
                 Mod_Edit::GetOptSignalText(ch.RPGA, ch.DTMFCode, ch.RPGRCODE_2T, ch.RPGRCODE_5T, ch.ExtValue));
    SetTestField(9, QString::fromUtf8("信道类型"), Mod_Edit::GetChannelTypeText(ch.Type));
    ++gFactoryTestCount;
}

void InstallChannelTestHook()
{
    gAddChannelTestDataHook = [](const ChannelRec& ch) { AddChannelTestData(ch, 0, -1); };
}

bool SaveEpmFile(const QString& path, int64_t blockLines, int64_t imageLines)
{
    blockLines = std::clamp<int64_t>(blockLines, 0, BlockMap::BlockCount);
    imageLines = std::clamp<int64_t>(imageLines, 0, MemImage::Size);
    const int rows = std::clamp<int>(gFactoryTestCount, 0, kTestTableSize / kTestFields);
    const int codePage = platform::locale::ansiCodePage();

    EpmWriter out(path);
    const QByteArray head = QByteArray::number(rows) + ',' + QByteArray::number(kTestFields) + "\r\n";
    out.put(head.constData(), size_t(head.size()));
    for (int i = 0; i < rows * kTestFields && out.ok(); ++i)
        out.putTextLine(gFactoryTestTable[size_t(i)], codePage);
    writeBlockMap(out, blockLines);
    writeImage(out, imageLines);
    return out.finish();
}

ExportResult ExportEpm(const QString& path)
{
    if (!gAddChannelTestDataHook)
        InstallChannelTestHook();
    gCommObjSel = {0, 1};
    ModComm::ClearCommData();
    ModComm::SetCommDataByAll();
    // The failing encoders have shown their messages; a production image with holes is not made.
    if (!gEncodeOk)
        return ExportResult::EncodeFailed;
    return SaveEpmFile(path) ? ExportResult::Written : ExportResult::WriteFailed;
}

} // namespace Mod_AutoTest
