/*
 * Edits one auto-repeater offset through the record editor pattern. A single decimal-only box
 * copies its text to logic.offsetText on each change, and ShowState writes the logic's text back
 * into the box.
 */
#include "editors/channel/ui/Frm_X_AutoRepFreq.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "mainwin/frmMain_Launchers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 110;

} // namespace

Frm_X_AutoRepFreq::Frm_X_AutoRepFreq(QWidget* parent)
    : RecordEditorDialog(logic, QStringLiteral("Frm_X_AutoRepFreq"), parent)
{
    setFixedSize(kWidth, kHeight);
    Label1[0] = new QLabel(this);
    Label1[0]->setObjectName(QStringLiteral("Label1_0"));
    Text1[0] = new QLineEdit(this);
    Text1[0]->setObjectName(QStringLiteral("Text1_0"));
    Text1[0]->setGeometry(170, 20, 150, 24);
    // The pattern's buttons sit 40 pixels above the fixed 110-pixel bottom edge.
    PlaceButtons(kHeight - 40);

    QLineEdit* box = Text1[0];
    TextBoxFilter::Options o;
    o.keys = TextBoxRules::Keys::Decimal;
    o.blockClipboard = true;
    o.enterToTab = true;
    // The length limit holds for typing only: a loaded "-90.00000" is shown whole.
    o.keyHook = [box](int key) {
        // A printable key is dropped once the text left after replacing the selection already
        // holds kMaxLength characters. Control keys below 32, such as Backspace, always pass.
        if (key >= 32 && box->text().size() - box->selectedText().size() >= Frm_X_AutoRepFreq_Logic::kMaxLength)
            return 0;
        return key;
    };
    AddTextBox(box, o);
    connect(box, &QLineEdit::textChanged, this, [this] { logic.offsetText = Text1[0]->text(); });

    setTabOrder(Text1[0], CommandOK);
    setTabOrder(CommandOK, CommandCANCEL);
    setTabOrder(CommandCANCEL, Command_Prev);
    setTabOrder(Command_Prev, Command_Next);
}

void Frm_X_AutoRepFreq::ShowState()
{
    ShowPatternState();
    Label1[0]->setText(ModFunLang::GetLangText(21801));
    Label1[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label runs from x=10 to 7 pixels short of the box, on the box's row and at its height.
    // With the box at x=170, the label is 153 pixels wide.
    Label1[0]->setGeometry(10, Text1[0]->y(), Text1[0]->x() - 7 - 10, Text1[0]->height());
    SetBoxText(Text1[0], logic.offsetText);
}

void Frm_X_AutoRepFreq::Install()
{
    frmMain_Launchers::set(QStringLiteral("Frm_X_AutoRepFreq"), [] {
        // The main window is the parent when the service is a QWidget; otherwise the cast gives
        // null.
        ShowModal<Frm_X_AutoRepFreq>(dynamic_cast<QWidget*>(MainWindow::service()));
    });
}
