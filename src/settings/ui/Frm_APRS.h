#pragma once
// The APRS settings dialog: common beacon settings with the two position pages, the digital
// report section and the analog section, each shown by its feature flag. Every rule lives in
// settings/Frm_APRS_Logic.h; this window mirrors the logic's control state and forwards the
// user's picks, page changes and boxes left.
#include "settings/Frm_APRS_Logic.h"

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class Frm_APRS : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_APRS(QWidget* parent = nullptr);

    // Registers the launcher "Frm_APRS": a fresh dialog shown modally.
    static void Install();

    std::array<QComboBox*, Frm_APRS_Logic::kListCount> Combo1{};
    std::array<QComboBox*, Frm_APRS_Logic::kReportRows> Combo2{};
    std::array<QComboBox*, Frm_APRS_Logic::kReportRows> Combo3{};
    std::array<QLineEdit*, Frm_APRS_Logic::kBoxCount> Text1{};
    std::array<QLabel*, Frm_APRS_Logic::kListCount> ListLabel{};
    std::array<QLabel*, Frm_APRS_Logic::kBoxCount> BoxLabel{};
    QTabWidget* SSTab1 = nullptr;
    QGroupBox* FrameAnalog = nullptr;
    QGroupBox* FrameDigital = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCANCEL = nullptr;

    const Frm_APRS_Logic& logic() const { return logic_; }

public slots:
    void reject() override;

private:
    void BuildControls();
    void Form_Load();
    // Puts the logic's state on the controls (signals blocked: nothing runs twice).
    void ShowState();
    void CommandOK_Click();
    void StopBoxRules();

    Frm_APRS_Logic logic_;
};
