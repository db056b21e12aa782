#pragma once
// The special-call composer without its window: message, ANI and PTT-ID calls written into an
// ID-list row or a PTT-ID code box of the open five-tone editor (its working copy only).
#include "signalling/Frm5Tone_Logic.h"

class FrmSpecial_Logic
{
public:
    // Kinds of special call, positions of the kind list.
    enum Kind { Message = 0, Ani = 1, PttId = 2 };
    static constexpr int kCalledIdChars = 5, kMessageChars = 16;
    enum class Box { Text1_0, Text1_1, Text2 };

    explicit FrmSpecial_Logic(Frm5Tone_Logic& editor) : ed_(editor) {}

    QString Caption;
    std::array<QString, 2> Label1;   // row chooser, kind
    std::array<QString, 2> Label2;   // called IDs
    QString Label3, Label5;          // message, separator
    QString MessageFrame, AniFrame;  // panel captions
    bool MessageVisible = false, AniVisible = false;
    QString OkCaption, CancelCaption;
    std::array<Tone5List, 2> Combo1; // (0) row chooser "0".."99", (1) kind
    Tone5List Combo3;                // separator: none, "A".."F"
    std::array<Tone5Box, 2> Text1;   // called ID of a message, of an ANI call
    Tone5Box Text2;                  // message

    // Opening: captions, lists, the grid's row preselected, panels reset, kind 0 chosen.
    void Form_Load();
    // Kind change (index 1); the row chooser (0) does nothing.
    void Combo1_Click(int index);
    void ChooseKind(int pos);
    // Leaving a called-ID box: fewer than five characters gives MSG 900C (false).
    bool Text1_LostFocus(int index);
    // OK: true when the call was written and the dialog closes.
    bool CommandOK_Click();
    // Key filter of a box: the code the box takes, 0 to drop it (Enter not included).
    static int FilterKey(Box box, int keyAscii);

private:
    void ResetPanels();
    void FillRowLists();

    Frm5Tone_Logic& ed_;
};
