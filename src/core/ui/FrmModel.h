#pragma once
// The model dialog: shows the model and the band variant, and switches band on OK.
#include "core/FrmModel_Logic.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class FrmModel : public QDialog
{
    Q_OBJECT
public:
    explicit FrmModel(QWidget* parent = nullptr);

    // Opens the dialog modally (menu MnuModelInfo).
    static void ShowModal(QWidget* parent);

    const FrmModel_Logic& logic() const { return logic_; }

private:
    void applyState();
    void onVariantChosen(int index);
    void onOk();

    FrmModel_Logic logic_;
    QComboBox* Combo1_0;  // model
    QComboBox* Combo1_1;  // band variant
    QPlainTextEdit* Text1;
    QLabel* Label1_0;
    QLabel* Label1_1;
    QPushButton* CommandOK;
    QPushButton* CommandCANCEL;
};
