/*
 * Builds the contact dialog: seven line edits, a ring list and a call-type list, laid out again on
 * every ShowState because boxes 2 to 6 can be hidden. Edits flow one way into the logic (text[i],
 * ringIndex) through change signals. The call-ID focus-out and a call-type choice run logic steps
 * that can change other fields, so each is followed by a full ShowState. ShowState lays out the
 * rows first, then sets labels, texts and both lists from the logic's state.
 */
#include "editors/lists/ui/Frm_X_Contact.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "mainwin/frmMain_Launchers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int kWidth = 420;
constexpr int kFieldX = 160;
constexpr int kFieldWidth = 230;
constexpr int kRowHeight = 34;
constexpr int kTop = 15;

// Refills the list only when its texts differ from items, so an unchanged list keeps its entries.
// Signals are blocked so that clearing the list and setting the index write nothing back into the
// logic and do not rerun the call-type step.
void showList(QComboBox* c, const QStringList& items, int index, bool enabled)
{
    const QSignalBlocker block(c);
    bool same = c->count() == items.size();
    for (int i = 0; same && i < c->count(); ++i)
        same = c->itemText(i) == items[i];
    if (!same) {
        c->clear();
        c->addItems(items);
    }
    c->setCurrentIndex(index);
    c->setEnabled(enabled);
}

} // namespace

Frm_X_Contact::Frm_X_Contact(QWidget* parent)
    : RecordEditorDialog(logic, QStringLiteral("Frm_X_Contact"), parent)
{
    for (int i = 0; i < 7; ++i) {
        Label1[size_t(i)] = new QLabel(this);
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Text1[size_t(i)] = new QLineEdit(this);
        Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        TextBoxFilter::Options o;
        o.maxBytes = Frm_X_Contact_Logic::kMaxBytes[size_t(i)];
        // The file keeps a contact's texts in its packed stream, 7 bits a character unless "GBK".
        o.kept = TextBoxRules::Kept::RadioPacked;
        // Group lists list their members' names joined by "|".
        if (i == 1)
            o.dropChars = QStringLiteral("|");
        if (i == 0) {
            // Only the call-ID box has the key filter; Enter moves on there alone.
            o.keys = TextBoxRules::Keys::Number;
            o.blockClipboard = true;
            o.enterToTab = true;
            o.onFocusOut = [this] {
                logic.Text1_LostFocus_Id();
                ShowState();
            };
        }
        AddTextBox(Text1[size_t(i)], o);
        connect(Text1[size_t(i)], &QLineEdit::textChanged, this,
                [this, i] { logic.text[size_t(i)] = Text1[size_t(i)]->text(); });
    }
    for (int j = 0; j < 2; ++j) {
        Label2[size_t(j)] = new QLabel(this);
        Label2[size_t(j)]->setObjectName(QStringLiteral("Label2_%1").arg(j));
        Combo1[size_t(j)] = new QComboBox(this);
        Combo1[size_t(j)]->setObjectName(QStringLiteral("Combo1_%1").arg(j));
    }
    // The ring choice is only stored; it runs no logic step and triggers no redraw.
    connect(Combo1[0], &QComboBox::currentIndexChanged, this, [this](int i) { logic.ringIndex = i; });
    connect(Combo1[1], &QComboBox::currentIndexChanged, this, [this](int i) {
        // An index of -1 (no current item) is skipped, so the call type is never set from an empty
        // list.
        if (i < 0)
            return;
        logic.Combo1_Click_CallType(i);
        ShowState();
    });

    ChainTabOrder({Text1[1], Combo1[1], Text1[0], Combo1[0], Text1[2], Text1[3], Text1[4], Text1[5], Text1[6],
                   CommandOK, CommandCANCEL, Command_Prev, Command_Next});
}

void Frm_X_Contact::layoutRows()
{
    // Rows in tab order; hidden optional rows leave no gap.
    QWidget* rows[] = {Text1[1], Combo1[1], Text1[0], Combo1[0], Text1[2],
                       Text1[3], Text1[4],  Text1[5], Text1[6]};
    int y = kTop;
    for (int r = 0; r < 9; ++r) {
        const bool optional = r >= 4;
        // rowVisible is indexed by box number: rows 4 to 8 hold boxes 2 to 6, hence r - 2. Rows 0
        // to 3 (name, call type, ID, ring) always show.
        const bool visible = !optional || logic.rowVisible[size_t(r - 2)];
        rows[r]->setVisible(visible);
        if (!visible)
            continue;
        rows[r]->setGeometry(kFieldX, y, kFieldWidth, 24);
        y += kRowHeight;
    }
    // The height follows the shown rows. With all nine rows, y ends at 15 + 9 * 34 = 321, so the
    // dialog is 371 high and the buttons sit at 333.
    setFixedSize(kWidth, y + 50);
    PlaceButtons(y + 12);
}

void Frm_X_Contact::ShowState()
{
    ShowPatternState();
    layoutRows();
    for (int i = 0; i < 7; ++i) {
        PlaceLabel(Label1[size_t(i)], ModFunLang::GetLangText(20510 + i), Text1[size_t(i)]);
        // Labels 20510 to 20516 pair with boxes 0 to 6, and each label's visibility follows
        // rowVisible.
        Label1[size_t(i)]->setVisible(logic.rowVisible[size_t(i)]);
        SetBoxText(Text1[size_t(i)], logic.text[size_t(i)]);
    }
    // The logic can disable the call-ID box; the box still shows its text.
    Text1[0]->setEnabled(logic.idEnabled);
    for (int j = 0; j < 2; ++j)
        PlaceLabel(Label2[size_t(j)], ModFunLang::GetLangText(20520 + j), Combo1[size_t(j)]);
    // Only the ring list depends on ringEnabled; the call-type list below is always enabled.
    showList(Combo1[0], logic.ringItems, logic.ringIndex, logic.ringEnabled);
    showList(Combo1[1], logic.callTypeItems, logic.callTypeIndex, true);
}

void Frm_X_Contact::Install()
{
    frmMain_Launchers::set(QStringLiteral("Frm_X_Contact"),
                           [] { ShowModal<Frm_X_Contact>(dynamic_cast<QWidget*>(MainWindow::service())); });
}
