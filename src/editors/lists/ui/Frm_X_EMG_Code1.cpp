/*
 * Builds the encryption key dialog: a key number list and a key box of up to kKeyMaxLength
 * hexadecimal characters. Typing copies the box straight into keyText. Picking a key number runs
 * the logic's ComboBox1_Click, which may change other state, so the whole dialog is shown again
 * afterwards. ShowState fills the list from keyIdItems and sets keyIdIndex with signals blocked.
 */
#include "editors/lists/ui/Frm_X_EMG_Code1.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "editors/lists/EditorText.h"
#include "mainwin/frmMain_Launchers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int kWidth = 620;
constexpr int kHeight = 130;

} // namespace

Frm_X_EMG_Code1::Frm_X_EMG_Code1(QWidget* parent)
    : RecordEditorDialog(logic, QStringLiteral("Frm_X_EMG_Code1"), parent)
{
    setFixedSize(kWidth, kHeight);
    for (int i = 0; i < 2; ++i) {
        Label1[size_t(i)] = new QLabel(this);
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[size_t(i)]->setGeometry(10, 20 + 35 * i, 90, 24);
        Label1[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(110, 20, 120, 24);
    txtText1 = new QLineEdit(this);
    txtText1->setObjectName(QStringLiteral("txtText1_0"));
    // The key box spans the rest of the width, from x 110 to 610 of the 620-wide dialog.
    txtText1->setGeometry(110, 55, kWidth - 120, 24);
    txtText1->setMaxLength(Frm_X_EMG_Code1_Logic::kKeyMaxLength);
    PlaceButtons(kHeight - 40);

    TextBoxFilter::Options key;
    key.keyHook = EditorText::HexKey;
    key.blockClipboard = true;
    key.enterToTab = true;
    // Gaining focus does not select the whole key.
    key.selectAllOnFocus = false;
    AddTextBox(txtText1, key);
    connect(txtText1, &QLineEdit::textChanged, this, [this] { logic.keyText = txtText1->text(); });
    // Only the user's choices run the key number check; showing a record sets the list silently.
    connect(ComboBox1, &QComboBox::activated, this, [this](int position) {
        logic.ComboBox1_Click(position);
        ShowState();
    });

    ChainTabOrder({ComboBox1, txtText1, CommandOK, CommandCANCEL, Command_Prev, Command_Next});
}

void Frm_X_EMG_Code1::ShowState()
{
    ShowPatternState();
    Label1[0]->setText(ModFunLang::GetLangText(11901));
    Label1[1]->setText(ModFunLang::GetLangText(11902));
    {
        const QSignalBlocker block(ComboBox1);
        // Only the counts are compared: the list is rebuilt when the number of key numbers
        // changes.
        if (ComboBox1->count() != logic.keyIdItems.size()) {
            ComboBox1->clear();
            ComboBox1->addItems(logic.keyIdItems);
        }
        // The blocker keeps this from counting as a user choice, and activated fires only on user
        // picks in any case.
        ComboBox1->setCurrentIndex(logic.keyIdIndex);
    }
    SetBoxText(txtText1, logic.keyText);
}

void Frm_X_EMG_Code1::Install()
{
    frmMain_Launchers::set(QStringLiteral("Frm_X_EMG_Code1"), [] {
        ShowModal<Frm_X_EMG_Code1>(dynamic_cast<QWidget*>(MainWindow::service()));
    });
}
