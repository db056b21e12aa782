#pragma once
// A small stand-in for a dialog that is not part of the program yet: it names the dialog and
// closes. The main window registers it under the dialog's launcher name until the dialog's own
// window registers itself.
#include <QDialog>

class QPushButton;

class StubDialog : public QDialog
{
    Q_OBJECT
public:
    StubDialog(const QString& dialogName, QWidget* parent);

    QPushButton* CommandClose;

    // Shows the stand-in of dialogName modally (through the prompt interface).
    static void ShowModal(const QString& dialogName, QWidget* parent);
    // Shows the stand-in of dialogName without blocking; a second call shows the same window again.
    static void ShowModeless(const QString& dialogName, QWidget* parent);
};
