#pragma once
// Asks for the radio's programming password when the one read from the radio matches neither the
// codeplug's nor the one typed earlier in the run.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class FrmPassWord : public QDialog
{
    Q_OBJECT
public:
    explicit FrmPassWord(QWidget* parent = nullptr);

    // Caption, label and button texts of the current language; the label ends 50 twips left of the box.
    void SetFormText();
    // The box shows the password typed last in this run, masked.
    void ShowPassWord();

    // Shows the dialog modally through the prompter (the session's password question).
    static void Ask();
    // Makes radio sessions use this dialog for their password decision.
    static void Install();

    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* CommandOK;
    QPushButton* CommandCANCEL;

private:
    void CommandOK_Click();
};
