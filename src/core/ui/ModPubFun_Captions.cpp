/*
 * Dialog helpers that build the OK/Cancel pair and caption it by object name. They also move a
 * label so its right edge stops a gap, converted from twips by TwipsToPixels, before its field.
 */
#include "core/ui/ModPubFun_Captions.h"

#include "core/ModFunLang.h"
#include "core/ModPubFun.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

namespace ModPubFun {

namespace {

void setButtonCaption(QWidget* frm, const char* name, long long textId)
{
    if (auto* b = frm->findChild<QAbstractButton*>(QString::fromLatin1(name)))
        b->setText(ModFunLang::GetLangText(textId, QStringLiteral("OTHER")));
}

void placeLeftOf(QWidget* lbl, const QWidget* field, double gapTwips)
{
    if (!lbl || !field)
        return;
    // Only x changes: the label keeps its row, and its present width must already fit its text
    // (LabelColumns calls adjustSize first).
    lbl->move(field->x() - lbl->width() - TwipsToPixels(gapTwips), lbl->y());
}

} // namespace

QWidget* AddOkCancelButtons(QWidget* frm, QPushButton*& ok, QPushButton*& cancel)
{
    auto* row = new QWidget(frm);
    ok = new QPushButton(QStringLiteral("OK"), row);
    ok->setObjectName(QStringLiteral("CommandOK"));
    cancel = new QPushButton(QStringLiteral("Cancel"), row);
    cancel->setObjectName(QStringLiteral("CommandCANCEL"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    for (QPushButton* b : {ok, cancel}) {
        b->setAutoDefault(false);
        layout->addWidget(b);
    }
    return row;
}

void SetOkCancelCaption(QWidget* frm)
{
    if (!frm)
        return;
    setButtonCaption(frm, "CommandOK", 90000);
    setButtonCaption(frm, "CommandCANCEL", 90001);
}

void SetLabelLeftOfText(QWidget* lbl, const QWidget* txt, double gapTwips)
{
    placeLeftOf(lbl, txt, gapTwips);
}

void SetLabelLeftOfCombo(QWidget* lbl, const QWidget* cbo, double gapTwips)
{
    placeLeftOf(lbl, cbo, gapTwips);
}

} // namespace ModPubFun
