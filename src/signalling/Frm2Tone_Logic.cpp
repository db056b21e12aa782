/*
 * Implements the two-tone dialog's rules without its widgets. Form_Load builds the pick lists,
 * copies gTone2 and gTone2DecodeList into working copies, and turns them into grid-cell texts and
 * list positions; it then snapshots the whole object in shown_. The cell-entry, Enter and scroll
 * handlers open and commit the floating editors of the encode and decode grids, writing each
 * changed cell back into Tone2Edit or Tone2DecodeEdit. Ok commits any open editor, stores only the
 * settings controls that differ from the snapshot, and copies both working copies back to the
 * globals.
 */
#include "signalling/Frm2Tone_Logic.h"

#include "core/ModPubFun.h"
#include "core/ModShowFreFun.h"
#include "core/ModShowFreFun_Check.h"
#include "core/ModFunLang.h"
#include "signalling/SignalRefs.h"

#include <algorithm>

namespace {

// Position value - first of list, or its extra entry (kept) when the list lacks it.
int ShowValue(const QStringList& list, int value, int first, QString& kept)
{
    kept.clear();
    // Position p stands for stored value p + first, so a tone list (first 5) shows stored 12 at
    // position 7. Stored 3 gives pos -2: kept then gets its extra entry text, and the returned
    // list.size() is the index that entry takes once Entries appends it.
    const int pos = value - first;
    if (pos >= 0 && pos < list.size())
        return pos;
    kept = ModPubFun::KeptEntryText(value);
    return int(list.size());
}

} // namespace

bool Frm2Tone_Logic::IsNumber(const QString& text, double* value)
{
    // The value is written only when parsing succeeds, so a caller's preset (such as v = 0)
    // survives text that is not a number.
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (ok && value)
        *value = v;
    return ok;
}

QString Frm2Tone_Logic::ToneText(double hz)
{
    // One fixed decimal, so 1000 shows as "1000.0".
    return QString::number(hz, 'f', 1);
}

double Frm2Tone_Logic::ClampTone(double hz)
{
    return std::clamp(hz, kToneMin, kToneMax);
}

double Frm2Tone_Logic::ListTone(double hz)
{
    // The radio keeps tenths of a Hz: a tone typed with more decimals is stored as it will read
    // back, which is what the cell shows.
    return ModShowFreFun::ToneTenths(ClampTone(hz)) / 10.0;
}

void Frm2Tone_Logic::Form_Load()
{
    Loaded = false;
    CurEncodeRow = CurEncodeCol = 0;
    CurDecodeRow = CurDecodeCol = 0;
    text1Visible = text3Visible = false;
    decVisible = 0;
    toneItems.clear();
    // 96 entries "0.5" to "10.0"; with ShowValue's first of 5, stored 5 sits at position 0 and
    // stored 100 at position 95.
    for (int i = 0; i < 96; ++i)
        toneItems << QString::number((i + 5) / 10.0, 'f', 1);
    intervalItems.clear();
    // "0" to "2000" in steps of 100, 21 entries; the position is the stored value.
    for (int i = 0; i <= 20; ++i)
        intervalItems << QString::number(i * 100);
    resetItems.clear();
    // "0.0" to "25.0", 251 entries; the position is the stored value, so stored 25 shows "2.5".
    for (int i = 0; i <= 250; ++i)
        resetItems << QString::number(i / 10.0, 'f', 1);
    ackItems = QStringList{ModFunLang::GetLangTextRaw(60057, QStringLiteral("OPTION")), ModFunLang::GetLangTextRaw(60058, QStringLiteral("OPTION")), ModFunLang::GetLangTextRaw(60059, QStringLiteral("OPTION"))};
    // The decode response editor starts from the same entries; OpenDecodeEditor rebuilds it per
    // cell.
    decAckItems = ackItems;

    Tone2Edit = gTone2;
    Tone2DecodeEdit = gTone2DecodeList;
    ShowRecord();
    Loaded = true;
    // The old snapshot is dropped before copying, so the new snapshot's own shown_ is empty and
    // snapshots do not chain.
    shown_.reset();
    shown_ = std::make_shared<const Frm2Tone_Logic>(*this);
}

QStringList Frm2Tone_Logic::Entries(SettingList l) const
{
    static constexpr SettingList tones[] = {Tone1List, Tone2List, LongToneList};
    // The three tone lists share toneItems; any list that is neither interval nor reset falls
    // through to ackItems.
    QStringList items = std::find(std::begin(tones), std::end(tones), l) != std::end(tones) ? toneItems
                        : l == IntervalList                                                ? intervalItems
                        : l == ResetList                                                   ? resetItems
                                                                                           : ackItems;
    // The extra entry goes last, at the index ShowValue returned for it.
    if (!kept[size_t(l)].isEmpty())
        items << kept[size_t(l)];
    return items;
}

QString Frm2Tone_Logic::AckText(int value) const
{
    // A response outside the three entries shows the kept-entry text instead of failing the
    // lookup.
    return value >= 0 && value < ackItems.size() ? ackItems.at(value) : ModPubFun::KeptEntryText(value);
}

void Frm2Tone_Logic::ShowRecord()
{
    for (int r = 1; r <= kEncodeRows; ++r) {
        const Tone2CodeRec& e = Tone2Edit.Codes[static_cast<std::size_t>(r - 1)];
        auto& cells = enc[static_cast<std::size_t>(r)];
        // A row whose record is not valid shows three empty cells.
        if (e.Valid <= 0) {
            cells[1].clear();
            cells[2].clear();
            cells[3].clear();
            continue;
        }
        cells[1] = ToneText(e.FirstTone);
        // A second tone below 1 shows as an empty cell.
        cells[2] = e.SecondTone >= 1 ? ToneText(e.SecondTone) : QString();
        cells[3] = ModShowFreFun::RTrimNul(e.ToneShow);
    }
    tone1 = ShowValue(toneItems, Tone2Edit.Tone1, 5, kept[Tone1List]);
    tone2 = ShowValue(toneItems, Tone2Edit.Tone2, 5, kept[Tone2List]);
    longTone = ShowValue(toneItems, Tone2Edit.LongTone, 5, kept[LongToneList]);
    interval = ShowValue(intervalItems, Tone2Edit.Interval, 0, kept[IntervalList]);
    reset = ShowValue(resetItems, Tone2Edit.ResetTime, 0, kept[ResetList]);
    ack = ShowValue(ackItems, Tone2Edit.Decode_ACK, 0, kept[AckList]);
    // The tick is set only for 1; any other stored value also lands in beepKept, which
    // StoreSettings consults.
    beep = Tone2Edit.Beep == 1;
    beepKept = ModPubFun::KeptCheckValue(Tone2Edit.Beep);
    decodeFirstText = ToneText(Tone2Edit.Decode_FirstTone);
    decodeSecondText = ToneText(Tone2Edit.Decode_SecondTone);

    for (int r = 1; r <= kDecodeRows; ++r) {
        const Tone2DecodeRec& e = Tone2DecodeEdit[static_cast<std::size_t>(r - 1)];
        auto& cells = dec[static_cast<std::size_t>(r)];
        if (e.Valid <= 0) {
            for (int c = 1; c <= kDecodeCols; ++c)
                cells[static_cast<std::size_t>(c)].clear();
            continue;
        }
        cells[1] = ToneText(e.FirstTone);
        // A second tone below 1 shows as an empty cell, as in the encode grid.
        cells[2] = e.SecondTone >= 1 ? ToneText(e.SecondTone) : QString();
        cells[3] = AckText(e.Decode_ACK);
        cells[4] = ModShowFreFun::RTrimNul(e.ToneShow);
    }
}

Frm2Tone_Logic::Cell Frm2Tone_Logic::EnterEncodeCell(int row, int col)
{
    // Before loading, or for a cell outside the grid, nothing opens and {0, 0} asks for no move.
    if (!Loaded || row < 1 || row > kEncodeRows || col < 1 || col > kEncodeCols)
        return {};
    const auto& cells = enc[static_cast<std::size_t>(row)];
    // Columns 2 and 3 need a first tone. The exception is leaving column 1 of this same row with a
    // number typed but not yet committed: the commit below fills cell 1, so the move may go on.
    if ((col == 2 || col == 3) && cells[1].isEmpty()) {
        const bool firstJustTyped = CurEncodeRow == row && CurEncodeCol == 1 && IsNumber(encText1);
        if (!firstJustTyped)
            return {row, 1};
    }
    // The previous cell is committed before the current one changes; at the first entry the row is
    // 0 and the commit does nothing.
    CommitEncodeCell(CurEncodeRow, CurEncodeCol);
    CurEncodeRow = row;
    CurEncodeCol = col;
    text1Visible = text3Visible = false;
    if (col == 3) {
        // encOpened_ keeps the opening text so CommitEncodeCell can tell that an editor was left
        // unchanged.
        encText3 = encOpened_ = cells[3];
        text3Visible = true;
    } else {
        encText1 = encOpened_ = cells[static_cast<std::size_t>(col)];
        text1Visible = true;
    }
    return {};
}

void Frm2Tone_Logic::CommitEncodeCell(int row, int col)
{
    if (row < 1 || row > kEncodeRows || col < 1 || col > kEncodeCols)
        return;
    // An editor left as it opened stores nothing (a tone the cell rounds keeps its digits).
    if (row == CurEncodeRow && col == CurEncodeCol && (col == 3 ? encText3 : encText1) == encOpened_)
        return;
    Tone2CodeRec& e = Tone2Edit.Codes[static_cast<std::size_t>(row - 1)];
    auto& cells = enc[static_cast<std::size_t>(row)];
    if (col == 3) {
        const QString name = ModShowFreFun::RTrimNul(encText3);
        cells[3] = name;
        e.ToneShow = name;
        return;
    }
    double v = 0;
    // Empty or non-numeric text clears the cell. In column 1 it also clears the row's other two
    // cells.
    if (IsNumber(encText1, &v)) {
        // The stored tone is the one ListTone returns, and the cell shows that value with one
        // decimal.
        v = ListTone(v);
        cells[static_cast<std::size_t>(col)] = ToneText(v);
    } else {
        v = 0;
        cells[static_cast<std::size_t>(col)].clear();
        if (col == 1) {
            cells[2].clear();
            cells[3].clear();
        }
    }
    if (col == 1) {
        // ListTone clamps to at least 288, so v is 0 here only when the text was not a number.
        // That marks the row invalid and drops its name, while SecondTone keeps its stored value.
        if (v != 0) {
            e.Valid = 1;
            e.FirstTone = v;
        } else {
            e.Valid = 0;
            e.ToneShow = QString();
        }
    } else {
        e.SecondTone = v;
    }
}

Frm2Tone_Logic::Cell Frm2Tone_Logic::EncodeEnter()
{
    const int row = CurEncodeRow;
    const int col = CurEncodeCol;
    if (row < 1 || col < 1)
        return {};
    // Rows wrap: from row 24 the next row is 24 % 24 + 1 = 1, and from row 5 it is 6.
    const int next = row % kEncodeRows + 1;
    if (col == 3)
        return {next, 1};
    // An empty first tone skips the rest of the row.
    if (col == 1 && encText1.isEmpty())
        return {next, 1};
    // Column 1 is committed now so the guard in EnterEncodeCell finds cell 1 filled. Column 2 is
    // committed by EnterEncodeCell when the list moves to column 3.
    if (col == 1)
        CommitEncodeCell(row, col);
    return {row, col + 1};
}

void Frm2Tone_Logic::EncodeScrolled(int row, int col)
{
    // CurEncodeRow and CurEncodeCol are kept, so a later entry commits that cell again, which
    // stores nothing once its text matches encOpened_.
    CommitEncodeCell(row, col);
    text1Visible = text3Visible = false;
}

Frm2Tone_Logic::Cell Frm2Tone_Logic::OpenDecodeEditor(int row, int col)
{
    if (!Loaded || row < 1 || row > kDecodeRows || col < 1 || col > kDecodeCols)
        return {};
    Cell moved;
    const auto& cells = dec[static_cast<std::size_t>(row)];
    // Columns 2 to 4 of a row without a first tone open the column-1 editor instead, and moved
    // tells the window where to go.
    if (col >= 2 && cells[1].isEmpty()) {
        col = 1;
        moved = {row, 1};
    }
    CurDecodeRow = row;
    CurDecodeCol = col;
    switch (col) {
    case 1: decFirstText = decOpenedText_ = cells[1]; break;
    case 2: decSecondText = decOpenedText_ = cells[2]; break;
    case 3: {
        const int stored = Tone2DecodeEdit[static_cast<std::size_t>(row - 1)].Decode_ACK;
        QString extra;
        decAckItems = ackItems;
        // The response editor is rebuilt per cell, with an extra entry only when the stored
        // response has no entry. decOpenedAck_ keeps the opening position for the unchanged check.
        decAck = decOpenedAck_ = ShowValue(ackItems, stored, 0, extra);
        if (!extra.isEmpty())
            decAckItems << extra;
        break;
    }
    default: decNameText = decOpenedText_ = cells[4]; break;
    }
    // CommitDecodeCell acts only while decVisible equals the current column, so a second commit of
    // the same editor does nothing.
    decVisible = col;
    return moved;
}

void Frm2Tone_Logic::CommitDecodeCell()
{
    const int row = CurDecodeRow;
    const int col = CurDecodeCol;
    if (row < 1 || row > kDecodeRows || col < 1 || col > kDecodeCols || decVisible != col)
        return;
    // The editor is hidden before the unchanged check, so an unchanged close still hides it.
    decVisible = 0;
    const QString typed = col == 1 ? decFirstText : col == 2 ? decSecondText : decNameText;
    if (col == 3 ? decAck == decOpenedAck_ : typed == decOpenedText_)
        return;  // closed as it opened
    Tone2DecodeRec& e = Tone2DecodeEdit[static_cast<std::size_t>(row - 1)];
    auto& cells = dec[static_cast<std::size_t>(row)];
    double v = 0;
    switch (col) {
    case 1:
        // A number makes the row valid and refills the response cell, which an invalid row had
        // cleared. Other text clears all four cells and marks the row invalid but leaves its other
        // fields stored.
        if (IsNumber(decFirstText, &v)) {
            v = ListTone(v);
            e.Valid = 1;
            e.FirstTone = v;
            cells[1] = ToneText(v);
            cells[3] = AckText(e.Decode_ACK);
        } else {
            for (int c = 1; c <= kDecodeCols; ++c)
                cells[static_cast<std::size_t>(c)].clear();
            e.Valid = 0;
        }
        break;
    case 2:
        if (!IsNumber(decSecondText, &v))
            v = 0;
        // Below 1 Hz there is no second tone: store 0, as the empty cell shows.
        v = v >= 1 ? ListTone(v) : 0;
        e.SecondTone = v;
        cells[2] = v >= 1 ? ToneText(v) : QString();
        break;
    case 3:
        // The extra entry exists only when the editor opened on it, so choosing it matches
        // decOpenedAck_ and never gets here. A negative position stores response 0.
        cells[3] = ModShowFreFun::RTrimNul(ackItems.value(decAck));
        e.Decode_ACK = static_cast<uint8_t>(std::max(0, decAck));  // the extra entry is never a change
        break;
    default: {
        const QString name = ModShowFreFun::RTrimNul(decNameText);
        cells[4] = name;
        e.ToneShow = name;
        break;
    }
    }
}

QString Frm2Tone_Logic::DecodeToneBoxLeft(const QString& text)
{
    double v = 0;
    // Empty text counts as 0 and clamps to "288"; "5000" gives "3106"; text that is not a number
    // is returned unchanged.
    if (!text.isEmpty() && !IsNumber(text, &v))
        return text;
    return QString::number(ClampTone(v));
}

QString Frm2Tone_Logic::ClampDecodeToneBox(const QString& text)
{
    double v = 0;
    // "abc" gives "2000", "100" gives "280", "5000" gives "3106", and "285" stays "285" because
    // the lower bound here is 280.
    if (!IsNumber(text, &v))
        return QStringLiteral("2000");
    if (v > kToneMax)
        return QString::number(kToneMax);
    if (v < 280)
        return QStringLiteral("280");
    return text;
}

void Frm2Tone_Logic::StoreSettings(Tone2Rec& t) const
{
    // Only the controls the user changed since the dialog opened.
    const Frm2Tone_Logic& s = *shown_;
    const auto take = [](int index, int shownIndex, uint8_t& field, int value) {
        // A list still at its opening position writes nothing; that includes an extra entry, which
        // keeps the stored value.
        if (index != shownIndex)
            field = static_cast<uint8_t>(value);
    };
    take(interval, s.interval, t.Interval, interval);
    // Tone positions go back to stored values by adding 5, so position 7 stores 12.
    take(longTone, s.longTone, t.LongTone, longTone + 5);
    take(tone1, s.tone1, t.Tone1, tone1 + 5);
    take(tone2, s.tone2, t.Tone2, tone2 + 5);
    take(reset, s.reset, t.ResetTime, reset);
    take(ack, s.ack, t.Decode_ACK, ack);
    // The beep is stored when the tick changed, or when a click cleared a kept value even though
    // the tick ends where it began.
    if (beep != s.beep || (s.beepKept && !beepKept))
        t.Beep = beep ? 1 : 0;
    if (decodeFirstText != s.decodeFirstText)
        IsNumber(ClampDecodeToneBox(decodeFirstText), &t.Decode_FirstTone);
    if (decodeSecondText != s.decodeSecondText)
        IsNumber(ClampDecodeToneBox(decodeSecondText), &t.Decode_SecondTone);
}

void Frm2Tone_Logic::Ok()
{
    // Open editors are committed first so typed text is not lost. Only then are the settings
    // stored and both working copies published to the globals.
    CommitEncodeCell(CurEncodeRow, CurEncodeCol);
    CommitDecodeCell();
    StoreSettings(Tone2Edit);
    gTone2 = Tone2Edit;
    gTone2DecodeList = Tone2DecodeEdit;
    SignalRefs::SettleAfterOk();
}
