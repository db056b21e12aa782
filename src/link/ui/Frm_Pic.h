#pragma once
// The boot picture window: open a BMP or JPEG picture (converted to the radio's format), open or
// save a raw .bin picture, read it from or write it to the radio, with a preview and progress.
// The picture itself lives in gPicBin and the kept preview, so it outlives the window.
#include <QDialog>
#include <QImage>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class Frm_Pic : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_Pic(QWidget* parent = nullptr);
    ~Frm_Pic() override;

    // Caption and button texts of the current language.
    void SetFormText();
    // Progress bar value (the transfer's progress).
    void SetProgressValue(int percent);
    // Redraws the preview from gPicBin (after a read).
    void ReShowBin_Pic();
    // Loads a BMP or JPEG file and converts it into gPicBin and the preview; false when the file
    // is no readable picture (nothing changed).
    bool OpenPicture(const QString& path);
    // Takes the first 40,960 bytes of a .bin file; a shorter or unreadable file shows 99113 and
    // changes nothing. True on success.
    bool OpenBinFile(const QString& path);
    // Replaces the file with exactly the 40,960 bytes of gPicBin; 99113 when it cannot.
    bool SaveBinFile(const QString& path);

    // The five commands.
    void Command_OpenPic_Click();
    void Command_OpenBin_Click();
    void Command_SaveBin_Click();
    void Command_Read_Click();
    void Command_Write_Click();
    // The one-shot timer after a transfer was started: sends the handshake; the transfer runs
    // inside this call.
    void Timer_Comm_Timer();

    // The preview as shown.
    QImage PreviewImage() const { return preview_; }

    // Opens the window modally (the main window's boot picture command).
    static void ShowModal();
    // Makes the picture sessions use the transfer and this window.
    static void Install();

    QLabel* Picture1;
    QPushButton* Command_OpenPic;
    QPushButton* Command_OpenBin;
    QPushButton* Command_SaveBin;
    QPushButton* Command_Read;
    QPushButton* Command_Write;
    QProgressBar* ProgressBar1;
    QTimer* Timer_Comm;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showPreviewBits();
    void startTransfer(int opType, long long question);

    QImage preview_;
};
