// Test entry: a QApplication exists for every test, with no display needed.
#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Test discovery runs this binary during the build, often with no display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Qt takes LC_NUMERIC from the environment; the program's conversions are locale-free.
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
