#pragma once
// The recording view window: one recording of the list with its data (read from the radio on
// request) and the export to a recording file. It works on gRecordView / gRecordViewData; OK
// writes them back into the list.
#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class Frm_X_Record : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_X_Record(QWidget* parent = nullptr);
    ~Frm_X_Record() override;

    // False when gRecordComm.Selected named no slot: the window then closes at once.
    bool IsLoaded() const { return loaded_; }
    // Captions and labels of the current language.
    void SetFormText();
    // Entries of the three choice boxes.
    void FillCombos();
    // Shows gRecordView and its data; nothing for a free recording.
    void ShowRecord();
    // After a successful data read.
    void ShowDataByComm();
    // Writes the recording file; false (99113 shown) when it cannot.
    bool SaveRecordFile(const QString& path);

    // Commands: read data, export, OK, Cancel.
    void Command3_Click();
    void Command2_Click();
    void CommandOK_Click();
    void CommandCANCEL_Click();

    // Opens the view of gRecordComm.Selected modally; returns the dialog's result (Rejected at
    // once when Selected names no slot).
    static int ShowModal(QWidget* parent = nullptr);

    std::array<QLineEdit*, 6> Text1{}; // Text1[4] stays hidden: the data dump is Text1_4
    QPlainTextEdit* Text1_4;
    std::array<QLabel*, 6> Label1{};
    std::array<QComboBox*, 3> Combo1{};
    std::array<QLabel*, 3> Label2{};
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* CommandOK;
    QPushButton* CommandCANCEL;

    // Text of box i (the dump for 4).
    QString text(int i) const;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool loaded_ = false;
};
