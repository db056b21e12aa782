/*
 * Builds the progress window: a right-aligned caption label, a percentage label and a 0–100 bar.
 * It then starts a 100 ms one-shot timer whose timeout emits startSession, so the session starts
 * only after the event loop runs, usually once the dialog is being shown modally. Both closing
 * paths, the window close and Escape through reject, are refused while RadioSession::IsBusy
 * reports a running session.
 */
#include "link/ui/FrmProgress.h"

#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "link/RadioSession.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

FrmProgress::FrmProgress(int opType, QWidget* parent) : QDialog(parent), opType_(opType)
{
    setObjectName(QStringLiteral("FrmProgress"));
    // The title bar gets no close button. The closeEvent and reject overrides still guard the
    // other ways of closing.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMinimumWidth(300);

    // Label1 ends 10 twips left of Label2.
    auto* grid = new QGridLayout(this);
    // The spacing is converted from twips, so the gap between the two labels scales with the pixel
    // density.
    grid->setHorizontalSpacing(ModPubFun::TwipsToPixels(10));
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(ProgressBar1, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);

    ProgressChangShowByLanguage();
    // The window starts at an empty bar showing "0%" before any progress arrives.
    SetProgressValue(0);

    Timer_Comm = new QTimer(this);
    Timer_Comm->setObjectName(QStringLiteral("Timer_Comm"));
    Timer_Comm->setSingleShot(true);
    Timer_Comm->setInterval(100);
    connect(Timer_Comm, &QTimer::timeout, this, [this] {
        Timer_Comm->stop();
        emit startSession();
    });
    Timer_Comm->start();
}

void FrmProgress::ProgressChangShowByLanguage()
{
    setWindowTitle(ModFunLang::GetLangText(opType_ == 2 ? 99101 : 99100));
    Label1->setText(ModFunLang::GetLangText(99104));
}

void FrmProgress::SetProgressValue(int value)
{
    // Only the bar is clamped. The label shows the raw number, so 120 draws a full bar and reads
    // "120%".
    ProgressBar1->setValue(std::clamp(value, 0, 100));
    Label2->setText(QString::number(value) + QLatin1Char('%'));
}

void FrmProgress::closeEvent(QCloseEvent* e)
{
    if (RadioSession::IsBusy())
        e->ignore();
    else
        QDialog::closeEvent(e);
}

// Escape reaches reject rather than closeEvent, so reject needs its own busy check.
void FrmProgress::reject()
{
    if (!RadioSession::IsBusy())
        QDialog::reject();
}
