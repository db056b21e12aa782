#pragma once
// Optional contact fields (feature flags 0 to 4), saved to Init.EXT on OK.
#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

class Frm_Extended : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_Extended(QWidget* parent = nullptr);

private:
    void onOk();

    QLabel* Label1;
    std::array<QCheckBox*, 5> Check1{};
    QPushButton* CommandOK;
    QPushButton* CommandCANCEL;
};
