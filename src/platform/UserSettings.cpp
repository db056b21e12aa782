/*
 * Each call opens a fresh QSettings in native format at user scope under fixed names and drops it
 * on return, so every read and write goes straight to the store and nothing is cached between
 * calls. Group and key join with a slash; an empty group gives the bare key.
 */
#include "platform/UserSettings.h"

#include <QSettings>
#include <memory>

namespace platform::usersettings {

namespace {

QString fullKey(const QString& group, const QString& key)
{
    return group.isEmpty() ? key : group + u'/' + key;
}

std::unique_ptr<QSettings> store()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("T410"),
                                       QStringLiteral("T410"));
}

} // namespace

QVariant value(const QString& group, const QString& key, const QVariant& def)
{
    return store()->value(fullKey(group, key), def);
}

void setValue(const QString& group, const QString& key, const QVariant& value)
{
    store()->setValue(fullKey(group, key), value);
}

void remove(const QString& group, const QString& key)
{
    store()->remove(fullKey(group, key));
}

} // namespace platform::usersettings
