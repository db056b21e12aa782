// session-bench: a full codeplug write and then a full codeplug read against the simulated radio
// paced at 921,600 baud, headless through the real serial-port code; after each, the same frames
// through the floor client on the same pseudo-terminal. Prints, per session, the application's
// time, the floor's time, the wire time and their ratios, and the CPU time per exchange (which a
// busy machine disturbs less than the wall-clock figures).
#include "FloorClient.h"
#include "RadioSim.h"

#include "codeplug/ModInitData.h"
#include "codeplug/ModPreFile.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "link/ModFun_Pro.h"
#include "link/RadioSession.h"
#include "link/SessionUi.h"
#include "memmap/ModComm.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <time.h>

namespace {

unsigned kBaud = 921600; // the radio's line speed; --baud 0 runs unpaced

// Every list of the codeplug filled to its capacity from the default records.
void fillCodeplug()
{
    ModInitData::InitAllTables();
    const ChannelRec ch0 = gChannelList[0];
    for (int i = 0; i < int(gChannelList.size()); ++i) {
        ChannelRec c = ch0;
        c.ID = int16_t(i + 1);
        c.Valid = 1;
        c.Name = QStringLiteral("CH%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        gChannelList[i] = c;
    }
    const ContactRec ct0 = gContactList[0];
    for (int i = 0; i < int(gContactList.size()); ++i) {
        ContactRec c = ct0;
        c.ID = i + 1;
        c.Valid = 1;
        c.Name = QStringLiteral("Contact%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        c.Code = 100000 + i;
        gContactList[i] = c;
    }
    const RadioIdRec id0 = gRadioIdList[0];
    for (int i = 0; i < int(gRadioIdList.size()); ++i) {
        RadioIdRec r = id0;
        r.ID = int16_t(i + 1);
        r.Valid = 1;
        r.Code = 5000 + i;
        r.Name = QStringLiteral("ID%1").arg(i + 1);
        gRadioIdList[i] = r;
    }
    for (int i = 0; i < int(gZoneList.size()); ++i) {
        ZoneRec& z = gZoneList[i];
        z.ID = int16_t(i + 1);
        z.Valid = 1;
        z.ZoneName = QStringLiteral("Zone%1").arg(i + 1);
        z.MemberSet.CH_Count = 16;
        for (int m = 0; m < 16; ++m)
            z.MemberSet.Members[m] = int16_t((i * 16 + m) % 256);
        z.CurWorkCH = z.MemberSet.Members[0];
        z.CurWorkCH_Sub = z.MemberSet.Members[0];
    }
    for (int i = 0; i < int(gScanListTable.size()); ++i) {
        ScanListRec& s = gScanListTable[i];
        s.ID = int16_t(i + 1);
        s.Valid = 1;
        s.name = QStringLiteral("Scan%1").arg(i + 1);
        s.MemberSet.cH_Count = 16;
        for (int m = 0; m < 32; ++m) {
            s.MemberSet.MemberChannels[m] = m < 16 ? int16_t(i * 16 + m) : int16_t(-1);
            s.MemberSet.MemberAux[m] = m < 16 ? int16_t(i) : int16_t(-1);
        }
    }
    for (int i = 0; i < int(gGCallList.size()); ++i) {
        GCallListRec& g = gGCallList[i];
        g.ID = int16_t(i + 1);
        g.Valid = 1;
        g.G_Name = QStringLiteral("Group%1").arg(i + 1);
        g.G_Count = 64;
        for (int m = 0; m < 64; ++m)
            g.Members[m] = (i * 64 + m) % int(gContactList.size());
    }
    for (int i = 0; i < int(gRoamChannelList.size()); ++i) {
        RoamChannelRec& r = gRoamChannelList[i];
        r.Valid = 1;
        r.RX_Freq = 430.0125 + i * 0.0125;
        r.TX_Freq = r.RX_Freq;
        r.CC = 1;
        r.WCName = QStringLiteral("Roam%1").arg(i + 1);
    }
    for (int i = 0; i < int(gRoamZoneList.size()); ++i) {
        RoamZoneRec& z = gRoamZoneList[i];
        z.ID = int16_t(i + 1);
        z.Valid = 1;
        z.Name = QStringLiteral("RZone%1").arg(i + 1);
        z.RomaCH_Count = 64;
        for (int m = 0; m < 64; ++m)
            z.Members[m] = int16_t((i * 64 + m) % int(gRoamChannelList.size()));
    }
}

// Prints every message and answers Cancel to the Retry question.
class BenchPrompter : public platform::RecordingPrompter
{
public:
    platform::Answer message(const QString& text, const QString& title, platform::Buttons buttons,
                             platform::Icon icon) override
    {
        std::printf("message: %s\n", qPrintable(text));
        return buttons == platform::Buttons::RetryCancel ? platform::Answer::Cancel
                                                         : platform::defaultAnswer(buttons);
    }
};

// The frames the PC sent in the simulator's log, each with the reply it got.
std::vector<floorclient::Exchange> exchangesOf(const std::vector<radiosim::LogEntry>& log)
{
    std::vector<floorclient::Exchange> out;
    for (const auto& e : log) {
        if (e.dir == radiosim::Direction::FromPc) {
            if (e.kind == radiosim::FrameKind::Unknown)
                continue;
            out.push_back({e.bytes, {}, e.kind == radiosim::FrameKind::End});
        } else if (!out.empty()) {
            out.back().reply.insert(out.back().reply.end(), e.bytes.begin(), e.bytes.end());
        }
    }
    return out;
}

double threadCpuSeconds()
{
    timespec ts {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Runs a session through the application, then the same frames through the floor client.
bool runSession(const char* name, radiosim::Simulator& sim, bool (*start)(), unsigned turnaroundUs)
{
    sim.clearLogs();
    const uint64_t rx0 = sim.bytesReceived(), tx0 = sim.bytesSent();
    const double cpu0 = threadCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    const bool started = start();
    const double secs = clock.nsecsElapsed() / 1e9;
    const double cpu = threadCpuSeconds() - cpu0;
    const bool ok = started && ModFun_Pro::LastSessionOk();
    const uint64_t bytes = (sim.bytesReceived() - rx0) + (sim.bytesSent() - tx0);
    const double wire = double(bytes) * 10 / 921600; // always the real line's wire time
    const auto exchanges = exchangesOf(sim.frameLog());
    sim.clearLogs();
    const floorclient::Result fl = floorclient::run(sim.ttyPath(), exchanges);
    const size_t n = std::max<size_t>(exchanges.size(), 1);
    std::printf("%-6s %s  exchanges %zu  wire bytes %llu\n", name, ok ? "ok" : "FAILED", exchanges.size(),
                static_cast<unsigned long long>(bytes));
    if (!fl.ok || fl.mismatches > 0)
        std::printf("%-6s floor FAILED: %s (%zu replies differ)\n", name, fl.error.c_str(), fl.mismatches);
    std::printf("%-6s program %.2f s  floor %.2f s  wire %.2f s  program/floor %.3f  floor/wire %.3f\n", name, secs,
                fl.seconds, wire, fl.seconds > 0 ? secs / fl.seconds : 0.0, wire > 0 ? fl.seconds / wire : 0.0);
    if (turnaroundUs > 0) {
        const double wt = wire + double(exchanges.size()) * turnaroundUs / 1e6;
        std::printf("%-6s wire+turnaround %.2f s  program/(wire+turnaround) %.3f  floor/(wire+turnaround) %.3f\n",
                    name, wt, secs / wt, fl.seconds / wt);
    }
    std::printf("%-6s CPU per exchange: program %.1f us  floor %.1f us\n", name, cpu * 1e6 / double(n),
                fl.cpuSeconds * 1e6 / double(n));
    return ok && fl.ok && fl.mismatches == 0;
}

} // namespace

int main(int argc, char** argv)
{
    unsigned turnaroundUs = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--turnaround-us") == 0 && i + 1 < argc)
            turnaroundUs = unsigned(std::strtoul(argv[++i], nullptr, 10));
        else if (std::strcmp(argv[i], "--baud") == 0 && i + 1 < argc)
            kBaud = unsigned(std::strtoul(argv[++i], nullptr, 10));
        else {
            std::printf("usage: session-bench [--turnaround-us U] [--baud B]\n");
            return 2;
        }
    }
    // The language texts live in the program folder next to the application (build/bin).
    if (qEnvironmentVariableIsEmpty("T410_PROGRAM_DIR"))
        qputenv("T410_PROGRAM_DIR", QByteArray(T410_BENCH_PROGRAM_DIR));
    QCoreApplication app(argc, argv);
    ModFunLang::SetLanguage(1);
    ModModel::ApplyBandCode(0);
    gRadioModelCode = QStringLiteral("MR47K");
    BenchPrompter prompter;
    platform::setPrompter(&prompter);

    radiosim::Options opt;
    opt.baud = kBaud;
    opt.turnaroundUs = turnaroundUs;
    radiosim::Simulator sim(opt);
    std::string err;
    if (!sim.open(&err)) {
        std::fprintf(stderr, "simulator: %s\n", err.c_str());
        return 1;
    }
    sim.start();
    gCommPortNo = QString::fromStdString(sim.ttyPath());
    std::printf("simulated radio on %s, %u baud, turnaround %u us\n", sim.ttyPath().c_str(), kBaud, turnaroundUs);

    fillCodeplug();
    {
        // Encode-all runs inside the write session; its own time, for reading the ratio.
        QElapsedTimer clock;
        clock.start();
        ModComm::ClearCommData();
        ModComm::SetCommDataByAll();
        std::printf("encode-all alone: %.3f s\n", clock.nsecsElapsed() / 1e9);
    }
    const bool w = runSession("write", sim, &RadioSession::WriteCodeplug, turnaroundUs);
    const bool r = runSession("read", sim, &RadioSession::ReadCodeplug, turnaroundUs);
    {
        // Decode-all runs inside the read session; its own time over the image just read, the
        // median of 9 (a busy machine disturbs a single run of a few milliseconds).
        std::vector<double> runs;
        bool taken = true;
        for (int i = 0; i < 9; ++i) {
            QElapsedTimer clock;
            clock.start();
            taken = ModComm::TakeReadCodeplug() && taken;
            runs.push_back(clock.nsecsElapsed() / 1e9);
        }
        std::sort(runs.begin(), runs.end());
        std::printf("decode-all alone: %.4f s (median of 9)%s\n", runs[4], taken ? "" : ", failed");
    }
    sim.stop();
    return w && r ? 0 : 1;
}
