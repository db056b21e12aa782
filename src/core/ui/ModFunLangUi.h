#pragma once
// Standard button captions of dialogs, taken from the language file.
class QWidget;

namespace ModFunLang {

// The button named "CommandClose" gets text 90002.
void SetCloseCaption(QWidget* frm);
// The button named "CommandHelp" gets text 90003.
void SetHelpCaption(QWidget* frm);
// Both, Close first.
void SetCloseHelpCaption(QWidget* frm);

} // namespace ModFunLang
