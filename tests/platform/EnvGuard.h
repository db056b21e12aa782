#pragma once
// Sets environment variables for one test and restores the earlier values afterwards.
#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <optional>
#include <utility>

class EnvGuard
{
public:
    ~EnvGuard()
    {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                qputenv(it->first.constData(), *it->second);
            else
                qunsetenv(it->first.constData());
        }
    }
    // Sets name to value; a null value unsets it.
    void set(const char* name, const char* value)
    {
        std::optional<QByteArray> old;
        if (qEnvironmentVariableIsSet(name))
            old = qgetenv(name);
        saved_.append({QByteArray(name), old});
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }

private:
    QList<std::pair<QByteArray, std::optional<QByteArray>>> saved_;
};
