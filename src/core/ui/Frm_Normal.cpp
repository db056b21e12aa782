/*
 * Read-only information dialog with five label-and-box rows: model name, band text, firmware
 * version and two further info texts taken from run globals. The constructor stacks the rows and
 * sizes the dialog from where the last one ends. SetFormText then sets the captions and places
 * each label against its box, and ShowInfo fills the boxes. infoText reads a box back.
 */
#include "core/ui/Frm_Normal.h"

#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/RunGlobals.h"
#include "core/ui/ModFunLangUi.h"
#include "core/ui/ModPubFun_Captions.h"
#include "platform/Prompt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr double kLabelGap = 100;  // twips between a label and its box

} // namespace

Frm_Normal::Frm_Normal(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Normal"));
    // Fixed small form: boxes in one column, labels placed against them once their texts are known.
    int y = 12;
    // Each row moves y down by its box height plus 8; with a line spacing of 16 the rows end at
    // 44, 98, 130, 162 and 194, putting Close at 198 in a 420 by 236 dialog.
    for (int i = 0; i < 5; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QWidget* box;
        // Row 1 is the only multi-line box; every other row is a QLineEdit, which ShowInfo and
        // infoText rely on.
        if (i == 1) {
            auto* multi = new QPlainTextEdit(this);
            multi->setReadOnly(true);
            multi->setLineWrapMode(QPlainTextEdit::NoWrap);
            multi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            multi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // Room for the two-line band texts.
            multi->setGeometry(150, y, 250, 2 * multi->fontMetrics().lineSpacing() + 14);
            box = multi;
        } else {
            auto* line = new QLineEdit(this);
            line->setReadOnly(true);
            line->setGeometry(150, y, 250, 24);
            box = line;
        }
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i] = box;
        // Only the label's vertical place is fixed here, 4 pixels below its box's top.
        Label1[i]->move(0, y + 4);
        y += box->height() + 8;
    }
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    CommandClose->setAutoDefault(false);
    CommandClose->setGeometry(305, y + 4, 95, 26);
    setFixedSize(420, y + 42);

    SetFormText();
    ShowInfo();
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::accept);
}

void Frm_Normal::ShowModal(QWidget* parent)
{
    Frm_Normal dlg(parent);
    platform::prompt().exec(dlg);
}

void Frm_Normal::SetFormText()
{
    setWindowTitle(ModFunLang::GetLangText(30000));
    for (int i = 0; i < 5; ++i) {
        // Captions are texts 30010 to 30014, one per row in order.
        Label1[i]->setText(ModFunLang::GetLangText(30010 + i, QStringLiteral("OTHER")));
        Label1[i]->adjustSize();
        ModPubFun::SetLabelLeftOfText(Label1[i], Text1[i], kLabelGap);
    }
    ModFunLang::SetCloseCaption(this);
}

void Frm_Normal::ShowInfo()
{
    // The order matches the rows: model name, band text, firmware version, then the two further
    // info texts.
    const QString texts[5] = {ModModel::GetModelName(gRadioModelCode, gBandCode), ModModel::GetBandShowText(gBandCode),
                              gRadioFwVer, gRadioInfo3Text, gRadioInfo4Text};
    for (int i = 0; i < 5; ++i) {
        // CRLF breaks become "\n" for the plain-text box; the static_cast holds because the
        // constructor makes every other row a QLineEdit.
        if (auto* multi = qobject_cast<QPlainTextEdit*>(Text1[i]))
            multi->setPlainText(QString(texts[i]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        else
            static_cast<QLineEdit*>(Text1[i])->setText(texts[i]);
    }
}

QString Frm_Normal::infoText(int i) const
{
    // An index outside 0 to 4 gives an empty string rather than reading past the array.
    if (i < 0 || i >= 5)
        return QString();
    if (auto* multi = qobject_cast<QPlainTextEdit*>(Text1[i]))
        return multi->toPlainText();
    return static_cast<QLineEdit*>(Text1[i])->text();
}
