#pragma once
// The alarm settings dialog: the analog alarm with its signalling and ZDC1200 IDs, the digital
// alarm, the lone worker and the tilt alarm; its button opens the sound-pattern dialog. Every rule
// lives in settings/FrmAlert_Logic.h; this window mirrors the logic's control state and forwards
// the user's picks, ticks and boxes left. The never-shown fields live in the logic only.
#include "settings/FrmAlert_Logic.h"

#include <QDialog>
#include <array>

class PickList;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmAlert : public QDialog
{
    Q_OBJECT
public:
    using L = FrmAlert_Logic;

    explicit FrmAlert(QWidget* parent = nullptr);

    // Registers the launcher "FrmAlert": a fresh dialog shown modally.
    static void Install();

    std::array<PickList*, L::kAnaLists> Combo1{};
    std::array<PickList*, L::kDigiLists> Combo2{};  // Combo2(2), the ring, is never shown
    std::array<PickList*, L::kAloneLists> Combo3{};
    PickList* Combo4 = nullptr;
    std::array<QLineEdit*, 2> txtText1{};
    QLineEdit* Text1 = nullptr;  // the call ID (Text1(0))
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    std::array<QGroupBox*, 3> Frame1{};
    QGroupBox* Frame2 = nullptr;
    QPushButton* Command_RB = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCANCEL = nullptr;

    const FrmAlert_Logic& logic() const { return logic_; }

public slots:
    void reject() override;

private:
    void BuildControls();
    void Form_Load();
    // Puts the logic's state on the controls (no handler runs).
    void ShowState();
    void Command_RB_Click();
    void CommandOK_Click();
    void StopBoxRules();

    FrmAlert_Logic logic_;
    std::array<QLabel*, L::kAnaLists + 2> label1_{};
    std::array<QLabel*, L::kDigiLists> label2_{};
    QLabel* label3_ = nullptr;
    std::array<QLabel*, L::kAloneLists> label4_{};
    QLabel* label5_ = nullptr;
};
