/*
 * Sets the captions of a dialog's Close and Help buttons, found by object name, from language
 * texts 90002 and 90003; a null window or a missing button is skipped.
 */
#include "core/ui/ModFunLangUi.h"

#include "core/ModFunLang.h"

#include <QAbstractButton>
#include <QWidget>

namespace ModFunLang {

namespace {
void setButton(QWidget* frm, const char* name, long long id)
{
    if (!frm)
        return;
    if (auto* b = frm->findChild<QAbstractButton*>(QString::fromLatin1(name)))
        b->setText(GetLangText(id));
}
} // namespace

void SetCloseCaption(QWidget* frm)
{
    setButton(frm, "CommandClose", 90002);
}

void SetHelpCaption(QWidget* frm)
{
    setButton(frm, "CommandHelp", 90003);
}

void SetCloseHelpCaption(QWidget* frm)
{
    SetCloseCaption(frm);
    SetHelpCaption(frm);
}

} // namespace ModFunLang
