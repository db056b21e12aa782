#pragma once
// The roaming zone editor: the name box and the member picker (available roaming channels with
// multiple selection, members, ">>" and "<<", the six order buttons).
#include "editors/lists/Frm_X_RomaZone_Logic.h"
#include "editors/lists/ui/RecordEditorDialog.h"

#include <array>

class ListView;
class QLabel;
class QLineEdit;

class Frm_X_RomaZone : public RecordEditorDialog
{
    Q_OBJECT
public:
    explicit Frm_X_RomaZone(QWidget* parent = nullptr);

    static void Install();

    Frm_X_RomaZone_Logic logic;
    QLineEdit* TextBox1;
    QLabel* Label1;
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
