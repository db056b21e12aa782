#include "editors/lists/ui/Frm_X_RomaZone.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ui/ListView.h"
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

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setGeometry(r);
    return b;
}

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
        lv->setColumnHidden(Frm_X_RomaZone_Logic::kNumberColumn, true);
        if (k == 1)
            lv->setColumnHidden(Frm_X_RomaZone_Logic::kUpDownColumn, true);
        lv->bind(k == 0 ? logic.available : logic.members);
        ListView1[size_t(k)] = lv;
    }
    const int midX = (kWidth - 60) / 2;
    CommandIn = makeButton(this, QStringLiteral("CommandIn"), QStringLiteral(">>"), {midX, kListTop + 80, 60, 28});
    CommandOut = makeButton(this, QStringLiteral("CommandOut"), QStringLiteral("<<"), {midX, kListTop + 130, 60, 28});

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
    PlaceButtons(kHeight - 40);

    TextBoxFilter::Options name;
    name.maxBytes = Frm_X_RomaZone_Logic::kNameMaxBytes;
    name.onFocusIn = [this] {
        logic.TextBox1_GotFocus();
        SetBoxText(TextBox1, logic.nameText);
    };
    AddTextBox(TextBox1, name);
    connect(TextBox1, &QLineEdit::textChanged, this, [this] { logic.nameText = TextBox1->text(); });
    connect(CommandIn, &QPushButton::clicked, this, [this] { logic.CommandIn_Click(); });
    connect(CommandOut, &QPushButton::clicked, this, [this] { logic.CommandOut_Click(); });

    QWidget* order[] = {TextBox1, ListView1[0], CommandIn, CommandOut, ListView1[1],
                        Command_Order[4], Command_Order[5], Command_Order[0], Command_Order[1],
                        Command_Order[2], Command_Order[3], CommandOK, CommandCANCEL, Command_Prev, Command_Next};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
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
