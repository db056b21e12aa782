#pragma once
// The port dialog: the ports the system reports (refreshed every 3 seconds while open, so a cable
// plugged in late shows up); the user may also type a device path.
#include "link/FrmComSet_Logic.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

class FrmComSet : public QDialog
{
    Q_OBJECT
public:
    explicit FrmComSet(QWidget* parent = nullptr);
    ~FrmComSet() override;

    // Caption 1401, label 1402, OK and Cancel captions.
    void SetFormText();
    // The 3-second refresh.
    void ReShowComPortTimer_Timer();

    FrmComSet_Logic logic;
    QComboBox* Combo1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCANCEL = nullptr;
    QTimer* ReShowComPortTimer = nullptr;

protected:
    void done(int r) override;

private:
    void showLogic();
    void onOk();
    QString typed_; // a path the user is typing survives the refresh
};
