/*
 * Browses the log page by page. Combo1 lists page numbers 0 to PageCount − 1, and choosing one
 * refills List1 with Frm_ShowLog_Logic::PageEntries for that page. The constructor fills the combo
 * and shows page 0.
 */
#include "link/ui/Frm_ShowLog.h"

#include "link/Frm_ShowLog_Logic.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

Frm_ShowLog::Frm_ShowLog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_ShowLog"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setUniformItemSizes(true);
    List1->setMinimumSize(600, 400);
    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(List1, 1, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    connect(Combo1, &QComboBox::activated, this, &Frm_ShowLog::ShowPage);
    FillPageList();
}

void Frm_ShowLog::FillPageList()
{
    // Signals are blocked while the combo is rebuilt. Page 0 is then shown by a direct call.
    const QSignalBlocker block(Combo1);
    Combo1->clear();
    // With zero pages the combo stays empty, but ShowPage(0) is still called.
    const int pages = Frm_ShowLog_Logic::PageCount();
    for (int p = 0; p < pages; ++p)
        Combo1->addItem(QString::number(p));
    Combo1->setCurrentIndex(0);
    ShowPage(0);
}

void Frm_ShowLog::ShowPage(int p)
{
    List1->clear();
    List1->addItems(Frm_ShowLog_Logic::PageEntries(p));
}
