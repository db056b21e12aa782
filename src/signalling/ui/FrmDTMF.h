#pragma once
// The DTMF settings dialog: thin over FrmDTMF_Logic, which holds every rule.
#include "signalling/FrmDTMF_Logic.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmDTMF : public QDialog
{
    Q_OBJECT
public:
    explicit FrmDTMF(QWidget* parent = nullptr);
    ~FrmDTMF() override;

    // Registers "FrmDTMF" in the main window's launcher registry.
    static void Install();

    FrmDTMF_Logic logic;
    // Lists by their row: send time, group code, decode response, first-digit delay, pre-send,
    // reset time, post-send, pause time, D-code pause; the hidden separator list.
    QComboBox *Speed, *Group, *Ack, *FirstDelay, *PreSend, *Reset, *PostSend, *Pause, *DCode, *Separator;
    QCheckBox *SideTone, *PttId;
    QLineEdit* Text3;                       // own ID
    std::array<QLineEdit*, FrmDTMF_Logic::kBoxCount> Text2{};  // code boxes
    std::array<QLabel*, FrmDTMF_Logic::kBoxCount> CodeLabels{};
    QGroupBox* Frame1;
    QLabel* Label2;
    QPushButton *CommandSpecial, *CommandOK, *CommandCANCEL;

    // The Special button: opens the picker over this dialog unless the kill or stun box had the
    // focus last.
    void CommandSpecial_Click();
    void CommandOK_Click();

private:
    void ShowState();
    QComboBox* AddList(const QString& name);
    bool showing_ = false;
};
