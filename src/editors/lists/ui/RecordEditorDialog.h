#pragma once
// The window side of the record editor pattern (editors/lists/RecordEditor.h): the Previous, Next,
// OK and Cancel buttons, the caption, and the reload of the same dialog after Prev and Next. A
// list editor derives from it, builds its controls, and mirrors its logic in ShowState().
//
// Cancel, Escape and the close box close at once: no losing-focus rule runs on the way out and
// nothing of the record on screen is stored. Enter in a box never presses a button (every box eats
// it). The dialog opens with the focus on its first box, so the first keystroke edits the record.
#include "core/ui/TextBoxFilter.h"
#include "editors/lists/ComboState.h"
#include "editors/lists/RecordEditor.h"

#include <QDialog>
#include <QList>

#include <initializer_list>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class RecordEditorDialog : public QDialog
{
    Q_OBJECT
public:
    RecordEditorDialog(RecordEditor& logic, const QString& name, QWidget* parent);

    // Loads the record of the editor's grid row and shows it.
    void Form_Load();

    // The buttons: Prev, Next and OK save (a refused save stays on the record), Cancel closes.
    void Command_Prev_Click();
    void Command_Next_Click();
    void CommandOK_Click();
    void CommandCANCEL_Click();

    QPushButton* Command_Prev;
    QPushButton* Command_Next;
    QPushButton* CommandOK;
    QPushButton* CommandCANCEL;

    // Runs dialog D (constructed with a parent) modally through the prompt interface.
    template <class D>
    static int ShowModal(QWidget* parent)
    {
        D dlg(parent);
        dlg.Form_Load();
        return RunModal(dlg);
    }

protected:
    // Shows the logic's whole state: caption, texts, lists, enabled and visible flags.
    virtual void ShowState() = 0;
    // The part of ShowState every editor shares: caption and Prev/Next enabling.
    void ShowPatternState();

    // Installs the text-box filter on box; its focus rules stop while the dialog closes.
    TextBoxFilter* AddTextBox(QLineEdit* box, TextBoxFilter::Options options);
    // Sets a box's text when it differs from what the box stores (TextBoxFilter::SetText).
    static void SetBoxText(QLineEdit* box, const QString& text);
    // Shows a drop-down list's state: its entries (refilled only when they differ) and the
    // selected position, without raising its change signals.
    static void ShowCombo(QComboBox* combo, const ComboState& state);
    // A label with the text of a language id, right-aligned, 100 twips left of its control.
    static void PlaceLabel(QLabel* label, const QString& text, const QWidget* control);
    // Sets the tab order to the order of the list; its first control is the one that has the
    // focus when the dialog opens.
    void ChainTabOrder(std::initializer_list<QWidget*> order);
    // Puts the four buttons in a row at y: Prev, Next on the left, OK, Cancel on the right.
    void PlaceButtons(int y);

    void reject() override;
    void showEvent(QShowEvent* e) override;

private:
    static int RunModal(QDialog& dlg);
    void press(RecordEditor::Mode mode);

    RecordEditor& logic_;
    QList<TextBoxFilter*> filters_;
    QWidget* firstBox_ = nullptr;
};
