#include "settings/ui/Frm_OneKey.h"

#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "core/ui/CellEditor.h"
#include "core/ui/ModPubFun_Captions.h"
#include "core/ui/TextBoxFilter.h"
#include "mainwin/frmMain_Launchers.h"
#include "platform/Prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using Logic = Frm_OneKey_Logic;

namespace {

// Widths the dialog chooses where none is prescribed, in twips.
constexpr int kQuickCallColumnTwips = 2400;
constexpr int kKeyColumnTwips = 1800;
constexpr int kHeaderRowTwips = 500;

QComboBox* makeCombo(QWidget* parent, const char* name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->hide();
    return c;
}

// The grid whose viewport carries a cell editor.
QAbstractItemView* gridOf(QWidget* editor)
{
    return qobject_cast<QAbstractItemView*>(editor->parentWidget()->parentWidget());
}

} // namespace

Frm_OneKey::Frm_OneKey(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_OneKey"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    for (int g = 0; g < Logic::GridCount; ++g) {
        auto* grid = new QTableWidget(SSTab1);
        grid->setObjectName(QStringLiteral("MSFlexGrid1_%1").arg(g));
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setSelectionBehavior(QAbstractItemView::SelectItems);
        grid->installEventFilter(this);
        SSTab1->addTab(grid, QString());
        MSFlexGrid1[static_cast<std::size_t>(g)] = grid;
        connect(grid, &QTableWidget::cellDoubleClicked, this,
                [this, g](int row, int col) { MSFlexGrid1_DblClick(g, row + 1, col + 1); });
        CellEditor::OpenByKeys(grid, [this, g](int row, int col) { MSFlexGrid1_DblClick(g, row + 1, col + 1); });
    }
    SSTab1->tabBar()->installEventFilter(this);
    // Another tab takes the pending edit along, also when the tab bar does not take the focus.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { CommitEdit(); });

    QWidget* quickView = MSFlexGrid1[Logic::QuickCallGrid]->viewport();
    QWidget* keyView = MSFlexGrid1[Logic::KeyGrid]->viewport();
    ComboKind = makeCombo(quickView, "Combo1_0");
    ComboTarget = makeCombo(quickView, "Combo1_1");
    Text1 = new QLineEdit(MSFlexGrid1[Logic::StatusGrid]->viewport());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();
    ComboAttr = makeCombo(keyView, "Combo1_4");
    ComboQuickCall = makeCombo(keyView, "Combo1_5");
    Combo2 = makeCombo(keyView, "Combo2");
    ComboContent = makeCombo(keyView, "Combo1_7");
    Command_Contact = new QPushButton(keyView);
    Command_Contact->setObjectName(QStringLiteral("Command_Contact"));
    Command_Contact->hide();

    for (QComboBox* c : {ComboKind, ComboTarget, ComboAttr, ComboQuickCall, Combo2, ComboContent})
        connect(c, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (!filling_)
                logic_.setEditorSelection(index);
        });
    // The status text takes what its field keeps in the radio (RadioTextForm::fields::StatusMessage),
    // dropping any other letter with its reason.
    TextBoxFilter::Options text;
    text.blockClipboard = true;
    text.maxBytes = Logic::kStatusTextBytes;
    text.kept = TextBoxRules::Kept::Radio;
    TextBoxFilter::Install(Text1, text);
    connect(Text1, &QLineEdit::textChanged, this, [this] {
        if (!filling_)
            logic_.setEditorText(TextBoxFilter::StoredText(Text1));  // the filter may have cut it meanwhile
    });
    connect(Command_Contact, &QPushButton::clicked, this, [this] { Command_Contact_Click(); });
    // Enter stores through the grid's focus; Esc closes without storing. Installed after the text
    // box's filter, so the status text box's Enter comes here first. The contact button takes
    // Enter as a press.
    const auto drop = [this] { logic_.HideEditors(); };
    const auto store = [this] { CommitEdit(); };
    for (QWidget* w : std::initializer_list<QWidget*>{ComboKind, ComboTarget, Text1, ComboAttr, ComboQuickCall,
                                                      Combo2, ComboContent})
        CellEditor::CloseByKeys(w, gridOf(w), store, drop);
    CellEditor::CloseByKeys(Command_Contact, gridOf(Command_Contact), nullptr, drop);

    QWidget* buttons = ModPubFun::AddOkCancelButtons(this, CommandOK, CommandCANCEL);
    CommandOK->installEventFilter(this);
    CommandCANCEL->installEventFilter(this);
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCANCEL, &QPushButton::clicked, this, &QDialog::reject);
    TextBoxFilter::NoDefaultButtons(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addWidget(buttons);
    Form_Load();
}

void Frm_OneKey::Install()
{
    frmMain_Launchers::set(QStringLiteral("Frm_OneKey"), [] {
        Frm_OneKey dlg(QApplication::activeWindow());
        platform::prompt().exec(dlg);
    });
}

void Frm_OneKey::Form_Load()
{
    for (QTableWidget* g : MSFlexGrid1)
        g->setUpdatesEnabled(false);
    logic_.Form_Load();
    InitGrids();
    setWindowTitle(ModFunLang::GetLangText(30300));
    for (int g = 0; g < Logic::GridCount; ++g)
        SSTab1->setTabText(g, ModFunLang::GetLangText(30301 + g));
    ModPubFun::SetOkCancelCaption(this);
    ShowGrids();
    for (QTableWidget* g : MSFlexGrid1)
        g->setUpdatesEnabled(true);
    HideEditors();
    int width = 0;
    for (QTableWidget* g : MSFlexGrid1) {
        int w = g->verticalHeader()->width() + g->frameWidth() * 2 + 24;
        for (int c = 0; c < g->columnCount(); ++c)
            w += g->isColumnHidden(c) ? 0 : g->columnWidth(c);
        width = std::max(width, w);
    }
    resize(width + 40, 480);
}

// Rows and columns: the header row and label column are the Qt headers; the table's row i and
// column j are the logic's row i + 1 and column j + 1.
void Frm_OneKey::InitGrids()
{
    // Rows as high as the tallest cell editor: an editor covering its cell is never squeezed.
    int editorHeight = 0;
    for (const QWidget* w : std::initializer_list<const QWidget*>{ComboKind, Text1, Command_Contact})
        editorHeight = std::max(editorHeight, w->sizeHint().height());
    for (int g = 0; g < Logic::GridCount; ++g) {
        QTableWidget* grid = MSFlexGrid1[static_cast<std::size_t>(g)];
        const int rows = Logic::RowCount(g) - 1;
        const int cols = Logic::ColumnCount(g) - 1;
        grid->clear();
        grid->verticalHeader()->setDefaultSectionSize(
            std::max(grid->verticalHeader()->defaultSectionSize(), editorHeight));
        grid->setRowCount(rows);
        grid->setColumnCount(cols);
        QStringList headers, labels;
        for (int c = 1; c <= cols; ++c)
            headers << Logic::HeaderText(g, c);
        for (int r = 1; r <= rows; ++r)
            labels << logic_.cell(g, r, 0);
        grid->setHorizontalHeaderLabels(headers);
        grid->setVerticalHeaderLabels(labels);
        grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
        grid->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
        grid->horizontalHeader()->setFixedHeight(ModPubFun::TwipsToPixels(kHeaderRowTwips));
        grid->setCornerButtonEnabled(false);
        grid->horizontalHeader()->setSectionsClickable(false);
        grid->verticalHeader()->setSectionsClickable(false);
        // At least the prescribed width, and as wide as the longest label or the column's title.
        int labelWidth = ModPubFun::TwipsToPixels(Logic::ColumnTwips(g, 0));
        for (const QString& t : labels + QStringList{Logic::HeaderText(g, 0)})
            labelWidth = std::max(labelWidth, grid->verticalHeader()->fontMetrics().horizontalAdvance(t) + 16);
        grid->verticalHeader()->setFixedWidth(labelWidth);
        // The corner cell carries the label column's title (both headers have fixed sizes).
        auto* corner = grid->findChild<QLabel*>(QStringLiteral("CornerTitle"));
        if (!corner) {
            corner = new QLabel(grid);
            corner->setObjectName(QStringLiteral("CornerTitle"));
            corner->setAlignment(Qt::AlignCenter);
            corner->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        corner->setText(Logic::HeaderText(g, 0));
        corner->setGeometry(grid->frameWidth(), grid->frameWidth(), labelWidth,
                            grid->horizontalHeader()->height());
        for (int c = 1; c <= cols; ++c) {
            const int twips = Logic::ColumnTwips(g, c);
            if (twips == 0) {
                grid->setColumnHidden(c - 1, true);
                continue;
            }
            const int chosen = twips > 0 ? twips : (g == Logic::KeyGrid ? kKeyColumnTwips : kQuickCallColumnTwips);
            const int title = grid->horizontalHeader()->fontMetrics().horizontalAdvance(headers.at(c - 1)) + 16;
            grid->setColumnWidth(c - 1, std::max(ModPubFun::TwipsToPixels(chosen), title));
        }
    }
}

// Mirrors every cell of the logic: texts, alignment and the editable colours.
void Frm_OneKey::ShowGrids()
{
    const QBrush disabledBack = palette().brush(QPalette::Button);
    const QBrush disabledText = palette().brush(QPalette::Disabled, QPalette::Text);
    for (int g = 0; g < Logic::GridCount; ++g) {
        QTableWidget* grid = MSFlexGrid1[static_cast<std::size_t>(g)];
        for (int r = 1; r < Logic::RowCount(g); ++r)
            for (int c = 1; c < Logic::ColumnCount(g); ++c) {
                QTableWidgetItem* item = grid->item(r - 1, c - 1);
                if (!item) {
                    item = new QTableWidgetItem;
                    item->setTextAlignment(Qt::AlignCenter);
                    grid->setItem(r - 1, c - 1, item);
                }
                item->setText(logic_.cell(g, r, c));
                const bool enabled = logic_.cellEnabled(g, r, c);
                item->setBackground(enabled ? QBrush() : disabledBack);
                item->setForeground(enabled ? QBrush() : disabledText);
            }
    }
}

QWidget* Frm_OneKey::widgetFor(Logic::Editor kind) const
{
    switch (kind) {
    case Logic::Editor::Kind: return ComboKind;
    case Logic::Editor::Target: return ComboTarget;
    case Logic::Editor::StatusText: return Text1;
    case Logic::Editor::CallAttr: return ComboAttr;
    case Logic::Editor::QuickCall: return ComboQuickCall;
    case Logic::Editor::Contact: return Command_Contact;
    case Logic::Editor::CallKind: return Combo2;
    case Logic::Editor::Content: return ComboContent;
    case Logic::Editor::None: break;
    }
    return nullptr;
}

QWidget* Frm_OneKey::editorWidget() const
{
    return logic_.editor().visible ? widgetFor(logic_.editor().kind) : nullptr;
}

void Frm_OneKey::HideEditors()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ComboKind, ComboTarget, Text1, ComboAttr, ComboQuickCall,
                                                      Command_Contact, Combo2, ComboContent})
        w->hide();
}

void Frm_OneKey::fillCombo(QComboBox* combo)
{
    filling_ = true;
    combo->clear();
    for (const ComboItemRec& i : logic_.editor().items)
        combo->addItem(i.Text, i.ItemData);
    combo->setCurrentIndex(logic_.editor().selected);
    filling_ = false;
}

void Frm_OneKey::placeEditor(QWidget* editor, int grid, int row, int col)
{
    // Every editor covers its whole cell (the rows are as high as the editors, see InitGrids).
    QTableWidget* t = MSFlexGrid1[static_cast<std::size_t>(grid)];
    t->setCurrentCell(row - 1, col - 1);
    CellEditor::Place(t, row - 1, col - 1, editor, CellEditor::Fit::WholeCell);
    CellEditor::Show(editor);
}

void Frm_OneKey::MSFlexGrid1_DblClick(int grid, int row, int col)
{
    if (!logic_.OpenEditor(grid, row, col))
        return;
    const auto& e = logic_.editor();
    QWidget* w = widgetFor(e.kind);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        fillCombo(combo);
    if (e.kind == Logic::Editor::StatusText) {
        filling_ = true;
        Text1->setText(e.text);
        filling_ = false;
    }
    if (e.kind == Logic::Editor::Contact) {
        Command_Contact->setText(e.caption);
        Command_Contact->setToolTip(QString::number(e.callId));
    }
    placeEditor(w, grid, row, col);
}

void Frm_OneKey::CommitEdit()
{
    if (!logic_.editor().visible && logic_.editGrid() < 0)
        return;
    logic_.CommitEdit();
    HideEditors();
    ShowGrids();
}

void Frm_OneKey::CommandOK_Click()
{
    logic_.Ok();  // stores a pending edit first, also when OK came by its key without the focus
    HideEditors();
    accept();
}

void Frm_OneKey::Command_Contact_Click()
{
    if (!logic_.PickContact())
        return;  // no pick: the button stays open
    // Back to the key's cell, not to whatever follows the hidden button (OK). The picker may not
    // have given the activation back yet, so the button counts when it is this window's focus
    // widget; the cell then takes the focus when the window is active again.
    if (focusWidget() == Command_Contact)
        MSFlexGrid1[Logic::KeyGrid]->setFocus(Qt::OtherFocusReason);
    HideEditors();
    ShowGrids();
}

bool Frm_OneKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        CommitEdit();
    return QDialog::eventFilter(watched, event);
}
