/*
 * Edits the MDC settings and ID list on work, a copy of gMdc, shown through list positions and a
 * grid of cells[row][col]. Form_Load builds the lists, fills the cells and controls through
 * ShowSettings, and snapshots the object in shown_. Form_Load must run first, because
 * StoreSettings dereferences that snapshot. EnterCell commits the cell being left through
 * CommitCell and opens an editor for the new cell. CommitCell compares the editor's list index or
 * box text with what it opened with. Ok commits pending edits, applies the hex rules to the ID
 * boxes and copies work into gMdc.
 */
#include "signalling/Frm_MDC_Logic.h"

#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "core/ModShowFreFun.h"

namespace {

// Position value of items, or an extra entry showing it when the list lacks it.
int ShowIn(QStringList& items, int value)
{
    // Retry Option5 2 selects "3", while Option5 7 adds an extra entry.
    if (value >= 0 && value < items.size())
        return value;
    items << ModPubFun::KeptEntryText(value);
    return int(items.size()) - 1;
}

bool UsesAck(const MdcIdRec& e)
{
    // Only call type 0 with operation 2 or 6 has an acknowledge column.
    return e.Option2 == 0 && (e.Option1 == 2 || e.Option1 == 6);
}

} // namespace

bool Frm_MDC_Logic::IsHex(const QString& text, uint32_t* value)
{
    // Empty text or any non-hex character is rejected. value is written only when conversion
    // succeeds, so text too long for 32 bits leaves it untouched.
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f')))
            return false;
    bool ok = false;
    const uint32_t v = text.toUInt(&ok, 16);
    if (ok && value)
        *value = v;
    return ok;
}

QString Frm_MDC_Logic::Hex(int32_t value, int digits)
{
    // Pads on the left but never cuts: Hex(0x1A, 4) is "001A", and a negative value shows its
    // eight-digit 32-bit form.
    return QString::number(static_cast<uint32_t>(value), 16).toUpper().rightJustified(digits, u'0');
}

QString Frm_MDC_Logic::HexLeaveRule(const QString& text, int digits)
{
    // Empty text and text longer than digits pass unchanged.
    if (text.isEmpty() || text.size() > digits)
        return text;
    // A four-digit ID above kIndividualMax becomes "DEEE"; any other full-length text, hex or not,
    // stays as typed.
    if (digits == 4 && text.size() == 4) {
        uint32_t v = 0;
        return IsHex(text, &v) && v > kIndividualMax ? QStringLiteral("DEEE") : text;
    }
    // Shorter text is padded on the left, so "1F" becomes "001F" for four digits.
    return text.rightJustified(digits, u'0');
}

void Frm_MDC_Logic::Form_Load()
{
    // Loaded stays false while the lists and cells are filled, so EnterCell ignores cell events
    // raised during loading.
    Loaded = false;
    editRow = editCol = editorCol = 0;
    opItems.clear();
    for (int id = 23070; id <= 23076; ++id)
        opItems << ModFunLang::GetLangText(id);
    editOpItems = opItems;
    preSendItems.clear();
    resetItems.clear();
    // Positions are the stored values: preSend position 0 is "10" and reset position 0 is "0.1".
    for (int i = 1; i <= 250; ++i) {
        preSendItems << QString::number(10 * i);
        resetItems << QString::number(i / 10.0, 'f', 1);
    }
    ackWaitItems.clear();
    // Acknowledge wait runs "0.5".."60.0" in half steps, retry "1".."3" and extra "5".."240", each
    // stored as its position.
    for (int i = 1; i <= 120; ++i)
        ackWaitItems << QString::number(i * 0.5, 'f', 1);
    retryItems = QStringList{"1", "2", "3"};
    extraItems.clear();
    for (int i = 5; i <= 240; ++i)
        extraItems << QString::number(i);
    callTypeItems.clear();
    for (int k : {23050, 23051, 23052})
        callTypeItems << ModShowFreFun::RTrimNul(ModFunLang::GetLangTextRaw(k, QStringLiteral("OTHER")));
    ackItems.clear();
    for (int k : {23060, 23061})
        ackItems << ModShowFreFun::RTrimNul(ModFunLang::GetLangTextRaw(k, QStringLiteral("OTHER")));

    editCallTypeItems = callTypeItems;
    editAckItems = ackItems;
    // All edits go into work, so gMdc changes only in Ok.
    work = gMdc;
    ShowSettings();
    Loaded = true;
    // Cleared first so the snapshot copy does not point to an older snapshot.
    shown_.reset();
    shown_ = std::make_shared<const Frm_MDC_Logic>(*this);
}

QString Frm_MDC_Logic::EntryText(const QStringList& items, int value)
{
    return value >= 0 && value < items.size() ? items.at(value) : ModPubFun::KeptEntryText(value);
}

void Frm_MDC_Logic::ShowSettings()
{
    switch1 = work.Option1 != 0 && work.Option1 != 255;  // 255, as an erased radio holds it, reads as off
    // Rows run 1..kRows, and an invalid entry leaves its row blank.
    for (int r = 1; r <= kRows; ++r) {
        auto& c = cells[static_cast<std::size_t>(r)];
        for (QString& s : c)
            s.clear();
        const MdcIdRec& e = entry(r);
        if (e.Valid == 0)
            continue;
        // Type 0 rows show the four-digit Id2 and type 1 rows the three-digit Id; type 2 rows show
        // neither.
        c[1] = EntryText(callTypeItems, e.Option2);
        c[2] = e.Option2 == 0 ? Hex(e.Id2, 4) : QString();
        c[3] = e.Option2 == 1 ? Hex(e.Id, 3) : QString();
        c[4] = EntryText(opItems, e.Option1);
        c[5] = UsesAck(e) ? EntryText(ackItems, e.Option3) : QString();
        c[6] = ModShowFreFun::RTrimNul(e.Name);
    }
    preSend = ShowIn(preSendItems, work.Option2);
    reset = ShowIn(resetItems, work.Option3);
    ackWait = ShowIn(ackWaitItems, work.Option4);
    retry = ShowIn(retryItems, work.Option5);
    extra = ShowIn(extraItems, work.Option6);
    switch2 = work.Flag1 != 0;
    switch3 = work.Flag2 != 0;
    // 255 yields no kept value, so switch 1 over 255 is a plain off, stored only if ticked.
    switch1Kept = work.Option1 == 255 ? std::nullopt : ModPubFun::KeptCheckValue(work.Option1);
    switch2Kept = ModPubFun::KeptCheckValue(work.Flag1);
    switch3Kept = ModPubFun::KeptCheckValue(work.Flag2);
    // The shown own-ID texts are kept so Ok and HexBoxLeft can tell an untouched box.
    box[0] = shownOwnInd_ = Hex(work.IdA, 4);
    box[1] = shownOwnGrp_ = Hex(work.IdB, 3);
}

bool Frm_MDC_Logic::CanOpen(int row, int col) const
{
    // The type column always opens. Id2 opens only on a typed type-0 row, and Id only on type-1
    // rows. Operation and name open once the type or Id2 cell is filled; column 5 opens only where
    // UsesAck holds.
    if (row < 1 || row > kRows || col < 1 || col > kCols)
        return false;
    const MdcIdRec& e = entry(row);
    const auto& c = cells[static_cast<std::size_t>(row)];
    switch (col) {
    case 1: return true;
    case 2: return !c[1].isEmpty() && e.Option2 == 0;
    case 3: return e.Option2 == 1;
    case 4:
    case 6: return !c[1].isEmpty() || !c[2].isEmpty();
    default: return UsesAck(e);
    }
}

void Frm_MDC_Logic::EnterCell(int row, int col)
{
    if (!Loaded)
        return;
    // The cell being left is committed first, even when the new cell cannot open.
    CommitCell(editRow, editCol);
    editRow = row;
    editCol = col;
    // editorCol stays 0 when no editor opens, so a later CommitCell of that cell runs only its
    // cleanup.
    editorCol = 0;
    if (!CanOpen(row, col))
        return;
    const MdcIdRec& e = entry(row);
    switch (col) {
    case 1:
        editCallTypeItems = callTypeItems;
        openedIdx_ = callTypeIdx = ShowIn(editCallTypeItems, e.Option2);
        break;
    case 2: openedText_ = box[2] = e.Id2 == 0 ? QString() : Hex(e.Id2, 4); break;
    case 3: openedText_ = box[3] = e.Id == 0 ? QString() : Hex(e.Id, 3); break;
    case 4: {
        // Rows other than type 0 offer only operations 0, 2 and 5.
        editOpItems = e.Option2 == 0 ? opItems : QStringList{opItems.value(0), opItems.value(2), opItems.value(5)};
        // The stored operation is looked up by its text in the offered list. If absent, such as
        // operation 6 on a type-1 row or a value past the list, it is appended as an extra entry.
        const int i = e.Option1 < opItems.size() ? static_cast<int>(editOpItems.indexOf(opItems.value(e.Option1))) : -1;
        if (i >= 0) {
            opIdx = i;
        } else {
            editOpItems << ModPubFun::KeptEntryText(e.Option1 < opItems.size() ? opItems.at(e.Option1)
                                                                     : QString::number(e.Option1));
            opIdx = static_cast<int>(editOpItems.size()) - 1;
        }
        openedIdx_ = opIdx;
        break;
    }
    case 5:
        editAckItems = ackItems;
        openedIdx_ = ackIdx = ShowIn(editAckItems, e.Option3);
        break;
    default: openedText_ = box[4] = ModShowFreFun::RTrimNul(e.Name); break;
    }
    editorCol = col;
}

void Frm_MDC_Logic::DeleteRow(int row)
{
    MdcIdRec& e = entry(row);
    for (int c = 1; c <= kCols; ++c)
        cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)].clear();
    // Option fields are left as they are; only validity, both IDs and the name are reset.
    e.Valid = 0;
    e.Id2 = 0;
    e.Id = 0;
    e.Name = QString();
}

void Frm_MDC_Logic::CommitCell(int row, int col)
{
    if (row < 1 || row > kRows || col < 1 || col > kCols)
        return;
    MdcIdRec& e = entry(row);
    auto& c = cells[static_cast<std::size_t>(row)];
    // open is true only while the editor for this column is open in the row being edited.
    bool open = editorCol == col;
    if (open && row == editRow) {
        // An editor closed as it opened stores nothing; a list over an empty cell (a row being
        // filled in) stores what it shows.
        const bool list = col == 1 || col == 4 || col == 5;
        const int idx = col == 1 ? callTypeIdx : col == 4 ? opIdx : ackIdx;
        // For lists, an empty cell forces a store, so a new row gets the type its list shows.
        const bool unchanged = list ? idx == openedIdx_ && !c[static_cast<std::size_t>(col)].isEmpty()
                                    : box[static_cast<std::size_t>(col == 6 ? 4 : col)] == openedText_;
        if (unchanged) {
            editorCol = 0;
            open = false;
        }
    }
    switch (col) {
    case 1:
        if (open) {
            e.Option2 = static_cast<uint8_t>(callTypeIdx);
            c[1] = callTypeItems.value(callTypeIdx);
            editorCol = 0;
        }
        // Runs even with no open editor, clearing cells the row's type does not use.
        if (e.Option2 == 0) {
            c[3].clear();
        } else if (e.Option2 == 1) {
            c[2].clear();
            c[5].clear();
        } else {
            c[2].clear();
            c[3].clear();
            c[5].clear();
        }
        break;
    case 2:
    case 3: {
        if (!open)
            break;
        editorCol = 0;
        const int digits = col == 2 ? 4 : 3;
        QString& text = box[static_cast<std::size_t>(col)];
        uint32_t v = 0;
        // Empty or non-hex text deletes the whole row.
        if (!IsHex(text, &v)) {
            DeleteRow(row);
            break;
        }
        if (col == 2 && v > kIndividualMax) {
            text = QStringLiteral("DEEE");
            v = kIndividualMax;
        }
        (col == 2 ? e.Id2 : e.Id) = static_cast<int32_t>(v);
        // A zero ID is stored but leaves the cell as it was.
        if (v != 0)
            c[static_cast<std::size_t>(col)] = text.rightJustified(digits, u'0');
        // The row becomes valid for a non-zero ID in its type's column (type 0 with column 2, type
        // 1 with column 3), or for type 2 with any ID. For example, type 1 with "2F" in column 3
        // stores 0x2F, shows "02F" and marks the row valid.
        if ((e.Option2 == col - 2 && v > 0) || e.Option2 == 2)
            e.Valid = 1;
        break;
    }
    case 4:
        if (open) {
            const QString text = editOpItems.value(opIdx);
            // The text is mapped back to its full-list position; an extra entry is not found and
            // stores 0.
            const int op = static_cast<int>(opItems.indexOf(text));
            e.Option1 = static_cast<uint8_t>(op < 0 ? 0 : op);
            // Moving to an operation without acknowledge resets Option3 to 0 and clears column 5.
            if (!UsesAck(e))
                e.Option3 = 0;
            c[4] = text;
            editorCol = 0;
        }
        if (!UsesAck(e))
            c[5].clear();
        break;
    case 5:
        if (open) {
            e.Option3 = static_cast<uint8_t>(ackIdx);
            c[5] = ackItems.value(ackIdx);
            editorCol = 0;
        }
        break;
    default:
        if (open) {
            const QString name = ModShowFreFun::RTrimNul(box[4]);
            // Only the first 8 characters are stored, while the cell shows the whole trimmed name.
            e.Name = name.left(8);
            c[6] = name;
            editorCol = 0;
        }
        break;
    }
}

void Frm_MDC_Logic::HexBoxLeft(int index)
{
    // Indices 0 and 1 are the own individual (4 digits) and group (3 digits) IDs; 2 and 3 are the
    // Id2 and Id cell editors.
    if (index < 0 || index > 3)
        return;
    const QString& shown = index == 0 ? shownOwnInd_ : index == 1 ? shownOwnGrp_ : openedText_;
    // A box still equal to what it showed is left alone, so a stored ID that the rule would
    // rewrite survives.
    if (box[static_cast<std::size_t>(index)] == shown)
        return;
    box[static_cast<std::size_t>(index)] =
        HexLeaveRule(box[static_cast<std::size_t>(index)], index == 0 || index == 2 ? 4 : 3);
}

void Frm_MDC_Logic::Ok()
{
    // The hex rules run on every box before the open cell is committed, so a short typed ID is
    // padded first.
    for (int i = 0; i < 4; ++i)
        HexBoxLeft(i);
    CommitCell(editRow, editCol);
    // An own ID box left as shown keeps the stored value (one wider than its digits included);
    // an emptied box stores 0.
    uint32_t v = 0;
    // Invalid or empty text stores 0.
    if (box[0] != shownOwnInd_)
        work.IdA = IsHex(box[0], &v) ? static_cast<int32_t>(v) : 0;
    if (box[1] != shownOwnGrp_)
        work.IdB = IsHex(box[1], &v) ? static_cast<int32_t>(v) : 0;
    StoreSettings(work);
    gMdc = work;
}

void Frm_MDC_Logic::StoreSettings(MdcRec& m) const
{
    // Only the controls the user changed since the dialog opened.
    const Frm_MDC_Logic& s = *shown_;
    // Positions are stored directly, and an unchanged position keeps the stored value, even one
    // shown as an extra entry.
    const auto take = [](int index, int shownIndex, uint8_t& field) {
        if (index != shownIndex)
            field = static_cast<uint8_t>(index);
    };
    take(preSend, s.preSend, m.Option2);
    take(reset, s.reset, m.Option3);
    take(ackWait, s.ackWait, m.Option4);
    take(retry, s.retry, m.Option5);
    take(extra, s.extra, m.Option6);
    // A box the user clicked over a kept value stores its tick, even the one the load showed.
    if (switch2 != s.switch2 || (s.switch2Kept && !switch2Kept))
        m.Flag1 = switch2 ? 1 : 0;
    if (switch3 != s.switch3 || (s.switch3Kept && !switch3Kept))
        m.Flag2 = switch3 ? 1 : 0;
    // Switch 1 writes 1 or 0 into Option1.
    if (switch1 != s.switch1 || (s.switch1Kept && !switch1Kept))
        m.Option1 = switch1 ? 1 : 0;
}
