/*
 * Shows the radio's recording list in a grid, reads the list, and drives playback on the radio.
 * RecordGridModel formats cells on demand from Mod_Record, so the view only needs dataChanged
 * signals to redraw. Each command checks that gCommOpType is OpNone, stores a step name in
 * PendingStep and starts a 100 ms one-shot timer. Timer_Comm_Timer then sends that step's request.
 * Results come back through callbacks registered with Mod_Record and Mod_Record_Play, which the
 * destructor unregisters. gPlayMode is -1 outside playback mode, 1 inside it and 0 while an enter
 * or leave step is pending.
 */
#include "link/ui/Frm_Opt_Record.h"

#include "codeplug/GridText.h"
#include "codeplug/Mod_Channel.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "link/ModCommFun.h"
#include "link/ModFun_Pro.h"
#include "link/Mod_Record.h"
#include "link/Mod_Record_Play.h"
#include "link/ui/Frm_X_Record.h"
#include "platform/Prompt.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace {

QString lang(long long id)
{
    return ModFunLang::GetLangText(id);
}

int twips(int t)
{
    // Converts twips to pixels at 15 twips per pixel, so 1500 becomes 100 px.
    return t / 15;
}

} // namespace

// The grid's cells, formatted from gRecordList on demand; column 0 and row 0 of the list become
// the headers.
class RecordGridModel : public QAbstractTableModel
{
public:
    // titles_ has the full kRows by kColumns shape. Row 0 and column 0 of it hold the corner, the
    // column titles and the row labels.
    explicit RecordGridModel(QObject* parent) : QAbstractTableModel(parent), titles_(Frm_Opt_Record::kRows, Frm_Opt_Record::kColumns)
    {
        Mod_Channel::SetGridHeaderTexts(RecordingKind, titles_);
        Mod_Channel::SetGridRowLabels(RecordingKind, titles_);
    }
    // The view has one row and one column fewer than the list because the list's row 0 and column
    // 0 become headers. View row r is list row r + 1.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Frm_Opt_Record::kRows - 1; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Frm_Opt_Record::kColumns - 1; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // View cell (0, 0) is list cell (1, 1), the first recording's first column.
        return Mod_Record::GetRecordCellText(index.row() + 1, index.column() + 1);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        if (role != Qt::DisplayRole)
            return {};
        // Header section 0 maps to title column 1 or row label 1, matching the one-step shift of
        // the data cells.
        return o == Qt::Horizontal ? titles_.columnTitle(section + 1) : titles_.rowLabel(section + 1);
    }
    // row is 1-based as in the list, so list row 1 redraws view row 0.
    void rowChanged(int row) { emit dataChanged(index(row - 1, 0), index(row - 1, columnCount() - 1)); }
    void allChanged() { emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1)); }
    QString cornerTitle() const { return titles_.columnTitle(0); }

    static constexpr int16_t RecordingKind = 14;

private:
    GridTextTable titles_;
};

Frm_Opt_Record::Frm_Opt_Record(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Opt_Record"));
    resize(1040, 520);
    MSFlexGrid1 = new QTableView(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setGeometry(10, 10, 1020, 450);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    const auto button = [this](const char* name, int x, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 475, 130, 28);
        b->setAutoDefault(false);
        return b;
    };
    CommandRead = button("CommandRead", 10, {});
    Command_PlayMode = button("Command_PlayMode", 150, {});
    CommandOut = button("CommandOut", 290, QStringLiteral("导出录音列表(&O)"));
    CommandIn = button("CommandIn", 430, QStringLiteral("导入录音列表(&I)"));
    CommandWrite = button("CommandWrite", 570, QStringLiteral("写入录音列表(&W)"));
    CommandOut->hide();
    CommandIn->hide();
    CommandWrite->hide();
    Timer_Comm = new QTimer(this);
    Timer_Comm->setObjectName(QStringLiteral("Timer_Comm"));
    Timer_Comm->setInterval(100);
    Timer_Comm->setSingleShot(true);

    connect(CommandRead, &QPushButton::clicked, this, &Frm_Opt_Record::CommandRead_Click);
    connect(Command_PlayMode, &QPushButton::clicked, this, &Frm_Opt_Record::Command_PlayMode_Click);
    connect(Timer_Comm, &QTimer::timeout, this, &Frm_Opt_Record::Timer_Comm_Timer);
    // Converts the view's 0-based row to the 1-based list row that MSFlexGrid1_DblClick expects.
    connect(MSFlexGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { MSFlexGrid1_DblClick(i.row() + 1); });
    // Enter on the current row does what the double-click does (the keyboard's way to a recording).
    MSFlexGrid1->installEventFilter(this);

    // model_ must be null so InitGrid creates the model. InitGrid must run before ShowAllRows,
    // which dereferences model_.
    model_ = nullptr;
    InitGrid();
    SetFormText();
    ShowAllRows();

    // Both callbacks capture this. The destructor clears them so no late result reaches a
    // destroyed window.
    Mod_Record::SetListShownCallback([this] { ShowDataByComm(); });
    Mod_Record_Play::SetPlayModeOverCallback([this](bool failed) { Command_PlayMode_Over(failed); });
}

Frm_Opt_Record::~Frm_Opt_Record()
{
    Mod_Record::SetListShownCallback({});
    Mod_Record_Play::SetPlayModeOverCallback({});
}

void Frm_Opt_Record::InitGrid()
{
    if (!model_) {
        model_ = new RecordGridModel(this);
        MSFlexGrid1->setModel(model_);
    }
    // Widths are in twips. Entry 0 is the row header: 600 twips is 40 px. Entries 1 to 9 size view
    // columns 0 to 8.
    static constexpr int widths[kColumns] = {600, 1200, 1500, 2500, 1500, 1500, 1000, 1500, 1500, 100};
    MSFlexGrid1->verticalHeader()->setFixedWidth(twips(widths[0]));
    for (int c = 1; c < kColumns; ++c)
        MSFlexGrid1->setColumnWidth(c - 1, twips(widths[c]));
    MSFlexGrid1->horizontalHeader()->setFixedHeight(twips(500));
    MSFlexGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    MSFlexGrid1->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    MSFlexGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(20);
}

void Frm_Opt_Record::SetFormText()
{
    setWindowTitle(lang(30400));
    CommandRead->setText(lang(30401));
    Command_PlayMode->setText(lang(30402));
    // Playback stays disabled until a list read finds at least one used recording
    // (ShowDataByComm).
    Command_PlayMode->setEnabled(false);
    Mod_Record_Play::ResetPlayState();
}

void Frm_Opt_Record::ShowRow(int row)
{
    // Accepts list rows 1 to 20,000. Row 0 is the header and is never redrawn through here.
    if (row < 1 || row >= kRows)
        return;
    model_->rowChanged(row);
}

void Frm_Opt_Record::ShowAllRows()
{
    model_->allChanged();
}

int Frm_Opt_Record::CountUsedRows() const
{
    int n = 0;
    for (int r = 1; r < kRows; ++r)
        n += gRecordList[size_t(r - 1)].Valid > 0;
    return n;
}

void Frm_Opt_Record::ShowDataByComm()
{
    ShowAllRows();
    if (CountUsedRows() > 0)
        Command_PlayMode->setEnabled(true);
}

void Frm_Opt_Record::Command_PlayMode_Over(bool failed)
{
    // The caption tells which step just ended. After an enter step (30402), success sets gPlayMode
    // to 1 and switches the caption to 30403, while failure sets -1 and re-enables reading. After
    // a leave step, success sets -1 and restores 30402, while failure keeps 1.
    const QString caption = Command_PlayMode->text();
    if (caption == lang(30402)) {
        gPlayMode = failed ? -1 : 1;
        if (!failed)
            Command_PlayMode->setText(lang(30403));
        else
            CommandRead->setEnabled(true);
        Command_PlayMode->setEnabled(true);
    } else if (caption == lang(30403)) {
        gPlayMode = failed ? 1 : -1;
        if (!failed)
            Command_PlayMode->setText(lang(30402));
        Command_PlayMode->setEnabled(true);
    }
}

void Frm_Opt_Record::startStep(const QString& step)
{
    PendingStep = step;
    Timer_Comm->start();
}

void Frm_Opt_Record::CommandRead_Click()
{
    // A nonzero gCommOpType means a session is already running.
    if (gCommOpType != OpNone)
        return; // one session at a time
    // When this returns false, nothing is started and no step is queued.
    if (!ModFun_Pro::ConfirmReadAndOpenPort(OpReadRecordList))
        return;
    startStep(QStringLiteral("CommLink"));
}

void Frm_Opt_Record::Command_PlayMode_Click()
{
    if (gCommOpType != OpNone)
        return;
    const QString caption = Command_PlayMode->text();
    QString step;
    if (caption == lang(30402))
        step = QStringLiteral("Comm_RecMode_In");
    else if (caption == lang(30403))
        step = QStringLiteral("Comm_RecMode_Out");
    else
        return;
    // Both buttons stay disabled, and gPlayMode stays 0, until Command_PlayMode_Over reports the
    // step's result.
    Command_PlayMode->setEnabled(false);
    CommandRead->setEnabled(false);
    gPlayMode = 0;
    gCommOpType = OpPlayRecording;
    // If the port fails to open, the operation type is put back to OpNone so later commands are
    // not blocked.
    if (!ModFun_Pro::OpenCommPort()) {
        gCommOpType = OpNone;
        return;
    }
    startStep(step);
}

bool Frm_Opt_Record::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MSFlexGrid1 && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Only plain Enter or keypad Enter counts; Enter with Ctrl, Shift or Alt passes on. A
        // plain Enter is always consumed, even when auto-repeated or with no current row, so it
        // never triggers a dialog button.
        if (enter && !(k->modifiers() & ~Qt::KeypadModifier)) {
            if (!k->isAutoRepeat() && MSFlexGrid1->currentIndex().isValid())
                MSFlexGrid1_DblClick(MSFlexGrid1->currentIndex().row() + 1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Frm_Opt_Record::MSFlexGrid1_DblClick(int row)
{
    // An empty first cell means the row holds no recording, so there is nothing to open or play.
    if (row < 1 || row >= kRows || Mod_Record::GetRecordCellText(row, 1).isEmpty())
        return;
    // Outside playback mode the row opens in the view window. That row is redrawn after the window
    // closes.
    if (gPlayMode < 0) {
        gRecordComm.Selected = row;
        Frm_X_Record::ShowModal(this);
        ShowRow(row);
    } else if (gPlayMode == 1) {
        if (gCommOpType != OpNone)
            return;
        gCommOpType = OpPlayRecording;
        if (!ModFun_Pro::OpenCommPort()) {
            gCommOpType = OpNone;
            return;
        }
        // The row is kept as decimal text and turned back into a number with toInt when the timer
        // fires.
        ChosenRow = QString::number(row);
        startStep(QStringLiteral("Play_Record"));
    }
}

void Frm_Opt_Record::Timer_Comm_Timer()
{
    Timer_Comm->stop();
    // Unknown step names match no branch and send nothing.
    const QString step = PendingStep;
    if (step == QLatin1String("CommLink"))
        ModCommFun::SendProgram();
    else if (step == QLatin1String("Comm_RecMode_In"))
        Mod_Record_Play::SendPlayMode();
    else if (step == QLatin1String("Comm_RecMode_Out"))
        Mod_Record_Play::SendPlayEnd();
    else if (step == QLatin1String("Play_Record"))
        Mod_Record_Play::PlayRecord(ChosenRow.toInt());
}

void Frm_Opt_Record::ShowModal(QWidget* parent)
{
    // The dialog lives on the stack, so its destructor clears both callbacks as soon as exec
    // returns.
    Frm_Opt_Record dlg(parent);
    platform::prompt().exec(dlg);
}
