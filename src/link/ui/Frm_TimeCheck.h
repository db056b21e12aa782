#pragma once
// Asked before every codeplug write: whether the radio is to take the PC's date and time.
#include <QDialog>

class QCheckBox;
class QPushButton;

class Frm_TimeCheck : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_TimeCheck(QWidget* parent = nullptr);

    // The box shows the choice of the last write in this run.
    void ShowTimeCheck();

    // Shows the dialog modally through the prompter; closing it without OK keeps gTimeCheck.
    static void Ask();

    QCheckBox* Check1;
    QPushButton* CommandOK;

private:
    void CommandOK_Click();
};
