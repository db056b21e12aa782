#pragma once
// The scan list editor: the name box and, in one frame disabled while the name is empty, the scan
// settings lists and the member picker (available channels of the used zones, members, ">>",
// "<<", the six order buttons).
#include "editors/lists/Frm_X_Scan_Logic.h"
#include "editors/lists/ui/RecordEditorDialog.h"

#include <array>

class ListView;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

class Frm_X_Scan : public RecordEditorDialog
{
    Q_OBJECT
public:
    explicit Frm_X_Scan(QWidget* parent = nullptr);

    static void Install();

    Frm_X_Scan_Logic logic;
    QLineEdit* Text1;
    QLabel* Label2;
    QFrame* Frame1;
    std::array<QComboBox*, Frm_X_Scan_Logic::ComboCount> Combo1{};
    std::array<QLabel*, Frm_X_Scan_Logic::ComboCount> Label1{};
    QComboBox* Combo2;
    std::array<ListView*, 2> ListView1{};
    std::array<QLabel*, 2> Label3{};
    QPushButton* CommandIn;
    QPushButton* CommandOut;
    std::array<QPushButton*, 6> Command_Order{};
    QLabel* Label4;
    QLabel* Label5;

protected:
    void ShowState() override;
};
