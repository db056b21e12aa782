#pragma once
// The paged viewer of the traffic trace: a page chooser and the 1,000 lines of the chosen page.
#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;

class Frm_ShowLog : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_ShowLog(QWidget* parent = nullptr);

    // Lists the pages and shows page 0.
    void FillPageList();
    // Shows the lines of page p.
    void ShowPage(int p);

    QComboBox* Combo1 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;
};
