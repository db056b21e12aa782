#pragma once
// The address book entry editor: call number (digits, leading zeros kept) and name boxes on the
// record editor pattern. Both boxes limit their length in characters, without a change rule.
#include "editors/lists/Frm_X_CB_Logic.h"
#include "editors/lists/ui/RecordEditorDialog.h"

#include <array>

class QLabel;
class QLineEdit;

class Frm_X_CB : public RecordEditorDialog
{
    Q_OBJECT
public:
    explicit Frm_X_CB(QWidget* parent = nullptr);

    // Registers the editor under its name (no command of the program opens it).
    static void Install();

    Frm_X_CB_Logic logic;
    std::array<QLineEdit*, 2> Text1{};
    std::array<QLabel*, 2> Label1{};

protected:
    void ShowState() override;
};
