#pragma once
// The radio ID editor: ID and name boxes; the colour-code list lies below the visible area, so a
// record's colour code passes through unchanged (and a new record gets 0).
#include "editors/lists/Frm_X_Person_Logic.h"
#include "editors/lists/ui/RecordEditorDialog.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

class Frm_X_Person : public RecordEditorDialog
{
    Q_OBJECT
public:
    explicit Frm_X_Person(QWidget* parent = nullptr);

    // Registers the editor under its name in the main window's launcher registry.
    static void Install();

    Frm_X_Person_Logic logic;
    std::array<QLineEdit*, 2> Text1{};
    std::array<QLabel*, 2> Label1{};
    QComboBox* Combo1;
    QLabel* Label2;

protected:
    void ShowState() override;
};
