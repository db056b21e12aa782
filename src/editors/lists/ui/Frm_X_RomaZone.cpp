/*
 * Builds the zone dialog around a name box, the channel member picker and six order buttons. The
 * picker lists show logic.available and logic.members; ">>", "<<" and each order button call the
 * logic, which edits those lists itself. The name box asks the logic for its default name on
 * focus-in and stores TextBoxFilter::StoredText. ShowState sets only the captions and the name.
 */
#include "editors/lists/ui/Frm_X_RomaZone.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ui/ListView.h"
#include "editors/lists/ui/MemberPickerControls.h"
#include "mainwin/frmMain_Launchers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kWidth = 620;
constexpr int kHeight = 430;
constexpr int kListTop = 75;
constexpr int kListHeight = 250;
constexpr int kListWidth = 250;

} // namespace

Frm_X_RomaZone::Frm_X_RomaZone(QWidget* parent)
    : RecordEditorDialog(logic, QStringLiteral("Frm_X_RomaZone"), parent)
{
    setFixedSize(kWidth, kHeight);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1_0"));
    Label1->setGeometry(10, 15, 130, 24);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TextBox1 = new QLineEdit(this);
    TextBox1->setObjectName(QStringLiteral("TextBox1_0"));
    TextBox1->setGeometry(150, 15, 200, 24);

    const int listX[2] = {10, kWidth - 10 - kListWidth};
    // The middle column is x (620 - 60) / 2 = 280. The In and Out buttons sit 80 and 130 pixels
    // below the list tops.
    const int midX = (kWidth - 60) / 2;
    AddMemberLists(this, {listX[0], listX[1], kListTop, kListWidth, kListHeight, midX, kListTop + 80, kListTop + 130},
                   ChannelPickerColumns(), logic.available, logic.members, {ListView1, Label3, CommandIn, CommandOut});

    // The order buttons sit 8 pixels under the lists, at y 75 + 250 + 8 = 333.
    const int orderY = kListTop + kListHeight + 8;
    // The handler receives the pressed button's index and passes it straight to the logic.
    AddOrderButtons(this, {orderY, listX[0], 70, listX[1], 70, listX[1] + 62, 47, 45, listX[0] + 70, 60, 58}, Label4,
                    Label5, Command_Order, [this](int i) { logic.Command_Order_Click(i); });
    PlaceButtons(kHeight - 40);

    TextBoxFilter::Options name;
    name.maxBytes = Frm_X_RomaZone_Logic::kNameMaxBytes;
    name.kept = TextBoxRules::Kept::Radio;
    name.onFocusIn = [this] {
        // The logic may fill in a name on focus-in, so the box is refreshed from nameText.
        logic.TextBox1_GotFocus();
        SetBoxText(TextBox1, logic.nameText);
    };
    AddTextBox(TextBox1, name);
    connect(TextBox1, &QLineEdit::textChanged, this, [this] { logic.nameText = TextBoxFilter::StoredText(TextBox1); });
    connect(CommandIn, &QPushButton::clicked, this, [this] { logic.CommandIn_Click(); });
    connect(CommandOut, &QPushButton::clicked, this, [this] { logic.CommandOut_Click(); });

    // Tab visits order buttons 4 and 5 before buttons 0 to 3.
    ChainTabOrder({TextBox1, ListView1[0], CommandIn, CommandOut, ListView1[1], Command_Order[4], Command_Order[5],
                   Command_Order[0], Command_Order[1], Command_Order[2], Command_Order[3], CommandOK, CommandCANCEL,
                   Command_Prev, Command_Next});
}

void Frm_X_RomaZone::ShowState()
{
    ShowPatternState();
    Label1->setText(ModFunLang::GetLangText(20610));
    Label3[0]->setText(ModFunLang::GetLangText(20601));
    Label3[1]->setText(ModFunLang::GetLangText(20602));
    SetBoxText(TextBox1, logic.nameText);
}

void Frm_X_RomaZone::Install()
{
    frmMain_Launchers::set(QStringLiteral("Frm_X_RomaZone"), [] {
        ShowModal<Frm_X_RomaZone>(dynamic_cast<QWidget*>(MainWindow::service()));
    });
}
