#pragma once
// The About box: program title, version, description and disclaimer.
#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    // Opens the box modally through the prompt interface.
    static void ShowModal(QWidget* parent);

private:
    void onOk();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
};
