#pragma once
// The message editor: the message text of a preset message (editable) or of a record of the other
// message lists (view only: no OK and Cancel but Close, nothing can be typed or chosen). The text
// box shows line breaks as the platform does and hands them back as CR LF.
#include "editors/lists/Frm_X_SMS_Logic.h"
#include "editors/lists/ui/RecordEditorDialog.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class Frm_X_SMS : public RecordEditorDialog
{
    Q_OBJECT
public:
    // The list shown is gCurGrid's (9 to 12 in the dialog's own numbering).
    explicit Frm_X_SMS(QWidget* parent = nullptr);

    // Registers the editor under its name (no command of the program opens it).
    static void Install();

    // Line breaks between the record (CR LF) and the text box ("\n").
    static QString ToDisplayText(const QString& stored);
    static QString ToStoredText(const QString& shown);

    Frm_X_SMS_Logic logic;
    QLineEdit* Text1_0;       // number (not shown)
    QPlainTextEdit* Text1_1;  // message text
    std::array<QLabel*, 2> Label1{};
    std::array<QComboBox*, 2> Combo1{};
    std::array<QLabel*, 2> Label2{};
    QPushButton* CommandClose;

protected:
    void ShowState() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onMessageChanged();
    bool settingText_ = false;
};
