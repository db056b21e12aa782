/*
 * Builds the radio ID dialog: ID and name boxes, plus a colour-code list placed 20 pixels below
 * the 140-high dialog, where it cannot be seen or focused. The ID box takes digits only, and the
 * logic reworks it on focus-out. The name box asks the logic for a default on focus-in and stores
 * TextBoxFilter::StoredText. The hidden list is still filled from ccItems and set to ccIndex, and
 * its index changes write ccIndex back.
 */
#include "editors/lists/ui/Frm_X_Person.h"

#include "core/ModFunLang.h"
#include "mainwin/frmMain_Launchers.h"
#include "core/MainWindowService.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int kWidth = 440;
constexpr int kHeight = 140;

} // namespace

Frm_X_Person::Frm_X_Person(QWidget* parent)
    : RecordEditorDialog(logic, QStringLiteral("Frm_X_Person"), parent)
{
    setFixedSize(kWidth, kHeight);
    for (int i = 0; i < 2; ++i) {
        Label1[size_t(i)] = new QLabel(this);
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Text1[size_t(i)] = new QLineEdit(this);
        Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[size_t(i)]->setGeometry(150, 20 + 35 * i, 220, 24);
    }
    // Below the bottom edge: never seen, never reached by Tab.
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(150, kHeight + 20, 220, 24);
    // NoFocus, together with its absence from the tab chain, keeps the list from ever being
    // reached.
    Combo1->setFocusPolicy(Qt::NoFocus);
    PlaceButtons(kHeight - 40);

    TextBoxFilter::Options id;
    id.keys = TextBoxRules::Keys::Number;
    id.blockClipboard = true;
    id.enterToTab = true;
    id.maxBytes = Frm_X_Person_Logic::kIdMaxBytes;
    id.onFocusOut = [this] {
        logic.Text1_LostFocus_Id();
        // The logic may rewrite idText on focus-out, so the box shows the result.
        SetBoxText(Text1[0], logic.idText);
    };
    AddTextBox(Text1[0], id);
    TextBoxFilter::Options name;
    name.maxBytes = Frm_X_Person_Logic::kNameMaxBytes;
    name.kept = TextBoxRules::Kept::Radio;
    // The default name is set when the box gains focus and written back so the user sees it.
    name.onFocusIn = [this] {
        logic.Text1_GotFocus_Name();
        SetBoxText(Text1[1], logic.nameText);
    };
    AddTextBox(Text1[1], name);
    connect(Text1[0], &QLineEdit::textChanged, this, [this] { logic.idText = Text1[0]->text(); });
    connect(Text1[1], &QLineEdit::textChanged, this, [this] { logic.nameText = TextBoxFilter::StoredText(Text1[1]); });
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int i) { logic.ccIndex = i; });

    ChainTabOrder({Text1[0], Text1[1], CommandOK, CommandCANCEL, Command_Prev, Command_Next});
}

void Frm_X_Person::ShowState()
{
    ShowPatternState();
    PlaceLabel(Label1[0], ModFunLang::GetLangText(20110), Text1[0]);
    PlaceLabel(Label1[1], ModFunLang::GetLangText(20111), Text1[1]);
    PlaceLabel(Label2, ModFunLang::GetLangText(20101), Combo1);
    {
        // Blocked so that clearing and refilling the list does not write -1 or a passing index
        // into ccIndex.
        const QSignalBlocker block(Combo1);
        if (Combo1->count() != logic.ccItems.size()) {
            Combo1->clear();
            Combo1->addItems(logic.ccItems);
        }
        Combo1->setCurrentIndex(logic.ccIndex);
    }
    SetBoxText(Text1[0], logic.idText);
    SetBoxText(Text1[1], logic.nameText);
}

void Frm_X_Person::Install()
{
    frmMain_Launchers::set(QStringLiteral("Frm_X_Person"), [] {
        ShowModal<Frm_X_Person>(dynamic_cast<QWidget*>(MainWindow::service()));
    });
}
