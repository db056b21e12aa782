#pragma once
// Window helpers shared by the five-tone editor, its composer and its tone-set dialog.
#include "signalling/Tone5Controls.h"

#include "core/TextBoxRules.h"

#include <functional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;
class TextBoxFilter;

namespace Tone5Ui {

// A label right-aligned against the control after it.
QLabel* RightLabel(QWidget* parent);
// Labels in column 0, right-aligned, 100 twips before their controls in column 1.
QGridLayout* LabelGrid();
// Mirrors a list's entries, choice and enabled state.
void ShowList(QComboBox* c, const Tone5List& l);


// Makes box a filtered text box: input methods off, filter(key) decides each typed character
// (0 drops it), and at most limit characters can be typed; text the program sets stays whole but
// for what a field keeps: a box of a text the radio keeps (kept) drops, typed or loaded, what its
// field cannot hold, saying why.
TextBoxFilter* FilterBox(QLineEdit* box, int limit, std::function<int(int)> filter, bool blockClipboard,
                         bool enterToTab, TextBoxRules::Kept kept = TextBoxRules::Kept::Codeplug);

} // namespace Tone5Ui
