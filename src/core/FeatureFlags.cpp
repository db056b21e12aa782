/*
 * Holds the feature-flag bytes and moves them to and from the per-user InitExt file as one
 * fixed-size record.
 */
#include "core/FeatureFlags.h"

#include "platform/Files.h"
#include "platform/Paths.h"

#include <QByteArray>
#include <algorithm>

std::array<uint8_t, kFeatureFlagCount> gFeatureFlags{};

namespace Mod_Check_List {

void LoadExtFile()
{
    // Zeroing first means a missing file gives 0 in every byte, and a short file gives 0 in every
    // byte it does not supply; a longer file is cut to kFeatureFlagCount.
    gFeatureFlags.fill(0);
    const auto data = platform::files::readAll(platform::paths::userFile(platform::paths::UserFile::InitExt));
    if (!data)
        return;
    const qsizetype n = std::min<qsizetype>(data->size(), kFeatureFlagCount);
    std::copy_n(reinterpret_cast<const uint8_t*>(data->constData()), n, gFeatureFlags.begin());
}

bool SaveExtFile()
{
    const QByteArray record(reinterpret_cast<const char*>(gFeatureFlags.data()), kFeatureFlagCount);
    return platform::files::writeAtomic(platform::paths::userFile(platform::paths::UserFile::InitExt), record);
}

} // namespace Mod_Check_List
