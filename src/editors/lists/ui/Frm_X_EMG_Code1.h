#pragma once
// The encryption key editor: the key number list and the key box (up to 64 hexadecimal digits).
#include "editors/lists/Frm_X_EMG_Code1_Logic.h"
#include "editors/lists/ui/RecordEditorDialog.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

class Frm_X_EMG_Code1 : public RecordEditorDialog
{
    Q_OBJECT
public:
    explicit Frm_X_EMG_Code1(QWidget* parent = nullptr);

    static void Install();

    Frm_X_EMG_Code1_Logic logic;
    QComboBox* ComboBox1;
    QLineEdit* txtText1;
    std::array<QLabel*, 2> Label1{};

protected:
    void ShowState() override;
};
