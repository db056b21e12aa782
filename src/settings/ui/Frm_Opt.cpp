/*
 * Builds a tabbed options dialog whose widgets mirror the working copy held in Frm_Opt_Logic. The
 * constructor creates the lists, text boxes and three tone frames, and gives each box its key
 * filter and losing-focus rule. Form_Load then fills captions, logic and lists, sets visibility,
 * lays everything out and pushes the logic's state through ShowState. A pick, a tab choice or a
 * box's losing-focus rule goes to the logic first and is mirrored back. OK runs the focused box's
 * rule before the logic stores anything, while reject turns the filters off and resets the logic.
 */
#include "settings/ui/Frm_Opt.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ui/LabelColumns.h"
#include "core/ui/ModPubFun_Captions.h"
#include "mainwin/frmMain_Launchers.h"
#include "platform/Prompt.h"
#include "settings/Mod_BeepPlay.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Geometry constants in pixels, used directly with setGeometry and move. kMaxRowsPerColumn is
// halved in layOut: up to 6 visible rows stay in one column, and 7 or more split into two.
constexpr int kListWidth = 170;
constexpr int kFrameTop = 24;
constexpr int kMaxRowsPerColumn = 13;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 28;
constexpr int kToneFrameHeight = 220;

QString lang(long long id)
{
    return ModFunLang::GetLangText(id);
}

// A box takes at most n typed characters; texts the program shows stay whole (a stored value
// may be longer than what can be typed).
TextBoxRules::KeyHook TypedLimit(QLineEdit* box, int n)
{
    // Returns 0 to drop the key. Only keys from 32 upward count, so control keys such as Backspace
    // always pass. The selection is subtracted because typing replaces it: with n = 4 and "1234"
    // holding "34" selected, 4 - 2 = 2 < 4 and the key passes.
    return [box, n](int key) {
        if (key >= 32 && box->text().size() - box->selectedText().size() >= n)
            return 0;
        return key;
    };
}

void SetBoxText(QLineEdit* box, const QString& text)
{
    // Leaves the box alone when it already shows the text, so a redundant setText does not move
    // the cursor or drop the selection.
    if (box->text() != text)
        box->setText(text);
}

} // namespace

Frm_Opt::Frm_Opt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Opt"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Every list shares gate_, so closing the gate in Form_Load stops onPick from running while
    // the lists are filled.
    for (int k = 0; k < Frm_Opt_Logic::kListCount; ++k) {
        Combo1[size_t(k)] = new PickList(this);
        Combo1[size_t(k)]->setObjectName(QStringLiteral("Combo1_%1").arg(k));
        Combo1[size_t(k)]->setGate(&gate_);
        Combo1[size_t(k)]->setHandler([this, k] { onPick(k); });
        Label1[size_t(k)] = new QLabel(this);
        Label1[size_t(k)]->setObjectName(QStringLiteral("Label1_%1").arg(k));
    }
    // Has no label; buildTab moves it into tab 4's frame, and fillLists fills it from
    // logic.Combo3.
    Combo3 = new PickList(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->hide();
    const auto box = [this](const QString& name) {
        auto* b = new QLineEdit(this);
        b->setObjectName(name);
        return b;
    };
    for (int j = 0; j < 3; ++j) {
        Text1[size_t(j)] = box(QStringLiteral("Text1_%1").arg(j));
        Label2[size_t(j)] = new QLabel(this);
    }
    Text2 = box(QStringLiteral("Text2"));
    Label3 = new QLabel(this);
    txtText3 = box(QStringLiteral("txtText3"));
    lblLabel4 = new QLabel(this);
    // The radio's password and the Bluetooth PIN are secrets: never shown in the clear.
    Text2->setEchoMode(QLineEdit::Password);
    txtText3->setEchoMode(QLineEdit::Password);

    // Each page holds one group box, Frame3[t], which layOut later sizes to fill the page.
    for (int t = 0; t < Frm_Opt_Logic::kTabCount; ++t) {
        auto* page = new QWidget;
        Frame3[size_t(t)] = new QGroupBox(page);
        Frame3[size_t(t)]->setObjectName(QStringLiteral("Frame3_%1").arg(t));
        SSTab1->addTab(page, QString());
    }
    // All three tone frames sit inside the frame of tab 7. Frame t holds two heading labels and
    // five note rows, frequency in Text5 and duration in Text6, indexed 5 * t + n; frame 1's third
    // note, for example, is index 7.
    for (int t = 0; t < 3; ++t) {
        Frame1[size_t(t)] = new QGroupBox(Frame3[7]);
        Frame1[size_t(t)]->setObjectName(QStringLiteral("Frame1_%1").arg(t));
        for (int h = 0; h < 2; ++h)
            Label6[size_t(2 * t + h)] = new QLabel(Frame1[size_t(t)]);
        for (int n = 0; n < 5; ++n) {
            const int i = 5 * t + n;
            Label7[size_t(i)] = new QLabel(Frame1[size_t(t)]);
            Text5[size_t(i)] = new QLineEdit(Frame1[size_t(t)]);
            Text5[size_t(i)]->setObjectName(QStringLiteral("Text5_%1").arg(i));
            Text6[size_t(i)] = new QLineEdit(Frame1[size_t(t)]);
            Text6[size_t(i)]->setObjectName(QStringLiteral("Text6_%1").arg(i));
        }
        Command_Play[size_t(t)] = new QPushButton(QStringLiteral("Play"), Frame1[size_t(t)]);
        Command_Play[size_t(t)]->setObjectName(QStringLiteral("Command_Play_%1").arg(t));
        connect(Command_Play[size_t(t)], &QPushButton::clicked, this, [this, t] { Command_Play_Click(t); });
    }
    CommandOK = new QPushButton(QStringLiteral("OK"), this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    CommandCANCEL->setObjectName(QStringLiteral("CommandCANCEL"));
    TextBoxFilter::SkipLosingFocusRules(CommandCANCEL);
    connect(CommandOK, &QPushButton::clicked, this, &Frm_Opt::CommandOK_Click);
    connect(CommandCANCEL, &QPushButton::clicked, this, &Frm_Opt::CommandCANCEL_Click);

    // The text boxes: digits for the IDs and tones, ASCII for the password and the PIN.
    using TextBoxRules::Keys;
    // Options shared by every box: the key set, a limit on typed characters only, no clipboard,
    // Enter moving on like Tab, and an optional losing-focus rule.
    const auto options = [](QLineEdit* b, Keys keys, int typed, std::function<void()> onFocusOut) {
        TextBoxFilter::Options o;
        o.keys = keys;
        o.keyHook = TypedLimit(b, typed);
        o.blockClipboard = true;
        o.enterToTab = true;
        o.onFocusOut = std::move(onFocusOut);
        return o;
    };
    for (int j = 0; j < 3; ++j) {
        QLineEdit* b = Text1[size_t(j)];
        // On losing focus the logic applies its rule to the ID, and the box then shows the logic's
        // result, which may differ from what was typed.
        addBox(b, options(b, Keys::Number, 8, [this, j] {
                   logic.Text1_LostFocus(j);
                   SetBoxText(Text1[size_t(j)], logic.Text1[size_t(j)].text);
               }));
        // Every edit goes into the logic at once, so OK and the losing-focus rules always see the
        // current text.
        connect(b, &QLineEdit::textChanged, this, [this, j] { logic.Text1[size_t(j)].text = Text1[size_t(j)]->text(); });
    }
    // The password has no losing-focus rule; only its text is copied.
    addBox(Text2, options(Text2, Keys::Ascii, 4, {}));
    connect(Text2, &QLineEdit::textChanged, this, [this] { logic.Text2.text = Text2->text(); });
    // The PIN is checked by pinLeft when it loses focus. onFocusIn marks that the PIN was visited,
    // so OK checks it even when the focus never left the box.
    TextBoxFilter::Options pin = options(txtText3, Keys::Ascii, 6, [this] { pinLeft(); });
    pin.selectAllOnFocus = false;
    pin.onFocusIn = [this] { pinEntered_ = true; };
    addBox(txtText3, pin);
    connect(txtText3, &QLineEdit::textChanged, this, [this] {
        logic.txtText3.text = txtText3->text();
        // A changed PIN is no longer the one that was refused, so the next check runs again.
        pinHeld_ = false;
    });
    txtText3->installEventFilter(this);
    // Note frequencies take up to four typed digits and durations up to three; each box writes
    // back the logic's result after its rule.
    for (int i = 0; i < Frm_Opt_Logic::kNoteCount; ++i) {
        QLineEdit* f = Text5[size_t(i)];
        QLineEdit* d = Text6[size_t(i)];
        addBox(f, options(f, Keys::Number, 4, [this, i] {
                   logic.Text5_LostFocus(i);
                   SetBoxText(Text5[size_t(i)], logic.Text5[size_t(i)].text);
               }));
        addBox(d, options(d, Keys::Number, 3, [this, i] {
                   logic.Text6_LostFocus(i);
                   SetBoxText(Text6[size_t(i)], logic.Text6[size_t(i)].text);
               }));
        connect(f, &QLineEdit::textChanged, this, [this, i] { logic.Text5[size_t(i)].text = Text5[size_t(i)]->text(); });
        connect(d, &QLineEdit::textChanged, this, [this, i] { logic.Text6[size_t(i)].text = Text6[size_t(i)]->text(); });
    }

    for (int t = 0; t < Frm_Opt_Logic::kTabCount; ++t)
        buildTab(t);
    // Lists 27 and 63 are placed on no tab, so they stay hidden whatever the logic's visibility
    // says.
    for (int k : {27, 63}) {  // outside the tabs, never shown
        Combo1[size_t(k)]->hide();
        Label1[size_t(k)]->hide();
    }
    TextBoxFilter::NoDefaultButtons(this);
    // Lets eventFilter see the focus reaching the tab bar.
    SSTab1->tabBar()->installEventFilter(this);
}

TextBoxFilter* Frm_Opt::addBox(QLineEdit* box, TextBoxFilter::Options options)
{
    // Besides the filter, the context menu is turned off, and the filter is kept so closeFilters
    // can turn its rules off.
    box->setContextMenuPolicy(Qt::NoContextMenu);
    TextBoxFilter* f = TextBoxFilter::Install(box, std::move(options));
    filters_.append(f);
    return f;
}

// Puts the tab's controls into its frame (placed later, once their texts are known) and links
// them into the tab order.
void Frm_Opt::buildTab(int tab)
{
    QGroupBox* frame = Frame3[size_t(tab)];
    // A row number encodes its control by range. The checks go from the highest threshold down, so
    // each range is tested only after the ranges above it are ruled out; rows below kText1Row
    // index Combo1 directly.
    for (int row : Frm_Opt_Logic::TabRows(tab)) {
        QWidget* control = nullptr;
        QLabel* label = nullptr;
        if (row >= Frm_Opt_Logic::kPinRow) {
            control = txtText3;
            label = lblLabel4;
        } else if (row >= Frm_Opt_Logic::kText2Row) {
            control = Text2;
            label = Label3;
        } else if (row >= Frm_Opt_Logic::kText1Row) {
            control = Text1[size_t(row - Frm_Opt_Logic::kText1Row)];
            label = Label2[size_t(row - Frm_Opt_Logic::kText1Row)];
        } else {
            control = Combo1[size_t(row)];
            label = Label1[size_t(row)];
        }
        // Only reparents; the position is set in layOut after the captions are known.
        control->setParent(frame);
        label->setParent(frame);
    }
    if (tab == 4)
        Combo3->setParent(frame);
}

void Frm_Opt::setCaptions()
{
    // Tab t takes text 30110 + t both as its tab caption and as its frame title.
    setWindowTitle(lang(30100));
    for (int t = 0; t < Frm_Opt_Logic::kTabCount; ++t) {
        SSTab1->setTabText(t, lang(30110 + t));
        Frame3[size_t(t)]->setTitle(lang(30110 + t));
    }
    for (int k = 0; k < Frm_Opt_Logic::kListCount; ++k)
        Label1[size_t(k)]->setText(lang(30120 + k));
    for (int j = 0; j < 3; ++j)
        Label2[size_t(j)]->setText(lang(30101 + j));
    Label3->setText(lang(30108));
    lblLabel4->setText(lang(301000));
    for (int t = 0; t < 3; ++t) {
        Frame1[size_t(t)]->setTitle(lang(39300 + t));
        Label6[size_t(2 * t)]->setText(lang(39310));
        Label6[size_t(2 * t + 1)]->setText(lang(39311));
        for (int n = 0; n < 5; ++n)
            Label7[size_t(5 * t + n)]->setText(lang(39312 + n));
    }
    ModPubFun::SetOkCancelCaption(this);
}

void Frm_Opt::layOut()
{
    // The tab order is one chain starting at the tab widget: each tab's rows in row order, then
    // tab 7's tone boxes and Play buttons, then OK and Cancel.
    QSize content(0, 0);
    QWidget* previous = SSTab1;
    const auto chain = [&previous](QWidget* w) {
        setTabOrder(previous, w);
        previous = w;
    };
    for (int tab = 0; tab < Frm_Opt_Logic::kTabCount; ++tab) {
        std::vector<LabelColumns::Row> rows;
        int placed = 0;
        for (int row : Frm_Opt_Logic::TabRows(tab)) {
            QWidget* control = nullptr;
            QLabel* label = nullptr;
            // Only lists can be hidden. A hidden row still goes into rows, with placed false so
            // LabelColumns skips it, and still joins the tab chain.
            bool shown = true;
            if (row >= Frm_Opt_Logic::kPinRow) {
                control = txtText3, label = lblLabel4;
            } else if (row >= Frm_Opt_Logic::kText2Row) {
                control = Text2, label = Label3;
            } else if (row >= Frm_Opt_Logic::kText1Row) {
                control = Text1[size_t(row - Frm_Opt_Logic::kText1Row)];
                label = Label2[size_t(row - Frm_Opt_Logic::kText1Row)];
            } else {
                control = Combo1[size_t(row)], label = Label1[size_t(row)];
                shown = logic.Combo1[size_t(row)].visible;
            }
            rows.push_back({label, control, shown});
            placed += shown ? 1 : 0;
            chain(control);
        }
        // Lists as wide as their longest entry needs (at least kListWidth).
        int listWidth = kListWidth;
        for (const LabelColumns::Row& r : rows)
            if (r.placed)
                listWidth = std::max(listWidth, r.control->sizeHint().width());
        // One column, or two of equal length.
        const int perColumn = placed <= kMaxRowsPerColumn / 2 ? placed : (placed + 1) / 2;
        std::vector<LabelColumns::Row> column;
        int inColumn = 0;
        QPoint at(10, kFrameTop);
        QRect covered(at, QSize(1, 1));
        for (size_t i = 0; i < rows.size(); ++i) {
            column.push_back(rows[i]);
            inColumn += rows[i].placed ? 1 : 0;
            const bool last = i + 1 == rows.size();
            // A column closes once it holds perColumn visible rows and the next row is visible;
            // hidden rows after the break stay with the earlier column. The last row always closes
            // the column.
            if ((inColumn == perColumn && !last && rows[i + 1].placed) || last) {
                const QRect r = LabelColumns::Place(column, at, listWidth);
                covered = covered.united(r);
                at = QPoint(r.right() + 1 + LabelColumns::kColumnGap, kFrameTop);
                column.clear();
                inColumn = 0;
            }
        }
        // Tab 7 is the only tab with tone frames; they go in one row 12 pixels below whatever the
        // lists covered.
        if (tab == 7) {
            // The three tone frames side by side under the lists, sized to their texts.
            int labelW = 0, boxW = 80;
            for (QLabel* l : Label7) {
                l->adjustSize();
                labelW = std::max(labelW, l->width());
            }
            for (QLabel* l : Label6) {
                l->adjustSize();
                boxW = std::max(boxW, l->width());
            }
            const int freqX = 10 + labelW + 7;  // 100 twips
            const int durX = freqX + boxW + 10;
            const int frameW = std::max(durX + boxW + 10, 0);
            const int top = covered.bottom() + 12;
            int left = 10;
            for (int t = 0; t < 3; ++t) {
                QGroupBox* f = Frame1[size_t(t)];
                // A frame widens beyond frameW when its title needs more, and the next frame
                // starts 11 pixels to its right.
                const int titleW = f->fontMetrics().horizontalAdvance(f->title()) + 30;
                f->setGeometry(left, top, std::max(frameW, titleW), kToneFrameHeight);
                left = f->geometry().right() + 11;
                for (int h = 0; h < 2; ++h) {
                    QLabel* l = Label6[size_t(2 * t + h)];
                    // Each heading is centred over its box column.
                    l->move((h == 0 ? freqX : durX) + (boxW - l->width()) / 2, 22);
                }
                for (int n = 0; n < 5; ++n) {
                    const int i = 5 * t + n;
                    // Note rows start at 44 and step by 28, so the fifth row sits at 156 and the
                    // Play button at 44 + 140 + 4 = 188, under the duration column.
                    const int y = 44 + 28 * n;
                    Text5[size_t(i)]->setGeometry(freqX, y, boxW, 24);
                    Text6[size_t(i)]->setGeometry(durX, y, boxW, 24);
                    QLabel* l = Label7[size_t(i)];
                    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    l->setFixedHeight(24);
                    l->move(0, y);
                    ModPubFun::SetLabelLeftOfText(l, Text5[size_t(i)], LabelColumns::kLabelGapTwips);
                    chain(Text5[size_t(i)]);
                    chain(Text6[size_t(i)]);
                }
                Command_Play[size_t(t)]->setGeometry(durX, 44 + 28 * 5 + 4, boxW, kButtonHeight);
                chain(Command_Play[size_t(t)]);
                covered = covered.united(f->geometry());
            }
        }
        // The content size is the largest over all tabs, and every page's frame then takes that
        // same size.
        content = content.expandedTo(QSize(covered.right() + 12, covered.bottom() + 12));
    }
    chain(CommandOK);
    chain(CommandCANCEL);
    const int stripHeight = SSTab1->tabBar()->sizeHint().height() + 8;
    // The tab strip is never narrower than its tabs need.
    const int w = std::max(content.width() + 20, SSTab1->tabBar()->sizeHint().width() + 10);
    for (QGroupBox* f : Frame3)  // each frame fills its page
        f->setGeometry(6, 6, w - 16, content.height());
    SSTab1->setGeometry(10, 10, w, content.height() + 12 + stripHeight);
    const int bottom = SSTab1->geometry().bottom() + 12;
    // Cancel is right-aligned with the tab widget, and OK sits 10 pixels to its left.
    CommandCANCEL->setGeometry(SSTab1->geometry().right() - kButtonWidth, bottom, kButtonWidth, kButtonHeight);
    CommandOK->setGeometry(CommandCANCEL->x() - 10 - kButtonWidth, bottom, kButtonWidth, kButtonHeight);
    resize(SSTab1->geometry().right() + 11, bottom + kButtonHeight + 12);
}

void Frm_Opt::fillLists()
{
    for (int k = 0; k < Frm_Opt_Logic::kListCount; ++k) {
        const OptListState& s = logic.Combo1[size_t(k)];
        Combo1[size_t(k)]->fill(s.texts, s.data);
    }
    Combo3->fill(logic.Combo3.texts, logic.Combo3.data);
}

void Frm_Opt::Form_Load()
{
    // Closes the gate until Form_Load returns, so filling and selecting the lists runs no pick
    // handlers.
    const HandlerGate::Closed loading(gate_);
    setCaptions();
    logic.Form_Load();
    fillLists();
    for (int k = 0; k < Frm_Opt_Logic::kListCount; ++k) {
        const bool shown = logic.Combo1[size_t(k)].visible;
        Combo1[size_t(k)]->setVisible(shown);
        Label1[size_t(k)]->setVisible(shown);
    }
    // Finds the first selectable tab; when no tab is selectable, index 0 is shown.
    int first = -1;
    for (int t = 0; t < Frm_Opt_Logic::kTabCount; ++t) {
        SSTab1->setTabEnabled(t, logic.tabSelectable[size_t(t)]);
        if (first < 0 && logic.tabSelectable[size_t(t)])
            first = t;
    }
    layOut();
    {
        // Blocked so that choosing the opening tab does not run onTabChosen before ShowState.
        const QSignalBlocker block(SSTab1);
        SSTab1->setCurrentIndex(std::max(first, 0));
    }
    ShowState();
    // Connected only once, so calling Form_Load again adds no second handler.
    if (!loaded_) {
        connect(SSTab1, &QTabWidget::currentChanged, this, &Frm_Opt::onTabChosen);
        loaded_ = true;
    }
}

void Frm_Opt::ShowState()
{
    // Pushes the logic's state to the widgets after every change. showIndex runs only when the
    // index differs, and SetBoxText leaves unchanged boxes untouched.
    for (int k = 0; k < Frm_Opt_Logic::kListCount; ++k) {
        const OptListState& s = logic.Combo1[size_t(k)];
        PickList* c = Combo1[size_t(k)];
        if (c->currentIndex() != s.current)
            c->showIndex(s.current);
        c->setEnabled(s.enabled);
    }
    for (int j = 0; j < 3; ++j) {
        SetBoxText(Text1[size_t(j)], logic.Text1[size_t(j)].text);
        Text1[size_t(j)]->setEnabled(logic.Text1[size_t(j)].enabled);
    }
    SetBoxText(Text2, logic.Text2.text);
    Text2->setEnabled(logic.Text2.enabled);
    // Replacing the PIN box's text from the logic also drops any refusal that was being held.
    if (txtText3->text() != logic.txtText3.text) {
        txtText3->setText(logic.txtText3.text);
        pinHeld_ = false;
    }
    txtText3->setEnabled(logic.txtText3.enabled);
    for (int i = 0; i < Frm_Opt_Logic::kNoteCount; ++i) {
        SetBoxText(Text5[size_t(i)], logic.Text5[size_t(i)].text);
        SetBoxText(Text6[size_t(i)], logic.Text6[size_t(i)].text);
    }
    for (QGroupBox* f : Frame1)
        f->setEnabled(logic.toneFramesEnabled);
}

void Frm_Opt::onPick(int k)
{
    // The new index reaches the logic before Combo1_Click, so its rule works on the pick;
    // ShowState then shows any other list or box the rule changed.
    logic.Combo1[size_t(k)].current = Combo1[size_t(k)]->currentIndex();
    logic.Combo1_Click(k);
    ShowState();
}

void Frm_Opt::onTabChosen(int tab)
{
    logic.EnableCurrentTab(tab);
    ShowState();
}

bool Frm_Opt::eventFilter(QObject* watched, QEvent* event)
{
    // Moving the focus into the tab bar counts as choosing the tab already shown, which
    // currentChanged does not report.
    if (watched == SSTab1->tabBar() && event->type() == QEvent::FocusIn)
        onTabChosen(SSTab1->currentIndex());
    // A key in the PIN box: a later commit by keyboard checks the PIN again.
    if (watched == txtText3 && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride))
        pinHeld_ = false;
    return QDialog::eventFilter(watched, event);
}

bool Frm_Opt::pinLeft()
{
    // Refuses a nested check while one is running, returning false without validating.
    if (inPinCheck_)
        return false;
    inPinCheck_ = true;
    const bool ok = logic.txtText3_Validate();
    inPinCheck_ = false;
    // On success both marks are cleared, so OK does not check the PIN again.
    if (ok) {
        pinEntered_ = false;
        pinHeld_ = false;
        return true;
    }
    // On failure the refusal is held until the PIN is edited, and the focus goes back to the box
    // on tab 8.
    pinHeld_ = true;
    // The focus stays in the box (back on its tab when the user chose another).
    if (SSTab1->currentIndex() != 8)
        SSTab1->setCurrentIndex(8);
    QPointer<QLineEdit> box = txtText3;
    box->setFocus(Qt::OtherFocusReason);
    return false;
}

bool Frm_Opt::runFocusedBoxRule()
{
    // OK can be reached by key without the focus leaving a box, so the focused box's losing-focus
    // rule runs here.
    QWidget* w = QApplication::focusWidget();
    // Once the PIN was visited: a held refusal blocks OK, and a PIN box that still has the focus
    // or is no longer visible is checked now. Otherwise the focused ID or note box gets its rule,
    // and the result is true.
    if (pinEntered_) {
        if (pinHeld_)
            return false;  // its leaving check has just refused it and said so
        if (w == txtText3 || !txtText3->isVisible())
            return pinLeft();
    }
    for (int j = 0; j < 3; ++j)
        if (w == Text1[size_t(j)])
            logic.Text1_LostFocus(j);
    for (int i = 0; i < Frm_Opt_Logic::kNoteCount; ++i) {
        if (w == Text5[size_t(i)])
            logic.Text5_LostFocus(i);
        if (w == Text6[size_t(i)])
            logic.Text6_LostFocus(i);
    }
    return true;
}

void Frm_Opt::closeFilters()
{
    // Turns every box's rules off, so focus moves while the dialog closes run no losing-focus
    // checks.
    for (TextBoxFilter* f : std::as_const(filters_))
        f->setRulesEnabled(false);
}

void Frm_Opt::CommandOK_Click()
{
    // Stops before anything is stored when the PIN check refuses.
    if (!runFocusedBoxRule())
        return;
    logic.CommandOK_Click();
    closeFilters();
    accept();
}

void Frm_Opt::CommandCANCEL_Click()
{
    reject();
}

void Frm_Opt::reject()
{
    // Cancel, Escape and the close box: no box check, nothing stored, the working copies reset.
    closeFilters();
    logic.CommandCANCEL_Click();
    QDialog::reject();
}

void Frm_Opt::Command_Play_Click(int t)
{
    // The logic hands over a copy of the frame's notes, and ShowState then shows whatever the
    // logic changed while taking them.
    const AlertTone notes = logic.TakeToneForPlay(t);
    ShowState();
    // The dialog may close during the preview: only the copied notes are used from here on.
    Mod_BeepPlay::PlayToneSequence(notes);
}

int Frm_Opt::ShowModal(QWidget* parent)
{
    // Form_Load must run before exec, so the dialog opens filled; the result is exec's.
    Frm_Opt dlg(parent);
    dlg.Form_Load();
    return platform::prompt().exec(dlg);
}

void Frm_Opt::Install()
{
    frmMain_Launchers::set(QStringLiteral("Frm_Opt"), [] {
        // The parent is the main window service as a widget; dynamic_cast gives nullptr when it is
        // not one, and the dialog then has no parent.
        ShowModal(dynamic_cast<QWidget*>(MainWindow::service()));
    });
}
