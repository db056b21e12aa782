#pragma once
// Shows the embedded information read from the radio (gEmgInfo), display only, with fixed English
// or Chinese captions.
#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmEMG : public QDialog
{
    Q_OBJECT
public:
    explicit FrmEMG(QWidget* parent = nullptr);

    // Fills the controls from gEmgInfo and the radio's firmware text.
    void ShowByData();
    // Refills the band-variant list for the selected radio type.
    void Combo1_Click(int index);

    // Shows the dialog modally through the prompter, filled from gEmgInfo.
    static void ShowModal();
    // Makes the embedded-information session decode into gEmgInfo and show this dialog, and
    // start-up set the defaults.
    static void Install();

    std::array<QComboBox*, 2> Combo1{};
    QLineEdit* Text2;
    std::array<QLineEdit*, 15> Text1{};
    QLabel* Label2;
    std::array<QLabel*, 15> Label1{};
    QGroupBox* Frame1;
    QPushButton* CommandClose;
    QPushButton* CommandHelp;

private:
    void SetCaptions();
};
