// Runs with the system locale and ANSI code page given (Windows 10) and, where given, an edition,
// then restores them.
#pragma once

#include "core/ModMain.h"
#include "core/ModTestData.h"

#include <QString>
#include <cstdlib>

class SystemAs
{
public:
    SystemAs(const char* lcidHex, const char* ansiCp, const char* edition = nullptr)
        : lcid_(gSysLcidHex), major_(gOsMajor), edition_(gEditionText)
    {
        gSysLcidHex = QString::fromLatin1(lcidHex);
        gOsMajor = 10;
        if (edition)
            gEditionText = QString::fromLatin1(edition);
        setenv("T410_ANSI_CP", ansiCp, 1);
    }
    ~SystemAs()
    {
        gSysLcidHex = lcid_;
        gOsMajor = major_;
        gEditionText = edition_;
        unsetenv("T410_ANSI_CP");
    }
    SystemAs(const SystemAs&) = delete;
    SystemAs& operator=(const SystemAs&) = delete;

private:
    QString lcid_;
    int16_t major_;
    QString edition_;
};
