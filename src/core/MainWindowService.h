#pragma once
// What the rest of the program asks of the main window. The main window registers itself while it
// exists; before it exists (start-up, first-run dialogs) and after it is gone the calls do nothing.
#include <QString>

class MainWindowService
{
public:
    virtual ~MainWindowService() = default;
    // Translates the window again and rebuilds its grids, tree and caption.
    virtual void Form_ReLoad() = 0;
    // Rebuilds the tree of codeplug items (it depends on the feature flags).
    virtual void LoadShowTree() = 0;
    // Sets the caption and redraws every row of every grid.
    virtual void ShowListByData() = 0;
    // Redraws every data row of one grid.
    virtual void ReShow_GridData(int listKind) = 0;
    // Redraws one data row of one grid from its record (the editors' Prev and Next); a window
    // that cannot redraw single rows redraws the grid.
    virtual void ShowGridRowByData(int listKind, int row) { ReShow_GridData(listKind); }
    // The window's title text.
    virtual QString caption() const = 0;
    virtual void setCaption(const QString& text) = 0;
};

namespace MainWindow {

// The registered main window, or nullptr.
MainWindowService* service();
// Registers (or with nullptr unregisters) the main window.
void setService(MainWindowService* w);

// nullptr-safe forwarders.
void Form_ReLoad();
void LoadShowTree();
void ShowListByData();
void ReShow_GridData(int listKind);
void ShowGridRowByData(int listKind, int row);
QString caption();
void setCaption(const QString& text);

} // namespace MainWindow
