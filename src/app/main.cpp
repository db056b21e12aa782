// Entry point: the application object, then start-up.
#include "app/AppWiring.h"
#include "core/ModMain.h"
#include "platform/Numbers.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt sets LC_NUMERIC from the environment; the program's conversions use "." everywhere.
    platform::num::useCNumericLocale();
    InstallWindowRules();
    InstallRadioLink();
    return ModMain::Main();
}
