#pragma once
// The tone output on a machine with sound: a sine wave of the tone's frequency as 16-bit mono PCM
// into the default audio output. While a tone sounds only non-input events are processed, so the
// sound keeps being fed and clicks wait for the next gap between notes.
//
//   if (auto* out = platform::tone::AudioToneOutput::CreateIfDevice()) platform::tone::setOutput(out);
#include "platform/ToneOutput.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace platform::tone {

class AudioToneOutput : public Output
{
public:
    static constexpr int kSampleRate = 44100;

    // The audio output, or nullptr when the machine has no audio output device. Lives until exit.
    static AudioToneOutput* CreateIfDevice();
    // Test hook: tones are not sent to a device but appended as PCM to a WAV file at path (and
    // still take their time on the monotonic clock).
    explicit AudioToneOutput(const QString& capturePath);

    void play(int32_t hz, int32_t ms) override;
    // Test hook: appends ms of silence to the captured WAV (what a gap between notes sounds like).
    void CaptureSilence(int32_t ms);

    // ms milliseconds of a hz sine wave, 16-bit signed little-endian mono at kSampleRate, with a
    // short fade at both ends so the tone does not click.
    static QByteArray Synthesise(int32_t hz, int32_t ms);
    // A whole WAV file holding pcm (16-bit mono at kSampleRate).
    static QByteArray WavFile(const QByteArray& pcm);

private:
    AudioToneOutput() = default;
    QString capturePath_;
    QByteArray captured_;
};

} // namespace platform::tone
