/*
 * Lays out one column of label and control rows in two passes. The first sizes every label to its
 * text and takes the widest among placed rows, which fixes the controls' shared left edge. The
 * second stacks the controls downward and puts each label left of its control.
 */
#include "core/ui/LabelColumns.h"

#include "core/ModPubFun.h"
#include "core/ui/ModPubFun_Captions.h"

#include <QComboBox>
#include <QWidget>
#include <algorithm>

namespace LabelColumns {

QRect Place(const std::vector<Row>& rows, QPoint topLeft, int controlWidth, int rowHeight)
{
    int labelWidth = 0;
    for (const Row& r : rows)
        if (r.label) {
            r.label->adjustSize();
            if (r.placed)
                labelWidth = std::max(labelWidth, r.label->width());
        }
    const int controlX = topLeft.x() + labelWidth + ModPubFun::TwipsToPixels(kLabelGapTwips);
    int y = topLeft.y();
    for (const Row& r : rows) {
        if (!r.control)
            continue;
        // Example: with rowHeight 26, a size hint of 30 gives height 22, placed 2 pixels down to
        // centre it in the row.
        const int h = std::min(rowHeight - 4, std::max(r.control->sizeHint().height(), 20));
        r.control->setGeometry(controlX, y + (rowHeight - h) / 2, controlWidth, h);
        if (r.label) {
            r.label->setFixedHeight(rowHeight);
            r.label->move(r.label->x(), y);
            if (qobject_cast<QComboBox*>(r.control))
                ModPubFun::SetLabelLeftOfCombo(r.label, r.control, kLabelGapTwips);
            else
                ModPubFun::SetLabelLeftOfText(r.label, r.control, kLabelGapTwips);
        }
        if (r.placed)
            y += rowHeight;
    }
    // With no placed rows y stays at topLeft.y, and the max makes the rectangle one pixel high
    // instead of inverted.
    return {topLeft, QPoint(controlX + controlWidth - 1, std::max(y, topLeft.y() + 1) - 1)};
}

} // namespace LabelColumns
