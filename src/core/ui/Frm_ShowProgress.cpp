/*
 * Supplies Mod_Progress with its window. Install registers a factory that makes one View per shown
 * progress. Each View creates a Frm_ShowProgress over the active modal or active window and
 * records it in a shared QPointer that current() reads. showWith sets the caption and resets both
 * bars. setBar routes level 0 to the steps bar and any other level to the units bar. close, or the
 * View's destruction, deletes the window.
 */
#include "core/ui/Frm_ShowProgress.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

QPointer<Frm_ShowProgress>& currentWindow()
{
    // A QPointer reads null once its window is deleted, so current() gives nullptr after close
    // without anyone clearing it.
    static QPointer<Frm_ShowProgress> w;
    return w;
}

// The window the job runs from: the progress stands above it (a window of its own would open
// behind a dialog such as the import's).
QWidget* ownerWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// Adapter between the counters and the window; owns the window while it is shown.
class View : public Mod_Progress::ProgressView
{
public:
    View() : frm_(new Frm_ShowProgress(ownerWindow())) { currentWindow() = frm_; }
    ~View() override { close(); }

    void showWith(const QString& caption) override
    {
        if (!frm_)
            return;
        frm_->Label1->setText(caption);
        frm_->ProgressBar1_0->setValue(0);
        frm_->ProgressBar1_1->setValue(0);
        frm_->show();
    }
    void setBar(int level, int value) override
    {
        if (frm_)
            (level == 0 ? frm_->ProgressBar1_0 : frm_->ProgressBar1_1)->setValue(value);
    }
    void close() override
    {
        if (frm_) {
            frm_->close();
            // Deleting, not only hiding, makes frm_ read null, so the destructor's second close
            // and any later setBar or showWith do nothing.
            delete frm_;
        }
    }

private:
    QPointer<Frm_ShowProgress> frm_;
};

} // namespace

Frm_ShowProgress::Frm_ShowProgress(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_ShowProgress"));
    setWindowTitle(QStringLiteral("Show Progress"));
    setModal(false);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ProgressBar1_0 = new QProgressBar(this);
    ProgressBar1_0->setObjectName(QStringLiteral("ProgressBar1_0"));
    ProgressBar1_1 = new QProgressBar(this);
    ProgressBar1_1->setObjectName(QStringLiteral("ProgressBar1_1"));
    for (QProgressBar* b : {ProgressBar1_0, ProgressBar1_1}) {
        // Both bars run from 0 to 100.
        b->setRange(0, 100);
        b->setValue(0);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1_0);
    layout->addWidget(ProgressBar1_1);
    setMinimumWidth(360);
}

void Frm_ShowProgress::Install()
{
    Mod_Progress::SetViewFactory([] { return std::make_unique<View>(); });
}

Frm_ShowProgress* Frm_ShowProgress::current()
{
    return currentWindow();
}
