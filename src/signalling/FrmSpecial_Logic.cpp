/*
 * Composes a five-tone special call and writes it through ed_ into the editor's working record
 * gTone5Edit and its grid. Form_Load sets the captions and lists, reads the separator from
 * gTone5Edit and selects the message kind. Combo1_Click switches the visible panel for the chosen
 * kind. CommandOK_Click checks the called ID and builds the tone code. It writes the code into a
 * PTT-ID box chosen by gSpecialCallTarget, or into the ID-list row and grid cells picked by the
 * row list.
 */
#include "signalling/FrmSpecial_Logic.h"

#include "core/ModPubFun_Convert.h"
#include "platform/Prompt.h"

#include <algorithm>

using Tone5Text::Option;

void FrmSpecial_Logic::Form_Load()
{
    Caption = Option(60062);
    const int target = gSpecialCallTarget;
    // The first caption depends on the target, and the row chooser is shown only when the call
    // goes into an ID-list row.
    Label1 = {Option(target == SpecialCallTarget::PttIdBegin ? 60302
                     : target == SpecialCallTarget::PttIdEnd ? 60303
                                                             : 60063),
              Option(60064)};
    Combo1[0].visible = target == SpecialCallTarget::ListRow;
    Label2 = {Option(60076), Option(60076)};
    Label3 = Option(60077);
    Label5 = Option(60313);
    MessageFrame = Option(60073);
    OkCaption = Option(60024);
    CancelCaption = Option(60025);
    // The entry order matches the Kind enum: Message 0, ANI 1, PTTID 2.
    Combo1[1].setItems({Option(60073), QStringLiteral("ANI"), QStringLiteral("PTTID")});
    Combo3.setItems({Option(60318), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                     QStringLiteral("E"), QStringLiteral("F")});
    FillRowLists();
    ResetPanels();
    ChooseKind(Message);
}

void FrmSpecial_Logic::FillRowLists()
{
    QStringList rows;
    for (int i = 0; i < Frm5Tone_Logic::kRows; ++i)
        rows << QString::number(i);
    Combo1[0].setItems(rows);
    // Rows show "0".."kRows-1" while GridRow counts from 1, so GridRow 1 selects "0"; an
    // out-of-range GridRow selects the first row.
    Combo1[0].index = ed_.GridRow >= 1 && ed_.GridRow <= Frm5Tone_Logic::kRows ? ed_.GridRow - 1 : 0;
}

void FrmSpecial_Logic::ResetPanels()
{
    MessageVisible = false;
    AniVisible = false;
    // A separator no entry stands for shows as stored and stays so unless the user picks one.
    const int sep = gTone5Edit.ANI_InterChar;
    Combo3.dropKept();
    // Stored 0 means no separator; 11 shows "B", while 3 has no letter among A..F.
    if (sep == 0)
        Combo3.chooseText(QString());
    else
        Combo3.chooseTextOrKeep(QString::number(sep, 16).toUpper(), QString::number(sep));
}

void FrmSpecial_Logic::Combo1_Click(int index)
{
    // Only the kind list reacts. ResetPanels also re-reads the separator from gTone5Edit, so
    // switching kind drops an unsaved separator pick.
    if (index != 1)
        return;
    ResetPanels();
    // PTTID shows neither panel.
    if (Combo1[1].index == Message) {
        MessageVisible = true;
    } else if (Combo1[1].index == Ani) {
        AniFrame = Combo1[1].text();
        AniVisible = true;
    }
}

void FrmSpecial_Logic::ChooseKind(int pos)
{
    Combo1[1].index = pos;
    Combo1_Click(1);
}

bool FrmSpecial_Logic::Text1_LostFocus(int index)
{
    if (Text1[static_cast<std::size_t>(index)].text.size() >= kCalledIdChars)
        return true;
    platform::msgBox(Tone5Text::IdLengthMessage());
    return false;
}

bool FrmSpecial_Logic::CommandOK_Click()
{
    // The row list counts from 0 and ID-list rows from 1; the row is clamped to 1..kRows before
    // indexing cells and IdList.
    const int row = Combo1[0].index + 1;
    const int kind = Combo1[1].index;
    const int target = gSpecialCallTarget;
    const QString own = ed_.Text2.text;
    // The separator kept as stored adds none to the call: no tone of the list stands for it.
    const int sep = Combo3.stores() ? Combo3.index : 0;
    if (Combo3.stores())
        gTone5Edit.ANI_InterChar = static_cast<int16_t>(sep < 1 ? 0 : Combo3.text().toInt(nullptr, 16));

    auto& cells = ed_.Cells[static_cast<std::size_t>(std::clamp(row, 1, Frm5Tone_Logic::kRows))];
    // A null box means the call goes into the ID-list row; otherwise PttIdBegin targets Text4[0]
    // and PttIdEnd targets Text4[1].
    Tone5Box* box = target == SpecialCallTarget::ListRow ? nullptr
                                                         : &ed_.Text4[target == SpecialCallTarget::PttIdBegin ? 0 : 1];
    QString code, hexMessage;
    if (kind == Message) {
        const QString called = Text1[0].text;
        if (called.size() < kCalledIdChars) {
            platform::msgBox(Tone5Text::IdLengthMessage());
            return false;
        }
        // Each message character becomes its character code in uppercase hex, so "HI" gives
        // "4849".
        for (QChar c : Text2.text)
            hexMessage += QString::number(c.unicode(), 16).toUpper();
        code = QStringLiteral("E1") + called + QLatin1Char('E');
        if (box)
            box->text = code + hexMessage;
        else
            cells[2] = called + QLatin1Char(' ') + Option(60084) + Text2.text;
    } else if (kind == Ani) {
        const QString called = Text1[1].text;
        if (called.size() < kCalledIdChars) {
            platform::msgBox(Tone5Text::IdLengthMessage());
            return false;
        }
        const QString separator = sep > 0 ? Combo3.text() : QString();
        if (box) {
            box->text = called + separator + own;
        } else {
            // In the list, the own ID is written as the word "SelfID"; in a box, the current own
            // ID text is appended instead.
            code = called + separator + QStringLiteral("SelfID");
            cells[2] = called + separator;
        }
    } else if (kind == PttId) {
        if (box) {
            box->text = QStringLiteral("E6") + own;
        } else {
            code = QStringLiteral("E6SelfID");
            cells[2].clear();
        }
    } else {
        return false;
    }

    // Box calls end once repeat tones are inserted and never touch IdList.
    if (box) {
        box->text = ModPubFun::InsertRepeatToneByCode(box->text, own);
        return true;
    }
    Tone5CodeRec& r = gTone5Edit.IdList[static_cast<std::size_t>(std::clamp(row, 1, Frm5Tone_Logic::kRows) - 1)];
    // ToneCount counts the code before repeat tones are inserted.
    r.ToneCount = static_cast<uint8_t>(code.size());
    r.Tones = ModPubFun::InsertRepeatToneByCode(code, own);
    r.Valid = 1;
    // A message row is recomputed: the header gets its repeat tones, the hex message is appended,
    // and the count and tones are taken from that text.
    if (kind == Message) {
        code = ModPubFun::InsertRepeatTone(code) + hexMessage;
        r.ToneCount = static_cast<uint8_t>(code.size());
        r.Tones = ModPubFun::InsertRepeatTone(code);
    }
    cells[1] = Combo1[1].text();
    return true;
}

int FrmSpecial_Logic::FilterKey(Box box, int keyAscii)
{
    // Keys outside 7-bit ASCII are dropped, as are Ctrl+C, Ctrl+V and Ctrl+X (3, 22, 24); other
    // control keys such as backspace pass through.
    if (keyAscii < 0 || keyAscii > 127 || keyAscii == 3 || keyAscii == 22 || keyAscii == 24)
        return 0;
    if (keyAscii < 32 || keyAscii == 127)
        return keyAscii;
    const auto c = static_cast<char>(keyAscii);
    if (c >= '0' && c <= '9')
        return keyAscii;
    // The message box takes A..Z and raises lowercase by 32 ('a' 97 → 'A' 65); the called-ID boxes
    // take only digits and 'A'.
    if (box == Box::Text2) {
        if (c >= 'A' && c <= 'Z')
            return keyAscii;
        return c >= 'a' && c <= 'z' ? keyAscii - 32 : 0;
    }
    if (c == 'A')
        return keyAscii;
    return c == 'a' ? 'A' : 0;
}
