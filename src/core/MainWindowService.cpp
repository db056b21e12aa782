/*
 * Keeps one registered main window in a file-local pointer and forwards each call to it. While no
 * window is registered, the calls do nothing and caption returns an empty string. The pointer is
 * neither owned nor deleted here, so it has to be cleared with setService(nullptr) when the window
 * goes away.
 */
#include "core/MainWindowService.h"

namespace MainWindow {

namespace {
MainWindowService* gService = nullptr;
}

MainWindowService* service()
{
    return gService;
}

void setService(MainWindowService* w)
{
    gService = w;
}

void Form_ReLoad()
{
    if (gService)
        gService->Form_ReLoad();
}

void LoadShowTree()
{
    if (gService)
        gService->LoadShowTree();
}

void ShowListByData()
{
    if (gService)
        gService->ShowListByData();
}

void ReShow_GridData(int listKind)
{
    if (gService)
        gService->ReShow_GridData(listKind);
}

void ShowGridRowByData(int listKind, int row)
{
    if (gService)
        gService->ShowGridRowByData(listKind, row);
}

QString caption()
{
    // An empty QString stands for having no window.
    return gService ? gService->caption() : QString();
}

void setCaption(const QString& text)
{
    if (gService)
        gService->setCaption(text);
}

} // namespace MainWindow
