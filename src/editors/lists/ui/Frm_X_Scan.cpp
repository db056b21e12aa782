#include "editors/lists/ui/Frm_X_Scan.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ui/ListView.h"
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

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setGeometry(r);
    return b;
}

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
    Combo2->setVisible(false);

    const int pickerX = kComboX + kComboWidth + 20;
    const int listX[2] = {pickerX, Frame1->width() - 10 - kListWidth};
    for (int k = 0; k < 2; ++k) {
        Label3[size_t(k)] = new QLabel(Frame1);
        Label3[size_t(k)]->setObjectName(QStringLiteral("Label3_%1").arg(k));
        Label3[size_t(k)]->setGeometry(listX[k], kListTop - 22, kListWidth, 20);
        auto* lv = new ListView(Frame1);
        lv->setObjectName(QStringLiteral("ListView1_%1").arg(k));
        lv->setGeometry(listX[k], kListTop, kListWidth, kListHeight);
        QStringList headers{QStringLiteral("ChannelID"), QStringLiteral("ChannelName"), QStringLiteral("ChannelSort")};
        if (k == 1)
            headers << QStringLiteral("ChannelUpDown");
        lv->setColumns(headers);
        lv->setColumnWidth(0, 70);
        lv->setColumnHidden(Frm_X_Scan_Logic::kNumberColumn, true);
        if (k == 1)
            lv->setColumnHidden(Frm_X_Scan_Logic::kUpDownColumn, true);
        lv->bind(k == 0 ? logic.available : logic.members);
        ListView1[size_t(k)] = lv;
    }
    const int midX = (listX[0] + kListWidth + listX[1] - 60) / 2;
    CommandIn = makeButton(Frame1, QStringLiteral("CommandIn"), QStringLiteral(">>"), {midX, kListTop + 90, 60, 28});
    CommandOut = makeButton(Frame1, QStringLiteral("CommandOut"), QStringLiteral("<<"), {midX, kListTop + 140, 60, 28});

    const int orderY = kListTop + kListHeight + 8;
    Label4 = new QLabel(QStringLiteral("Order By"), Frame1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(listX[0], orderY, 60, 26);
    Label5 = new QLabel(QStringLiteral("Order By"), Frame1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(listX[1] - 52, orderY, 62, 26);
    const char* captions[6] = {"&ID", "&Name", "&Up", "&Down", "&ID", "&Name"};
    for (int i = 0; i < 6; ++i) {
        const int x = i < 4 ? listX[1] + 16 + 52 * i : listX[0] + 62 + 60 * (i - 4);
        const int w = i < 4 ? 50 : 58;
        Command_Order[size_t(i)] = makeButton(Frame1, QStringLiteral("Command_Order_%1").arg(i),
                                              QString::fromLatin1(captions[i]), {x, orderY, w, 26});
        connect(Command_Order[size_t(i)], &QPushButton::clicked, this, [this, i] {
            logic.Command_Order_Click(i);
            ShowState();
        });
    }
    PlaceButtons(kHeight - 40);

    TextBoxFilter::Options name;
    name.maxBytes = Frm_X_Scan_Logic::kNameMaxBytes;
    name.onFocusIn = [this] {
        logic.Text1_GotFocus();
        ShowState();
    };
    AddTextBox(Text1, name);
    connect(Text1, &QLineEdit::textChanged, this, [this] {
        logic.Text1_Change(Text1->text());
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

    QWidget* order[] = {Text1, Combo1[1], Combo1[2], Combo1[3], Combo1[4], Combo1[5], Combo1[6], Combo1[7],
                        Combo1[8], Combo1[9], ListView1[0], CommandIn, CommandOut, ListView1[1],
                        Command_Order[4], Command_Order[5], Command_Order[0], Command_Order[1],
                        Command_Order[2], Command_Order[3], CommandOK, CommandCANCEL, Command_Prev, Command_Next};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Frm_X_Scan::ShowState()
{
    ShowPatternState();
    PlaceLabel(Label2, ModFunLang::GetLangText(20301), Text1);
    Label3[0]->setText(ModFunLang::GetLangText(20302));
    Label3[1]->setText(ModFunLang::GetLangText(20303));
    for (int i = 0; i < Frm_X_Scan_Logic::ComboCount; ++i) {
        QString caption;
        if (i <= 7)
            caption = ModFunLang::GetLangText(2402 + i);
        else if (i == 8)
            caption = ModFunLang::GetLangText(2414);
        else
            caption = QStringLiteral("返回信道"); // the same in every language
        PlaceLabel(Label1[size_t(i)], caption, Combo1[size_t(i)]);
        ShowCombo(Combo1[size_t(i)], logic.combo[size_t(i)]);
    }
    ShowCombo(Combo2, logic.fullRevert);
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
