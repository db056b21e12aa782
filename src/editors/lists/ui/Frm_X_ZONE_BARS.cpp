/*
 * Builds the zone bar editor on top of Frm_X_ZONE_BARS_Logic: the on/off and zone lists, a tab
 * widget, and the number box. The tab widget holds degree-and-minutes controls on page 0 and
 * decimal-degree controls on page 1 for each of two axes. Changes of zone, hemisphere or page, and
 * leaving a minutes or decimal box, call a logic method and then ShowState, which rereads every
 * list and box; the other controls write their field straight into the logic. Each axis has one
 * hemisphere list per page; both are filled from the same kindItems but keep separate indices.
 */
#include "editors/lists/ui/Frm_X_ZONE_BARS.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "mainwin/frmMain_Launchers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

constexpr int kWidth = 520;
constexpr int kHeight = 330;
constexpr int kLabelWidth = 150;
constexpr int kControlX = 170;

// Every entry is compared, and any difference refills the box. The blocker keeps clear(),
// addItems() and setCurrentIndex() from firing the handlers connected in the constructor, which
// would otherwise write into the logic or redraw in the middle of the update.
void showItems(QComboBox* c, const QStringList& items, int index)
{
    const QSignalBlocker block(c);
    bool same = c->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i)
        same = c->itemText(i) == items[i];
    if (!same) {
        c->clear();
        c->addItems(items);
    }
    c->setCurrentIndex(index);
}

QLabel* label(QWidget* parent, int textId, int y)
{
    // The caption is read once at creation and ShowState never resets it; the object name carries
    // the text id, as in "Label_22000".
    auto* l = new QLabel(ModFunLang::GetLangText(textId), parent);
    l->setObjectName(QStringLiteral("Label_%1").arg(textId));
    l->setGeometry(10, y, kLabelWidth, 24);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

Frm_X_ZONE_BARS::Frm_X_ZONE_BARS(QWidget* parent)
    : RecordEditorDialog(logic, QStringLiteral("Frm_X_ZONE_BARS"), parent)
{
    setFixedSize(kWidth, kHeight);
    const auto combo = [](QWidget* p, const QString& name, int x, int y, int w) {
        auto* c = new QComboBox(p);
        c->setObjectName(name);
        c->setGeometry(x, y, w, 24);
        return c;
    };
    const auto box = [](QWidget* p, const QString& name, int x, int y, int w) {
        auto* b = new QLineEdit(p);
        b->setObjectName(name);
        b->setGeometry(x, y, w, 24);
        return b;
    };
    label(this, 22000, 15);
    ComboEnable = combo(this, QStringLiteral("ComboEnable"), kControlX, 15, 160);
    label(this, 22001, 50);
    ComboZone = combo(this, QStringLiteral("ComboZone"), kControlX, 50, 160);
    // This list is hidden and stacked on ComboZone; ShowState selects in it the entry of
    // zoneValues that matches the chosen zone's text.
    ComboZoneValue = combo(this, QStringLiteral("ComboZoneValue"), kControlX, 50, 160);
    ComboZoneValue->setVisible(false);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(10, 85, kWidth - 20, 160);
    auto* page0 = new QWidget;
    auto* page1 = new QWidget;
    // The page titles are fixed strings, not language texts.
    SSTab1->addTab(page0, QStringLiteral("ddd.mm.mm"));
    SSTab1->addTab(page1, QStringLiteral("ddd.ddddd"));
    // Page 0: degree, minutes, hemisphere per axis; page 1: decimal degrees, hemisphere.
    const int degreeLabel[2] = {10903, 10907};
    const int minutesLabel[2] = {10904, 10908};
    const int kindLabel[2] = {10906, 10910};
    for (int a = 0; a < 2; ++a) {
        // Axis 0 fills the left half of each page. Axis 1 starts 245 pixels in, so its controls
        // sit at x 365 to 475 of the 500-wide tab widget.
        const int x = a == 0 ? 0 : 245;
        auto place = [x](QLabel* l, int y) { l->setGeometry(x + 5, y, 110, 24); };
        // label() places each caption at x 10, y 0; place() then moves it to the axis's column and
        // row and makes it 110 pixels wide.
        place(label(page0, degreeLabel[a], 0), 10);
        ComboDegree[size_t(a)] = combo(page0, QStringLiteral("ComboDegree_%1").arg(a), x + 120, 10, 110);
        place(label(page0, minutesLabel[a], 0), 45);
        TextMinutes[size_t(a)] = box(page0, QStringLiteral("TextMinutes_%1").arg(a), x + 120, 45, 110);
        place(label(page0, kindLabel[a], 0), 80);
        ComboKind[size_t(a)][0] = combo(page0, QStringLiteral("ComboKind_%1_0").arg(a), x + 120, 80, 110);
        place(label(page1, degreeLabel[a], 0), 10);
        TextDecimal[size_t(a)] = box(page1, QStringLiteral("TextDecimal_%1").arg(a), x + 120, 10, 110);
        place(label(page1, kindLabel[a], 0), 45);
        ComboKind[size_t(a)][1] = combo(page1, QStringLiteral("ComboKind_%1_1").arg(a), x + 120, 45, 110);
    }
    label(this, 22010, 255);
    txtText1 = box(this, QStringLiteral("txtText1"), kControlX, 255, 160);
    PlaceButtons(kHeight - 40);

    // Only the index is stored; nothing is redrawn.
    connect(ComboEnable, &QComboBox::currentIndexChanged, this, [this](int i) { logic.enableIndex = i; });
    connect(ComboZone, &QComboBox::currentIndexChanged, this, [this](int i) {
        logic.ZoneChosen(i);
        ShowState();
    });
    for (int a = 0; a < 2; ++a) {
        connect(ComboDegree[size_t(a)], &QComboBox::currentIndexChanged, this,
                [this, a](int i) { logic.degreeIndex[size_t(a)] = i; });
        for (int p = 0; p < 2; ++p)
            connect(ComboKind[size_t(a)][size_t(p)], &QComboBox::currentIndexChanged, this, [this, a, p](int i) {
                logic.KindChosen(a, p, i);
                ShowState();
            });
        TextBoxFilter::Options minutes;
        // Focus leaves the text as it is rather than selecting it.
        minutes.selectAllOnFocus = false;
        minutes.onFocusOut = [this, a] {
            logic.MinutesBox_LostFocus(a);
            ShowState();
        };
        AddTextBox(TextMinutes[size_t(a)], minutes);
        connect(TextMinutes[size_t(a)], &QLineEdit::textChanged, this,
                [this, a] { logic.minutesText[size_t(a)] = TextMinutes[size_t(a)]->text(); });
        TextBoxFilter::Options decimal;
        decimal.selectAllOnFocus = false;
        decimal.onFocusOut = [this, a] {
            logic.DecimalBox_LostFocus(a);
            ShowState();
        };
        AddTextBox(TextDecimal[size_t(a)], decimal);
        connect(TextDecimal[size_t(a)], &QLineEdit::textChanged, this,
                [this, a] { logic.decimalText[size_t(a)] = TextDecimal[size_t(a)]->text(); });
    }
    // This box takes digits only, blocks the clipboard and treats Enter as Tab. On leaving, the
    // logic handles valueText and only this box is rewritten.
    TextBoxFilter::Options number;
    number.keys = TextBoxRules::Keys::Number;
    number.blockClipboard = true;
    number.enterToTab = true;
    number.selectAllOnFocus = false;
    number.onFocusOut = [this] {
        logic.NumberBox_LostFocus();
        SetBoxText(txtText1, logic.valueText);
    };
    AddTextBox(txtText1, number);
    connect(txtText1, &QLineEdit::textChanged, this, [this] { logic.valueText = txtText1->text(); });
    // currentChanged names the new page only: the logic keeps the page that is left.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int newPage) {
        logic.TabChanged(newPage);
        ShowState();
    });
}

void Frm_X_ZONE_BARS::ShowState()
{
    ShowPatternState();
    showItems(ComboEnable, logic.enableItems, logic.enableIndex);
    showItems(ComboZone, logic.zoneItems, logic.zoneIndex);
    // The index is −1, with no selection, when no zone is chosen or its text is not in zoneValues.
    // Example: if zoneItems[2] is found at position 5 of zoneValues, entry 5 is selected.
    showItems(ComboZoneValue, logic.zoneValues,
              logic.zoneIndex >= 0 ? static_cast<int>(logic.zoneValues.indexOf(logic.zoneItems.value(logic.zoneIndex))) : -1);
    for (int a = 0; a < 2; ++a) {
        showItems(ComboDegree[size_t(a)], logic.degreeItems[size_t(a)], logic.degreeIndex[size_t(a)]);
        for (int p = 0; p < 2; ++p)
            showItems(ComboKind[size_t(a)][size_t(p)], logic.kindItems[size_t(a)], logic.kindIndex[size_t(a)][size_t(p)]);
        SetBoxText(TextMinutes[size_t(a)], logic.minutesText[size_t(a)]);
        SetBoxText(TextDecimal[size_t(a)], logic.decimalText[size_t(a)]);
    }
    SetBoxText(txtText1, logic.valueText);
    // The tab control keeps its page across Prev and Next by itself.
}

void Frm_X_ZONE_BARS::Install()
{
    frmMain_Launchers::set(QStringLiteral("Frm_X_ZONE_BARS"), [] {
        ShowModal<Frm_X_ZONE_BARS>(dynamic_cast<QWidget*>(MainWindow::service()));
    });
}
