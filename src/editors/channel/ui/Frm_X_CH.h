#pragma once
// The channel editor: one channel of the channel grid (row mode) or the default channel template
// (template mode) in a working copy. The window mirrors the state of Frm_X_CH_Logic and forwards
// the user's changes to it.
#include "editors/channel/Frm_X_CH_Logic.h"
#include "editors/lists/ui/RecordEditorDialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

class Frm_X_CH : public RecordEditorDialog
{
    Q_OBJECT
public:
    explicit Frm_X_CH(QWidget* parent = nullptr);

    // Registers the launchers "Frm_X_CH" (row mode, the channel grid's editor) and
    // "Frm_X_CH_Default" (template mode, the Tools menu's default channel).
    static void Install();
    // Row mode: the channel of the channel grid's current row (gGridRow(gCurGrid)), shown modally.
    static void ShowRow();
    // Template mode: the default channel template, shown modally with gDefaultChannelMode set.
    static void ShowDefaultChannel();

    // Loads the channel (or the template) into the controls; runs again after Prev and Next.
    void Form_Load();
    Frm_X_CH_Logic& logic() { return logic_; }

    // The controls, indexed as the logic's.
    QLineEdit* Text3;
    QLabel* Label4;
    QGroupBox* Frame1;
    std::array<QLineEdit*, 2> Text1{};
    std::array<QLabel*, 2> Label1{};
    QLineEdit* Text2;
    QLabel* Label3;
    std::array<QComboBox*, Frm_X_CH_Logic::kCombo1Count> Combo1{};
    std::array<QLabel*, Frm_X_CH_Logic::kLabel2Count> Label2{};
    std::array<QComboBox*, 4> Combo3{};
    std::array<QCheckBox*, Frm_X_CH_Logic::kCheck1Count> Check1{};
    std::array<QGroupBox*, 2> Frame2{};
    QGroupBox* Frame3;
    QListWidget* List1;
    QPushButton* Command_ScanEdit;
    QPushButton* Command_Contact;
    QTimer* Timer_OK;

protected:
    // Puts the logic's control state on screen; the widgets' signals are blocked meanwhile.
    void ShowState() override;
    // Cancel, Escape and the close box: no box rule runs on the way out, nothing is stored.
    void reject() override;

private:
    void buildControls();
    void installBoxRules();
    // Prev, Next or OK: the commit follows on Timer_OK (one commit for presses within 200 ms).
    void pressButton(int16_t mode);
    void Timer_OK_Timer();
    void connectControls();

    Frm_X_CH_Logic logic_;
    std::array<int, Frm_X_CH_Logic::kCombo1Count> combo1Rev_{};
    std::array<int, 4> combo3Rev_{};
};
