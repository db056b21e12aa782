#pragma once
// Contact picker: the used contacts' names in a grid six cells wide, sorted by name, the caller's
// contact marked; a double click or Enter on a cell picks, Escape leaves without a pick. The
// result goes back through the gContactSel* globals (codeplug/ContactPicker.h).
#include "editors/channel/Frm_Contact_Sel_Logic.h"

#include <QDialog>

class QTableWidget;

class Frm_Contact_Sel : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_Contact_Sel(QWidget* parent = nullptr);

    // Installs the picker behind ContactPicker::Pick: a fresh dialog shown modally each time.
    static void Install();

    QTableWidget* MSFlexGrid1;
    const Frm_Contact_Sel_Logic& logic() const { return logic_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void FillGrid();
    void MSFlexGrid1_SelChange(int row, int col);
    void MSFlexGrid1_DblClick();
    void showEntry(int e);

    Frm_Contact_Sel_Logic logic_;
};
