#pragma once
// The zone editor: the name box, the member picker (available channels, zone members, ">>" and
// "<<", the six order buttons) and the two member-channel lists.
#include "editors/lists/Frm_X_Zone_Logic.h"
#include "editors/lists/ui/RecordEditorDialog.h"

#include <array>

class ListView;
class QComboBox;
class QLabel;
class QLineEdit;

class Frm_X_Zone : public RecordEditorDialog
{
    Q_OBJECT
public:
    explicit Frm_X_Zone(QWidget* parent = nullptr);

    // Registers the editor under its name in the main window's launcher registry.
    static void Install();

    Frm_X_Zone_Logic logic;
    QLineEdit* Text1_1;
    QLabel* Label1_1;
    std::array<ListView*, 2> ListView1{};
    std::array<QLabel*, 2> Label3{};
    QPushButton* CommandIn;
    QPushButton* CommandOut;
    std::array<QPushButton*, 6> Command_Order{};
    QLabel* Label4;
    QLabel* Label5;
    std::array<QComboBox*, 3> Combo1{}; // entries 1 and 2
    std::array<QLabel*, 3> Label2{};    // entries 1 and 2

protected:
    void ShowState() override;
};
