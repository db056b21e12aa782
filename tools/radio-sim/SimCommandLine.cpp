/*
 * Turns the simulator's command-line arguments into an Options value and supplies the usage text.
 * parseCommandLine walks the arguments once. It splits "--name=value" forms, treats --help, -h and
 * --trace as flags, and sends every other name through a table of handlers. Each handler checks
 * its value and writes the matching Options field. A handler returning false stops parsing with
 * *err set, and fields already written stay in *opt.
 */
#include "SimCommandLine.h"

#include <functional>
#include <map>

namespace radiosim {

// The defaults this text names are not applied here: the handlers below only overwrite fields, so
// any default comes from the Options value the caller passes in (for example frameGapMs starts at
// 50).
std::string helpText()
{
    return R"(Usage: radio-sim [options]
Acts as a T410 radio on a new pseudo-terminal. Prints the terminal path on the
first line of standard output, serves until SIGINT or SIGTERM, then writes the
dumps and prints a summary (bytes received and sent).

Port:
  --link PATH            publish the terminal path as symbolic link PATH
                         (a stale link there is replaced; removed at exit)
Identity:
  --model TEXT           model code, up to 7 characters (default MR47K)
  --band N               band code byte (default 0)
  --fw CHARS             firmware version characters, up to 4; the rest 0xFF
                         (default 103, sent as "1","0","3",0xFF)
  --version-byte N       version code byte (default 0x10)
  --info3 TEXT           text of information reply 0x03, up to 16 characters
                         (default "T410 RF V1.03", padded with 0x00)
  --info4 TEXT           text of information reply 0x04 (default "T410 MCU V1.00")
Preload (applied in this order over the blank radio):
  --image FILE           memory dump loaded from address 0 (at most 128 MiB)
  --boot-picture FILE    40,960-byte boot picture at 0x42C0000
  --embedded FILE        embedded-information block (at most 256 bytes) at 0x2FA0000
  --password TEXT        programming password (at most 4 characters) at
                         0x2FA0028, 0x00 after its last character
Dumps (written at every "END" of a programming session and at exit):
  --dump FILE            the whole 128 MiB memory (a sparse file)
  --dump-written FILE    text list of the blocks written: "ADDRESS: 16 bytes"
  --dump-region ADDR,LEN,FILE
                         LEN bytes from ADDR (repeatable)
Recordings:
  --recordings FILE      recording fixture; one recording per line:
                           rec no=N size=N duration=N year=N month=N day=N
                               hour=N minute=N dir=N type=N spare=N callid=N
                               data=HEX
                         every key optional; size defaults to the data length
                         and is sent as given (so 0x80000000 can be tested);
                         without data, byte i of recording no is (no + i) mod 256;
                         a line "count=N" reports N recordings instead of the
                         number of lines; '#' starts a comment
  --record-count N       report N recordings whatever the fixture holds
Fault injection (repeatable):
  --fault KIND[@N[+]]:ACTION[=VALUE]
      KIND: program identify info3 info4 read write end count index data
            playmode play any
      @N: only the N-th accepted frame of that kind (counted from 1);
      @N+: that one and every later one; no @: every frame of that kind
      ACTION: silent        no reply
              dead          no reply to this or to any later frame
              badsum        wrong checksum (read and data replies); other
                            replies end in 0x15 instead of 0x06
              split[=MS]    reply in two writes, MS ms apart (default 20)
              delay[=MS]    reply MS ms late (default 3000)
              extra[=BYTE]  one extra byte after the reply (default 0x00)
              addr[=ADDR]   read reply for another address (default the
                            next block), checksum right for it
              model=TEXT    identify reply with another model code
              band=N        identify reply with another band code
      e.g. --fault read@3:silent --fault identify:model=XR47K
Pacing:
  --baud B               after a frame's last byte, wait (frame + reply bytes)
                         x 10 / B seconds, then write the reply in one write
                         (0 = no pacing, the default)
  --turnaround-us U      added to the paced wait (default 0)
Other:
  --frame-gap-ms MS      an incomplete frame is dropped after MS ms without
                         further bytes (default 50)
  --trace                print the frame log to standard error
  --log FILE             append the frame log to FILE
  --help                 this text

The radio's own choices (where the protocol leaves them open):
  - No echo; exactly one reply of the exact length per frame, in one write.
  - Silence is the only refusal: a frame failing its checks (wrong length
    byte, checksum, trailing 0x06, unaligned or out-of-range address) gets no
    reply and is consumed whole. An unknown first byte is skipped.
  - Every frame is answered whether or not "PROGRAM" came first; "PROGRAM"
    ends playback mode. "END" answers 0x06, or "ZV" 0x06 in playback mode
    (which it leaves); "recording" enters playback mode and answers "ZV" 0x06.
  - Play and stop commands are answered 0x06 and logged for any position,
    in or out of playback mode.
  - Index and data requests for a position past the stored recordings get
    no reply; data bytes past a recording's end are 0x00; data reply bytes
    1-9 repeat the request's bytes 1-9; index reply bytes 5-8 and 29-32
    and identify reply byte 13 are 0x00.
  - Blank radio: all 0x00 except the contact bitmap (1,251 bytes from
    0x2640000) and contact index (40,000 bytes from 0x2600000), all 0xFF.
)";
}

// Returns true with *help false after all arguments apply cleanly. On --help or -h it returns true
// at once, and the arguments after it are never read. Options apply in the order given, so a
// repeated single-valued option keeps its last value, while --fault and --dump-region append. *opt
// is not reset first, so fields no option names keep the caller's values.
bool parseCommandLine(const std::vector<std::string>& args, Options* opt, bool* help, std::string* err)
{
    *help = false;
    // Parses v and accepts it only inside [lo, hi], both ends included. On failure it writes a
    // single message with the option name and raw text, e.g. --band 300 gives "bad value for
    // --band: 300".
    auto number = [&](const std::string& name, const std::string& v, int64_t lo, int64_t hi, int64_t* out) {
        if (!parseNumber(v, out) || *out < lo || *out > hi) {
            *err = "bad value for " + name + ": " + v;
            return false;
        }
        return true;
    };
    using Handler = std::function<bool(const std::string& name, const std::string& value)>;
    // Holds every option that takes a value. A name missing here, other than the two flags handled
    // in the loop, is refused as unknown. Each handler gets the option name for its messages and
    // returns false only after setting *err.
    const std::map<std::string, Handler> withValue = {
        {"--link", [&](auto&, auto& v) { opt->linkPath = v; return true; }},
        {"--model",
         [&](auto& n, auto& v) {
             if (v.size() > 7) {
                 *err = n + ": at most 7 characters";
                 return false;
             }
             opt->identity.model = v;
             return true;
         }},
        {"--band",
         [&](auto& n, auto& v) {
             int64_t x;
             if (!number(n, v, 0, 255, &x))
                 return false;
             opt->identity.band = uint8_t(x);
             return true;
         }},
        {"--fw",
         [&](auto& n, auto& v) {
             if (v.size() > 4) {
                 *err = n + ": at most 4 characters";
                 return false;
             }
             // Per the help text, the four-byte field holds the given characters and 0xFF after
             // them, so "103" becomes "1","0","3",0xFF.
             opt->identity.firmware = fixedText<4>(v, 0xFF);
             return true;
         }},
        {"--version-byte",
         [&](auto& n, auto& v) {
             int64_t x;
             if (!number(n, v, 0, 255, &x))
                 return false;
             opt->identity.versionByte = uint8_t(x);
             return true;
         }},
        {"--info3", [&](auto& n, auto& v) {
             if (v.size() > 16) { *err = n + ": at most 16 characters"; return false; }
             // Unlike firmware, the information texts are padded with 0x00, so "T410 RF V1.03"
             // fills 13 of the 16 bytes.
             opt->identity.info3 = fixedText<16>(v, 0);
             return true; }},
        {"--info4", [&](auto& n, auto& v) {
             if (v.size() > 16) { *err = n + ": at most 16 characters"; return false; }
             opt->identity.info4 = fixedText<16>(v, 0);
             return true; }},
        {"--image", [&](auto&, auto& v) { opt->imageFile = v; return true; }},
        {"--boot-picture", [&](auto&, auto& v) { opt->bootPictureFile = v; return true; }},
        {"--embedded", [&](auto&, auto& v) { opt->embeddedFile = v; return true; }},
        {"--password",
         [&](auto& n, auto& v) {
             if (v.size() > 4) {
                 *err = n + ": at most 4 characters";
                 return false;
             }
             // hasPassword records that the option was given at all, so an empty password still
             // counts as set.
             opt->hasPassword = true;
             opt->password = v;
             return true;
         }},
        {"--dump", [&](auto&, auto& v) { opt->dumpFile = v; return true; }},
        {"--dump-written", [&](auto&, auto& v) { opt->dumpWrittenFile = v; return true; }},
        {"--dump-region",
         [&](auto& n, auto& v) {
             // c2 is searched for only when a first comma exists; otherwise it stays npos and the
             // check below refuses the value. The file name is everything after the second comma,
             // so it may itself contain commas: "0x100,16,out.bin" gives address 0x100, length 16,
             // file "out.bin".
             const auto c1 = v.find(','), c2 = c1 == std::string::npos ? c1 : v.find(',', c1 + 1);
             int64_t a, l;
             // Refuses a missing second comma, an address or length that does not parse, a
             // negative address, a length under 1, a region ending past SimMemory::kSize, and an
             // empty file name (nothing after the second comma).
             if (c2 == std::string::npos || !parseNumber(v.substr(0, c1), &a) || !parseNumber(v.substr(c1 + 1, c2 - c1 - 1), &l)
                 || a < 0 || l < 1 || a + l > int64_t(SimMemory::kSize) || c2 + 1 >= v.size()) {
                 *err = n + ": expected ADDR,LEN,FILE inside the radio memory: " + v;
                 return false;
             }
             opt->dumpRegions.push_back({uint32_t(a), uint32_t(l), v.substr(c2 + 1)});
             return true;
         }},
        {"--recordings", [&](auto&, auto& v) { opt->recordingsFile = v; return true; }},
        {"--record-count",
         [&](auto& n, auto& v) {
             int64_t x;
             // Accepts signed and unsigned 32-bit text alike. The value goes through uint32_t into
             // the int32_t field, so "4294967295" and "-1" both store -1, and "0x80000000" stores
             // INT32_MIN.
             if (!number(n, v, INT32_MIN, 0xFFFFFFFFLL, &x))
                 return false;
             opt->hasRecordCount = true;
             opt->recordCount = int32_t(uint32_t(x));
             return true;
         }},
        {"--fault",
         [&](auto&, auto& v) {
             Fault f;
             // parseFault writes its own message into *err for a bad spec, so none is added here.
             if (!parseFault(v, &f, err))
                 return false;
             opt->faults.push_back(f);
             return true;
         }},
        {"--baud",
         [&](auto& n, auto& v) {
             int64_t x;
             // A baud of 0 turns pacing off and the radio answers at once.
             if (!number(n, v, 0, 100000000, &x))
                 return false;
             opt->baud = unsigned(x);
             return true;
         }},
        {"--turnaround-us",
         [&](auto& n, auto& v) {
             int64_t x;
             if (!number(n, v, 0, 100000000, &x))
                 return false;
             opt->turnaroundUs = unsigned(x);
             return true;
         }},
        {"--frame-gap-ms",
         [&](auto& n, auto& v) {
             int64_t x;
             // The gap must be at least 1 ms, since an incomplete frame is dropped after this much
             // silence.
             if (!number(n, v, 1, 60000, &x))
                 return false;
             opt->frameGapMs = unsigned(x);
             return true;
         }},
        {"--log", [&](auto&, auto& v) { opt->logFile = v; return true; }},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // Only arguments starting with "--" are split, and at their first '='. So "--model=A=B"
        // sets the model to "A=B", while "-h=x" stays whole and is refused as unknown. "--trace=1"
        // splits too, but its value is then ignored.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.erase(eq);
            inlineValue = true;
        }
        // Help wins at once, even if earlier arguments already changed *opt.
        if (name == "--help" || name == "-h") {
            *help = true;
            return true;
        }
        if (name == "--trace") {
            opt->trace = true;
            continue;
        }
        const auto it = withValue.find(name);
        if (it == withValue.end()) {
            *err = "unknown option " + name + " (see --help)";
            return false;
        }
        // The next argument is taken as the value whatever it looks like, so "--link --trace" sets
        // the link path to "--trace". The index moves past it so it is not read again as an
        // option.
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                *err = name + " needs a value";
                return false;
            }
            value = args[++i];
        }
        // The name passed on is the one with any "=value" removed, so messages show only the
        // option name.
        if (!it->second(name, value))
            return false;
    }
    return true;
}

} // namespace radiosim
