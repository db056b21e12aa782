/*
 * Installs a googletest listener that puts each test case back into the state the run had when the
 * listener was built. The constructor records the process environment, the C locale, the default
 * QLocale and a list of globals. keep() copies a global's value and queues a lambda that writes it
 * back through a reference, so every kept global must outlive the listener. Before each case,
 * OnTestStart brings the environment back in line, can point T410_USER_DIR at an emptied per-case
 * folder, restores the locales and the kept values, and then calls the reset functions.
 */
#include "CaseStart.h"

#include "codeplug/ContactPicker.h"
#include "codeplug/FileCommands.h"
#include "codeplug/ModInitData.h"
#include "codeplug/ModPreFile.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/GridPosition.h"
#include "core/ModMain.h"
#include "core/ModTestData.h"
#include "core/RunGlobals.h"
#include "platform/Ini.h"

#include <QDir>
#include <QLocale>
#include <QString>
#include <clocale>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace casestart {

namespace {

// Each "NAME=value" entry is split at its first '=', so "A=b=c" maps A to "b=c". Entries without
// '=' are skipped.
std::map<std::string, std::string> Environment()
{
    std::map<std::string, std::string> out;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry = *e;
        const size_t eq = entry.find('=');
        if (eq != std::string::npos)
            out[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    return out;
}

// The folder a case keeps its per-user files in: ctest names it by the filter it runs the case
// with, which is the case's full name.
std::string CaseFolderName(const ::testing::TestInfo& info)
{
    // Suite Zdc1200Dialog with case X gives "Zdc1200Dialog.X". Any character other than
    // alphanumerics, '.', '_' and '-' becomes '_'. The unsigned char cast keeps negative chars
    // away from isalnum.
    std::string name = std::string(info.test_suite_name()) + "." + info.name();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-')
            c = '_';
    return name;
}

class Start : public ::testing::EmptyTestEventListener
{
public:
    Start(std::string userRoot, bool ownUserDir) : userRoot_(std::move(userRoot)), ownUserDir_(ownUserDir)
    {
        environment_ = Environment();
        // Passing nullptr only queries the locale. The name is copied because a later setlocale
        // call may overwrite the returned string.
        if (const char* l = std::setlocale(LC_ALL, nullptr))
            cLocale_ = l;
        keep(gEditionText);
        keep(gChinaEdition);
        keep(gFeatureFlags);
        // The system and the user as start-up found them, and the run-wide identity.
        keep(gUserLcid);
        keep(gDecimalSep);
        keep(gSysLcidHex);
        keep(gLangIndex);
        keep(gLangFilePath);
        keep(gIsVista);
        keep(gOsMajor);
        keep(gIsFirstRun);
        keep(gCommPortNo);
        keep(gSameName);
        keep(gCommHandle);
        keep(gRadioModelCode);
        keep(gBandText);
        keep(gBandCode);
        keep(gRadioVerCode);
        keep(gRadioFwVer);
        keep(gPassWordInput);
        keep(gBandRxText);
        keep(gBandTxText);
        keep(gBandRxLow);
        keep(gBandRxHigh);
        keep(gBandTxLow);
        keep(gBandTxHigh);
        keep(gShow5ToneMenu);
        keep(gShow2ToneMenu);
        keep(gShowDTMFMenu);
        keep(gViewSettingSpare);
        keep(gCurGrid);
        keep(gCurSubList);
        keep(gGridRow);
        keep(gGridCol);
        keep(FileCommands::gSkipNewConfirm);
        keep(gSkipInitFile);
        keep(ModPreFile::gLanguageTag);
        keep(ModPreFile::gFileMagic);
        keep(ModPreFile::gFileLanguageTag);
        keep(gContactSelAllowNone);
        keep(gContactSelName);
        keep(gContactSelCallId);
        keep(gContactSelDone);
        // The replace policy is reached only through a getter and a setter, so its restore is
        // queued by hand instead of through keep().
        const ModPreFile::ReplacePolicy replace = ModPreFile::GetReplacePolicy();
        restores_.push_back([replace] { ModPreFile::SetReplacePolicy(replace); });
    }

    void OnTestStart(const ::testing::TestInfo& info) override
    {
        const std::map<std::string, std::string> now = Environment();
        // Variables set by an earlier case are removed, and any changed or removed ones get their
        // start value back.
        for (const auto& [name, value] : now)
            if (!environment_.count(name))
                ::unsetenv(name.c_str());
        for (const auto& [name, value] : environment_) {
            const auto it = now.find(name);
            if (it == now.end() || it->second != value)
                ::setenv(name.c_str(), value.c_str(), 1);
        }
        if (ownUserDir_) {
            const std::string dir = userRoot_ + "/" + CaseFolderName(info);
            // The folder is emptied before every case, so a case never sees per-user files left by
            // an earlier run.
            QDir(QString::fromStdString(dir)).removeRecursively();
            ::setenv("T410_USER_DIR", dir.c_str(), 1);
        }
        std::setlocale(LC_ALL, cLocale_.c_str());
        QLocale::setDefault(locale_);
        for (const auto& restore : restores_)
            restore();
        // The reset calls run only after the kept values have been written back.
        ResetRunGlobals();
        ResetCodeplugState();
        platform::ini::clearCache();
    }

private:
    template <typename T>
    void keep(T& value)
    {
        // The start value sits in a shared_ptr so the lambda stays copyable, as std::function
        // requires, without copying T again.
        auto start = std::make_shared<T>(value);
        restores_.push_back([&value, start] { value = *start; });
    }

    std::string userRoot_;
    bool ownUserDir_;
    std::map<std::string, std::string> environment_;
    std::string cLocale_;
    // A default-constructed QLocale holds the default locale in effect when Start is built.
    QLocale locale_;
    std::vector<std::function<void()>> restores_;
};

} // namespace

// googletest takes ownership of the appended listener. The state it restores is whatever holds
// when Install runs.
void Install(const char* userRoot, bool ownUserDir)
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new Start(userRoot, ownUserDir));
}

} // namespace casestart
