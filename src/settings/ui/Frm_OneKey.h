#pragma once
// The one-touch dialog: quick calls, status messages and key assignments, each in a grid on its
// own tab. A double click, or Enter, F2 or Space on the cell, lays an editor over the cell; the
// value is stored when the focus reaches a grid (Enter in the editor gives it back), the tabs, OK
// or Cancel, and on OK. Esc in the editor closes it without storing. The logic holds the working
// copy and every rule (settings/Frm_OneKey_Logic.h); this window mirrors it.
#include "settings/Frm_OneKey_Logic.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class Frm_OneKey : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_OneKey(QWidget* parent = nullptr);

    // Registers the launcher "Frm_OneKey": a fresh dialog shown modally.
    static void Install();

    QTabWidget* SSTab1;
    std::array<QTableWidget*, Frm_OneKey_Logic::GridCount> MSFlexGrid1{};
    QComboBox* ComboKind;      // quick-call kind
    QComboBox* ComboTarget;    // quick-call target
    QLineEdit* Text1;          // status text
    QComboBox* ComboAttr;      // key call attribute
    QComboBox* ComboQuickCall; // key target: a quick call
    QPushButton* Command_Contact;
    QComboBox* Combo2;         // key call kind
    QComboBox* ComboContent;   // key content
    QPushButton* CommandOK;
    QPushButton* CommandCANCEL;

    const Frm_OneKey_Logic& logic() const { return logic_; }
    // The widget that edits the open editor's cell (nullptr when none is open).
    QWidget* editorWidget() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void InitGrids();
    void ShowGrids();
    void HideEditors();
    void MSFlexGrid1_DblClick(int grid, int row, int col);
    void CommitEdit();
    void CommandOK_Click();
    void Command_Contact_Click();
    void fillCombo(QComboBox* combo);
    void placeEditor(QWidget* editor, int grid, int row, int col);
    QWidget* widgetFor(Frm_OneKey_Logic::Editor kind) const;

    Frm_OneKey_Logic logic_;
    bool filling_ = false;
};
