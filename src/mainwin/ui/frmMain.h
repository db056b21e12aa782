#pragma once
// The main window: for now a frame with the menus of the application core's dialogs, behind the
// service interface that the rest of the program calls.
#include "core/MainWindowService.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;

class frmMain : public QMainWindow, public MainWindowService
{
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // MainWindowService
    void Form_ReLoad() override;
    void LoadShowTree() override;
    void ShowListByData() override;
    void ReShow_GridData(int listKind) override;
    QString caption() const override;
    void setCaption(const QString& text) override;

    // Menu commands that open the application core's dialogs.
    void MnuSetLanguage_Click();
    void MnuToolExtended_Click();
    void MnuToolAnnex_Click();
    void MnuToolMode_Click();

    // Times the tree was rebuilt (the real tree comes with the full main window).
    int treeBuilds() const { return treeBuilds_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QMenu* addMenu(const char* name, const char* captionId);
    QAction* addItem(QMenu* menu, const char* name, const char* captionId);
    void closeOtherWindows();

    QLabel* captionLabel_ = nullptr;
    int treeBuilds_ = 0;
    bool unloaded_ = false;
};
