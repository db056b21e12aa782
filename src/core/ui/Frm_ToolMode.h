#pragma once
// "Mode Select": whether channel and contact names may repeat (gSameName, "SameName").
#include <QDialog>

class QCheckBox;
class QPushButton;

class Frm_ToolMode : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_ToolMode(QWidget* parent = nullptr);

private:
    void onOk();

    QCheckBox* Check1;
    QPushButton* CommandOK;
};
