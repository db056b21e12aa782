#pragma once
// The port dialog: the ports the system reports, by device path (refreshed every 3 seconds while
// open, so a cable plugged in late shows up); the user may also type a device path, which no
// refresh touches. Enter in the box presses OK.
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
    // The 3-second refresh: the list follows the system; the box keeps a typed text, its
    // selection and its cursor.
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
    bool typed_ = false; // the box holds what the user typed, not a chosen entry
};
