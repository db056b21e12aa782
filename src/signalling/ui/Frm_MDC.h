#pragma once
// The ZDC1200 settings dialog: thin over Frm_MDC_Logic. Tab 1 (shown first) holds switch 1, three
// lists and the 100-row ID grid with its floating editors; tab 0 the reset time, the own IDs, the
// extra setting and switches 2 and 3.
#include "signalling/Frm_MDC_Logic.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class Frm_MDC : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_MDC(QWidget* parent = nullptr);
    ~Frm_MDC() override;

    // Registers "Frm_MDC" in the main window's launcher registry (the tree leaf of the ID list).
    static void Install();

    Frm_MDC_Logic logic;
    QTabWidget* SSTTab0;
    QCheckBox *Check1, *Check2, *Check3;
    // 0 pre-send, 1 reset time, 2 ack wait, 3 retry, 4 call-type editor, 5 ack editor,
    // 6 extra setting, 7 operation editor.
    std::array<QComboBox*, 8> Combo1{};
    std::array<QLabel*, 12> Label1{};
    // 0 own individual ID, 1 own group ID, 2 and 3 ID editors, 4 name editor.
    std::array<QLineEdit*, 5> txtText1{};
    QTableWidget* MSHFlexGrid1;  // table column c is grid column c
    QPushButton *CommandOK, *CommandCANCEL;

    void CommandOK_Click();

private:
    void ShowState();
    bool showing_ = false;
};
