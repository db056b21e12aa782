/*
 * Keeps the session trace in a reusable vector of strings whose live length is gLogCount. Adding a
 * line overwrites an old slot or appends, clearing only resets the count, and reading refuses
 * indexes at or past the count. Frame lines are hex dumps with the password bytes of
 * password-block frames masked.
 */
#include "link/Mod_Log.h"

#include "platform/Prompt.h"

#include <QLocale>
#include <QTime>

int64_t gLogCount = 0;

namespace {

// Grows as lines arrive; ClearLog keeps the storage, so a traced session stores each line once.
std::vector<QString>& lines()
{
    static std::vector<QString> v;
    return v;
}

void addLine(QString line)
{
    // Once MaxLines is reached, the line is dropped and a message box appears on every further
    // attempt.
    if (gLogCount >= Mod_Log::MaxLines) {
        platform::msgBox(QStringLiteral("Out Log!"));
        return;
    }
    auto& v = lines();
    if (static_cast<int64_t>(v.size()) > gLogCount)
        v[static_cast<size_t>(gLogCount)] = std::move(line);
    else
        v.push_back(std::move(line));
    ++gLogCount;
}

// The programming-password block: its password sits in data bytes 8 to 11, frame bytes 14 to 17.
constexpr uint32_t PasswordBlockAddr = 0x2FA0020;

bool isPasswordBlockFrame(const uint8_t* b, int n)
{
    // Only frames of at least five bytes starting with 0x57 ('W') are checked.
    if (n < 5 || b[0] != 0x57)
        return false;
    // Bytes 1 to 4 form the big-endian address: 02 FA 00 20 gives 0x2FA0020.
    const uint32_t addr = (uint32_t(b[1]) << 24) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 8) | b[4];
    return addr == PasswordBlockAddr;
}

} // namespace

namespace Mod_Log {

void ClearLog()
{
    gLogCount = 0;
}

void AddLogText(const QString& text)
{
    addLine(text + QLatin1Char(':') + QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat));
}

QString FrameLine(const uint8_t* bytes, int count, int direction)
{
    static const char digits[] = "0123456789ABCDEF";
    const bool mask = isPasswordBlockFrame(bytes, count);
    QString s;
    // Reserves six prefix characters plus three per byte, so the string is allocated once.
    s.reserve(6 + 3 * count);
    s += direction == 0 ? QLatin1String("PC Tx:") : QLatin1String("PC Rx:");
    for (int i = 0; i < count; ++i) {
        if (mask && i >= 14 && i <= 17) {
            s += QLatin1String("** ");
            continue;
        }
        s += QLatin1Char(digits[bytes[i] >> 4]);
        s += QLatin1Char(digits[bytes[i] & 15]);
        s += QLatin1Char(' ');
    }
    return s;
}

void AddLogFrame(const uint8_t* bytes, int count, int direction)
{
    addLine(FrameLine(bytes, count, direction));
}

QString LogLine(int64_t i)
{
    const auto& v = lines();
    // Slots past gLogCount may still hold lines from before ClearLog, and the count check hides
    // them.
    if (i < 0 || i >= gLogCount || i >= static_cast<int64_t>(v.size()))
        return {};
    return v[static_cast<size_t>(i)];
}

} // namespace Mod_Log
