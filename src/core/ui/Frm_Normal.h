#pragma once
// The information dialog: model, band and firmware version of the codeplug and the two
// information texts of the radio last connected.
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class Frm_Normal : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_Normal(QWidget* parent = nullptr);
    // Opens the dialog modally through the prompt interface.
    static void ShowModal(QWidget* parent);

    // Captions and label placement from the language file.
    void SetFormText();
    // Fills the five read-only boxes from the run's model, band and radio texts.
    void ShowInfo();

    // Text shown in box i (0-4), for checks.
    QString infoText(int i) const;

private:
    std::array<QLabel*, 5> Label1{};
    std::array<QWidget*, 5> Text1{};  // Text1(1) is multi-line
    QPushButton* CommandClose;
};
