#pragma once
// The receive group list editor: the name box and the member picker (available group-call
// contacts, members, ">>" and "<<"). When its rows cannot be built it shows the error and closes
// itself 100 ms after loading, unsaved.
#include "editors/lists/Frm_X_GCall_Logic.h"
#include "editors/lists/ui/RecordEditorDialog.h"

#include <array>

class ListView;
class QLabel;
class QLineEdit;
class QTimer;

class Frm_X_GCall : public RecordEditorDialog
{
    Q_OBJECT
public:
    explicit Frm_X_GCall(QWidget* parent = nullptr);

    static void Install();

    Frm_X_GCall_Logic logic;
    QLineEdit* Text1;
    QLabel* Label1;
    std::array<ListView*, 2> ListView1{};
    std::array<QLabel*, 2> Label3{};
    QPushButton* CommandIn;
    QPushButton* CommandOut;
    QTimer* Timer_Unload;

protected:
    void ShowState() override;
};
