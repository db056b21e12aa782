#pragma once
// The DTMF special-call picker: composes number + separator + own ID and hands it to the caller,
// which writes it into its target code box; no record is touched here.
#include <QDialog>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmDTMFSpecial : public QDialog
{
    Q_OBJECT
public:
    // write receives the composed code on OK.
    FrmDTMFSpecial(QString separator, QString ownId, std::function<void(const QString&)> write,
                   QWidget* parent = nullptr);
    ~FrmDTMFSpecial() override;

    QComboBox* Combo1;
    QFrame* Frame1;
    QLineEdit* Text1;
    QLabel *Label1, *Label2;
    QPushButton *CommandOK, *CommandCANCEL;

    void CommandOK_Click();

private:
    QString separator_;
    QString ownId_;
    std::function<void(const QString&)> write_;
};
