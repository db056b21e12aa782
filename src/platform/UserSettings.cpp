#include "platform/UserSettings.h"

#include <QSettings>

namespace platform::usersettings {

namespace {

QString fullKey(const QString& group, const QString& key)
{
    return group.isEmpty() ? key : group + u'/' + key;
}

} // namespace

QVariant value(const QString& group, const QString& key, const QVariant& def)
{
    const QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("T410"), QStringLiteral("T410"));
    return s.value(fullKey(group, key), def);
}

void setValue(const QString& group, const QString& key, const QVariant& value)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("T410"), QStringLiteral("T410"));
    s.setValue(fullKey(group, key), value);
}

} // namespace platform::usersettings
