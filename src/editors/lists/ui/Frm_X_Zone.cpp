#include "editors/lists/ui/Frm_X_Zone.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ui/ListView.h"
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

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setGeometry(r);
    return b;
}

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

    const int listX[2] = {10, kWidth - 10 - kListWidth};
    for (int k = 0; k < 2; ++k) {
        Label3[size_t(k)] = new QLabel(this);
        Label3[size_t(k)]->setObjectName(QStringLiteral("Label3_%1").arg(k));
        Label3[size_t(k)]->setGeometry(listX[k], kListTop - 22, kListWidth, 20);
        auto* lv = new ListView(this);
        lv->setObjectName(QStringLiteral("ListView1_%1").arg(k));
        lv->setGeometry(listX[k], kListTop, kListWidth, kListHeight);
        QStringList headers{QStringLiteral("ChannelID"), QStringLiteral("ChannelName"), QStringLiteral("ChannelSort")};
        if (k == 1)
            headers << QStringLiteral("ChannelUpDown");
        lv->setColumns(headers);
        lv->setColumnWidth(0, 70);
        lv->setColumnHidden(2, true);
        if (k == 1)
            lv->setColumnHidden(3, true);
        lv->bind(k == 0 ? logic.available : logic.members);
        ListView1[size_t(k)] = lv;
    }
    const int midX = (kWidth - 60) / 2;
    CommandIn = makeButton(this, QStringLiteral("CommandIn"), QStringLiteral(">>"), {midX, kListTop + 80, 60, 28});
    CommandOut = makeButton(this, QStringLiteral("CommandOut"), QStringLiteral("<<"), {midX, kListTop + 130, 60, 28});

    // Order buttons: 4 and 5 under the available list, 0 to 3 under the members.
    const int orderY = kListTop + kListHeight + 8;
    Label4 = new QLabel(QStringLiteral("Order By"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(listX[0], orderY, 70, 26);
    Label5 = new QLabel(QStringLiteral("Order By"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(listX[1], orderY, 70, 26);
    const char* captions[6] = {"&ID", "&Name", "&Up", "&Down", "&ID", "&Name"};
    for (int i = 0; i < 6; ++i) {
        const int x = i < 4 ? listX[1] + 62 + 47 * i : listX[0] + 70 + 60 * (i - 4);
        const int w = i < 4 ? 45 : 58;
        Command_Order[size_t(i)] = makeButton(this, QStringLiteral("Command_Order_%1").arg(i),
                                              QString::fromLatin1(captions[i]), {x, orderY, w, 26});
        connect(Command_Order[size_t(i)], &QPushButton::clicked, this, [this, i] { logic.Command_Order_Click(i); });
    }

    const int comboY = orderY + 45;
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
    name.onFocusIn = [this] {
        logic.Text1_GotFocus_Name();
        SetBoxText(Text1_1, logic.nameText);
    };
    AddTextBox(Text1_1, name);
    connect(Text1_1, &QLineEdit::textChanged, this, [this] { logic.nameText = Text1_1->text(); });
    connect(CommandIn, &QPushButton::clicked, this, [this] {
        logic.CommandIn_Click();
        ShowState();
    });
    connect(CommandOut, &QPushButton::clicked, this, [this] {
        logic.CommandOut_Click();
        ShowState();
    });

    QWidget* order[] = {Text1_1, ListView1[0], CommandIn, CommandOut, ListView1[1],
                        Command_Order[4], Command_Order[5], Command_Order[0], Command_Order[1],
                        Command_Order[2], Command_Order[3], Combo1[1], Combo1[2],
                        CommandOK, CommandCANCEL, Command_Prev, Command_Next};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Frm_X_Zone::ShowState()
{
    ShowPatternState();
    PlaceLabel(Label1_1, ModFunLang::GetLangText(20211), Text1_1);
    Label3[0]->setText(ModFunLang::GetLangText(20201));
    Label3[1]->setText(ModFunLang::GetLangText(20202));
    for (int j = 1; j <= 2; ++j) {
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
