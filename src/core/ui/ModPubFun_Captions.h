#pragma once
// The same OK and Cancel captions in every dialog, and labels kept right-aligned against the field
// they name whatever width their localised text gives them.
class QWidget;

namespace ModPubFun {

// Sets the captions of frm's buttons named "CommandOK" and "CommandCANCEL" to texts OTHER 90000
// and 90001; a button that is missing is skipped. Sizes and positions stay as they are.
void SetOkCancelCaption(QWidget* frm);

// Places lbl so that its right edge ends gapTwips (15 twips per pixel) before txt's left edge.
void SetLabelLeftOfText(QWidget* lbl, const QWidget* txt, double gapTwips);
// The same against a combo box.
void SetLabelLeftOfCombo(QWidget* lbl, const QWidget* cbo, double gapTwips);

} // namespace ModPubFun
