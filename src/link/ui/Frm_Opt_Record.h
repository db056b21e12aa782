#pragma once
// The recording list window: the radio's recordings in a grid, the list read, and playback on
// the radio (enter or leave playback mode; a double-click then plays the row's recording).
// Without playback mode a double-click opens the recording in the view window. Enter on a row
// does what the double-click does.
#include <QDialog>
#include <QString>

class QPushButton;
class QTableView;
class QTimer;
class RecordGridModel;

class Frm_Opt_Record : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_Opt_Record(QWidget* parent = nullptr);
    ~Frm_Opt_Record() override;

    // Grid shape, column widths, titles and row labels of the recordings list.
    void InitGrid();
    // Captions; playback button disabled; playback state reset.
    void SetFormText();
    // Redraws one data row (1-based); nothing outside the grid.
    void ShowRow(int row);
    // Redraws every data row.
    void ShowAllRows();
    // Rows whose recording is used.
    int CountUsedRows() const;
    // After a successful list read: the rows, and playback allowed when any recording is there.
    void ShowDataByComm();
    // End of an enter or leave step of playback, decided by the playback button's caption.
    void Command_PlayMode_Over(bool failed);

    // Commands.
    void CommandRead_Click();
    void Command_PlayMode_Click();
    // Double-click, or Enter, on a grid row (1-based).
    void MSFlexGrid1_DblClick(int row);
    // The 100 ms timer: runs the pending step.
    void Timer_Comm_Timer();

    // Opens the window modally.
    static void ShowModal(QWidget* parent = nullptr);

    static constexpr int kRows = 20001; // title row and 20,000 data rows
    static constexpr int kColumns = 10;

    QTableView* MSFlexGrid1;
    QPushButton* CommandRead;
    QPushButton* Command_PlayMode;
    QPushButton* CommandOut;
    QPushButton* CommandIn;
    QPushButton* CommandWrite;
    QTimer* Timer_Comm;

    // Pending step of the timer and the chosen row (decimal text).
    QString PendingStep;
    QString ChosenRow;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startStep(const QString& step);

    RecordGridModel* model_;
};
