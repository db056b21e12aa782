#pragma once
// The encryption code editor: one hexadecimal box for the normal code (a hidden second box for
// the enhanced code is never filled).
#include "editors/lists/Frm_X_EMG_Code_Logic.h"
#include "editors/lists/ui/RecordEditorDialog.h"

#include <array>

class QLabel;
class QLineEdit;

class Frm_X_EMG_Code : public RecordEditorDialog
{
    Q_OBJECT
public:
    explicit Frm_X_EMG_Code(QWidget* parent = nullptr);

    static void Install();

    Frm_X_EMG_Code_Logic logic;
    std::array<QLineEdit*, 2> Text1{};
    std::array<QLabel*, 2> Label1{};

protected:
    void ShowState() override;
};
