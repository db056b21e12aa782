#pragma once
// Columns of labelled controls for the settings dialogs: the controls of a column share one left
// edge below each other, and each label is placed with ModPubFun's label helpers so that its right
// edge ends 100 twips (7 pixels) before its control, whatever width its localised text gives it.
//
//   const QRect r = LabelColumns::Place({{lblA, comboA}, {lblB, boxB}}, {10, 24}, 160);
//   // next column at r.right() + LabelColumns::kColumnGap
#include <QPoint>
#include <QRect>
#include <vector>

class QWidget;

namespace LabelColumns {

constexpr int kRowHeight = 26;
constexpr int kLabelGapTwips = 100;
constexpr int kColumnGap = 24;

struct Row
{
    QWidget* label = nullptr;  // may be nullptr
    QWidget* control = nullptr;
    bool placed = true;        // false: the row takes no place (a hidden setting); its label is
                               // still placed left of the control
};

// Places the rows top to bottom from topLeft: labels sized to their text, controls controlWidth
// wide at topLeft.x + the widest label + the gap. Returns the rectangle the placed rows cover.
QRect Place(const std::vector<Row>& rows, QPoint topLeft, int controlWidth, int rowHeight = kRowHeight);

} // namespace LabelColumns
