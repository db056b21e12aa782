#pragma once
// The PC-speaker stand-in: one operation that sounds a frequency for a number of milliseconds and
// returns when the tone has ended, and a wait that keeps the windows live. The program installs
// the audio output at start (AudioToneOutput.h) when the machine has an audio device; otherwise,
// and until then, tones are silent waits of the same length. Tests install a recording fake and a
// waiter of their own, so nothing takes real time.
//
//   platform::tone::output().play(1000, 100);   // returns after 100 ms
//   platform::tone::wait(0.1);                   // 100 ms, window events go on
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform::tone {

class Output
{
public:
    virtual ~Output() = default;
    // Sounds hz for ms milliseconds; returns when the tone has ended. While it sounds only
    // non-input events are processed (clicks wait for the next gap between notes).
    virtual void play(int32_t hz, int32_t ms) = 0;
};

// Waits out the tone's length on the monotonic clock, without sound.
class SilentOutput : public Output
{
public:
    void play(int32_t hz, int32_t ms) override;
};

// The output in use (silent unless one is installed).
Output& output();
// Installs out (not owned; nullptr: back to silent).
void setOutput(Output* out);

// Waits seconds on the monotonic clock while every window event goes on; returns at once for 0
// or less. Replaceable for tests (setWaiter).
void wait(double seconds);
using Waiter = std::function<void(double seconds)>;
void setWaiter(Waiter waiter);  // empty: the real wait

// Holds the thread for ms milliseconds on the monotonic clock with a local event loop woken by a
// timer (no busy spin); user input is held back when excludeInput is set.
void holdFor(int64_t ms, bool excludeInput);
// Tests: ends the hold in progress (the innermost) as its time would; nothing while none runs. A
// test can so end a tone on what happened during it rather than on the clock.
void endHold();

// Test double: records every tone and every wait (in the order they happen) and takes no time, or
// with Time::Real the time the silent output and the real wait take. Installs itself as output and
// waiter while it lives.
class RecordingTones : public Output
{
public:
    enum class Time { None, Real };
    struct Event
    {
        bool tone = true;   // false: a wait
        int32_t hz = 0;
        double ms = 0;      // tone length, or the wait in milliseconds
        bool operator==(const Event&) const = default;
    };
    // The events a test expects: a tone of hz for ms, a wait of ms.
    static Event Tone(int32_t hz, int32_t ms) { return {true, hz, double(ms)}; }
    static Event Wait(int32_t ms) { return {false, 0, double(ms)}; }
    explicit RecordingTones(Time time = Time::None);
    ~RecordingTones() override;
    void play(int32_t hz, int32_t ms) override;
    std::vector<Event> events;
    // Runs after every recorded event (a test may press buttons "during" the tone or the wait).
    std::function<void(const Event&)> onEvent;

private:
    bool realTime_ = false;
};

} // namespace platform::tone
