#pragma once
// The channel's scan lists: a member picker of the scan lists in use, eight at most, whose OK
// writes the member order into the working list (Mod_Edit_ScanList). The channel editor opens it
// from its scan-list frame.
#include "editors/channel/Frm_CH_ScanList_Logic.h"

#include <QDialog>
#include <array>

class ListView;
class QLabel;
class QPushButton;

class Frm_CH_ScanList : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_CH_ScanList(QWidget* parent = nullptr);

    // Shows the dialog modally; True when it ended with OK (gChScanListOK).
    static bool ShowModal(QWidget* parent);

    Frm_CH_ScanList_Logic& logic() { return logic_; }

    std::array<ListView*, 2> ListView1{};
    std::array<QLabel*, 2> Label3{};
    QPushButton* CommandIn;
    QPushButton* CommandOut;
    std::array<QPushButton*, 6> Command_Order{};
    QPushButton* CommandOK;
    QPushButton* CommandCANCEL;

private:
    Frm_CH_ScanList_Logic logic_;
};
