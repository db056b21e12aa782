/*
 * Shows one slot of the recording list in a fixed-layout dialog. The constructor copies slot
 * gRecordComm.Selected - 1 of gRecordList and gRecordListData into gRecordView and
 * gRecordViewData, and all display and reads work on those copies. OK alone copies them back into
 * the slot, so Cancel leaves the list as it was. The data read runs a communication session; when
 * it ends, the registered callback redraws the view. While gCommOpType is positive, OK, Cancel and
 * the window's close are refused. ShowModal must be used so that a view with no valid slot is
 * never shown.
 */
#include "link/ui/Frm_X_Record.h"

#include "codeplug/Mod_Channel.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "core/Mod_Edit_Format.h"
#include "core/ui/ModPubFun_Captions.h"
#include "link/ModCommFun.h"
#include "link/ModFun_Pro.h"
#include "link/Mod_Record.h"
#include "link/Mod_basComm.h"
#include "platform/Prompt.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <span>

namespace {

QString lang(long long id)
{
    return ModFunLang::GetLangText(id);
}

bool selectedInRange()
{
    // Selected is 1-based: slots run from 1 to kRecordingSlots, and the slot index used everywhere
    // is Selected - 1.
    return gRecordComm.Selected >= 1 && gRecordComm.Selected <= kRecordingSlots;
}

// Entry index of a combo, or entry 0 when value names none.
void selectEntry(QComboBox* c, int value)
{
    // A value outside the entries falls back to entry 0. With 3 entries, 5 and -1 both select
    // entry 0.
    c->setCurrentIndex(value >= 0 && value < c->count() ? value : 0);
}

} // namespace

Frm_X_Record::Frm_X_Record(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_X_Record"));
    // The size is fixed because every widget is placed with absolute geometry.
    setFixedSize(640, 300);
    for (int i = 0; i < 6; ++i) {
        Label1[size_t(i)] = new QLabel(this);
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Text1[size_t(i)] = new QLineEdit(this);
        Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
    }
    // The row at y 135 holds the dump, which is 84 high and ends at 219, so the last field sits at
    // 225.
    const int rowY[6] = {15, 45, 75, 105, 135, 225};
    for (int i = 0; i < 6; ++i)
        Text1[size_t(i)]->setGeometry(120, rowY[i], 220, 24);
    // The multi-line dump takes this row's place, and text(4) reads the dump instead.
    Text1[4]->hide();
    Text1_4 = new QPlainTextEdit(this);
    Text1_4->setObjectName(QStringLiteral("Text1_4"));
    Text1_4->setGeometry(120, 135, 500, 84);
    Text1_4->setReadOnly(true);
    Text1_4->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    Text1_4->setFont(mono);
    for (int j = 0; j < 3; ++j) {
        Label2[size_t(j)] = new QLabel(this);
        Label2[size_t(j)]->setObjectName(QStringLiteral("Label2_%1").arg(j));
        Label2[size_t(j)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Combo1[size_t(j)] = new QComboBox(this);
        Combo1[size_t(j)]->setObjectName(QStringLiteral("Combo1_%1").arg(j));
        Combo1[size_t(j)]->setGeometry(460, 15 + 30 * j, 160, 24);
    }
    const auto button = [this](const char* name, int x, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 260, 90, 28);
        // With autoDefault off, no button becomes the one Enter presses.
        b->setAutoDefault(false);
        return b;
    };
    Command1 = button("Command1", 10, lang(21430));
    Command2 = button("Command2", 110, lang(21431));
    Command3 = button("Command3", 210, lang(21432));
    Command4 = button("Command4", 310, lang(21433));
    // OK and Cancel start with no caption; SetFormText calls SetOkCancelCaption afterwards.
    CommandOK = button("CommandOK", 430, {});
    CommandCANCEL = button("CommandCANCEL", 530, {});
    // These two are created and captioned but hidden and never connected.
    Command1->hide();
    Command4->hide();
    connect(Command2, &QPushButton::clicked, this, &Frm_X_Record::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Frm_X_Record::Command3_Click);
    connect(CommandOK, &QPushButton::clicked, this, &Frm_X_Record::CommandOK_Click);
    connect(CommandCANCEL, &QPushButton::clicked, this, &Frm_X_Record::CommandCANCEL_Click);

    // SetFormText only reads Selected for the title, so it runs before the slot check.
    SetFormText();
    FillCombos();
    // A view opened for no recording (Selected never set) shows nothing and closes at once.
    loaded_ = selectedInRange();
    if (!loaded_)
        return;
    const auto slot = size_t(gRecordComm.Selected - 1);
    gRecordView = gRecordList[slot];
    gRecordViewData = gRecordListData[slot];
    ShowRecord();
    // The callback is registered only for a loaded view. The destructor, reject and ShowModal
    // clear it, so it never reaches a destroyed window.
    Mod_Record::SetRecordShownCallback([this] { ShowDataByComm(); });
}

Frm_X_Record::~Frm_X_Record()
{
    Mod_Record::SetRecordShownCallback({});
}

void Frm_X_Record::SetFormText()
{
    setWindowTitle(lang(21400) + QStringLiteral("---")
                   + Mod_Channel::GetRowLabel(14, gRecordComm.Selected, 0));
    for (int i = 0; i < 6; ++i) {
        Label1[size_t(i)]->setText(lang(21410 + i));
        Label1[size_t(i)]->adjustSize();
        Label1[size_t(i)]->setFixedHeight(24);
        // The label of row 4 lines up with the dump, not with the hidden line edit.
        const QWidget* field = i == 4 ? static_cast<QWidget*>(Text1_4) : Text1[size_t(i)];
        Label1[size_t(i)]->move(Label1[size_t(i)]->x(), field->y());
        ModPubFun::SetLabelLeftOfText(Label1[size_t(i)], field, 100);
    }
    for (int j = 0; j < 3; ++j) {
        Label2[size_t(j)]->setText(lang(21420 + j));
        Label2[size_t(j)]->adjustSize();
        Label2[size_t(j)]->setFixedHeight(24);
        Label2[size_t(j)]->move(Label2[size_t(j)]->x(), Combo1[size_t(j)]->y());
        ModPubFun::SetLabelLeftOfCombo(Label2[size_t(j)], Combo1[size_t(j)], 100);
    }
    ModPubFun::SetOkCancelCaption(this);
}

void Frm_X_Record::FillCombos()
{
    // Combo j gets count[j] consecutive texts starting at first[j]. For example, combo 1 gets
    // 91000 and 91001.
    const int first[3] = {21450, 91000, 21460};
    const int count[3] = {3, 2, 3};
    for (int j = 0; j < 3; ++j) {
        QComboBox* c = Combo1[size_t(j)];
        // Blocking the signals keeps the clear and refill from emitting index changes.
        const QSignalBlocker block(c);
        c->clear();
        for (int k = 0; k < count[j]; ++k)
            c->addItem(lang(first[j] + k));
        c->setCurrentIndex(0);
    }
}

void Frm_X_Record::ShowRecord()
{
    const RecordingRec& r = gRecordView;
    // A slot with Valid of 0 or less is free, so the fields keep whatever they held, which is
    // empty on a new window.
    if (r.Valid <= 0)
        return;
    Text1[0]->setText(QString::number(r.RecordNo));
    Text1[1]->setText(QString::number(r.DataSize));
    Text1[2]->setText(Mod_Record::GetRecordDateText(r));
    Text1[3]->setText(QString::number(r.Duration));
    if (gRecordViewData.Loaded >= 1) {
        const QByteArray& d = gRecordViewData.Data;
        Text1_4->setPlainText(Mod_Edit::GetHexDumpText(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(d.constData()), size_t(d.size())), 4));
    } else {
        // Clearing keeps a record without data from showing an earlier dump.
        Text1_4->clear();
    }
    Text1[5]->setText(ModShowFreFun::GetLongText(r.CallId));
    selectEntry(Combo1[0], r.Direction);
    // The data flag doubles as the entry index: 0 or 1 selects that entry, and anything else falls
    // back to entry 0.
    selectEntry(Combo1[1], gRecordViewData.Loaded);
    selectEntry(Combo1[2], r.CallType);
}

void Frm_X_Record::ShowDataByComm()
{
    ShowRecord();
}

bool Frm_X_Record::SaveRecordFile(const QString& path)
{
    return Mod_Record::SaveRecordFile(path);
}

QString Frm_X_Record::text(int i) const
{
    if (i == 4)
        return Text1_4->toPlainText();
    return i >= 0 && i < 6 ? Text1[size_t(i)]->text() : QString();
}

void Frm_X_Record::Command3_Click()
{
    if (gCommOpType != OpNone || !loaded_)
        return; // one session at a time
    if (!ModFun_Pro::ConfirmReadAndOpenPort(OpReadRecording))
        return;
    // When the read cannot start, the port opened for it is closed and the operation type is
    // reset, so a later session can start.
    if (!Mod_Record::InitRecordRead()) {
        Mod_basComm::ClosePort();
        gCommOpType = OpNone;
        return;
    }
    // When the read succeeds, the callback registered in the constructor redraws the view through
    // ShowDataByComm.
    ModCommFun::SendProgram(); // the session runs inside this call
}

void Frm_X_Record::Command2_Click()
{
    // An empty path means the save dialog was cancelled.
    const QString path = platform::prompt().saveFileName({}, {}, {});
    if (path.isEmpty())
        return;
    SaveRecordFile(path);
}

void Frm_X_Record::CommandOK_Click()
{
    if (gCommOpType > 0 || !loaded_)
        return;
    // Validity is derived from field 0: a record whose number box is empty is stored as free.
    gRecordView.Valid = Text1[0]->text().isEmpty() ? 0 : 1;
    // loaded_ was checked above, so Selected is in range here.
    const auto slot = size_t(gRecordComm.Selected - 1);
    gRecordList[slot] = gRecordView;
    gRecordListData[slot] = gRecordViewData;
    done(QDialog::Accepted);
}

void Frm_X_Record::CommandCANCEL_Click()
{
    reject();
}

void Frm_X_Record::reject()
{
    // While a session runs, Escape and Cancel do nothing.
    if (gCommOpType > 0)
        return; // a data read runs from this window
    Mod_Record::SetRecordShownCallback({});
    QDialog::reject();
}

void Frm_X_Record::closeEvent(QCloseEvent* event)
{
    if (gCommOpType > 0) {
        // The title-bar close is refused for the same reason as reject.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

int Frm_X_Record::ShowModal(QWidget* parent)
{
    Frm_X_Record dlg(parent);
    // The constructor registered no callback for an unloaded view, so returning here leaves
    // nothing to clear.
    if (!dlg.IsLoaded())
        return QDialog::Rejected;
    const int result = platform::prompt().exec(dlg);
    // This clear happens after exec returns and before dlg is destroyed; the destructor clears the
    // callback again.
    Mod_Record::SetRecordShownCallback({});
    return result;
}
