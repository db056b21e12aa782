#pragma once
// Per-user settings store (window position): QSettings under fixed organisation and application names.
#include <QString>
#include <QVariant>

namespace platform::usersettings {

QVariant value(const QString& group, const QString& key, const QVariant& def = {});
void setValue(const QString& group, const QString& key, const QVariant& value);

} // namespace platform::usersettings
