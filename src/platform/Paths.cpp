/*
 * Resolves every folder and file path the program uses. Read-only assets sit below programDir(),
 * which the T410_PROGRAM_DIR setting overrides; without it the running application's folder is
 * used, or, without an application object, the executable's link target. Writable files sit below
 * userDir(), which is created on demand, and userFile first seeds a missing file from its asset.
 * The file-dialog helpers keep the last chosen folder in the per-user settings under
 * Settings/LastFolder: rememberFileFolder writes it, and fileDialogFolder and fileDialogStart read
 * it back with fallbacks.
 */
#include "platform/Paths.h"

#include "platform/Files.h"
#include "platform/UserSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdlib>

namespace platform::paths {

namespace {

// Gives an environment variable as a cleaned path; unset and empty both give an empty string, so
// callers treat them alike.
QString envPath(const char* name)
{
    const char* v = std::getenv(name);
    return v && *v ? QDir::cleanPath(QFile::decodeName(v)) : QString();
}

} // namespace

QString programDir()
{
    // The setting wins even before a QCoreApplication exists; without an application object, the
    // executable's folder is taken from the /proc/self/exe link instead.
    if (const char* over = programDirSetting())
        return QDir::cleanPath(QFile::decodeName(over));
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

const char* programDirSetting()
{
    // Reads the environment on every call, so a change made while running is seen by the next
    // programDir().
    const char* v = std::getenv("T410_PROGRAM_DIR");
    return v && *v ? v : nullptr;
}

QString userDir()
{
    QString dir = envPath("T410_USER_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
              + QStringLiteral("/T410");
    // Created on each call if missing, so callers can write into the folder at once.
    QDir().mkpath(dir);
    return dir;
}

QString userFile(UserFile file)
{
    // name is the file below userDir(); seed is the asset copied in when that file is missing, and
    // only MySetup gives them different values.
    QString name, seed;
    switch (file) {
    case UserFile::MySetup:
        name = QStringLiteral("mysetup.ini");
        seed = QStringLiteral("language/mysetup.ini");
        break;
    case UserFile::Setting:
        name = seed = QStringLiteral("Setting.ini");
        break;
    case UserFile::InitExt:
        name = seed = QStringLiteral("Init.EXT");
        break;
    case UserFile::DefaultChannel:
        name = seed = QStringLiteral("Default.ini");
        break;
    }
    const QString path = userDir() + u'/' + name;
    // When the asset cannot be read, nothing is written, and the path is still returned for a file
    // that does not exist.
    if (!QFileInfo::exists(path)) {
        // Seed from the program folder's copy. The copy is written as a new file (not copied
        // with its permissions), so a read-only installed template still gives a writable file.
        if (const auto data = files::readAll(asset(seed)))
            files::writeAtomic(path, *data);
    }
    return path;
}

QString asset(const QString& relativePath)
{
    return programDir() + u'/' + relativePath;
}

QString fileDialogFolder()
{
    const QString last = usersettings::value(QStringLiteral("Settings"), QStringLiteral("LastFolder")).toString();
    // A remembered folder counts only while it is absolute and still a directory, so a relative
    // value or a removed folder falls through to documents, then home.
    if (!last.isEmpty() && QFileInfo(last).isAbsolute() && QFileInfo(last).isDir())
        return QDir::cleanPath(last);
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!docs.isEmpty() && QFileInfo(docs).isDir())
        return docs;
    return QDir::homePath();
}

QString fileDialogStart(const QString& dirOrName)
{
    if (dirOrName.isEmpty())
        return fileDialogFolder();
    const QFileInfo info(dirOrName);
    // Example: "/data/x.ini" stays as given while /data exists; once /data is gone it becomes
    // "<fileDialogFolder>/x.ini".
    if (info.isAbsolute())
        return info.isDir() || info.dir().exists() ? dirOrName : fileDialogFolder() + u'/' + info.fileName();
    // A relative name such as "sub/a.ini" is appended whole to the folder.
    return fileDialogFolder() + u'/' + dirOrName;
}

void rememberFileFolder(const QString& chosenPath)
{
    // A cancelled dialog gives an empty path, so nothing is remembered for it.
    if (chosenPath.isEmpty())
        return;
    const QFileInfo info(chosenPath);
    // A chosen folder is kept as itself and a chosen file by its containing folder, both made
    // absolute.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    usersettings::setValue(QStringLiteral("Settings"), QStringLiteral("LastFolder"), folder);
}

} // namespace platform::paths
