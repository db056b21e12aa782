#pragma once
// A generated language file whose text for ID n is "Tn" (optionally with keys left out), current
// while the object lives, and a helper that shows a window and waits until it is active. Needs the
// core library only.
#include "core/ModMain.h"
#include "platform/Ini.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

// Readable texts in gtest messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// ID ranges the dialogs of the settings and signalling windows read.
inline std::vector<std::pair<long long, long long>> DefaultFixtureIdRanges()
{
    return {{20000, 40000}, {90000, 90010}, {301000, 301001}, {330200, 330251}};
}

// A program folder of its own holding language/fixture.ini, current while the object lives.
// Sections OTHER and OPTION hold "T<id>" for every ID of the ranges (end excluded) but the missing.
class ScopedFixtureLanguage
{
public:
    explicit ScopedFixtureLanguage(const std::vector<std::pair<long long, long long>>& ranges = DefaultFixtureIdRanges(),
                                   const std::set<long long>& missing = {})
    {
        QByteArray body;
        for (const char* section : {"OTHER", "OPTION"}) {
            body += QByteArray("[") + section + "]\n";
            for (const auto& [from, to] : ranges)
                for (long long id = from; id < to; ++id)
                    if (!missing.count(id))
                        body += QByteArray::number(id) + "=T" + QByteArray::number(id) + "\n";
        }
        const QString langDir = dir_.path() + QStringLiteral("/language");
        QDir().mkpath(langDir);
        QFile f(langDir + QStringLiteral("/fixture.ini"));
        if (f.open(QIODevice::WriteOnly))
            f.write(body);
        if (const char* old = std::getenv("T410_PROGRAM_DIR"))
            oldProgramDir_ = QByteArray(old);
        setenv("T410_PROGRAM_DIR", dir_.path().toLocal8Bit().constData(), 1);
        oldLangPath_ = gLangFilePath;
        gLangFilePath = QStringLiteral("language/fixture.ini");
        platform::ini::clearCache();
    }
    ~ScopedFixtureLanguage()
    {
        if (oldProgramDir_)
            setenv("T410_PROGRAM_DIR", oldProgramDir_->constData(), 1);
        else
            unsetenv("T410_PROGRAM_DIR");
        gLangFilePath = oldLangPath_;
        platform::ini::clearCache();
    }
    QString programDir() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    std::optional<QByteArray> oldProgramDir_;
    QString oldLangPath_;
};

// Shows w (not modally) and waits until it is the active window.
inline bool ShowAndActivate(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}
