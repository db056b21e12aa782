#pragma once
// The optional-settings dialog: eleven tabs of pick-only lists, the report ID, password and
// Bluetooth PIN boxes, and the three alert tones with their Play buttons. The rules live in
// Frm_Opt_Logic; the window forwards the user's picks, focus moves and clicks there and mirrors
// what the logic holds.
#include "core/ui/PickList.h"
#include "core/ui/TextBoxFilter.h"
#include "settings/Frm_Opt_Logic.h"

#include <QDialog>
#include <QList>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class Frm_Opt : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_Opt(QWidget* parent = nullptr);

    // Captions, lists, visibility, then the stored values (the logic's Form_Load), shown.
    void Form_Load();
    // Registers the dialog with the main window's launchers.
    static void Install();
    // Builds, loads and runs the dialog modally (through the prompt interface).
    static int ShowModal(QWidget* parent);

    void CommandOK_Click();
    void CommandCANCEL_Click();
    void Command_Play_Click(int t);

    Frm_Opt_Logic logic;

    QTabWidget* SSTab1;
    std::array<QGroupBox*, Frm_Opt_Logic::kTabCount> Frame3{};
    std::array<PickList*, Frm_Opt_Logic::kListCount> Combo1{};
    std::array<QLabel*, Frm_Opt_Logic::kListCount> Label1{};
    PickList* Combo3;
    std::array<QLineEdit*, 3> Text1{};
    std::array<QLabel*, 3> Label2{};
    QLineEdit* Text2;
    QLabel* Label3;
    QLineEdit* txtText3;
    QLabel* lblLabel4;
    std::array<QGroupBox*, 3> Frame1{};
    std::array<QLabel*, 6> Label6{};
    std::array<QLabel*, Frm_Opt_Logic::kNoteCount> Label7{};
    std::array<QLineEdit*, Frm_Opt_Logic::kNoteCount> Text5{};
    std::array<QLineEdit*, Frm_Opt_Logic::kNoteCount> Text6{};
    std::array<QPushButton*, 3> Command_Play{};
    QPushButton* CommandOK;
    QPushButton* CommandCANCEL;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTab(int tab);
    void buildToneFrames(QWidget* page, int top);
    void layOut();
    void setCaptions();
    void fillLists();
    // Mirrors the logic: chosen entries, enabled flags, box texts.
    void ShowState();
    void onPick(int k);
    void onTabChosen(int tab);
    // The PIN box's leaving rule; false keeps the focus in the box.
    bool pinLeft();
    // Runs the leaving rule of the box with the focus (a commit must not skip what was typed).
    bool runFocusedBoxRule();
    void closeFilters();
    TextBoxFilter* addBox(QLineEdit* box, TextBoxFilter::Options options);

    HandlerGate gate_;
    QList<TextBoxFilter*> filters_;
    bool pinEntered_ = false;  // entered since it last passed its check
    bool pinHeld_ = false;     // its last leaving check refused the text now in it
    bool inPinCheck_ = false;
    bool loaded_ = false;
};
