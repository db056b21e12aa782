/*
 * Builds the scan-list picker dialog: two bound list views (the available scan lists and the
 * channel's members), move buttons between them, order buttons under each and OK/Cancel. Every
 * button forwards to the logic object, which owns the list data. The dialog only lays out widgets
 * and copies the logic's captions once Form_Load has run. ShowModal answers from gChScanListOK,
 * not from the dialog's result code.
 */
#include "editors/channel/ui/Frm_CH_ScanList.h"

#include "core/ui/ListView.h"
#include "core/ui/ModPubFun_Captions.h"
#include "editors/channel/Mod_Edit_ScanList.h"
#include "platform/Prompt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Frm_CH_ScanList::Frm_CH_ScanList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_CH_ScanList"));
    auto* grid = new QGridLayout(this);
    const QStringList headers[2] = {{QStringLiteral("ScanIndex"), QStringLiteral("ScanName")},
                                    {QStringLiteral("ChannelID"), QStringLiteral("ChannelName"),
                                     QStringLiteral("ChannelUpDown")}};
    // Grid column k*2 pairs with lists[k]: index 0 is the available lists with two headers, index
    // 1 the members with three.
    MemberList* lists[2] = {&logic_.available, &logic_.members};
    for (int k = 0; k < 2; ++k) {
        Label3[static_cast<std::size_t>(k)] = new QLabel(this);
        auto* lv = new ListView(this);
        lv->setObjectName(QStringLiteral("ListView1_%1").arg(k));
        lv->bind(*lists[k]);
        lv->setColumns(headers[k]);
        lv->setMinimumSize(220, 240);
        ListView1[static_cast<std::size_t>(k)] = lv;
        grid->addWidget(Label3[static_cast<std::size_t>(k)], 0, k * 2);
        grid->addWidget(lv, 1, k * 2);
    }
    // Only the members' view hides OrderColumn; the available view shows all its columns.
    ListView1[1]->setColumnHidden(Frm_CH_ScanList_Logic::OrderColumn, true);

    auto* moves = new QVBoxLayout;
    CommandIn = new QPushButton(QStringLiteral(">>"), this);
    CommandIn->setObjectName(QStringLiteral("CommandIn"));
    CommandOut = new QPushButton(QStringLiteral("<<"), this);
    CommandOut->setObjectName(QStringLiteral("CommandOut"));
    moves->addStretch();
    moves->addWidget(CommandIn);
    moves->addWidget(CommandOut);
    moves->addStretch();
    grid->addLayout(moves, 1, 1);

    // One Alt+letter each, also beside Previous and Next of the record editors: the two lists' ID and
    // Name buttons, and Down, take other letters of their captions.
    const char* captions[6] = {"&ID", "N&ame", "&Up", "D&own", "I&D", "Na&me"};
    // Buttons 0..3 order the members and 4..5 the available lists, as the layouts below place
    // them; the index passed to Command_Order_Click is the button's position in captions.
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(captions[i]), this);
        b->setObjectName(QStringLiteral("Command_Order_%1").arg(i));
        Command_Order[static_cast<std::size_t>(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { logic_.Command_Order_Click(i); });
    }
    // "Order By" beside each group of order buttons: the available list's, then the members'.
    auto* availableOrder = new QHBoxLayout;
    availableOrder->addWidget(new QLabel(QStringLiteral("Order By"), this));
    availableOrder->addWidget(Command_Order[4]);
    availableOrder->addWidget(Command_Order[5]);
    availableOrder->addStretch();
    grid->addLayout(availableOrder, 2, 0);
    auto* memberOrder = new QHBoxLayout;
    memberOrder->addWidget(new QLabel(QStringLiteral("Order By"), this));
    for (int i = 0; i < 4; ++i)
        memberOrder->addWidget(Command_Order[static_cast<std::size_t>(i)]);
    memberOrder->addStretch();
    grid->addLayout(memberOrder, 2, 2);

    QWidget* box = ModPubFun::AddOkCancelButtons(this, CommandOK, CommandCANCEL);
    grid->addWidget(box, 3, 0, 1, 3);
    // This runs after every button exists, AddOkCancelButtons' included, so no button becomes the
    // dialog's default merely by taking the focus.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);

    connect(CommandIn, &QPushButton::clicked, this, [this] { logic_.CommandIn_Click(); });
    connect(CommandOut, &QPushButton::clicked, this, [this] { logic_.CommandOut_Click(); });
    // OK lets the logic finish before accept() closes the dialog; Cancel only rejects and never
    // calls the logic.
    connect(CommandOK, &QPushButton::clicked, this, [this] {
        logic_.CommandOK_Click();
        accept();
    });
    connect(CommandCANCEL, &QPushButton::clicked, this, &QDialog::reject);

    // Form_Load must run before the captions are copied, because the title, labels and OK/Cancel
    // texts are read from the logic afterwards.
    logic_.Form_Load();
    setWindowTitle(logic_.Caption);
    Label3[0]->setText(logic_.Label3[0]);
    Label3[1]->setText(logic_.Label3[1]);
    CommandOK->setText(logic_.OkCaption);
    CommandCANCEL->setText(logic_.CancelCaption);
}

bool Frm_CH_ScanList::ShowModal(QWidget* parent)
{
    Frm_CH_ScanList dlg(parent);
    // The result of exec is not used; OK is judged by gChScanListOK after the dialog closes.
    platform::prompt().exec(dlg);
    return gChScanListOK != 0;
}
