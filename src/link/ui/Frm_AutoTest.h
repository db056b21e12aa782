#pragma once
// Production-frequency dialog of the factory test mode: shows which kinds the production image
// takes (fixed selection) and exports the EPM file. While it is open the encoders mark the factory
// map instead of the radio write schedule.
#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;

class Frm_AutoTest : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_AutoTest(QWidget* parent = nullptr);
    ~Frm_AutoTest() override;

    // gFactoryKindSel(i) = 1 when check box i is ticked, else 0, for all 18 kinds.
    void GetKindSel();
    // Export: choose the file, encode the codeplug into the factory map and write the EPM file.
    void Command1_Click();
    // Cancel: closes the dialog.
    void Command2_Click();

    // Closing in any way puts the normal write marking back.
    void done(int result) override;

    // Opens the dialog modally through the prompter.
    static void ShowModal();
    // Lets the channel encoder fill the factory channel table and start-up check the test mode.
    static void Install();

    std::array<QCheckBox*, 18> Check1{};
    QPushButton* Command1;
    QPushButton* Command2;

private:
    void restoreModes();
};
