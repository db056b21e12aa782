#pragma once
// The user-defined tone set dialog without its window: sixteen frequency boxes (Hz, one decimal)
// over Tone5Rec.UserToneSet of the five-tone editor's working copy.
#include "signalling/Frm5Tone_Logic.h"

class Frm5ToneDefTS_Logic
{
public:
    static constexpr int kBoxes = 16, kBoxChars = 6;

    QString Caption;
    std::array<QString, kBoxes> Text1;

    // Caption, then every box from the working copy ("#.0").
    void Form_Load();
    // A box lost the focus: not a number or below 288.5 gives "288.5", above 3106 "3106.0"; a box
    // still showing its stored tone is left alone.
    void Text1_LostFocus(int index);
    // OK: the range check of the box that has the focus (activeBox, -1 none), then every edited
    // numeric box stored as tenths of Hz (rounded half to even).
    void CommandOK_Click(int activeBox);
    // Key filter: the code the box takes, 0 to drop it (Enter not included).
    static int FilterKey(int keyAscii);

private:
    std::array<QString, kBoxes> shown_;  // the boxes as loaded
};
