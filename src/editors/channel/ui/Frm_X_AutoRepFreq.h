#pragma once
// The auto-repeater offset editor: one offset box on the record editor pattern. Prev, Next and OK
// save at once; the box takes digits and "." only, so an offset typed here is never negative.
#include "editors/channel/Frm_X_AutoRepFreq_Logic.h"
#include "editors/lists/ui/RecordEditorDialog.h"

#include <array>

class QLabel;
class QLineEdit;

class Frm_X_AutoRepFreq : public RecordEditorDialog
{
    Q_OBJECT
public:
    explicit Frm_X_AutoRepFreq(QWidget* parent = nullptr);

    // Registers the editor under its name (no command of the program opens it).
    static void Install();

    Frm_X_AutoRepFreq_Logic logic;
    std::array<QLineEdit*, 1> Text1{};
    std::array<QLabel*, 1> Label1{};

protected:
    void ShowState() override;
};
