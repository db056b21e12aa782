/*
 * Builds the zone editor on top of Frm_X_Zone_Logic: the name box, the member picker with its
 * order buttons, and two settings lists below them. The In and Out buttons call the logic and then
 * ShowState. The order buttons, the lists and the name box write to the logic without a redraw.
 * ShowState rereads the captions, both lists and the name from the logic.
 */
#include "editors/lists/ui/Frm_X_Zone.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ui/ListView.h"
#include "editors/lists/ui/MemberPickerControls.h"
#include "core/ui/ModPubFun_Controls.h"
#include "mainwin/frmMain_Launchers.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int kWidth = 620;
constexpr int kHeight = 470;
constexpr int kListTop = 75;
constexpr int kListHeight = 250;
constexpr int kListWidth = 250;

} // namespace

Frm_X_Zone::Frm_X_Zone(QWidget* parent)
    : RecordEditorDialog(logic, QStringLiteral("Frm_X_Zone"), parent)
{
    setFixedSize(kWidth, kHeight);
    Label1_1 = new QLabel(this);
    Label1_1->setObjectName(QStringLiteral("Label1_1"));
    Text1_1 = new QLineEdit(this);
    Text1_1->setObjectName(QStringLiteral("Text1_1"));
    Text1_1->setGeometry(130, 15, 200, 24);

    // The lists start at x 10 and 360; midX 280 is the midpoint of the 260-to-360 gap less 30.
    const int listX[2] = {10, kWidth - 10 - kListWidth};
    const int midX = (kWidth - 60) / 2;
    AddMemberLists(this, {listX[0], listX[1], kListTop, kListWidth, kListHeight, midX, kListTop + 80, kListTop + 130},
                   ChannelPickerColumns(), logic.available, logic.members, {ListView1, Label3, CommandIn, CommandOut});

    // Order buttons: 4 and 5 under the available list, 0 to 3 under the members.
    const int orderY = kListTop + kListHeight + 8;
    AddOrderButtons(this, {orderY, listX[0], 70, listX[1], 70, listX[1] + 62, 47, 45, listX[0] + 70, 60, 58}, Label4,
                    Label5, Command_Order, [this](int i) { logic.Command_Order_Click(i); });

    // 378 is 45 pixels under the order-button row at 333.
    const int comboY = orderY + 45;
    // Only indices 1 and 2 are built and used: list 1 sits at x 130 and list 2 at x 440, 10 pixels
    // from the right edge.
    for (int j = 1; j <= 2; ++j) {
        Label2[size_t(j)] = new QLabel(this);
        Label2[size_t(j)]->setObjectName(QStringLiteral("Label2_%1").arg(j));
        Combo1[size_t(j)] = new QComboBox(this);
        Combo1[size_t(j)]->setObjectName(QStringLiteral("Combo1_%1").arg(j));
        Combo1[size_t(j)]->setGeometry(j == 1 ? 130 : kWidth - 10 - 170, comboY, 170, 24);
        connect(Combo1[size_t(j)], &QComboBox::currentIndexChanged, this, [this, j](int i) {
            (j == 1 ? logic.combo1 : logic.combo2).index = i;
        });
    }
    PlaceButtons(kHeight - 40);

    TextBoxFilter::Options name;
    name.maxBytes = Frm_X_Zone_Logic::kNameMaxBytes;
    name.kept = TextBoxRules::Kept::Radio;
    name.onFocusIn = [this] {
        // Getting focus lets the logic update nameText, and only the name box is rewritten.
        logic.Text1_GotFocus_Name();
        SetBoxText(Text1_1, logic.nameText);
    };
    AddTextBox(Text1_1, name);
    connect(Text1_1, &QLineEdit::textChanged, this, [this] { logic.nameText = TextBoxFilter::StoredText(Text1_1); });
    connect(CommandIn, &QPushButton::clicked, this, [this] {
        logic.CommandIn_Click();
        ShowState();
    });
    connect(CommandOut, &QPushButton::clicked, this, [this] {
        logic.CommandOut_Click();
        ShowState();
    });

    ChainTabOrder({Text1_1, ListView1[0], CommandIn, CommandOut, ListView1[1], Command_Order[4], Command_Order[5],
                   Command_Order[0], Command_Order[1], Command_Order[2], Command_Order[3], Combo1[1], Combo1[2],
                   CommandOK, CommandCANCEL, Command_Prev, Command_Next});
}

void Frm_X_Zone::ShowState()
{
    ShowPatternState();
    PlaceLabel(Label1_1, ModFunLang::GetLangText(20211), Text1_1);
    Label3[0]->setText(ModFunLang::GetLangText(20201));
    Label3[1]->setText(ModFunLang::GetLangText(20202));
    for (int j = 1; j <= 2; ++j) {
        // Captions 20221 and 20222 belong to lists 1 and 2.
        PlaceLabel(Label2[size_t(j)], ModFunLang::GetLangText(20220 + j), Combo1[size_t(j)]);
        ShowCombo(Combo1[size_t(j)], j == 1 ? logic.combo1 : logic.combo2);
    }
    SetBoxText(Text1_1, logic.nameText);
}

void Frm_X_Zone::Install()
{
    frmMain_Launchers::set(QStringLiteral("Frm_X_Zone"), [] {
        ShowModal<Frm_X_Zone>(dynamic_cast<QWidget*>(MainWindow::service()));
    });
}
