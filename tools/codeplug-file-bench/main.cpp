// Times File Save and File Open of a full codeplug: all 256 channels and 10,000 contacts used,
// every text at full length. Usage: codeplug-file-bench [GBK|English] [benchmark options]
//        codeplug-file-bench [GBK|English] write|write-radio|write-radio-nonascii OUT.rdt
// write saves the file BM_Open opens, so that another build's File Open can be counted on the
// same bytes; write-radio the same codeplug with a radio ID and a zone of 16 channels, which a
// write to the radio needs before it checks the texts (the check counted alone under callgrind:
// codeplug-session write --port NONE OUT.rdt, --toggle-collect='*TextsTheRadioCuts*');
// write-radio-nonascii that one with BM_SaveNonAscii's names.
// Files go to a temporary folder; the open case opens a file written once before timing.
// BM_SaveNonAscii saves names outside ASCII that the file's code page holds (run it with
// T410_ANSI_CP=1252 for English).
// Under GBK full-length contacts do not fit the contact stream: BM_SaveOverflow times that refused
// save (one message, nothing written), and BM_Save and BM_Open leave the remarks empty so it fits.
// BM_OpenCountOff opens that file with its channel count three too low: refused, the count named.
// BM_OpenPadded and BM_OpenPadded16M open it followed by 7 bytes and by 16 MiB of zero bytes, which
// no count explains: opened without them and told, at the cost of BM_Open.
#include "FullCodeplug.h"
#include "codeplug/ModInitData.h"
#include "codeplug/ModPreFile.h"
#include "codeplug/Tables.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/ModTestData.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <iostream>

namespace {

QString gDir;
bool gGbk = true;
int gMessages = 0;

// Answers every message box at once, without a screen.
class SilentPrompter : public platform::Prompter
{
public:
    platform::Answer message(const QString&, const QString&, platform::Buttons b, platform::Icon) override
    {
        ++gMessages;
        return platform::defaultAnswer(b);
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    int exec(QDialog&) override { return 0; }
};

// fits: leave the remarks empty, so that the contacts fit the stream also under GBK.
void fillFullCodeplug(bool fits)
{
    ModInitData::InitAllTables();
    fullcodeplug::FillChannels();
    fullcodeplug::FillContacts(!(fits && gGbk));
}

void BM_Save(benchmark::State& state)
{
    fillFullCodeplug(true);
    const QString path = gDir + "/save.rdt";
    for (auto _ : state) {
        gChannelList[0].RX_Fre += 0.00005;  // every save has something to write
        if (!ModPreFile::SaveCodeplugFile(path))
            state.SkipWithError("save failed");
    }
}

// Channel names outside ASCII that the file holds, and contact names under GBK (a channel's
// too long for the radio's 8 bytes).
void nameOutsideAscii()
{
    for (int i = 0; i < kChannelSlots; ++i)
        gChannelList[i].Name = gGbk ? QStringLiteral("信道%1中文").arg(i, 3, 10, QLatin1Char('0'))
                                    : QStringLiteral("Café %1 Zürich").arg(i, 3, 10, QLatin1Char('0'));
    if (gGbk)
        for (int i = 0; i < kContactSlots; ++i)
            gContactList[i].Name = QStringLiteral("联系人%1").arg(i, 5, 10, QLatin1Char('0'));
}

// Names outside ASCII that the file holds (Chinese under GBK, Latin letters under English): the
// texts go through the code-page converter, and nothing is asked.
void BM_SaveNonAscii(benchmark::State& state)
{
    fillFullCodeplug(true);
    nameOutsideAscii();
    const QString path = gDir + "/nonascii.rdt";
    for (auto _ : state) {
        gChannelList[0].RX_Fre += 0.00005;
        gMessages = 0;
        if (!ModPreFile::SaveCodeplugFile(path) || gMessages != 1)
            state.SkipWithError("save failed or asked");
    }
}

// The save refused because the contacts overflow the stream: one message, no file.
void BM_SaveOverflow(benchmark::State& state)
{
    fillFullCodeplug(false);
    const QString path = gDir + "/overflow.rdt";
    for (auto _ : state) {
        gMessages = 0;
        if (ModPreFile::SaveCodeplugFile(path) || gMessages != 1 || QFile::exists(path))
            state.SkipWithError("the overflowing save was not refused with one message");
    }
}

// The full codeplug saved as name, to be opened; empty (the benchmark skipped) when it could not be.
QString fileToOpen(benchmark::State& state, const QString& name)
{
    fillFullCodeplug(true);
    const QString path = gDir + QLatin1Char('/') + name;
    if (ModPreFile::SaveCodeplugFile(path))
        return path;
    state.SkipWithError("could not write the file to open");
    return {};
}

void BM_Open(benchmark::State& state)
{
    const QString path = fileToOpen(state, "open.rdt");
    if (path.isEmpty())
        return;
    for (auto _ : state)
        if (!ModPreFile::OpenCodeplugFile(path))
            state.SkipWithError("open failed");
}

// The same file with its channel count three too low: read, found damaged, the count that explains
// it sought at every value and named in the one message.
void BM_OpenCountOff(benchmark::State& state)
{
    const QString path = fileToOpen(state, "countoff.rdt");
    if (path.isEmpty())
        return;
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(ModPreFile::kCountsOffset)) {
        state.SkipWithError("could not damage the file");
        return;
    }
    const char count[4] = {char(kChannelSlots - 3), char((kChannelSlots - 3) >> 8), 0, 0};
    f.write(count, 4);
    f.close();
    for (auto _ : state) {
        gMessages = 0;
        if (ModPreFile::OpenCodeplugFile(path) || gMessages != 1)
            state.SkipWithError("the damaged file was not refused with one message");
    }
}

// The file BM_Open opens followed by tail: opened without it, one message telling it.
void openPadded(benchmark::State& state, const char* name, const QByteArray& tail)
{
    const QString path = fileToOpen(state, QString::fromLatin1(name));
    if (path.isEmpty())
        return;
    QFile f(path);
    if (!f.open(QIODevice::Append) || f.write(tail) != tail.size()) {
        state.SkipWithError("could not pad the file");
        return;
    }
    f.close();
    for (auto _ : state) {
        gMessages = 0;
        if (!ModPreFile::OpenCodeplugFile(path) || gMessages != 1)
            state.SkipWithError("the padded file was not opened with one message");
    }
}

void BM_OpenPadded(benchmark::State& state)
{
    openPadded(state, "padded.rdt", QByteArray(7, 'x'));
}

void BM_OpenPadded16M(benchmark::State& state)
{
    openPadded(state, "padded16m.rdt", QByteArray(16 << 20, '\0'));
}

} // namespace

int main(int argc, char** argv)
{
    QString tag = QStringLiteral("GBK");
    if (argc > 1 && argv[1][0] != '-') {
        tag = QString::fromLocal8Bit(argv[1]);
        for (int i = 1; i < argc - 1; ++i)
            argv[i] = argv[i + 1];
        --argc;
    }
    if (tag != QLatin1String("GBK") && tag != QLatin1String("English")) {
        std::cerr << "usage: codeplug-file-bench [GBK|English] [benchmark options]\n"
                     "       codeplug-file-bench [GBK|English] write|write-radio|write-radio-nonascii OUT.rdt\n";
        return 2;
    }
    QString writeTo;
    const QByteArray mode = argc == 3 ? QByteArray(argv[1]) : QByteArray();
    const bool forRadio = mode.startsWith("write-radio");
    const bool nonAscii = mode == "write-radio-nonascii";
    if (mode == "write" || forRadio)
        writeTo = QString::fromLocal8Bit(argv[2]);
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    gDir = dir.path();
    qputenv("T410_USER_DIR", (gDir + "/user").toUtf8());
    SilentPrompter prompter;
    platform::setPrompter(&prompter);
    gSysLcidHex = QStringLiteral("804");
    gOsMajor = 10;
    gEditionText = tag == QLatin1String("English") ? QStringLiteral("Soft_English") : QStringLiteral("Soft_China");
    gRadioModelCode = QStringLiteral("MR47K");
    if (!ModModel::ApplyBandCode(0))
        return 1;
    gGbk = tag == QLatin1String("GBK");
    if (!writeTo.isEmpty()) {
        fillFullCodeplug(true);
        if (forRadio) {
            RadioIdRec& id = gRadioIdList[0];
            id.ID = 1;
            id.Valid = 1;
            id.Code = 1000;
            id.Name = QStringLiteral("Radio 1");
            ZoneRec& z = gZoneList[0];
            z.ID = 1;
            z.Valid = 1;
            z.ZoneName = QStringLiteral("Zone 1");
            z.MemberSet.CH_Count = 16;
            for (int16_t m = 0; m < 16; ++m)
                z.MemberSet.Members[static_cast<std::size_t>(m)] = m;
        }
        if (nonAscii)
            nameOutsideAscii();
        const bool saved = ModPreFile::SaveCodeplugFile(writeTo);
        platform::setPrompter(nullptr);
        return saved ? 0 : 1;
    }
    std::cout << "tag " << tag.toStdString() << '\n';
    benchmark::RegisterBenchmark("BM_Save", BM_Save)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SaveNonAscii", BM_SaveNonAscii)->Unit(benchmark::kMillisecond);
    if (gGbk)
        benchmark::RegisterBenchmark("BM_SaveOverflow", BM_SaveOverflow)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Open", BM_Open)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_OpenCountOff", BM_OpenCountOff)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_OpenPadded", BM_OpenPadded)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_OpenPadded16M", BM_OpenPadded16M)->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::setPrompter(nullptr);
    return 0;
}
