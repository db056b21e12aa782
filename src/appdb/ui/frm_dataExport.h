#pragma once
// The companion-app database export dialog: one button that asks for a *.db3 file and exports
// the codeplug into it, and a progress bar. Loaded on first use and kept for the run, so a second
// export starts with the bar where the first one left it.
#include <QDialog>

class QProgressBar;
class QPushButton;

class frm_dataExport : public QDialog
{
    Q_OBJECT
public:
    explicit frm_dataExport(QWidget* parent = nullptr);

    // Caption OTHER 3200, button OTHER 3201.
    void SetFormText();

    // Loads the dialog when it is not loaded yet and shows it modally.
    static void ShowModal(QWidget* parent = nullptr);
    // The loaded dialog, or null.
    static frm_dataExport* Loaded();
    // Registers the launcher "frm_dataExport".
    static void Install();

    QPushButton* cmdCommand1;
    QProgressBar* ProgressBar1;

private:
    void cmdCommand1_Click();
};
