// Test entry: a QApplication exists for every test, with no display needed, and every case starts
// from the state the program starts with (CaseStart.h).
#include "CaseStart.h"

#include <QApplication>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

int main(int argc, char** argv)
{
    // Test discovery runs this binary during the build, often with no display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The program folder is the build's; per-user files go below the build tree, one folder per
    // test program, never into the real home folder.
    if (!std::getenv("T410_PROGRAM_DIR"))
        setenv("T410_PROGRAM_DIR", T410_TEST_PROGRAM_DIR, 1);
    std::string exe = argv[0];
    exe = exe.substr(exe.find_last_of('/') + 1);
    const std::string userRoot = std::string(T410_TEST_USER_ROOT) + "/" + exe;
    const bool ownUserDir = !std::getenv("T410_USER_DIR");
    if (ownUserDir) {
        std::string dir = userRoot;
        // CTest runs the tests of one program in parallel, one filter each: give each its own
        // folder so that their settings files never meet.
        const std::string filterFlag = "--gtest_filter=";
        for (int i = 1; i < argc; ++i) {
            std::string arg = argv[i];
            if (arg.rfind(filterFlag, 0) == 0) {
                std::string name = arg.substr(filterFlag.size());
                for (char& c : name)
                    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-')
                        c = '_';
                dir += "/" + name;
            }
        }
        setenv("T410_USER_DIR", dir.c_str(), 1);
    }
    // Qt warns of a missing runtime folder at every start (the test listing of every build among
    // them): give it one of the build tree's.
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const std::string runtime = std::string(T410_TEST_USER_ROOT) + "/runtime";
        ::mkdir(T410_TEST_USER_ROOT, 0755);
        ::mkdir(runtime.c_str(), 0700);
        ::chmod(runtime.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Qt takes LC_NUMERIC from the environment; the program's conversions are locale-free.
    std::setlocale(LC_NUMERIC, "C");
    casestart::Install(userRoot.c_str(), ownUserDir);
    return RUN_ALL_TESTS();
}
