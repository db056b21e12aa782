/*
 * Declares the composer dialog, which holds its own FrmSpecial_Logic built from the five-tone
 * editor's logic and exposes its widgets for that logic's state.
 */
#pragma once
// The special-call composer window over FrmSpecial_Logic; modal over the five-tone editor.
#include "signalling/FrmSpecial_Logic.h"

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TextBoxFilter;

class FrmSpecial : public QDialog
{
    Q_OBJECT
public:
    FrmSpecial(Frm5Tone_Logic& editor, QWidget* parent);
    FrmSpecial_Logic& logic() { return logic_; }
    void ShowState();

    std::array<QComboBox*, 2> Combo1{};
    QGroupBox* MessageFrame = nullptr;
    QGroupBox* AniFrame = nullptr;
    std::array<QLineEdit*, 2> Text1{};
    QLineEdit* Text2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCANCEL = nullptr;

public slots:
    // Overridden so that every way of cancelling switches the box filters off before the dialog
    // closes.
    void reject() override;

private:
    QLineEdit* addBox(FrmSpecial_Logic::Box which, int limit, Tone5Box& state);

    FrmSpecial_Logic logic_;
    std::array<QLabel*, 2> Label1{};
    std::array<QLabel*, 2> Label2{};
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QList<TextBoxFilter*> filters_;
    bool showing_ = false;
};
