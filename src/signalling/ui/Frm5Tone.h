#pragma once
// The five-tone editor window: a thin view over Frm5Tone_Logic. Every user action goes to the
// logic, then the window shows the logic's state again (signals blocked while it does).
#include "signalling/Frm5Tone_Logic.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TextBoxFilter;

class Frm5Tone : public QDialog
{
    Q_OBJECT
public:
    explicit Frm5Tone(QWidget* parent = nullptr);

    // Registers the launcher "Frm5Tone" (settings leaf and the hidden view command).
    static void Install();

    Frm5Tone_Logic& logic() { return logic_; }
    // Shows the logic's state in the controls.
    void ShowState();

    // Controls, named as the window's design names them (tests reach them by these).
    QLineEdit* Text2 = nullptr;
    std::array<QComboBox*, 13> Combo1{};
    QCheckBox* Check1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command4 = nullptr;
    QTableWidget* MSHFlexGrid1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QLineEdit* Text6 = nullptr;
    QPushButton* Command1 = nullptr;
    std::array<QGroupBox*, 2> Frame1{};
    std::array<QLineEdit*, 2> Text4{};
    std::array<QComboBox*, 2> Combo4{};
    std::array<QComboBox*, 2> Combo5{};
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QComboBox* Combo6 = nullptr;
    std::array<QComboBox*, 2> Combo7{};
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text7 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCANCEL = nullptr;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // Runs a user action on the logic, then shows the state.
    void act(const std::function<void()>& f);
    QLineEdit* addBox(Frm5Tone_Logic::Control which, int limit, bool blockClipboard, bool enterToTab);
    void placeEditors();
    void takeFocusRequest();
    void syncGridCurrent();
    void stopRules();
    // The composer for the ID list (0) or a PTT-ID code (1, 2), modal over this window.
    void runSpecialCall(int16_t target);

    Frm5Tone_Logic logic_;
    std::array<QLabel*, 13> Label1{};
    std::array<QLabel*, 2> Label2{};
    QLabel* Label3 = nullptr;
    std::array<QLabel*, 4> Label4{};
    QList<TextBoxFilter*> filters_;
    bool showing_ = false;
};
