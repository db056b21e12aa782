/*
 * Plays tones as 16-bit mono sine waves at 44100 Hz, with a test path that writes WAV files
 * instead. play synthesises the PCM, then either appends it to captured_ and rewrites the whole
 * capture file, or streams it through a QAudioSink. While the sink plays, a local event loop runs
 * that excludes user input. Every path calls holdFor, so a tone takes its time even when nothing
 * is heard.
 */
#include "platform/AudioToneOutput.h"

#include "platform/Files.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace platform::tone {

namespace {

// Three tenths of full 16-bit scale, a peak of about 9830, which stays well inside the qint16
// range.
constexpr double kAmplitude = 0.3 * 32767.0;
// 220 samples at 44100 Hz comes to about 5 ms.
constexpr int kFadeSamples = 220;  // 5 ms

void appendLe16(QByteArray& out, quint16 v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void appendLe32(QByteArray& out, quint32 v)
{
    appendLe16(out, quint16(v & 0xFFFF));
    appendLe16(out, quint16(v >> 16));
}

} // namespace

AudioToneOutput* AudioToneOutput::CreateIfDevice()
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        return nullptr;
    // The object is built once, on the first call that finds a device. Its capture path is left
    // empty, so every later call returns the same object, which plays to the device.
    static std::unique_ptr<AudioToneOutput> out(new AudioToneOutput);
    return out.get();
}

AudioToneOutput::AudioToneOutput(const QString& capturePath) : capturePath_(capturePath) {}

QByteArray AudioToneOutput::Synthesise(int32_t hz, int32_t ms)
{
    // For example, 100 ms gives 4410 samples. Integer division drops any fraction of a sample.
    const qint64 n = qint64(ms) * kSampleRate / 1000;
    QByteArray pcm;
    if (n <= 0)
        return pcm;
    pcm.reserve(n * 2);
    const double step = 2.0 * std::numbers::pi * double(hz) / kSampleRate;
    // The fade is capped at a quarter of the tone so that the two ramps never overlap. For
    // example, 10 ms is 441 samples, which gives a fade of 110.
    const qint64 fade = std::min<qint64>(kFadeSamples, n / 4);
    for (qint64 i = 0; i < n; ++i) {
        double gain = 1.0;
        // Linear ramps: the gain rises from 0 at the first sample and falls back to 0 at sample
        // n-1.
        if (i < fade)
            gain = double(i) / double(fade);
        else if (n - 1 - i < fade)
            gain = double(n - 1 - i) / double(fade);
        const auto s = static_cast<qint16>(std::lround(kAmplitude * gain * std::sin(step * double(i))));
        appendLe16(pcm, quint16(s));
    }
    return pcm;
}

QByteArray AudioToneOutput::WavFile(const QByteArray& pcm)
{
    QByteArray wav("RIFF");
    // The RIFF size counts the 36 header bytes after this field plus the data. For example, 4410
    // samples are 8820 bytes, which gives 8856.
    appendLe32(wav, quint32(36 + pcm.size()));
    wav += "WAVEfmt ";
    appendLe32(wav, 16);
    appendLe16(wav, 1);  // PCM
    appendLe16(wav, 1);  // mono
    appendLe32(wav, kSampleRate);
    // Byte rate, then block align, then bits per sample, all for 2-byte mono samples.
    appendLe32(wav, kSampleRate * 2);
    appendLe16(wav, 2);
    appendLe16(wav, 16);
    wav += "data";
    appendLe32(wav, quint32(pcm.size()));
    return wav + pcm;
}

void AudioToneOutput::CaptureSilence(int32_t ms)
{
    if (capturePath_.isEmpty() || ms <= 0)
        return;
    // The whole file is rewritten after each append, so the file on disk is always a complete WAV.
    captured_.append(QByteArray(qsizetype(qint64(ms) * kSampleRate / 1000) * 2, '\0'));
    files::writeAtomic(capturePath_, WavFile(captured_));
}

void AudioToneOutput::play(int32_t hz, int32_t ms)
{
    if (ms <= 0)
        return;
    const QByteArray pcm = Synthesise(hz, ms);
    if (!capturePath_.isEmpty()) {
        captured_ += pcm;
        files::writeAtomic(capturePath_, WavFile(captured_));
        holdFor(ms, true);
        return;
    }
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // With no device, or one that lacks this format, the tone is silent but still waits its full
    // length.
    if (device.isNull() || !device.isFormatSupported(format)) {
        holdFor(ms, true);
        return;
    }
    QBuffer buffer;
    buffer.setData(pcm);
    buffer.open(QIODevice::ReadOnly);
    QAudioSink sink(device, format);
    QElapsedTimer clock;
    clock.start();
    sink.start(&buffer);
    // Until the sink has played everything (or the tone's time plus a margin has passed).
    QEventLoop loop;
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&](QAudio::State s) {
        if (s == QAudio::IdleState || s == QAudio::StoppedState)
            loop.quit();
    });
    // The timer ends the wait at the tone's length plus 500 ms, even if the sink never goes idle.
    QTimer::singleShot(ms + 500, &loop, &QEventLoop::quit);
    if (sink.state() == QAudio::ActiveState)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    sink.stop();
    // A sink that gave up early still takes the tone's time.
    holdFor(ms - clock.elapsed(), true);
}

} // namespace platform::tone
