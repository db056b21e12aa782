#pragma once
// Accessory functions of the radio (feature flags 5 to 10), saved to Init.EXT on OK.
#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;

class Frm_Annex : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_Annex(QWidget* parent = nullptr);

private:
    void onOk();

    std::array<QCheckBox*, 6> Check1{};
    QPushButton* CommandOK;
    QPushButton* CommandCANCEL;
};
