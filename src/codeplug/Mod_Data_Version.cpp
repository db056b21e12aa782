/*
 * Writes the default channel template to its per-user file and tests whether an import header
 * belongs to the wide group-list layout, judged only by language text 11515.
 */
#include "codeplug/Mod_Data_Version.h"

#include "codeplug/RecordIO.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace Mod_Data_Version {

bool SaveDefaultChannel()
{
    return platform::files::writeAtomic(platform::paths::userFile(platform::paths::UserFile::DefaultChannel),
                                        rec::toBytes(gDefaultChannel));
}

bool IsWideImportHeader(const QString& header)
{
    const QString text = ModFunLang::GetLangText(11515);
    return !text.isEmpty() && text.contains(header, Qt::CaseSensitive);
}

} // namespace Mod_Data_Version
