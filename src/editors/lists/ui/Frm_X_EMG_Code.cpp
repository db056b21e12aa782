/*
 * Builds the encryption code dialog: one visible hexadecimal box bound to the logic's codeText and
 * a hidden second box whose label is still placed. Every text change goes through the logic's
 * Text1_Change rather than a plain copy. Leaving the box lets the logic rework codeText before it
 * is written back. Install registers the modal launcher.
 */
#include "editors/lists/ui/Frm_X_EMG_Code.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "editors/lists/EditorText.h"
#include "mainwin/frmMain_Launchers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 110;

} // namespace

Frm_X_EMG_Code::Frm_X_EMG_Code(QWidget* parent)
    : RecordEditorDialog(logic, QStringLiteral("Frm_X_EMG_Code"), parent)
{
    setFixedSize(kWidth, kHeight);
    for (int i = 0; i < 2; ++i) {
        Label1[size_t(i)] = new QLabel(this);
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Text1[size_t(i)] = new QLineEdit(this);
        Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[size_t(i)]->setGeometry(200, 20 + 35 * i, 120, 24);
    }
    // The enhanced code's box never shows.
    Text1[1]->setVisible(false);
    Label1[1]->setVisible(false);
    Text1[0]->setMaxLength(Frm_X_EMG_Code_Logic::kCodeMaxLength);
    PlaceButtons(kHeight - 40);

    TextBoxFilter::Options code;
    // Keys pass through EditorText::HexKey instead of the number filter, and the clipboard is
    // blocked for this box.
    code.keyHook = EditorText::HexKey;
    code.blockClipboard = true;
    code.enterToTab = true;
    // The logic may rewrite codeText on focus-out, so the box shows the result.
    code.onFocusOut = [this] {
        logic.Text1_LostFocus();
        SetBoxText(Text1[0], logic.codeText);
    };
    AddTextBox(Text1[0], code);
    connect(Text1[0], &QLineEdit::textChanged, this, [this] { logic.Text1_Change(Text1[0]->text()); });

    ChainTabOrder({Text1[0], CommandOK, CommandCANCEL, Command_Prev, Command_Next});
}

void Frm_X_EMG_Code::ShowState()
{
    ShowPatternState();
    // Both labels are placed (texts 21610 and 21611), although the second stays hidden.
    for (int i = 0; i < 2; ++i)
        PlaceLabel(Label1[size_t(i)], ModFunLang::GetLangText(21610 + i), Text1[size_t(i)]);
    SetBoxText(Text1[0], logic.codeText);
}

void Frm_X_EMG_Code::Install()
{
    frmMain_Launchers::set(QStringLiteral("Frm_X_EMG_Code"), [] {
        ShowModal<Frm_X_EMG_Code>(dynamic_cast<QWidget*>(MainWindow::service()));
    });
}
