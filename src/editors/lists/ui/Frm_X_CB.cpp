/*
 * Builds the address book entry dialog on the record editor pattern. It has two labelled line
 * edits whose text changes are copied straight into the logic's numberText and nameText, so the
 * logic holds what the boxes show. Leaving the number box lets the logic rework numberText, and
 * the result is written back into the box. ShowState sets the captions and copies both texts from
 * the logic. Install registers a launcher that opens the dialog modally over the main window.
 */
#include "editors/lists/ui/Frm_X_CB.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "mainwin/frmMain_Launchers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kWidth = 440;
constexpr int kHeight = 140;

} // namespace

Frm_X_CB::Frm_X_CB(QWidget* parent) : RecordEditorDialog(logic, QStringLiteral("Frm_X_CB"), parent)
{
    setFixedSize(kWidth, kHeight);
    for (int i = 0; i < 2; ++i) {
        Label1[size_t(i)] = new QLabel(this);
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Text1[size_t(i)] = new QLineEdit(this);
        Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // The rows are 35 pixels apart: box 0 at y 20 and box 1 at y 55.
        Text1[size_t(i)]->setGeometry(150, 20 + 35 * i, 220, 24);
    }
    // Stored texts never exceed these lengths, so the limits cut nothing the program shows.
    Text1[0]->setMaxLength(Frm_X_CB_Logic::kNumberMaxLength);
    Text1[1]->setMaxLength(Frm_X_CB_Logic::kNameMaxLength);
    // The buttons sit 40 pixels above the bottom edge, at y 100 of the 140-high dialog.
    PlaceButtons(kHeight - 40);

    TextBoxFilter::Options number;
    number.keys = TextBoxRules::Keys::Number;
    number.blockClipboard = true;
    number.enterToTab = true;
    // The logic's focus-out step can change numberText, so the box is refreshed from it
    // afterwards.
    number.onFocusOut = [this] {
        logic.Text1_LostFocus_Number();
        SetBoxText(Text1[0], logic.numberText);
    };
    AddTextBox(Text1[0], number);
    AddTextBox(Text1[1], TextBoxFilter::Options{});
    connect(Text1[0], &QLineEdit::textChanged, this, [this] { logic.numberText = Text1[0]->text(); });
    connect(Text1[1], &QLineEdit::textChanged, this, [this] { logic.nameText = Text1[1]->text(); });

    ChainTabOrder({Text1[0], Text1[1], CommandOK, CommandCANCEL, Command_Prev, Command_Next});
}

void Frm_X_CB::ShowState()
{
    ShowPatternState();
    PlaceLabel(Label1[0], ModFunLang::GetLangText(20410), Text1[0]);
    PlaceLabel(Label1[1], ModFunLang::GetLangText(20411), Text1[1]);
    SetBoxText(Text1[0], logic.numberText);
    SetBoxText(Text1[1], logic.nameText);
}

void Frm_X_CB::Install()
{
    frmMain_Launchers::set(QStringLiteral("Frm_X_CB"), [] {
        ShowModal<Frm_X_CB>(dynamic_cast<QWidget*>(MainWindow::service()));
    });
}
