/*
 * Declares a dialog class that owns a Frm5ToneDefTS_Logic, public OK and Cancel buttons, and a
 * public array of kBoxes line edits. It keeps the box filters it switches off before closing.
 */
#pragma once
// The user-defined tone set dialog over Frm5ToneDefTS_Logic; modal over the five-tone editor.
#include "signalling/Frm5ToneDefTS_Logic.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;
class TextBoxFilter;

class Frm5ToneDefTS : public QDialog
{
    Q_OBJECT
public:
    explicit Frm5ToneDefTS(QWidget* parent);
    Frm5ToneDefTS_Logic& logic() { return logic_; }

    std::array<QLineEdit*, Frm5ToneDefTS_Logic::kBoxes> Text1{};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCANCEL = nullptr;

public slots:
    void reject() override;

private:
    void stopRules();

    Frm5ToneDefTS_Logic logic_;
    QList<TextBoxFilter*> filters_;
};
