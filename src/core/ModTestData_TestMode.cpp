// Factory test mode: TestData.ini in the program folder must hold the factory access code. The
// expected code is a setting of the program folder's Factory.ini, never part of the program.
#include "core/ModShowFreFun.h"
#include "core/ModTestData.h"
#include "core/RunGlobals.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Ini.h"
#include "platform/Locale.h"
#include "platform/Paths.h"

#include <QFileInfo>

namespace ModTestData {

QString FactoryAccessCode()
{
    return platform::ini::read(platform::paths::asset(QStringLiteral("Factory.ini")), QStringLiteral("Factory"),
                               QStringLiteral("AccessCode"));
}

void CheckTestMode()
{
    const QString path = platform::paths::asset(QStringLiteral("TestData.ini"));
    if (!QFileInfo::exists(path)) {
        gTestMode = false;
        return;
    }
    // The marker is one short record: a small bound keeps a stray large file from being loaded.
    constexpr qint64 kRecordBytes = 4096;
    const auto read = platform::files::readAll(path, kRecordBytes);
    if (!read)
        return; // unreadable: the mode stays as it was, and nothing is shown
    const QByteArray& bytes = *read;
    const QString text = ModShowFreFun::RTrimNul(platform::cp::toUnicode(bytes, platform::locale::ansiCodePage()));
    const QString expected = FactoryAccessCode();
    // No configured code means no factory mode (an empty marker must not match an empty setting).
    gTestMode = !expected.isEmpty() && text == expected;
}

} // namespace ModTestData
