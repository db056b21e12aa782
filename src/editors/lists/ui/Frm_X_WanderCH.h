#pragma once
// The roaming channel editor: receive and transmit frequency boxes, the name box, the colour code
// and time slot lists.
#include "editors/lists/Frm_X_WanderCH_Logic.h"
#include "editors/lists/ui/RecordEditorDialog.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

class Frm_X_WanderCH : public RecordEditorDialog
{
    Q_OBJECT
public:
    explicit Frm_X_WanderCH(QWidget* parent = nullptr);

    static void Install();

    Frm_X_WanderCH_Logic logic;
    std::array<QLineEdit*, 3> TextBox1{};
    std::array<QLabel*, 3> Label1{};
    std::array<QComboBox*, 2> Combo1{};
    std::array<QLabel*, 2> Label2{};

protected:
    void ShowState() override;
};
