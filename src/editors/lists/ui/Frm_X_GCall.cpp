/*
 * Builds the receive group list dialog: a name box over the member picker (available contacts on
 * the left, members on the right, ">>" and "<<" between them). The picker's lists show
 * logic.available and logic.members, and the In and Out buttons call the logic, which moves
 * contacts between the two. The name box stores TextBoxFilter::StoredText rather than the raw
 * text. When the logic reports UnloadPending, ShowState starts a single-shot timer that rejects
 * the dialog.
 */
#include "editors/lists/ui/Frm_X_GCall.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ui/ListView.h"
#include "editors/lists/ui/MemberPickerControls.h"
#include "mainwin/frmMain_Launchers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 420;
constexpr int kListTop = 75;
constexpr int kListHeight = 270;
constexpr int kListWidth = 245;

} // namespace

Frm_X_GCall::Frm_X_GCall(QWidget* parent)
    : RecordEditorDialog(logic, QStringLiteral("Frm_X_GCall"), parent)
{
    setFixedSize(kWidth, kHeight);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 15, 150, 24);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(170, 15, 300, 24);

    // The middle column for ">>" and "<<" is x (600 - 60) / 2 = 270.
    const int midX = (kWidth - 60) / 2;
    const QStringList columns{QStringLiteral("Name"), QStringLiteral("ID"), QStringLiteral("Contact")};
    // Both lists share the Name, ID and Contact columns. The buttons sit 90 and 140 pixels below
    // the list tops, at y 165 and 215.
    AddMemberLists(this, {10, kWidth - 10 - kListWidth, kListTop, kListWidth, kListHeight, midX, kListTop + 90, kListTop + 140},
                   {columns, columns, 140, Frm_X_GCall_Logic::kContactColumn}, logic.available, logic.members,
                   {ListView1, Label3, CommandIn, CommandOut});
    PlaceButtons(kHeight - 40);

    Timer_Unload = new QTimer(this);
    Timer_Unload->setSingleShot(true);
    Timer_Unload->setInterval(100);
    // reject ends the dialog as Cancel does, so nothing of the record on screen is stored.
    connect(Timer_Unload, &QTimer::timeout, this, &Frm_X_GCall::reject);

    TextBoxFilter::Options name;
    name.maxBytes = Frm_X_GCall_Logic::kNameMaxBytes;
    name.kept = TextBoxRules::Kept::Radio;
    AddTextBox(Text1, name);
    // The logic receives the stored form of the name, not the raw box text.
    connect(Text1, &QLineEdit::textChanged, this, [this] { logic.nameText = TextBoxFilter::StoredText(Text1); });
    connect(CommandIn, &QPushButton::clicked, this, [this] { logic.CommandIn_Click(); });
    connect(CommandOut, &QPushButton::clicked, this, [this] { logic.CommandOut_Click(); });

    ChainTabOrder({Text1, ListView1[0], CommandIn, CommandOut, ListView1[1], CommandOK, CommandCANCEL, Command_Prev,
                   Command_Next});
}

void Frm_X_GCall::ShowState()
{
    ShowPatternState();
    Label1->setText(ModFunLang::GetLangText(21503));
    for (int k = 0; k < 2; ++k)
        Label3[size_t(k)]->setText(ModFunLang::GetLangText(21501 + k));
    SetBoxText(Text1, logic.nameText);
    // The close comes after the load has finished, also after Prev or Next.
    if (logic.UnloadPending)
        Timer_Unload->start();
}

void Frm_X_GCall::Install()
{
    frmMain_Launchers::set(QStringLiteral("Frm_X_GCall"), [] {
        ShowModal<Frm_X_GCall>(dynamic_cast<QWidget*>(MainWindow::service()));
    });
}
