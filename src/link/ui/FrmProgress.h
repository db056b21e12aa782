#pragma once
// The modal progress window of a codeplug read or write. Its one-shot timer sends the handshake,
// so the whole session runs inside that timer event; the session's end closes it.
#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;
class SessionUi;

class FrmProgress : public QDialog
{
    Q_OBJECT
public:
    FrmProgress(int opType, QWidget* parent = nullptr);

    // Sets the bar to value and Label2 to "value%".
    void SetProgressValue(int value);
    // Captions by operation: 99100 read, 99101 write; Label1 99104.
    void ProgressChangShowByLanguage();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer_Comm = nullptr;

signals:
    // The timer fired: the session starts now.
    void startSession();

protected:
    // The user cannot close the window while its session runs.
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    int opType_;
};
