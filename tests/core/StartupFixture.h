/*
 * Gives each start-up test its own program folder and per-user folder inside a temporary
 * directory, with the built program's language files copied into the program folder. Environment
 * variables point the program at those folders, and the start-up globals and hooks are put back at
 * fixed start values before each test. ScopedEnv records each variable it overrides and restores
 * it when the fixture is destroyed. FakeMainWindow stands in for the main window and counts or
 * records each request made of it, so tests can check which redraws were asked for.
 */
#pragma once
// A program folder and a per-user folder of their own for each start-up test, the real language
// files copied in, and every start-up global and hook back at its start value.
#include "core/FeatureFlags.h"
#include "core/GridPosition.h"
#include "core/MainWindowService.h"
#include "core/ModMain.h"
#include "core/ModTestData.h"
#include "core/RunGlobals.h"
#include "core/StartupHooks.h"
#include "platform/Files.h"
#include "platform/Ini.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

// Sets environment variables for the fixture's lifetime.
class ScopedEnv
{
public:
    ~ScopedEnv()
    {
        // Restoring in reverse order means a variable set twice ends at the value it had before
        // the first set; one that was not set before is removed.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                qputenv(it->first.constData(), *it->second);
            else
                qunsetenv(it->first.constData());
        }
    }
    void set(const char* name, const QByteArray& value)
    {
        // An empty optional records that the variable was not set, which is not the same as being
        // set to an empty value.
        std::optional<QByteArray> old;
        if (qEnvironmentVariableIsSet(name))
            old = qgetenv(name);
        saved_.append({QByteArray(name), old});
        qputenv(name, value);
    }

private:
    QList<std::pair<QByteArray, std::optional<QByteArray>>> saved_;
};

class StartupFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every path the fixture hands out lies inside this temporary directory.
        ASSERT_TRUE(tmp.isValid());
        // The build copies the real assets next to the program; the tests start from a copy.
        QString built = qEnvironmentVariable("T410_PROGRAM_DIR");
        // An empty environment variable falls back to the build layout as well.
        if (built.isEmpty()) // test executables sit in <build>/tests, the program in <build>/bin
            built = QCoreApplication::applicationDirPath() + "/../bin";
        QDir().mkpath(programDir() + "/language");
        QDir().mkpath(userDir());
        for (const char* f : {"english.ini", "chinese.ini", "Tchinese.ini", "mysetup.ini"})
            QFile::copy(built + "/language/" + f, programDir() + "/language/" + f);
        // The fixed locale and OS values keep start-up results from depending on the machine
        // running the tests.
        env.set("T410_PROGRAM_DIR", programDir().toUtf8());
        env.set("T410_USER_DIR", userDir().toUtf8());
        env.set("T410_LCID", "409");
        env.set("T410_USER_LCID", "409");
        env.set("T410_OS_MAJOR", "10");
        env.set("T410_IS_VISTA", "0");
        // The cache is cleared before and after each test, so values read from another test's
        // folders do not carry over.
        platform::ini::clearCache();
        StartupHooks::resetHooks();
        MainWindow::setService(nullptr);
        ResetRunGlobals();
        gEditionText.clear();
        gChinaEdition = true;
        gFeatureFlags.fill(0);
        gLangIndex = 1;
        gLangFilePath = "language/english.ini";
        gIsFirstRun = false;
        gCommPortNo.clear();
        gSameName = 0;
        gCommHandle = 0;
    }
    void TearDown() override
    {
        StartupHooks::resetHooks();
        MainWindow::setService(nullptr);
        platform::ini::clearCache();
    }

    QString programDir() const { return tmp.path() + "/prog"; }
    QString userDir() const { return tmp.path() + "/user"; }
    QString userPath(const char* name) const { return userDir() + "/" + name; }
    QString mySetup() const { return userPath("mysetup.ini"); }
    QString setupValue(const char* key) const { return platform::ini::read(mySetup(), "language", key, "<none>"); }

    void writeFile(const QString& path, const QByteArray& data)
    {
        // Parent folders are made first, so tests can write to nested paths that do not exist yet.
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(platform::files::writeAtomic(path, data));
    }
    void writeProgramFile(const char* name, const QByteArray& data) { writeFile(programDir() + "/" + name, data); }
    // Removes the program folder's copy of mysetup.ini, for tests where there is no template.
    void removeTemplate() { QFile::remove(programDir() + "/language/mysetup.ini"); }

    QTemporaryDir tmp;
    // Members are destroyed in reverse order, so the environment is restored before the temporary
    // directory is removed.
    ScopedEnv env;
};

// Records what the main window is asked to do.
class FakeMainWindow : public MainWindowService
{
public:
    int reloads = 0, trees = 0, lists = 0;
    QList<int> grids;
    QString title;
    void Form_ReLoad() override { ++reloads; }
    void LoadShowTree() override { ++trees; }
    void ShowListByData() override { ++lists; }
    // Each redraw request is appended in order, so tests can check both the grids asked for and
    // how often.
    void ReShow_GridData(int k) override { grids.append(k); }
    QString caption() const override { return title; }
    void setCaption(const QString& t) override { title = t; }
};
