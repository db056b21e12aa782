#pragma once
// The language chooser: switches the interface language for the rest of the run.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class FrmLanguage : public QDialog
{
    Q_OBJECT
public:
    explicit FrmLanguage(QWidget* parent = nullptr);

private:
    void onOk();

    QLabel* Label1;
    QComboBox* Combo1;
    QPushButton* CommandOK;
    QPushButton* CommandCANCEL;
};
