#pragma once
// The APRS settings dialog without its widgets: the control state the window mirrors (list
// entries and choices, box texts, enabled and visible flags, the position page) and the rules that
// fill it from gAprs, react to choices and leaving boxes, convert between the two position pages
// and store into gAprs on OK what the user changed. The controls are the only working state:
// nothing touches gAprs before OK, and a field whose control still shows what it showed at opening
// keeps its value (a value no entry stands for shows as an extra entry of its list).
#include "codeplug/Records.h"
#include "core/RadioTextForm.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

// One drop-down list as the window shows it.
struct AprsListState
{
    QStringList texts;
    QList<int32_t> data;  // item data of each entry (channel numbers of the report lists; else 0)
    int current = -1;     // chosen position, -1 for none
    bool enabled = true;
    int count() const { return int(texts.size()); }
};

// One text box as the window shows it.
struct AprsBoxState
{
    QString text;
    bool enabled = true;
};

class Frm_APRS_Logic
{
public:
    static constexpr int kListCount = 20;
    static constexpr int kBoxCount = 12;
    static constexpr int kReportRows = 8;
    static constexpr int32_t kAllCallId = 16777215;
    static constexpr int32_t kMaxTargetId = 16776415;

    // Lists and boxes by their role.
    enum List : int { CallTypeList = 19, FixedPositionList = 8, LatDegreeList = 9, LatKindList = 10,
                      LonDegreeList = 11, LonKindList = 12, LatKindMirror = 17, LonKindMirror = 18 };
    enum Box : int { FreqBox = 0, PathBox = 3, LatMinutesBox = 7, LonMinutesBox = 8, LatDecimalBox = 9,
                     LonDecimalBox = 10, TargetIdBox = 11 };

    // The 51 CTCSS tones of the sub-audio list, lowest first.
    static const QStringList& CtcssTones();
    // The most characters each box takes.
    static int BoxMaxLength(int i);
    // The radio's field of a text box (the path box: its first 20 characters; the 35 after them
    // are a field of the same kind), whose description says what the box may hold; nullopt for the
    // boxes of numbers.
    static std::optional<RadioTextForm::Field> BoxField(int i);

    // Captions, lists and the record, with every click rule held back; then Gps and the two
    // section flags; the position page opens on page 0.
    void Form_Load();

    // The user's (or the code's) choice of entry pos in Combo1(k), with its click rule.
    void Choose(int k, int pos);
    void Combo1_Click(int k);
    // Report row choices (no rules).
    void ChooseChannel(int row, int pos) { Combo2[size_t(row)].current = pos; }
    void ChooseSlot(int row, int pos) { Combo3[size_t(row)].current = pos; }

    // Shows position page (0 "ddd.mm.mm", 1 "ddd.ddddd"), converting from the page that is left.
    void ShowPage(int page);
    void SSTab1_Click(int previousPage);
    // Converts the contents of the page being left into the other page.
    void ConvertPosition(int leftPage);

    // The checks of box i when it loses the focus (may show the band warning for box 0); a box
    // still holding what the program put there (a stored value) is left alone.
    void Text1_LostFocus(int i);

    // Repairs the boxes OK depends on and writes the changed fields into gAprs (never refuses).
    void CommandOK_Click();

    // Box normalisers (pure).
    static QString NormalizeMinutesText(const QString& text);
    static QString NormalizeDegreesText(const QString& text, double max);

    // ---- State the window mirrors ----
    QString caption, analogCaption, digitalCaption;
    std::array<QString, kBoxCount> boxCaptions;
    std::array<QString, kListCount> listCaptions;
    std::array<QString, 3> reportHeaders;
    std::array<AprsListState, kListCount> Combo1;
    std::array<AprsListState, kReportRows> Combo2;  // report channels
    std::array<AprsListState, kReportRows> Combo3;  // report slots
    std::array<AprsBoxState, kBoxCount> Text1;
    bool positionEnabled = true;  // the position tab control
    int page = 0;
    bool analogVisible = true;
    bool digitalVisible = true;

    // Form variables.
    bool Loading = false;
    double LastTxFreq = 0;
    double LatiValue = 0;
    double LongtiValue = 0;

private:
    void SetFormText();
    void FillLists();
    void ShowRecord();

    std::shared_ptr<const Frm_APRS_Logic> shown_;  // the controls as the window opened
    std::array<QString, kBoxCount> programText_;   // what the program last put in each box
};
