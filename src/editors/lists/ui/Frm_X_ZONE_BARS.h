#pragma once
// The zone bar editor: on/off, zone, the position on two tab pages (degrees and minutes, decimal
// degrees) and the number box.
#include "editors/lists/Frm_X_ZONE_BARS_Logic.h"
#include "editors/lists/ui/RecordEditorDialog.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

class Frm_X_ZONE_BARS : public RecordEditorDialog
{
    Q_OBJECT
public:
    explicit Frm_X_ZONE_BARS(QWidget* parent = nullptr);

    static void Install();

    Frm_X_ZONE_BARS_Logic logic;
    QComboBox* ComboEnable;
    QComboBox* ComboZone;
    QComboBox* ComboZoneValue; // hidden
    QTabWidget* SSTab1;
    std::array<QComboBox*, 2> ComboDegree{};             // page 0, per axis
    std::array<QLineEdit*, 2> TextMinutes{};             // page 0, per axis
    std::array<QLineEdit*, 2> TextDecimal{};             // page 1, per axis
    std::array<std::array<QComboBox*, 2>, 2> ComboKind{}; // [axis][page]
    QLineEdit* txtText1;                                 // the number box

protected:
    void ShowState() override;
};
