#pragma once
// The local progress window: the job's text, a bar of finished steps and a bar of units.
#include "core/Mod_Progress.h"

#include <QDialog>

class QLabel;
class QProgressBar;

class Frm_ShowProgress : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_ShowProgress(QWidget* parent = nullptr);

    // Makes this window the one Mod_Progress shows (call once at start-up).
    static void Install();
    // The window Mod_Progress currently shows, or nullptr.
    static Frm_ShowProgress* current();

    QLabel* Label1;
    QProgressBar* ProgressBar1_0;  // steps
    QProgressBar* ProgressBar1_1;  // units of the step
};
