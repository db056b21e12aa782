#pragma once
// Per-user settings store (window position): QSettings under fixed organisation and application names.
#include <QString>
#include <QVariant>

namespace platform::usersettings {

// Stored value of group/key, def when none.
QVariant value(const QString& group, const QString& key, const QVariant& def = {});
// Stores value under group/key.
void setValue(const QString& group, const QString& key, const QVariant& value);
// Removes group/key.
void remove(const QString& group, const QString& key);

} // namespace platform::usersettings
