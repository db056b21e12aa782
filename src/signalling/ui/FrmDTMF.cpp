/*
 * Edits DTMF signalling settings in a modal dialog over a FrmDTMF_Logic named logic. The
 * constructor loads the logic first, then builds a left column of lists, an own-ID box and the
 * PTT-ID code boxes, plus a framed grid of the sixteen list codes. Most controls write straight
 * into a logic field while showing_ is false. ShowState() refills every control from the logic
 * while showing_ is true, so those writes are skipped. The Reset list, the own-ID box and the
 * Special picker also redraw after changing the logic. OK closes only when the logic accepts the
 * values.
 */
#include "signalling/ui/FrmDTMF.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ui/KeptCheckBox.h"
#include "core/ui/ModPubFun_Captions.h"
#include "core/ui/TextBoxFilter.h"
#include "mainwin/frmMain_Launchers.h"
#include "platform/Prompt.h"
#include "signalling/ui/FrmDTMFSpecial.h"
#include "signalling/ui/SignalUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Looks up the interface text for a language id.
QString T(int id) { return ModFunLang::GetLangText(id); }

QLabel* RowLabel(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

FrmDTMF::FrmDTMF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmDTMF"));
    setWindowTitle(QStringLiteral("DTMF"));
    logic.Form_Load();

    auto* left = new QGridLayout;
    left->setHorizontalSpacing(7);
    int row = 0;
    auto addRow = [&](const QString& label, QWidget* w) {
        left->addWidget(RowLabel(this, label), row, 0);
        left->addWidget(w, row, 1);
        ++row;
    };
    Speed = AddList(QStringLiteral("Speed"));
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Group = AddList(QStringLiteral("Group"));
    Ack = AddList(QStringLiteral("Ack"));
    FirstDelay = AddList(QStringLiteral("FirstDelay"));
    PreSend = AddList(QStringLiteral("PreSend"));
    Reset = AddList(QStringLiteral("Reset"));
    PostSend = AddList(QStringLiteral("PostSend"));
    Pause = AddList(QStringLiteral("Pause"));
    DCode = AddList(QStringLiteral("DCode"));
    Separator = AddList(QStringLiteral("Separator"));
    // This list stays hidden and out of the tab chain, yet it is still filled and followed like
    // the others, so logic.sep keeps its value.
    Separator->hide();
    Separator->setFocusPolicy(Qt::NoFocus);
    addRow(T(1741), Speed);
    addRow(T(3002), Text3);
    addRow(T(1605), Group);
    addRow(T(1606), Ack);
    addRow(T(1607), FirstDelay);
    addRow(T(1608), PreSend);
    addRow(T(1609), Reset);
    addRow(T(1610), PostSend);
    addRow(T(1611), Pause);
    addRow(T(1615), DCode);
    SideTone = new QCheckBox(T(1612), this);
    SideTone->setObjectName(QStringLiteral("SideTone"));
    PttId = new QCheckBox(T(1614), this);
    PttId->setObjectName(QStringLiteral("PttId"));
    left->addWidget(SideTone, row++, 1);
    left->addWidget(PttId, row++, 1);
    for (QCheckBox* c : {SideTone, PttId})
        SignalUi::EnterMovesFocus(c);

    // All code boxes are created first with the dialog as parent. The four PTT-ID ones join the
    // left column, and boxes 0..15 are moved into Frame1 below.
    for (int i = 0; i < FrmDTMF_Logic::kBoxCount; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text2_%1").arg(i));
        Text2[size_t(i)] = box;
    }
    const int optionKeys[4] = {60302, 60303, 60069, 60093};
    for (int i = 0; i < 4; ++i) {
        const int b = FrmDTMF_Logic::kPttIdBegin + i;
        // These labels take their text from the "OPTION" language group by key, not from T().
        CodeLabels[size_t(b)] = RowLabel(this, ModFunLang::GetLangTextRaw(optionKeys[i], QStringLiteral("OPTION")));
        left->addWidget(CodeLabels[size_t(b)], row, 0);
        left->addWidget(Text2[size_t(b)], row++, 1);
    }
    left->setRowStretch(row, 1);

    Frame1 = new QGroupBox(T(1602), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* codes = new QGridLayout(Frame1);
    codes->setHorizontalSpacing(7);
    for (int i = 0; i < 16; ++i) {
        CodeLabels[size_t(i)] = RowLabel(Frame1, QStringLiteral("M%1").arg(i + 1));
        Text2[size_t(i)]->setParent(Frame1);
        Text2[size_t(i)]->setMinimumWidth(150);
        // Eight rows by two columns: i = 10 goes to row 2, with its label in column 2 and its box
        // in column 3.
        codes->addWidget(CodeLabels[size_t(i)], i % 8, (i / 8) * 2);
        codes->addWidget(Text2[size_t(i)], i % 8, (i / 8) * 2 + 1);
    }
    Label2 = new QLabel(T(1603), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    codes->addWidget(Label2, 8, 0, 1, 4);
    CommandSpecial = new QPushButton(T(3003), Frame1);
    CommandSpecial->setObjectName(QStringLiteral("CommandSpecial"));
    codes->addWidget(CommandSpecial, 9, 3, Qt::AlignRight);
    codes->setRowStretch(10, 1);

    QWidget* buttons = ModPubFun::AddOkCancelButtons(this, CommandOK, CommandCANCEL);
    ModPubFun::SetOkCancelCaption(this);

    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(Frame1, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(buttons);

    // Box filters: DTMF keys, digits for the own ID; no clipboard, Enter moves on.
    for (int i = 0; i < FrmDTMF_Logic::kBoxCount; ++i) {
        TextBoxFilter::Options o;
        o.keys = TextBoxRules::Keys::Dtmf;
        o.blockClipboard = true;
        o.enterToTab = true;
        // Boxes from index kKill upward get the kKillStunMax byte limit, and all lower boxes get
        // kCodeMax.
        o.maxBytes = i >= FrmDTMF_Logic::kKill ? FrmDTMF_Logic::kKillStunMax : FrmDTMF_Logic::kCodeMax;
        o.onFocusIn = [this, i] { logic.CodeBoxEntered(i); };
        TextBoxFilter::Install(Text2[size_t(i)], o);
        connect(Text2[size_t(i)], &QLineEdit::textChanged, this, [this, i] {
            if (!showing_)
                logic.codes[size_t(i)] = Text2[size_t(i)]->text();
        });
    }
    TextBoxFilter::Options own;
    own.keys = TextBoxRules::Keys::Number;
    own.blockClipboard = true;
    own.enterToTab = true;
    own.maxBytes = FrmDTMF_Logic::kOwnIdMax;
    // The logic may correct the own ID when it is left, and the redraw then shows the corrected
    // text.
    own.onFocusOut = [this] {
        logic.OwnIdLostFocus();
        ShowState();
    };
    TextBoxFilter::Install(Text3, own);
    connect(Text3, &QLineEdit::textChanged, this, [this] {
        if (!showing_)
            logic.ownId = Text3->text();
    });
    TextBoxFilter::SkipLosingFocusRules(CommandCANCEL);
    TextBoxFilter::NoDefaultButtons(this);

    // The pointer to member lets one handler write any int field. currentIndexChanged also fires
    // when ShowState() fills a list, which is why showing_ is checked.
    auto follow = [this](QComboBox* c, int FrmDTMF_Logic::*field) {
        connect(c, &QComboBox::currentIndexChanged, this, [this, field](int i) {
            if (!showing_)
                logic.*field = i;
        });
    };
    follow(Speed, &FrmDTMF_Logic::speed);
    follow(Group, &FrmDTMF_Logic::group);
    follow(Ack, &FrmDTMF_Logic::ack);
    follow(FirstDelay, &FrmDTMF_Logic::firstDelay);
    follow(PreSend, &FrmDTMF_Logic::preSend);
    follow(PostSend, &FrmDTMF_Logic::postSend);
    follow(Pause, &FrmDTMF_Logic::pause);
    follow(DCode, &FrmDTMF_Logic::dCode);
    follow(Separator, &FrmDTMF_Logic::sep);
    // Reset is not followed like the other lists. SelectReset may change other fields, so the
    // whole dialog is redrawn.
    connect(Reset, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (showing_)
            return;
        logic.SelectReset(i);
        ShowState();
    });
    connect(SideTone, &QCheckBox::toggled, this, [this](bool on) {
        if (showing_)
            return;
        logic.sideTone = on;
        // After a user toggle, the kept state is cleared, so ShowState() shows the plain checked
        // value.
        logic.sideToneKept.reset();
    });
    connect(PttId, &QCheckBox::toggled, this, [this](bool on) {
        if (showing_)
            return;
        logic.pttId = on;
        logic.pttIdKept.reset();
    });
    connect(CommandSpecial, &QPushButton::clicked, this, &FrmDTMF::CommandSpecial_Click);
    connect(CommandOK, &QPushButton::clicked, this, &FrmDTMF::CommandOK_Click);
    connect(CommandCANCEL, &QPushButton::clicked, this, &QDialog::reject);

    // The fixed tab order: the left column top to bottom, the list codes, Special, OK, Cancel.
    QWidget* order[] = {Speed, Text3, Group, Ack, FirstDelay, PreSend, Reset, PostSend, Pause, DCode, SideTone, PttId,
                        Text2[16], Text2[17], Text2[18], Text2[19]};
    QWidget* prev = nullptr;
    for (QWidget* w : order) {
        if (prev)
            setTabOrder(prev, w);
        prev = w;
    }
    for (int i = 0; i < 16; ++i) {
        setTabOrder(prev, Text2[size_t(i)]);
        prev = Text2[size_t(i)];
    }
    setTabOrder(prev, CommandSpecial);
    setTabOrder(CommandSpecial, CommandOK);
    setTabOrder(CommandOK, CommandCANCEL);

    ShowState();
    // The first list takes focus only after ShowState() has filled everything.
    Speed->setFocus();
}

QComboBox* FrmDTMF::AddList(const QString& name)
{
    auto* c = new QComboBox(this);
    c->setObjectName(name);
    c->setEditable(false);
    SignalUi::EnterMovesFocus(c);
    return c;
}

void FrmDTMF::ShowState()
{
    showing_ = true;
    SignalUi::FillList(Speed, logic.speedItems, logic.speed);
    SignalUi::FillList(Group, logic.groupItems, logic.group);
    SignalUi::FillList(Ack, logic.ackItems, logic.ack);
    SignalUi::FillList(FirstDelay, logic.firstDelayItems, logic.firstDelay);
    SignalUi::FillList(PreSend, logic.preSendItems, logic.preSend);
    SignalUi::FillList(Reset, logic.resetItems, logic.reset);
    SignalUi::FillList(PostSend, logic.postSendItems, logic.postSend);
    SignalUi::FillList(Pause, logic.pauseItems, logic.pause);
    SignalUi::FillList(DCode, logic.dCodeItems, logic.dCode);
    SignalUi::FillList(Separator, logic.sepItems, logic.sep);
    {
        // The blockers stop toggled while the kept states are drawn, on top of the showing_ guard.
        const QSignalBlocker a(SideTone), b(PttId);
        KeptCheckBox::Show(SideTone, logic.sideTone, logic.sideToneKept);
        KeptCheckBox::Show(PttId, logic.pttId, logic.pttIdKept);
    }
    // Text boxes are written last, still under showing_, so their textChanged handlers leave the
    // logic alone.
    SignalUi::SetBoxText(Text3, logic.ownId);
    for (int i = 0; i < FrmDTMF_Logic::kBoxCount; ++i)
        SignalUi::SetBoxText(Text2[size_t(i)], logic.codes[size_t(i)]);
    showing_ = false;
}

void FrmDTMF::CommandSpecial_Click()
{
    // Nothing opens when the logic does not allow the picker.
    if (!logic.SpecialAllowed())
        return;
    // The picker gets the separator and own ID. Each code it returns is put into the logic, and
    // the dialog is redrawn.
    FrmDTMFSpecial picker(logic.separator(), logic.ownId, [this](const QString& code) {
        logic.PutSpecial(code);
        ShowState();
    }, this);
    platform::prompt().exec(picker);
}

void FrmDTMF::CommandOK_Click()
{
    QLineEdit* kill = Text2[FrmDTMF_Logic::kKill];
    // Ok receives a way to focus the kill box when it rejects the values, and the dialog then
    // stays open.
    if (!logic.Ok([kill] { kill->setFocus(); }))
        return;
    accept();
}

void FrmDTMF::Install()
{
    // The launcher runs the shared modal helper for this dialog type.
    frmMain_Launchers::set(QStringLiteral("FrmDTMF"), &SignalUi::RunModal<FrmDTMF>);
}

FrmDTMF::~FrmDTMF()
{
    SignalUi::Quiesce(this);
}
