/*
 * Builds the message editor on top of Frm_X_SMS_Logic, which is made from gCurGrid and holds every
 * value the controls show. Each control writes its edits straight into a logic field. ShowState
 * copies all fields back and switches between OK with Cancel and a lone Close according to
 * logic.editable(). Message text enters the logic through ToStoredText and returns through
 * ToDisplayText. onMessageChanged sets settingText_ around its own rewrite of the box so that the
 * rewrite does not run it again.
 */
#include "editors/lists/ui/Frm_X_SMS.h"

#include "core/GridPosition.h"
#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ui/ModFunLangUi.h"
#include "mainwin/frmMain_Launchers.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTimer>

namespace {

constexpr int kWidth = 500;
constexpr int kHeight = 300;
constexpr int kBoxLeft = 110;

} // namespace

Frm_X_SMS::Frm_X_SMS(QWidget* parent)
    : RecordEditorDialog(logic, QStringLiteral("Frm_X_SMS"), parent), logic(gCurGrid)
{
    setFixedSize(kWidth, kHeight);
    // Label1 pairs with the number box (0) and the message box (1); Label2 and Combo1 pair with
    // the status list (0) and the send-type list (1).
    for (int i = 0; i < 2; ++i) {
        Label1[size_t(i)] = new QLabel(this);
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label2[size_t(i)] = new QLabel(this);
        Label2[size_t(i)]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        Combo1[size_t(i)] = new QComboBox(this);
        Combo1[size_t(i)]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    }
    // The number box and the send-type list are part of the record's layout but never shown.
    Text1_0 = new QLineEdit(this);
    Text1_0->setObjectName(QStringLiteral("Text1_0"));
    Text1_0->setGeometry(kBoxLeft, 15, 150, 24);
    Text1_0->hide();
    Label1[0]->hide();
    Combo1[1]->setGeometry(kBoxLeft + 220, 15, 150, 24);
    Combo1[1]->hide();
    Label2[1]->hide();

    Text1_1 = new QPlainTextEdit(this);
    Text1_1->setObjectName(QStringLiteral("Text1_1"));
    // The box is 375 pixels wide (500 − 110 − 15), so it ends 15 pixels from the right edge.
    Text1_1->setGeometry(kBoxLeft, 15, kWidth - kBoxLeft - 15, 175);
    // Tab moves focus instead of typing a tab character, which the tab chain set up below depends
    // on.
    Text1_1->setTabChangesFocus(true);
    Text1_1->installEventFilter(this);
    Combo1[0]->setGeometry(kBoxLeft, 200, 150, 24);

    CommandClose = new QPushButton(QStringLiteral("Close"), this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    CommandClose->setAutoDefault(false);
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::reject);
    PlaceButtons(kHeight - 40);
    // Close takes Cancel's place once PlaceButtons has laid Cancel out; ShowState shows only one
    // of the two.
    CommandClose->setGeometry(CommandCANCEL->geometry());

    TextBoxFilter::Options number;
    number.keys = TextBoxRules::Keys::Number;
    number.blockClipboard = true;
    number.enterToTab = true;
    number.maxBytes = Frm_X_SMS_Logic::kNumberMaxBytes;
    // On leaving the box the logic works on numberText, and the result is written back into the
    // box.
    number.onFocusOut = [this] {
        logic.Text1_LostFocus_Number();
        SetBoxText(Text1_0, logic.numberText);
    };
    AddTextBox(Text1_0, number);
    connect(Text1_0, &QLineEdit::textChanged, this, [this] { logic.numberText = Text1_0->text(); });
    connect(Text1_1, &QPlainTextEdit::textChanged, this, &Frm_X_SMS::onMessageChanged);
    connect(Combo1[0], &QComboBox::currentIndexChanged, this, [this](int i) { logic.statusIndex = i; });
    connect(Combo1[1], &QComboBox::currentIndexChanged, this, [this](int i) { logic.sendTypeIndex = i; });

    // The hidden number box and send-type list are left out of the tab chain.
    ChainTabOrder({Text1_1, Combo1[0], CommandOK, CommandCANCEL, CommandClose, Command_Prev, Command_Next});
}

QString Frm_X_SMS::ToDisplayText(const QString& stored)
{
    QString s = stored;
    // Example: "a\r\nb" becomes "a\nb", and ToStoredText turns it back into "a\r\nb".
    return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString Frm_X_SMS::ToStoredText(const QString& shown)
{
    QString s = shown;
    return s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

void Frm_X_SMS::onMessageChanged()
{
    // This is set while the method rewrites the box itself, because setPlainText emits textChanged
    // again.
    if (settingText_)
        return;
    logic.messageText = ToStoredText(Text1_1->toPlainText());
    // When ApplyTextLimit returns false, the box keeps what was typed and its cursor is untouched.
    if (!logic.ApplyTextLimit())
        return;
    // Over the byte limit: the box keeps what fits, the cursor stays where it was when it can.
    const int pos = Text1_1->textCursor().position();
    const QString shown = ToDisplayText(logic.messageText);
    settingText_ = true;
    Text1_1->setPlainText(shown);
    settingText_ = false;
    QTextCursor c = Text1_1->textCursor();
    // The cursor is clamped to the new length: a cursor at 180 in text cut to 160 characters lands
    // at 160.
    c.setPosition(std::min(pos, static_cast<int>(shown.size())));
    Text1_1->setTextCursor(c);
}

bool Frm_X_SMS::eventFilter(QObject* watched, QEvent* event)
{
    // Focus that comes back from a popup, such as the context menu, does not select everything.
    if (watched == Text1_1 && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        // Select the whole text once a click has placed its cursor.
        QTimer::singleShot(0, Text1_1, [this] {
            // The zero-delay timer runs after the click has been handled; the hasFocus check skips
            // the selection if focus has already moved on.
            if (Text1_1->hasFocus())
                Text1_1->selectAll();
        });
    }
    return RecordEditorDialog::eventFilter(watched, event);
}

void Frm_X_SMS::ShowState()
{
    ShowPatternState();
    const bool editable = logic.editable();
    // View-only records show Close instead of OK and Cancel.
    CommandOK->setVisible(editable);
    CommandCANCEL->setVisible(editable);
    CommandClose->setVisible(!editable);
    ModFunLang::SetCloseCaption(this);
    Text1_0->setReadOnly(!editable);
    Text1_1->setReadOnly(!editable);
    Combo1[0]->setEnabled(editable);
    Combo1[1]->setEnabled(editable);

    PlaceLabel(Label1[0], ModFunLang::GetLangText(20910), Text1_0);
    Label1[1]->setText(ModFunLang::GetLangText(20911));
    Label1[1]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The label is top-aligned beside the multi-line box, 93 pixels wide (110 − 7 − 10) and 4
    // pixels below the box's top.
    Label1[1]->setGeometry(10, Text1_1->y() + 4, kBoxLeft - 7 - 10, 24);
    PlaceLabel(Label2[0], ModFunLang::GetLangText(20920), Combo1[0]);
    PlaceLabel(Label2[1], ModFunLang::GetLangText(20921), Combo1[1]);
    Combo1[0]->setVisible(logic.statusVisible);
    Label2[0]->setVisible(logic.statusVisible);

    const auto fill = [](QComboBox* box, const QStringList& items, int index) {
        // The blocker stops clear() and addItems() from firing currentIndexChanged, which would
        // overwrite statusIndex or sendTypeIndex in the logic.
        const QSignalBlocker block(box);
        box->clear();
        box->addItems(items);
        box->setCurrentIndex(index);
    };
    fill(Combo1[0], logic.statusItems, logic.statusIndex);
    fill(Combo1[1], logic.sendTypeItems, logic.sendTypeIndex);
    SetBoxText(Text1_0, logic.numberText);
    const QString shown = ToDisplayText(logic.messageText);
    // Comparing first leaves an unchanged box alone, so its cursor and selection stay where they
    // are.
    if (Text1_1->toPlainText() != shown)
        Text1_1->setPlainText(shown); // runs the byte limit too, as typing does
}

void Frm_X_SMS::Install()
{
    frmMain_Launchers::set(QStringLiteral("Frm_X_SMS"), [] {
        ShowModal<Frm_X_SMS>(dynamic_cast<QWidget*>(MainWindow::service()));
    });
}
