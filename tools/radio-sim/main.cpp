// radio-sim: a simulated T410 radio on a pseudo-terminal, for tests and benchmarks.
#include "SimCommandLine.h"

#include <csignal>
#include <cstdio>

namespace {

// Lets the signal handler reach the running simulator; it is set only while run is active.
radiosim::Simulator* gSim = nullptr;

void onSignal(int)
{
    if (gSim)
        gSim->requestStop();
}

} // namespace

int main(int argc, char** argv)
{
    radiosim::Options opt;
    bool help = false;
    std::string err;
    // A command-line error exits with 2, set-up errors with 1, and help with 0.
    if (!radiosim::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), &opt, &help, &err)) {
        std::fprintf(stderr, "radio-sim: %s\n", err.c_str());
        return 2;
    }
    if (help) {
        std::fputs(radiosim::helpText().c_str(), stdout);
        return 0;
    }
    radiosim::Simulator sim(opt);
    if (!sim.preload(&err) || !sim.open(&err) || (!opt.linkPath.empty() && !sim.publishLink(opt.linkPath, &err))) {
        std::fprintf(stderr, "radio-sim: %s\n", err.c_str());
        return 1;
    }
    // The terminal path is printed on its own line and flushed, so a caller reading stdout can
    // open it before the simulator starts serving.
    std::printf("%s\n", sim.ttyPath().c_str());
    if (!opt.linkPath.empty())
        std::fprintf(stderr, "radio-sim: %s -> %s\n", opt.linkPath.c_str(), sim.ttyPath().c_str());
    std::fflush(stdout);

    // The pointer is set before the handlers are installed, so a signal arriving right after
    // sigaction always finds the simulator.
    gSim = &sim;
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    // With SIGPIPE ignored, writing to a closed peer fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    sim.run();
    gSim = nullptr;
    // Dumps are written even after a signal stop, and whether they succeed decides the exit
    // status.
    const bool dumped = sim.writeDumps(nullptr);
    std::fputs(sim.summary().c_str(), stdout);
    std::fflush(stdout);
    return dumped ? 0 : 1;
}
