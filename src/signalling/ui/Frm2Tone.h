#pragma once
// The two-tone settings dialog: thin over Frm2Tone_Logic. Page 0 holds the timings and the encode
// list, page 1 (never selectable) the single decode pair, page 2 the decode list; both lists are
// edited through floating editors laid over the current cell.
#include "signalling/Frm2Tone_Logic.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class Frm2Tone : public QDialog
{
    Q_OBJECT
public:
    explicit Frm2Tone(QWidget* parent = nullptr);
    ~Frm2Tone() override;

    // Registers "Frm2Tone" in the main window's launcher registry.
    static void Install();

    Frm2Tone_Logic logic;
    QTabWidget* SSTab1;
    std::array<QComboBox*, 5> Combo1{};
    std::array<QLabel*, 5> Label1{};
    QCheckBox* Check1;
    QTableWidget* MSHFlexGrid1;  // encode list; table column c is grid column c
    QLineEdit* Text1;            // encode editor of columns 1 and 2
    QLineEdit* Text3;            // encode editor of column 3
    std::array<QLineEdit*, 4> Text2{};  // 0, 1: page 1 boxes; 2, 3: decode editors of columns 1, 2
    std::array<QComboBox*, 2> Combo2{}; // 0: page 1 response; 1: decode editor of column 3
    QLabel* Label2;
    std::array<QLabel*, 2> Label3{};
    QTableWidget* MSHFlexGrid2;  // decode list
    QLineEdit* Text4;            // decode editor of column 4
    QPushButton *CommandOK, *CommandCANCEL;

    void CommandOK_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EnterEncode(int row, int col);
    void EncodeEnterKey();
    void OpenDecode(int row, int col);
    void CommitDecode();
    void ShowState();
    void LayoutGrids();
    bool showing_ = false;
    bool moving_ = false;  // the program itself scrolls the encode list to a cell
};
