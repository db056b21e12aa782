#pragma once
// The contact editor: name, call type, call ID and ring, then the optional city, callsign, state,
// country and remarks rows that the feature flags switch on (hidden rows keep their values).
#include "editors/lists/Frm_X_Contact_Logic.h"
#include "editors/lists/ui/RecordEditorDialog.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

class Frm_X_Contact : public RecordEditorDialog
{
    Q_OBJECT
public:
    explicit Frm_X_Contact(QWidget* parent = nullptr);

    // Registers the editor under its name in the main window's launcher registry.
    static void Install();

    Frm_X_Contact_Logic logic;
    std::array<QLineEdit*, 7> Text1{};
    std::array<QLabel*, 7> Label1{};
    std::array<QComboBox*, 2> Combo1{}; // 0 ring, 1 call type
    std::array<QLabel*, 2> Label2{};

protected:
    void ShowState() override;

private:
    void layoutRows();
};
