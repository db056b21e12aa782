/*
 * Builds the roaming channel editor on top of Frm_X_WanderCH_Logic. The three boxes and two lists
 * write each edit straight into logic.text, ccIndex and slotIndex without a redraw. ShowState
 * copies those values back and refills the lists. When the logic names a box in focusBox,
 * ShowState moves focus there once.
 */
#include "editors/lists/ui/Frm_X_WanderCH.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "editors/lists/EditorText.h"
#include "mainwin/frmMain_Launchers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int kWidth = 460;
constexpr int kHeight = 240;
constexpr int kLabelWidth = 170;
constexpr int kBoxX = 190;

// The list is refilled only when its count or its last entry differs from items; when both match,
// the entries stay and only the index is set. The blocker keeps the refill from writing back into
// ccIndex or slotIndex.
void showItems(QComboBox* c, const QStringList& items, int index)
{
    const QSignalBlocker block(c);
    if (c->count() != items.size() || (c->count() > 0 && c->itemText(c->count() - 1) != items.last())) {
        c->clear();
        c->addItems(items);
    }
    c->setCurrentIndex(index);
}

} // namespace

Frm_X_WanderCH::Frm_X_WanderCH(QWidget* parent)
    : RecordEditorDialog(logic, QStringLiteral("Frm_X_WanderCH"), parent)
{
    setFixedSize(kWidth, kHeight);
    const auto label = [this](const QString& name, int y) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setGeometry(10, y, kLabelWidth, 24);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    // Receive, transmit, colour code, time slot, name: top to bottom.
    const int boxY[3] = {15, 50, 155};
    for (int i = 0; i < 3; ++i) {
        Label1[size_t(i)] = label(QStringLiteral("Label1_%1").arg(i), boxY[i]);
        TextBox1[size_t(i)] = new QLineEdit(this);
        TextBox1[size_t(i)]->setObjectName(QStringLiteral("TextBox1_%1").arg(i));
        TextBox1[size_t(i)]->setGeometry(kBoxX, boxY[i], 200, 24);
    }
    for (int j = 0; j < 2; ++j) {
        Label2[size_t(j)] = label(QStringLiteral("Label2_%1").arg(j), 85 + 35 * j);
        Combo1[size_t(j)] = new QComboBox(this);
        Combo1[size_t(j)]->setObjectName(QStringLiteral("Combo1_%1").arg(j));
        Combo1[size_t(j)]->setGeometry(kBoxX, 85 + 35 * j, 200, 24);
    }
    PlaceButtons(kHeight - 40);

    // Every box: Enter moves on, the clipboard keys pass. The name takes what its field keeps in
    // the radio (RadioTextForm::fields::RoamChannelName), dropping any other letter with its reason.
    for (int i = 0; i < 3; ++i) {
        TextBoxFilter::Options o;
        o.enterToTab = true;
        if (i == Frm_X_WanderCH_Logic::NameBox) {
            // Roaming zones list their members' names joined by "|".
            o.dropChars = QStringLiteral("|");
            o.maxBytes = Frm_X_WanderCH_Logic::kNameMaxBytes;
            o.kept = TextBoxRules::Kept::Radio;
        } else {
            // The frequency boxes take decimal keys and a character cap from setMaxLength; only
            // the name is capped in bytes.
            o.keys = TextBoxRules::Keys::Decimal;
            TextBox1[size_t(i)]->setMaxLength(Frm_X_WanderCH_Logic::kFreqMaxLength);
        }
        AddTextBox(TextBox1[size_t(i)], o);
        connect(TextBox1[size_t(i)], &QLineEdit::textChanged, this,
                [this, i] { logic.text[size_t(i)] = TextBoxFilter::StoredText(TextBox1[size_t(i)]); });
    }
    connect(Combo1[0], &QComboBox::currentIndexChanged, this, [this](int i) { logic.ccIndex = i; });
    connect(Combo1[1], &QComboBox::currentIndexChanged, this, [this](int i) { logic.slotIndex = i; });

    ChainTabOrder({TextBox1[0], TextBox1[1], Combo1[0], Combo1[1], TextBox1[2], CommandOK, CommandCANCEL,
                   Command_Prev, Command_Next});
}

void Frm_X_WanderCH::ShowState()
{
    ShowPatternState();
    // These are the captions for receive, transmit and name, in box order.
    const int labelIds[3] = {21901, 21902, 21905};
    for (int i = 0; i < 3; ++i) {
        Label1[size_t(i)]->setText(ModFunLang::GetLangText(labelIds[i]));
        SetBoxText(TextBox1[size_t(i)], logic.text[size_t(i)]);
    }
    Label2[0]->setText(ModFunLang::GetLangText(21903));
    Label2[1]->setText(ModFunLang::GetLangText(21904));
    showItems(Combo1[0], logic.ccItems, logic.ccIndex);
    showItems(Combo1[1], logic.slotItems, logic.slotIndex);
    // focusBox is reset to −1 after use, so later redraws leave focus alone.
    if (logic.focusBox >= 0) {
        TextBox1[size_t(logic.focusBox)]->setFocus();
        logic.focusBox = -1;
    }
}

void Frm_X_WanderCH::Install()
{
    frmMain_Launchers::set(QStringLiteral("Frm_X_WanderCH"),
                           [] { ShowModal<Frm_X_WanderCH>(dynamic_cast<QWidget*>(MainWindow::service())); });
}
