#pragma once
// Helpers the codec tests share: bytes and marks on the memory image, a clean codec state, the
// texts encode-all shows and a line diff of two dumps.
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "core/RunGlobals.h"
#include "codeplug/Tables.h"
#include "memmap/ModComm.h"
#include "platform/Prompt.h"

#include <QStringList>
#include <cstdint>
#include <vector>

namespace codectest {

using Bytes = std::vector<uint8_t>;

// n bytes of the memory image from addr.
inline Bytes bytesAt(int64_t addr, int n)
{
    Bytes b(static_cast<size_t>(n));
    gMemImage.read(addr, b.data(), n);
    return b;
}

// True when the block holding addr is marked in the pass map / the factory map.
inline bool markedPass(int64_t addr) { return gBlockPassMap.at(addr / 16) == 1; }
inline bool markedFactory(int64_t addr) { return gFactoryBlockMap.at(addr / 16) == 1; }

// A stored text without its NUL and padding.
inline QString clean(QStringView s) { return ModShowFreFun::RTrimNul(s); }

// Run globals, codeplug, codec steps, image and both block maps back to their empty state.
inline void resetCodecState()
{
    ResetRunGlobals();
    ResetCodeplugState();
    ModComm::ResetCodecSteps();
    gMemImage.clear();
    gBlockPassMap.clear();
    gFactoryBlockMap.clear();
}

// Runs encode-all with the codec steps as they stand, then restores them; returns the texts shown.
inline QStringList runEncodeAll()
{
    platform::RecordingPrompter rec;
    platform::ScopedPrompter scope(rec);
    ModComm::SetCommDataByAll();
    ModComm::ResetCodecSteps();
    QStringList shown;
    for (const auto& m : rec.shown)
        shown << m.text;
    return shown;
}

// Lines of a that b lacks ("- ") and lines of b that a lacks ("+ ").
inline QStringList diffLines(const QStringList& a, const QStringList& b)
{
    QStringList d;
    for (const QString& l : a)
        if (!b.contains(l))
            d << QStringLiteral("- ") + l;
    for (const QString& l : b)
        if (!a.contains(l))
            d << QStringLiteral("+ ") + l;
    return d;
}

} // namespace codectest
