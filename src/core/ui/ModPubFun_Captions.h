#pragma once
// The same OK and Cancel captions in every dialog, and labels kept right-aligned against the field
// they name whatever width their localised text gives them.
class QPushButton;
class QWidget;

namespace ModPubFun {

// Sets the captions of frm's buttons named "CommandOK" and "CommandCANCEL" to texts OTHER 90000
// and 90001; a button that is missing is skipped. Sizes and positions stay as they are.
void SetOkCancelCaption(QWidget* frm);

// Creates the buttons "CommandOK" and "CommandCANCEL" of frm (captions "OK" and "Cancel") in a new
// right-aligned row; returns the row for the caller's layout. Neither becomes a default button, so
// Enter in a list or box never presses OK (a button box would make OK the default when shown).
QWidget* AddOkCancelButtons(QWidget* frm, QPushButton*& ok, QPushButton*& cancel);

// Places lbl so that its right edge ends gapTwips (15 twips per pixel) before txt's left edge.
void SetLabelLeftOfText(QWidget* lbl, const QWidget* txt, double gapTwips);
// The same against a combo box.
void SetLabelLeftOfCombo(QWidget* lbl, const QWidget* cbo, double gapTwips);

} // namespace ModPubFun
