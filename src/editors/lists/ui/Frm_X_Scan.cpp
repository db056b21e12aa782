/*
 * Builds the scan list editor on top of Frm_X_Scan_Logic. Every handler here calls a logic method
 * and then ShowState. ShowState rereads the captions, list contents, enabled flags and name from
 * the logic, so the controls hold no state of their own. Frame1 holds the settings lists, the
 * member picker and the order buttons, and ShowState enables it from logic.frameEnabled.
 */
#include "editors/lists/ui/Frm_X_Scan.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ui/ListView.h"
#include "editors/lists/ui/MemberPickerControls.h"
#include "mainwin/frmMain_Launchers.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kWidth = 920;
constexpr int kHeight = 470;
constexpr int kComboX = 170;
constexpr int kComboWidth = 170;
constexpr int kListTop = 30;
constexpr int kListHeight = 300;
constexpr int kListWidth = 225;

} // namespace

Frm_X_Scan::Frm_X_Scan(QWidget* parent)
    : RecordEditorDialog(logic, QStringLiteral("Frm_X_Scan"), parent)
{
    setFixedSize(kWidth, kHeight);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(kComboX + 10, 12, kComboWidth, 24);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setGeometry(10, 45, kWidth - 20, kHeight - 100);

    for (int i = 0; i < Frm_X_Scan_Logic::ComboCount; ++i) {
        Label1[size_t(i)] = new QLabel(Frame1);
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        auto* c = new QComboBox(Frame1);
        c->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        // Rows are 36 pixels apart, from list 1 at y 12 down to list 9 at y 300. List 0 lands at y
        // −24, above the frame, and is hidden below.
        c->setGeometry(kComboX, 12 + 36 * (i - 1), kComboWidth, 24);
        connect(c, &QComboBox::currentIndexChanged, this, [this, i](int position) {
            logic.Combo1_Click(i, position);
            ShowState();
        });
        Combo1[size_t(i)] = c;
    }
    // The scan mode list never shows.
    Combo1[0]->setVisible(false);
    Label1[0]->setVisible(false);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    // Combo2 is never shown, yet ShowState still fills it from logic.fullRevert.
    Combo2->setVisible(false);

    const int pickerX = kComboX + kComboWidth + 20;
    // Frame1 is 900 wide, so the lists start at x 360 and 665. midX is the midpoint of the
    // 585-to-665 gap less 30, which gives 595.
    const int listX[2] = {pickerX, Frame1->width() - 10 - kListWidth};
    const int midX = (listX[0] + kListWidth + listX[1] - 60) / 2;
    AddMemberLists(Frame1, {listX[0], listX[1], kListTop, kListWidth, kListHeight, midX, kListTop + 90, kListTop + 140},
                   ChannelPickerColumns(), logic.available, logic.members, {ListView1, Label3, CommandIn, CommandOut});

    // 338 is eight pixels under the 300-high lists and still inside the 370-high frame.
    const int orderY = kListTop + kListHeight + 8;
    AddOrderButtons(Frame1, {orderY, listX[0], 60, listX[1] - 52, 62, listX[1] + 16, 52, 50, listX[0] + 62, 60, 58},
                    Label4, Label5, Command_Order, [this](int i) {
                        logic.Command_Order_Click(i);
                        ShowState();
                    });
    PlaceButtons(kHeight - 40);

    TextBoxFilter::Options name;
    name.maxBytes = Frm_X_Scan_Logic::kNameMaxBytes;
    name.kept = TextBoxRules::Kept::Radio;
    // Getting focus runs the logic's handler and then redraws the whole dialog.
    name.onFocusIn = [this] {
        logic.Text1_GotFocus();
        ShowState();
    };
    AddTextBox(Text1, name);
    connect(Text1, &QLineEdit::textChanged, this, [this] {
        // Each edit redraws the dialog, so the frame's enabled state follows the name as it is
        // typed.
        logic.Text1_Change(TextBoxFilter::StoredText(Text1));
        ShowState();
    });
    connect(CommandIn, &QPushButton::clicked, this, [this] {
        logic.CommandIn_Click();
        ShowState();
    });
    connect(CommandOut, &QPushButton::clicked, this, [this] {
        logic.CommandOut_Click();
        ShowState();
    });

    // The hidden Combo1[0] is left out of the tab chain.
    ChainTabOrder({Text1, Combo1[1], Combo1[2], Combo1[3], Combo1[4], Combo1[5], Combo1[6], Combo1[7], Combo1[8],
                   Combo1[9], ListView1[0], CommandIn, CommandOut, ListView1[1], Command_Order[4], Command_Order[5],
                   Command_Order[0], Command_Order[1], Command_Order[2], Command_Order[3], CommandOK, CommandCANCEL,
                   Command_Prev, Command_Next});
}

void Frm_X_Scan::ShowState()
{
    ShowPatternState();
    PlaceLabel(Label2, ModFunLang::GetLangText(20301), Text1);
    Label3[0]->setText(ModFunLang::GetLangText(20302));
    Label3[1]->setText(ModFunLang::GetLangText(20303));
    for (int i = 0; i < Frm_X_Scan_Logic::ComboCount; ++i) {
        QString caption;
        // Caption texts: lists 0 to 7 take texts 2402 to 2409, list 8 takes 2414, and any later
        // list takes 2415.
        if (i <= 7)
            caption = ModFunLang::GetLangText(2402 + i);
        else if (i == 8)
            caption = ModFunLang::GetLangText(2414);
        else
            caption = ModFunLang::GetLangText(2415);
        PlaceLabel(Label1[size_t(i)], caption, Combo1[size_t(i)]);
        ShowCombo(Combo1[size_t(i)], logic.combo[size_t(i)]);
    }
    ShowCombo(Combo2, logic.fullRevert);
    // These three lists are enabled or disabled from logic flags on every redraw.
    Combo1[Frm_X_Scan_Logic::Priority1]->setEnabled(logic.priority1Enabled);
    Combo1[Frm_X_Scan_Logic::Priority2]->setEnabled(logic.priority2Enabled);
    Combo1[Frm_X_Scan_Logic::RevertMember]->setEnabled(logic.revertMemberEnabled);
    Frame1->setEnabled(logic.frameEnabled);
    SetBoxText(Text1, logic.nameText);
}

void Frm_X_Scan::Install()
{
    frmMain_Launchers::set(QStringLiteral("Frm_X_Scan"), [] {
        ShowModal<Frm_X_Scan>(dynamic_cast<QWidget*>(MainWindow::service()));
    });
}
