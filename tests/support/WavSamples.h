#pragma once
// Reading back what the audio tone output's WAV capture holds: the samples of a 16-bit mono WAV
// file and the frequency their rising zero crossings give.
#include <QByteArray>
#include <QtEndian>
#include <cstddef>
#include <vector>

inline std::vector<qint16> WavSamples(const QByteArray& wav)
{
    std::vector<qint16> out;
    if (wav.size() < 44 || !wav.startsWith("RIFF"))
        return out;
    for (qsizetype i = 44; i + 1 < wav.size(); i += 2)
        out.push_back(qFromLittleEndian<qint16>(wav.constData() + i));
    return out;
}

// 0 when fewer than two rising crossings.
inline double FrequencyOf(const std::vector<qint16>& s, int rate)
{
    std::vector<size_t> rising;
    for (size_t i = 1; i < s.size(); ++i)
        if (s[i - 1] < 0 && s[i] >= 0)
            rising.push_back(i);
    if (rising.size() < 2)
        return 0;
    return double(rising.size() - 1) * rate / double(rising.back() - rising.front());
}
