#pragma once
// The alarm sound-pattern dialog: five tabs, one per pattern, each with its repeat count, pause,
// fourteen segments of a frequency and a duration, a bar graph, Play and Stop. Every rule lives in
// settings/Frm_AlertVoice_Logic.h; this window mirrors its state, forwards the user's picks and
// runs the preview on the tone output while window events go on.
#include "settings/Frm_AlertVoice_Logic.h"

#include <QDialog>
#include <QWidget>
#include <array>

class PickList;
class QLabel;
class QPushButton;
class QTabWidget;

// The bar graph of one pattern, drawn in twips on a white background.
class PatternGraph : public QWidget
{
    Q_OBJECT
public:
    PatternGraph(const AlarmPatternRec& pattern, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const AlarmPatternRec& pattern_;
};

class Frm_AlertVoice : public QDialog
{
    Q_OBJECT
public:
    using L = Frm_AlertVoice_Logic;
    static constexpr int kSegmentLists = L::kPatterns * L::kSegments;

    explicit Frm_AlertVoice(QWidget* parent = nullptr);
    ~Frm_AlertVoice() override;

    QTabWidget* SSTab1 = nullptr;
    std::array<PickList*, L::kPatterns> Combo1{};
    std::array<PickList*, L::kPatterns> Combo2{};
    std::array<PickList*, kSegmentLists> Combo3{};
    std::array<PickList*, kSegmentLists> Combo4{};
    std::array<QLabel*, kSegmentLists> Label5{};
    std::array<PatternGraph*, L::kPatterns> Picture1{};
    std::array<QPushButton*, L::kPatterns> Command1{};
    std::array<QPushButton*, L::kPatterns> Command2{};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCANCEL = nullptr;

    const Frm_AlertVoice_Logic& logic() const { return logic_; }

public slots:
    // OK, Cancel and the close box: a running preview is asked to stop.
    void done(int result) override;

private:
    void BuildControls();
    QWidget* BuildTab(int i);
    void Form_Load();
    void ShowPlayButtons();
    void Command1_Click(int i);
    void StopPlay(int i);

    Frm_AlertVoice_Logic logic_;
    int shownTab_ = 0;  // the tab a change leaves
};
