/*
 * Small builders for the five-tone windows: right-aligned labels, a two-column label grid, list
 * mirroring, and filtered text boxes with a typed-length limit.
 */
#include "signalling/ui/Tone5Ui.h"

#include "core/ui/TextBoxFilter.h"
#include "signalling/ui/SignalUi.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace Tone5Ui {

QLabel* RightLabel(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QGridLayout* LabelGrid()
{
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(7);  // 100 twips at 15 twips per pixel
    g->setColumnStretch(1, 1);
    return g;
}

void ShowList(QComboBox* c, const Tone5List& l)
{
    // An index at or past the item count is shown as no choice (-1); for example, index 3 with
    // three items shows nothing selected.
    SignalUi::FillList(c, l.items, l.index < l.count() ? l.index : -1);
    c->setEnabled(l.enabled);
}

TextBoxFilter* FilterBox(QLineEdit* box, int limit, std::function<int(int)> filter, bool blockClipboard,
                         bool enterToTab, TextBoxRules::Kept kept)
{
    // Input methods are off so each character arrives as a key the filter can judge.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    TextBoxFilter::Options o;
    o.blockClipboard = blockClipboard;
    o.enterToTab = enterToTab;
    o.kept = kept;
    // Counted over typed characters only (no maximum length on the box).
    o.keyHook = [filter = std::move(filter), limit, box](int k) {
        k = filter(k);
        // Control keys and Delete (127) always pass. A printable key is dropped when the text left
        // after replacing the selection already has limit characters.
        if (k >= 32 && k != 127 && box->text().size() - box->selectedText().size() >= limit)
            return 0;
        return k;
    };
    return TextBoxFilter::Install(box, o);
}

} // namespace Tone5Ui
