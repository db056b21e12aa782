/*
 * Implements the five-tone dialog's rules without widgets, over the working copy gTone5Edit.
 * Form_Load sets captions and pick lists, copies gTone5 into gTone5Edit and shows it in list
 * models, grid cells and boxes; probeShown then records what an unchanged OK would store. Entering
 * a grid cell opens one floating editor at a time, and CommitGridCell writes it back only if it
 * changed. Information codes are shown one at a time through Combo6, and the previous code is
 * saved first. CommandOK_Click commits everything, checks the kill, stun and wake-up rules, then
 * moves the changed fields into gTone5.
 */
#include "signalling/Frm5Tone_Logic.h"

#include "codeplug/RecordMerge.h"
#include "codeplug/Tables.h"
#include "codeplug/Tone5Standard.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModPubFun_Convert.h"
#include "core/ModShowFreFun.h"
#include "platform/Numbers.h"
#include "platform/Prompt.h"
#include "signalling/SignalRefs.h"

// The working copy, also edited by the user tone set dialog; CommandOK_Click moves its changes
// into gTone5.
Tone5Rec gTone5Edit;
int16_t gSpecialCallTarget = SpecialCallTarget::ListRow;

namespace Tone5Text {

QString Option(int id)
{
    return ModFunLang::GetLangTextRaw(id, QStringLiteral("OPTION"));
}

QString Other(int id)
{
    return ModFunLang::GetLangText(id, QStringLiteral("OTHER"));
}

QString Msg(const QString& key)
{
    return ModFunLang::GetLangTextRaw(key, QStringLiteral("MSG"));
}

QString IdLengthMessage()
{
    return Msg(QStringLiteral("900C"));
}

} // namespace Tone5Text

namespace {

// A row's name ended by a NUL where shorter than its field, as a codeplug holds its names: the
// radio gives back the field's bytes after the name, so blanks there would come back as part of
// it. A field that already reads as the name keeps its bytes.
void storeName(FixedText<8>& field, const QString& name)
{
    if (ModShowFreFun::RTrimNul(field.view()) != name)
        field = name + QChar(u'\0');
}

using ModPubFun::InsertRepeatToneByCode;
using ModPubFun::IsSelfIDCode;
using Tone5Text::Option;

QStringList numberTexts(int from, int to, int step)
{
    QStringList out;
    // For example numberTexts(30, 100, 1) gives "30" to "100", 71 entries.
    for (int v = from; v <= to; v += step)
        out << QString::number(v);
    return out;
}

// Number of a list entry's text (0 for a text that is none).
int numberOf(const QString& text)
{
    const auto v = platform::num::toDouble(text);
    // The fraction is truncated, so "70.9" counts as 70.
    return v ? static_cast<int>(*v) : 0;
}

// A plain row's tones fitted to its count: cut, or padded with repeat tones.
QString fitToCount(const QString& t, int count)
{
    // With count 5, "123" becomes "123EE" and "1234567" becomes "12345".
    if (t.size() >= count)
        return t.left(count);
    return t + QString(count - t.size(), QLatin1Char('E'));
}

// The character of one byte of an E1 message in the codeplug's code page.
QChar messageChar(int byte)
{
    // A byte below 0x80 is its own character. A higher byte is decoded alone, and gives the
    // replacement character unless it decodes to exactly one character.
    if (byte < 0x80)
        return QChar(byte);
    const QString s = ModShowFreFun::FromTextBytes(QByteArray(1, static_cast<char>(byte)));
    return s.size() == 1 ? s.at(0) : QChar(QChar::ReplacementCharacter);
}

bool isPeriod(int v)
{
    // The same bounds as the period lists built from numberTexts(30, 100, 1).
    return v >= 30 && v <= 100;
}

} // namespace

// ---------------------------------------------------------------------------------------- load

void Frm5Tone_Logic::Form_Load()
{
    // IsLoaded stays false while the record is shown, so EnterCell ignores grid events raised
    // during loading.
    IsLoaded = false;
    CurTone5Row = 0;
    CurTone5Col = 0;
    CurInfoCodeID = 0;
    Text3.visible = false;
    Combo2.visible = false;
    Combo3.visible = false;
    Text6.visible = false;
    SetCaptions();
    InitValueLists();
    InitIdGrid();
    // The working copy is taken only after the lists exist, because showing it matches stored
    // values against their entries.
    gTone5Edit = gTone5;
    ShowRecord();
    IsLoaded = true;
    probeShown();
}

void Frm5Tone_Logic::probeShown()
{
    // What OK stores when the user changes nothing: the record written from the controls as they
    // opened, each information code shown and left in turn. OK stores only where it differs from
    // this, so the tidying the writing does never reaches a field the user left alone.
    const Tone5Rec loaded = gTone5Edit;
    // The probe copies this whole object but writes the global gTone5Edit, which is why the loaded
    // record is restored afterwards. Choosing each code in turn makes Combo6_Click save the
    // previous one, so every information code passes through SaveInfoCode just as it would under a
    // real OK.
    Frm5Tone_Logic probe = *this;
    for (int id = 1; id <= kInfoCodes; ++id)
        probe.ChooseCombo6(id - 1);
    probe.SaveToRecord();
    probe.SaveInfoCode(probe.CurInfoCodeID);
    shown_ = gTone5Edit;
    gTone5Edit = loaded;
}

void Frm5Tone_Logic::SetCaptions()
{
    Caption = Option(60052);
    Label1[0] = Option(60072);
    Label1[1] = Tone5Text::Other(3004);
    Label1[2] = Option(60070);
    const int periodLabels[] = {60071, 60081, 60307, 60308, 60309, 60310, 60311, 60314, 60315, 60316};
    for (int i = 0; i < 10; ++i)
        Label1[static_cast<std::size_t>(i + 3)] = Option(periodLabels[i]);
    Check1Caption = Option(60312);
    Command4Caption = Tone5Text::Other(3104);
    Command1Caption = Command2Caption = Command3Caption = Option(60062);
    Frame1 = {Option(60302), Option(60303)};
    Label2 = {Option(60079), Option(60079)};
    Label3 = Option(60095);
    Label4 = {Option(60096), Option(60070), Option(60097), Option(60306)};
    OkCaption = Option(60024);
    CancelCaption = Option(60025);

    // The same three responses serve the settings list and the information code's response list.
    // Combo7_Click rebuilds the latter for each code type.
    const QStringList acks = {Option(60057), Option(60058), Option(60059)};
    Combo1[2].setItems(acks);
    Combo7[1].setItems(acks);
    Combo7[0].setItems({Option(60098), Option(60075), Option(60074), Option(60069), Option(60093),
                        Option(60082), Option(60099)});
}

void Frm5Tone_Logic::InitValueLists()
{
    // Periods are shared by the settings period list, the grid's period editor and both PTT ID
    // period lists.
    const QStringList periods = numberTexts(30, 100, 1);
    QStringList standards;
    for (QStringView n : Tone5Standard::Names())
        standards << n.toString();
    Combo1[1].setItems(standards);
    Combo2.setItems(standards);
    Combo4[0].setItems(standards);
    Combo4[1].setItems(standards);
    Combo1[3].setItems(periods);
    Combo3.setItems(periods);
    Combo5[0].setItems(periods);
    Combo5[1].setItems(periods);
    // Index i shows (i + 1) * 10. Stored EncodeDelay 3 shows "30" at index 2, and SaveToRecord
    // stores 2 + 1 = 3 again.
    const QStringList tens = numberTexts(10, 2550, 10);
    Combo1[4].setItems(tens);
    Combo1[6].setItems(tens);
    Combo1[8].setItems(tens);
    QStringList tenths;
    for (int i = 0; i <= 250; ++i)
        tenths << QString::number(i / 10.0, 'f', 1);
    Combo1[5].setItems(tenths);
    const QString off = Tone5Text::Other(1755);
    // Entry 0 is the off text, and SaveToRecord stores 0 for it. Later entries store the number
    // their text reads.
    Combo1[7].setItems(QStringList{off} + numberTexts(5, 75, 1));
    // The index is the stored StopTime, and the shown text is ten times that value.
    Combo1[9].setItems(numberTexts(0, 2550, 10));
    // After the off entry, the letters are stored as hex digits: "B" stores 11.
    Combo1[10].setItems({off, QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("F")});
    Combo1[11].setItems(numberTexts(0, 2000, 10));
    Combo1[12].setItems(numberTexts(0, 2500, 10));
    QStringList codes;
    // Entries "1" to kInfoCodes; an index plus 1 is the code's ID.
    for (int i = 1; i <= kInfoCodes; ++i)
        codes << QString::number(i);
    Combo6.setItems(codes);
}

void Frm5Tone_Logic::InitIdGrid()
{
    // Row 0 holds the headers, and column 0 of each row holds its number.
    const int headers[kCols] = {60053, 60062, 60079, 60061, 60080, 60305};
    for (int c = 0; c < kCols; ++c)
        Cells[0][static_cast<std::size_t>(c)] = Option(headers[c]);
    for (int r = 1; r <= kRows; ++r) {
        auto& row = Cells[static_cast<std::size_t>(r)];
        row.fill(QString());
        row[0] = QString::number(r);
    }
}

QString Frm5Tone_Logic::StandardName(int toneSet) const
{
    // A set the list cannot name gives an empty text, which saveRow takes as "keep the stored
    // set".
    return toneSet >= 0 && toneSet < Combo2.count() ? Combo2.items.at(toneSet) : QString();
}

// -------------------------------------------------------------------------------- show / save

void Frm5Tone_Logic::ShowRecord()
{
    const Tone5Rec& t = gTone5Edit;
    Text2.text = ModShowFreFun::RTrimNul(t.UncodeTones);

    // Showing stores nothing: a value no entry stands for shows as an extra entry (in the list's
    // units) that keeps it.
    const auto number = [](int v) { return QString::number(v); };
    Combo1[1].showOrKeep(t.UncodeToneSet, number(t.UncodeToneSet));
    ShowStandardTable(Combo1[1].text());
    Combo1[2].showOrKeep(t.UncodeAck, number(t.UncodeAck));
    Combo1[3].chooseTextOrKeep(number(t.UncodeToneLong), number(t.UncodeToneLong));
    // EncodeDelay is held in tens and shown multiplied by 10.
    Combo1[4].chooseTextOrKeep(number(t.EncodeDelay * 10), number(t.EncodeDelay * 10));
    const QString reset = QString::number(t.UncodeResetTime / 10.0, 'f', 1);
    Combo1[5].chooseTextOrKeep(reset, reset);
    Combo1[6].chooseTextOrKeep(number(t.EndTM * 10), number(t.EndTM * 10));
    // LockOutTM 0 picks the off entry. Values 1 to 4 ask for an empty text and so show as the
    // extra entry, and values above 75 do the same through their missing text.
    if (t.LockOutTM == 0)
        Combo1[7].showOrKeep(0, {});
    else
        Combo1[7].chooseTextOrKeep(t.LockOutTM < 5 ? QString() : number(t.LockOutTM), number(t.LockOutTM));
    Combo1[8].chooseTextOrKeep(number(t.FirstDelay * 10), number(t.FirstDelay * 10));
    Combo1[9].chooseTextOrKeep(number(t.StopTime * 10), number(t.StopTime * 10));
    // A code is shown as an uppercase hex letter (11 shows "B"); a code with no entry is kept and
    // shown in decimal.
    if (t.StopTimeCode == 0)
        Combo1[10].showOrKeep(0, {});
    else
        Combo1[10].chooseTextOrKeep(QString::number(t.StopTimeCode, 16).toUpper(), number(t.StopTimeCode));
    // Runs the enabling rule of the StopTime list against the code just shown.
    Combo1_Click(10);
    Combo1[11].showOrKeep(t.DecodeTime, number(t.DecodeTime * 10));
    Combo1[12].showOrKeep(t.FirstDelayAfterStop, number(t.FirstDelayAfterStop * 10));
    Check1 = t.Beep;

    // At load CurInfoCodeID is 0 and nothing is saved first. When called after an own-ID change,
    // this saves the open code, then shows code 1.
    ChooseCombo6(0);

    for (int i = 1; i <= kRows; ++i)
        showRow(i);
    showPttId(0);
    showPttId(1);
}

void Frm5Tone_Logic::showRow(int i)
{
    // What the grid can show of the row; the record itself stays as it is.
    Tone5CodeRec r = gTone5Edit.IdList[static_cast<std::size_t>(i - 1)];
    // Out-of-range count, standard and period are replaced in this copy only, for display.
    if (r.ToneCount > 40)
        r.ToneCount = 0;
    if (r.ToneSet > 15)
        r.ToneSet = 0;
    if (!isPeriod(r.ToneLong))
        r.ToneLong = 70;
    auto& cells = Cells[static_cast<std::size_t>(i)];
    // An invalid row shows no type, code or name, the first standard and period 70.
    if (r.Valid <= 0) {
        cells[1].clear();
        cells[2].clear();
        cells[5].clear();
        cells[3] = Combo2.entryAt(0);
        cells[4] = QStringLiteral("70");
        return;
    }
    const QString t = ModShowFreFun::RTrimNul(r.Tones);
    bool mark = false;
    if (t.size() >= 2) {
        // An E1 row shows characters 3 to 7 without repeat tones, then the message. Each hex pair
        // from index 8 on is one byte, so "41" shows 'A'.
        if (t.startsWith(u"E1") && t.size() >= 8) {
            mark = true;
            cells[1] = Option(60073);
            QString s = Mid5ToneNoE(t, 3, 5) + QString(8, QLatin1Char(' ')) + Option(60084);
            for (int p = 8; p + 1 < t.size(); p += 2) {
                bool ok = false;
                const int v = t.mid(p, 2).toInt(&ok, 16);
                s += ok ? messageChar(v) : QChar(QChar::ReplacementCharacter);
            }
            cells[2] = s;
        } else if (t.startsWith(u"E6") && t.size() >= 6) {
            mark = true;
            cells[1] = QStringLiteral("PTTID");
            cells[2].clear();
        }
        // The ANI check runs after the E1 and E6 checks and overrides their texts.
        if (IsSelfIDCode(t, Text2.text)) {
            mark = true;
            cells[1] = QStringLiteral("ANI");
            QString s = Mid5ToneNoE(t, 1, 5);
            // An 11-character code that does not end in SelfID also keeps its sixth character.
            if (t.size() == 11 && !t.endsWith(u"SelfID"))
                s += t.at(5);
            cells[2] = s;
        }
    }
    if (!mark) {
        cells[1].clear();
        // A plain row shows its tones fitted to its stored count.
        cells[2] = fitToCount(t, r.ToneCount);
    }
    cells[3] = StandardName(r.ToneSet);
    cells[4] = QString::number(isPeriod(r.ToneLong) ? r.ToneLong : 70);
    cells[5] = ModShowFreFun::RTrimNul(r.ToneShow);
}

Tone5CodeRec& Frm5Tone_Logic::pttId(int k)
{
    return k == 0 ? gTone5Edit.PttIdBegin : gTone5Edit.PttIdEnd;
}

void Frm5Tone_Logic::showPttId(int k)
{
    Tone5CodeRec r = pttId(k);  // shown, not tidied in the record
    if (r.ToneCount > 40)
        r.ToneCount = 0;
    const auto ku = static_cast<std::size_t>(k);
    Text4[ku].text = fitToCount(ModShowFreFun::TrimNul(r.Tones), r.ToneCount);
    Combo4[ku].showOrKeep(r.ToneSet, QString::number(r.ToneSet));
    ShowStandardTable(Combo4[ku].text());
    Combo5[ku].chooseTextOrKeep(QString::number(r.ToneLong), QString::number(r.ToneLong));
}

void Frm5Tone_Logic::SaveToRecord()
{
    Tone5Rec& t = gTone5Edit;
    // The own ID and its length are stored every time.
    t.UncodeTones = Text2.text;
    t.UncodeToneCount = static_cast<uint8_t>(Text2.text.size());
    // A list on its extra entry (or on none) stores nothing: the stored value stays.
    if (Combo1[1].stores())
        t.UncodeToneSet = static_cast<uint8_t>(Combo1[1].index);
    if (Combo1[2].stores())
        t.UncodeAck = static_cast<uint8_t>(Combo1[2].index);
    if (Combo1[3].stores())
        t.UncodeToneLong = static_cast<uint8_t>(numberOf(Combo1[3].text()));
    // See the list: index 2 stores 3.
    if (Combo1[4].stores())
        t.EncodeDelay = static_cast<uint8_t>(Combo1[4].index + 1);
    if (Combo1[5].stores())
        t.UncodeResetTime = static_cast<uint8_t>(Combo1[5].index);
    if (Combo1[6].stores())
        t.EndTM = static_cast<uint8_t>(Combo1[6].index + 1);
    if (Combo1[7].stores())
        t.LockOutTM = static_cast<uint8_t>(Combo1[7].index == 0 ? 0 : numberOf(Combo1[7].text()));
    if (Combo1[8].stores())
        t.FirstDelay = static_cast<int16_t>(Combo1[8].index + 1);
    if (Combo1[10].stores())
        t.StopTimeCode = static_cast<int16_t>(Combo1[10].index == 0 ? 0 : Combo1[10].text().toInt(nullptr, 16));
    if (Combo1[9].stores())
        t.StopTime = static_cast<int16_t>(Combo1[9].index);
    if (Combo1[11].stores())
        t.DecodeTime = static_cast<int16_t>(Combo1[11].index);
    if (Combo1[12].stores())
        t.FirstDelayAfterStop = static_cast<int16_t>(Combo1[12].index);
    // The beep is always stored from the tick.
    t.Beep = static_cast<int16_t>(Check1);

    savePttId(0);
    savePttId(1);
    for (int i = 1; i <= kRows; ++i)
        saveRow(i);
}

void Frm5Tone_Logic::savePttId(int k)
{
    Tone5CodeRec& r = pttId(k);
    const auto ku = static_cast<std::size_t>(k);
    const QString v = InsertRepeatToneByCode(Text4[ku].text, Text2.text);
    r.Tones = v;
    r.ToneCount = static_cast<uint8_t>(v.size());
    if (Combo4[ku].stores())
        r.ToneSet = static_cast<uint8_t>(Combo4[ku].index);
    if (Combo5[ku].stores())
        r.ToneLong = static_cast<uint8_t>(numberOf(Combo5[ku].text()));
}

void Frm5Tone_Logic::saveRow(int i)
{
    Tone5CodeRec& r = gTone5Edit.IdList[static_cast<std::size_t>(i - 1)];
    const auto& cells = Cells[static_cast<std::size_t>(i)];
    // Tones come from the record, where CommitGridCell already put the edited text, not from the
    // grid cell.
    QString t = ModShowFreFun::RTrimNul(r.Tones);
    r.Tones = t;
    if (t.size() > 2) {
        // E2 and E6 codes get the current own ID after their two-character prefix.
        if (t.startsWith(u"E2") || t.startsWith(u"E6"))
            r.Tones = t.left(2) + gTone5Edit.UncodeTones.str();
        t = ModShowFreFun::RTrimNul(r.Tones);
        if (IsSelfIDCode(t, Text2.text))
            r.Tones = t.left(t.size() - (t.endsWith(u"SelfID") ? 6 : 5)) + gTone5Edit.UncodeTones.str();
        r.Tones = InsertRepeatToneByCode(r.Tones.str().trimmed(), Text2.text);
    }
    r.ToneCount = static_cast<uint8_t>(r.Tones.str().trimmed().size());
    // A standard the list cannot name (the user-defined set) shows an empty cell and stays.
    if (!(cells[3].isEmpty() && r.ToneSet >= Combo2.count()))
        r.ToneSet = static_cast<uint8_t>(std::max(0, Combo2.find(cells[3])));
    int period = 70;
    // An empty or non-numeric period cell, or a period outside 30..100, stores 70.
    if (!cells[4].isEmpty() && platform::num::isNumeric(cells[4]))
        period = numberOf(cells[4]);
    r.ToneLong = static_cast<uint8_t>(isPeriod(period) ? period : 70);
    // The name is cut to its eight-character field.
    storeName(r.ToneShow, ModShowFreFun::RTrimNul(cells[5]).left(8));
}

void Frm5Tone_Logic::CommitGridCell(int row, int col)
{
    // Only columns 2 to 5 of rows 1..kRows store anything; column 1 and row 0 are never edited.
    if (col <= 1 || row <= 0 || row > kRows || col >= kCols)
        return;
    // openedText_ and openedIndex_ were set when EnterCell opened this editor.
    if (row == CurTone5Row && col == CurTone5Col && editorUnchanged(col))
        return;
    Tone5CodeRec& r = gTone5Edit.IdList[static_cast<std::size_t>(row - 1)];
    auto& cells = Cells[static_cast<std::size_t>(row)];
    QString v;
    switch (col) {
    case 2:
        v = InsertRepeatToneByCode(Text3.text, Text2.text);
        r.Tones = v;
        r.ToneCount = static_cast<uint8_t>(v.size());
        // Empty tones make the row invalid.
        r.Valid = v.isEmpty() ? 0 : 1;
        break;
    case 3:
        // Leaving the standard on its extra entry keeps the cell text and the stored set. Either
        // way an empty period cell becomes 70 and the period is stored from the cell.
        v = Combo2.stores() ? Combo2.text() : cells[3];
        if (Combo2.stores())
            r.ToneSet = static_cast<uint8_t>(Combo2.index);
        if (cells[4].isEmpty())
            cells[4] = QStringLiteral("70");
        r.ToneLong = static_cast<uint8_t>(numberOf(cells[4]));
        break;
    case 4:
        v = Combo3.stores() ? Combo3.text() : cells[4];
        if (Combo3.stores())
            r.ToneLong = static_cast<uint8_t>(numberOf(v));
        break;
    default:
        v = ModShowFreFun::RTrimNul(Text6.text);
        storeName(r.ToneShow, v.left(8));
        break;
    }
    // The cell shows what was just committed.
    cells[static_cast<std::size_t>(col)] = v;
}

bool Frm5Tone_Logic::editorUnchanged(int col) const
{
    switch (col) {
    case 2: return Text3.text == openedText_;
    // One opened index serves both lists, since only one editor is open at a time.
    case 3: return Combo2.index == openedIndex_;
    case 4: return Combo3.index == openedIndex_;
    default: return Text6.text == openedText_;
    }
}

// ---------------------------------------------------------------------------- tone standards

QString Frm5Tone_Logic::StandardTableText(const QString& name, const std::array<int16_t, 16>& userSet)
{
    static const QString crlf = QStringLiteral("\r\n");
    // A negative value means a standard without a built-in table, so the digit lines come from
    // userSet.
    const int value = Tone5Standard::ValueOfName(name);
    QString s = name + crlf;
    s += Option(60085) + QStringLiteral("(Hz)") + crlf;
    const auto& texts = Tone5Standard::FrequencyTexts(value);
    for (int d = 0; d < Tone5Standard::kDigitCount; ++d) {
        // Each digit is shown as one hex character (10 shows "A"), followed by its frequency.
        s += QString::number(d, 16).toUpper() + QLatin1Char(' ');
        s += value >= 0 ? texts[static_cast<std::size_t>(d)].toString()
                        : Tone5Standard::UserToneText(userSet[static_cast<std::size_t>(d)]);
        s += crlf;
    }
    s += Option(60086) + QStringLiteral("(ms) ") + QString::number(Tone5Standard::TablePeriod(value)) + crlf;
    s += Option(60087) + QStringLiteral(" A") + crlf;
    s += Option(60088) + QStringLiteral(" E") + crlf;
    return s;
}

void Frm5Tone_Logic::ShowStandardTable(const QString& name)
{
    Text1 = StandardTableText(name, gTone5Edit.UserToneSet);
}

void Frm5Tone_Logic::Combo1_Click(int i)
{
    if (i == 1) {
        const QString name = Combo1[1].text();
        ShowStandardTable(name);
        // Picking a standard also proposes its default period.
        Combo1[3].chooseText(QString::number(Tone5Standard::DefaultPeriod(name)));
    } else if (i == 10) {
        // The StopTime list is enabled only when the code is not off.
        Combo1[9].enabled = Combo1[10].index != 0;
    }
}

void Frm5Tone_Logic::Combo2_Click()
{
    if (CurTone5Row < 1)
        return;
    const QString name = Combo2.text();
    ShowStandardTable(name);
    const int p = Tone5Standard::DefaultPeriod(name);
    // The default period is written to the record and the cell at once, not at commit.
    gTone5Edit.IdList[static_cast<std::size_t>(CurTone5Row - 1)].ToneLong = static_cast<uint8_t>(p);
    Cells[static_cast<std::size_t>(CurTone5Row)][4] = QString::number(p);
}

void Frm5Tone_Logic::Combo4_Click(int k)
{
    const auto ku = static_cast<std::size_t>(k);
    const QString name = Combo4[ku].text();
    Combo5[ku].chooseText(QString::number(Tone5Standard::DefaultPeriod(name)));
    ShowStandardTable(name);
}

void Frm5Tone_Logic::ChooseCombo1(int i, int pos)
{
    // Each Choose method sets the position, then runs the click rule a window pick would run;
    // Combo3 and Combo5 have none.
    Combo1[static_cast<std::size_t>(i)].index = pos;
    Combo1_Click(i);
}

void Frm5Tone_Logic::ChooseCombo2(int pos)
{
    Combo2.index = pos;
    Combo2_Click();
}

void Frm5Tone_Logic::ChooseCombo3(int pos)
{
    Combo3.index = pos;
}

void Frm5Tone_Logic::ChooseCombo4(int k, int pos)
{
    Combo4[static_cast<std::size_t>(k)].index = pos;
    Combo4_Click(k);
}

void Frm5Tone_Logic::ChooseCombo5(int k, int pos)
{
    Combo5[static_cast<std::size_t>(k)].index = pos;
}

void Frm5Tone_Logic::ChooseCombo6(int pos)
{
    Combo6.index = pos;
    Combo6_Click();
}

void Frm5Tone_Logic::ChooseCombo7(int i, int pos)
{
    Combo7[static_cast<std::size_t>(i)].index = pos;
    Combo7_Click(i);
}

// -------------------------------------------------------------------------- information codes

void Frm5Tone_Logic::Combo6_Click()
{
    // The code being left is saved before switching. CurInfoCodeID is 0 only before the first
    // choice.
    if (CurInfoCodeID > 0)
        SaveInfoCode(CurInfoCodeID);
    CurInfoCodeID = static_cast<int16_t>(Combo6.index + 1);
    Frame3 = Tone5Text::Other(3005) + Combo6.text();
    ShowInfoCode();
}

void Frm5Tone_Logic::ShowInfoCode()
{
    const int id = Combo6.index + 1;
    if (id < 1 || id > kInfoCodes)
        return;
    const Tone5InfoRec& e = gTone5Edit.InfoCodes[static_cast<std::size_t>(id - 1)];
    Combo7[0].showOrKeep(e.CodeType, QString::number(e.CodeType));
    // The response list is rebuilt for the type before the stored response is shown.
    Combo7_Click(0);
    // The stored acknowledgement, even where the type would force another one.
    Combo7[1].showOrKeep(e.UncodeAck, QString::number(e.UncodeAck));
    // Tones are cut to their stored count.
    Text5.text = e.ToneCount > 0 ? e.Tones.str().left(e.ToneCount) : QString();
    const int type = Combo7[0].index;
    // Types 0 and 6 show no name.
    Text7.text = type == 0 || type == 6 ? QString() : ModShowFreFun::RTrimNul(e.ToneShow);
}

void Frm5Tone_Logic::SaveInfoCode(int rID)
{
    if (rID < 1 || rID > kInfoCodes)
        return;
    Tone5InfoRec& e = gTone5Edit.InfoCodes[static_cast<std::size_t>(rID - 1)];
    // The extra entry (a stored value the list cannot show): the stored value stays.
    if (Combo7[0].stores())
        e.CodeType = static_cast<uint8_t>(Combo7[0].index);
    if (Combo7[1].stores())
        e.UncodeAck = static_cast<uint8_t>(Combo7[1].index);
    e.Tones = Text5.text;
    e.ToneCount = static_cast<uint8_t>(Text5.text.size());
    e.ToneShow = ModShowFreFun::RTrimNul(Text7.text);
}

void Frm5Tone_Logic::Combo7_Click(int i)
{
    if (i != 0)
        return;
    const int t = Combo7[0].index;
    Tone5List& ack = Combo7[1];
    // The previous position is kept if it still exists after the rebuild, otherwise -1.
    const int kept = ack.index;
    ack.setItems({Option(60057), Option(60058), Option(60059)});
    ack.index = kept < ack.count() ? kept : -1;
    // Types 2 and 6 force the first response, and types 3 to 5 force the third, both disabled.
    // Type 1 offers only two responses and starts on the first. Type 0 keeps the position and
    // enables the list. Any other type keeps both the position and the enabled flag.
    if (t == 2 || t == 6) {
        ack.index = 0;
        ack.enabled = false;
    } else if (t == 1) {
        ack.enabled = true;
        ack.setItems({Option(60057), Option(60058)});
        ack.index = 0;
    } else if (t >= 3 && t <= 5) {
        ack.index = 2;
        ack.enabled = false;
    } else if (t == 0) {
        ack.enabled = true;
    }
    // Types 0 and 6 take no name, so the box is cleared and disabled.
    if (t == 0 || t == 6) {
        Text7.enabled = false;
        Text7.text.clear();
    } else {
        Text7.enabled = true;
    }
}

namespace {

// What the information codes' rules find wrong in a record, and what each rule reads.
struct InfoCodeRules
{
    bool ownIdIsACode = false;  // a kill, stun or wake-up code equals the own ID
    bool noWakeUp = false;      // a kill or stun code and no wake-up code
    bool clash = false;         // a kill, stun or wake-up code equals a code of another type
    QList<int> types;
    QStringList codes;
    QString own;

    explicit InfoCodeRules(const Tone5Rec& r) : own(ModShowFreFun::RTrimNul(r.UncodeTones))
    {
        const auto& info = r.InfoCodes;
        for (const Tone5InfoRec& c : info) {
            types << c.CodeType;
            // Codes are cut to their count and compared as text, so two empty codes also count as
            // equal.
            codes << c.Tones.str().left(c.ToneCount);
        }
        bool disabling = false, wakeUp = false;
        for (qsizetype i = 0; i < types.size(); ++i) {
            const int t = types[i];
            disabling = disabling || t == 3 || t == 4;
            wakeUp = wakeUp || t == 5;
            // Only types 3 to 5 are checked against the own ID and the other codes.
            if (t < 3 || t > 5)
                continue;
            ownIdIsACode = ownIdIsACode || codes[i] == own;
            for (qsizetype j = 0; j < types.size(); ++j)
                clash = clash || (types[j] != t && codes[j] == codes[i]);
        }
        noWakeUp = disabling && !wakeUp;
    }
};

} // namespace

bool Frm5Tone_Logic::IsInfoKillStunWakenOK()
{
    // A rule refuses only where the user changed what it reads: another tool's file may hold codes
    // that break one, and OK over them untouched keeps them as they are.
    const InfoCodeRules now(gTone5Edit);
    const InfoCodeRules was(shown_);
    const bool typesTouched = now.types != was.types;
    const bool codesTouched = typesTouched || now.codes != was.codes;
    // The own-ID rule stops at once. The other two rules can both show their message before the
    // result is returned.
    if (now.ownIdIsACode && (codesTouched || now.own != was.own)) {
        platform::msgBox(Option(60350));
        return false;
    }
    bool result = true;
    // For example, a file that already has a stun code and no wake-up code, where the user changes
    // only the own ID, gives no wake-up message because no type changed.
    if (now.noWakeUp && typesTouched) {
        platform::msgBox(Option(60300));
        result = false;
    }
    if (now.clash && codesTouched) {
        platform::msgBox(Option(60301));
        result = false;
    }
    return result;
}

// ------------------------------------------------------------------------------ grid editing

void Frm5Tone_Logic::hideEditors()
{
    Text3.visible = false;
    Combo2.visible = false;
    Combo3.visible = false;
    Text6.visible = false;
}

void Frm5Tone_Logic::SetCurrentCell(int row, int col)
{
    // The grid position is recorded first, so a Click or DblClick that follows sees it.
    GridRow = row;
    GridCol = col;
    EnterCell(row, col);
}

void Frm5Tone_Logic::EnterCell(int row, int col)
{
    if (!IsLoaded)
        return;
    // Entering the current cell again neither commits nor reopens its editor.
    if (row == CurTone5Row && col == CurTone5Col)
        return;
    if (row < 1 || row > kRows || col < 0 || col >= kCols)
        return;
    const auto& cells = Cells[static_cast<std::size_t>(row)];
    // Column 2 of a special-call row cannot be edited directly; it returns before the commit, so
    // the open editor stays. DblClick resets such a row.
    if (col == 2 && !cells[1].isEmpty())
        return;
    CommitGridCell(CurTone5Row, CurTone5Col);
    // The previous cell is already committed at this point. Columns 3 to 5 of a row without tones,
    // unless it is a PTTID row, still refuse, and the previous cell stays current.
    if (col >= 3 && cells[2].isEmpty() && cells[1] != u"PTTID")
        return;
    CurTone5Row = static_cast<int16_t>(row);
    CurTone5Col = static_cast<int16_t>(col);
    hideEditors();
    const Tone5CodeRec& r = gTone5Edit.IdList[static_cast<std::size_t>(row - 1)];
    switch (col) {
    case 2:
        Text3.text = openedText_ = cells[2];
        Text3.visible = true;
        // FocusRequest tells the window which editor should take the focus.
        FocusRequest = Control::Text3;
        break;
    case 3:
        // Opening the editor shows the cell; it proposes no period (only a pick does). A
        // standard the list cannot name shows as it is stored.
        Combo2.showOrKeep(cells[3].isEmpty() ? -1 : Combo2.find(cells[3]), QString::number(r.ToneSet));
        openedIndex_ = Combo2.index;
        Combo2.visible = true;
        FocusRequest = Control::Combo2;
        break;
    case 4:
        // The period editor picks the cell text, or keeps a period the list lacks.
        Combo3.chooseTextOrKeep(cells[4], cells[4]);
        openedIndex_ = Combo3.index;
        Combo3.visible = true;
        FocusRequest = Control::Combo3;
        break;
    case 5:
        Text6.text = openedText_ = cells[5];
        Text6.visible = true;
        FocusRequest = Control::Text6;
        break;
    // Columns 0 and 1 become current with every editor hidden.
    default:
        break;
    }
}

void Frm5Tone_Logic::Click()
{
    if (IsLoaded)
        EnterCell(GridRow, GridCol);
}

void Frm5Tone_Logic::DblClick()
{
    // Only the code cell of a special-call row can be reset, and only after the user confirms.
    if (GridRow < 1 || GridRow > kRows || GridCol != 2)
        return;
    auto& cells = Cells[static_cast<std::size_t>(GridRow)];
    if (cells[1].isEmpty())
        return;
    if (platform::msgBox(QStringLiteral("Reset Special Call of this channel,OK or Not?"), {},
                         platform::Buttons::OkCancel)
        != platform::Answer::Ok)
        return;
    Tone5CodeRec& r = gTone5Edit.IdList[static_cast<std::size_t>(GridRow - 1)];
    // Valid is left as it is; only the tones and the two cells are cleared.
    r.ToneCount = 0;
    r.Tones = QString();
    cells[1].clear();
    cells[2].clear();
    // The earlier click on this cell returned without making it current, so this opens the
    // now-empty tones editor.
    EnterCell(GridRow, GridCol);
}

void Frm5Tone_Logic::Scroll()
{
    // The current cell is kept after the commit; closeTonesEditor deals with a tones cell left
    // this way.
    CommitGridCell(CurTone5Row, CurTone5Col);
    hideEditors();
}

void Frm5Tone_Logic::moveTo(int row, int col)
{
    SetCurrentCell(row, col);
}

void Frm5Tone_Logic::EditorEnter(Control editor)
{
    const int row = GridRow;
    // After the last row the next row is 1.
    const int next = row >= kRows ? 1 : row + 1;
    switch (editor) {
    case Control::Text3:
        // With tones typed the standard is next; an empty tones editor moves on to the next row's
        // tones.
        if (!Text3.text.isEmpty())
            moveTo(row, 3);
        else
            moveTo(next, 2);
        break;
    case Control::Combo2:
        moveTo(row, 4);
        break;
    case Control::Combo3:
        moveTo(row, 2);
        // Entering this row's tones cell commits the period. The second move commits that tones
        // editor, unchanged, and opens the next row's.
        moveTo(next, 2);
        break;
    case Control::Text6:
        // The first move commits the name. The second lands on column 1 of the next row, with
        // every editor hidden.
        moveTo(next, GridCol);
        moveTo(next, 1);
        break;
    default:
        break;
    }
}

void Frm5Tone_Logic::Text2_LostFocus()
{
    // The own ID must be complete before the focus may leave; the focus is sent back to the box.
    if (!OwnIdComplete()) {
        platform::msgBox(Tone5Text::IdLengthMessage());
        FocusRequest = Control::Text2;
        return;
    }
    if (Text2.text == ModShowFreFun::RTrimNul(gTone5Edit.UncodeTones))
        return;  // the own ID as it was: nothing follows
    // The old ID is kept so UpdateSelfIdCodes can recognise codes built on it.
    OldOwnId = ModShowFreFun::RTrimNul(gTone5Edit.UncodeTones);
    gTone5Edit.UncodeTones = Text2.text;
    // A tones editor is committed and forgotten first, so its old text cannot later overwrite a
    // code that UpdateSelfIdCodes rewrites.
    closeTonesEditor();
    SaveToRecord();
    // The controls go into the record, the codes are rewritten for the new ID, and then everything
    // is shown again. That includes switching back to information code 1.
    UpdateSelfIdCodes();
    ShowRecord();
}

void Frm5Tone_Logic::Text4_LostFocus(int k)
{
    Tone5Box& box = Text4[static_cast<std::size_t>(k)];
    box.text = InsertRepeatToneByCode(box.text, Text2.text);
}

int Frm5Tone_Logic::FilterKey(Control box, int keyAscii)
{
    // The names are one-byte fields of the radio: a character above 127 is the field's to judge
    // (the box drops what the radio cannot keep, saying why).
    if (keyAscii > 127 && (box == Control::Text6 || box == Control::Text7))
        return keyAscii;
    if (keyAscii < 0 || keyAscii > 127)
        return 0;
    // Codes 3, 22 and 24 reach only Text7; the other boxes drop them.
    if (box != Control::Text7 && (keyAscii == 3 || keyAscii == 22 || keyAscii == 24))
        return 0;
    // Other codes below 32 and 127 pass to every box.
    if (keyAscii < 32 || keyAscii == 127)
        return keyAscii;
    const auto c = static_cast<char>(keyAscii);
    switch (box) {
    case Control::Text2:
        return c >= '0' && c <= '9' ? keyAscii : 0;
    case Control::Text3:
    case Control::Text4_0:
    case Control::Text4_1:
    case Control::Text5:
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))
            return keyAscii;
        // Lowercase hex letters are uppercased: 'b' (98) becomes 'B' (66).
        return c >= 'a' && c <= 'f' ? keyAscii - 32 : 0;
    case Control::Text6:
        // Text6 drops backslash and tilde and passes any other printable character.
        return c == '\\' || c == '~' ? 0 : keyAscii;
    default:
        return keyAscii;
    }
}

// ------------------------------------------------------------------------------ special calls

QString Frm5Tone_Logic::Mid5ToneNoE(const QString& rStr, int rStart, int rLen)
{
    QString out;
    // Positions are 1-based, and positions outside the string are skipped. An 'E' after position 1
    // shows the character before it, so ("12E45", 1, 5) gives "12245".
    for (int p = rStart; p < rStart + rLen; ++p) {
        if (p < 1 || p > rStr.size())
            continue;
        const QChar c = rStr.at(p - 1);
        out += c == u'E' && p >= 2 ? rStr.at(p - 2) : c;
    }
    return out;
}

void Frm5Tone_Logic::UpdateSelfIdCodes()
{
    const QString own = Text2.text;
    auto update = [&](Tone5CodeRec& r) {
        QString code = ModShowFreFun::RTrimNul(r.Tones);
        // Codes of one character or fewer are left alone.
        if (code.trimmed().size() <= 1)
            return;
        if (code.startsWith(u"E2") || code.startsWith(u"E6")) {
            r.Tones = code.left(2) + own;
            code = ModShowFreFun::RTrimNul(r.Tones);
        }
        // Self-ID codes built on the old ID keep their first five characters without repeat tones,
        // plus the sixth character for 11- or 12-character codes not ending in SelfID, and then
        // take the new ID. Only the list rows and both PTT IDs are rewritten.
        if (IsSelfIDCode(code, OldOwnId)) {
            const QString head = Mid5ToneNoE(code, 1, 5);
            if ((code.size() == 11 || code.size() == 12) && !code.endsWith(u"SelfID"))
                r.Tones = head + code.at(5) + own;
            else
                r.Tones = head + own;
        }
    };
    for (Tone5CodeRec& r : gTone5Edit.IdList)
        update(r);
    update(gTone5Edit.PttIdBegin);
    update(gTone5Edit.PttIdEnd);
}

void Frm5Tone_Logic::closeTonesEditor()
{
    // With CurTone5Row set to 0, the commit in the next EnterCell does nothing.
    if (Text3.visible) {
        CommitGridCell(CurTone5Row, CurTone5Col);
        Text3.visible = false;
        CurTone5Row = 0;
    } else if (CurTone5Col == 2) {
        // A tones editor hidden by a scroll was committed then; remembering its cell would let
        // the next cell entry write its old text over the row that is about to change.
        CurTone5Row = 0;
    }
}

void Frm5Tone_Logic::PrepareSpecialCall(int16_t target)
{
    // Only the list-row target closes the tones editor; any other target is just recorded.
    if (target == SpecialCallTarget::ListRow)
        closeTonesEditor();
    gSpecialCallTarget = target;
}

// ------------------------------------------------------------------------------------- commit

bool Frm5Tone_Logic::CommandOK_Click()
{
    if (!OwnIdComplete()) {
        platform::msgBox(Tone5Text::IdLengthMessage());
        FocusRequest = Control::Text2;
        return false;
    }
    // On a rule failure below, false is returned with the saves already in gTone5Edit and gTone5
    // untouched.
    CommitGridCell(CurTone5Row, CurTone5Col);
    SaveToRecord();
    if (CurInfoCodeID > 0)
        SaveInfoCode(CurInfoCodeID);
    if (!IsInfoKillStunWakenOK())
        return false;
    // Fields are compared with the record probeShown produced, so a field the user left alone
    // keeps its value in gTone5.
    rec::takeChanged(gTone5, gTone5Edit, shown_);
    SignalRefs::SettleAfterOk();
    return true;
}
