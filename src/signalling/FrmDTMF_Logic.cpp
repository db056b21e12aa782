/*
 * Turns the DTMF record gDtmf into dialog state and writes it back. Form_Load builds every list
 * and maps each stored field to a list position through showValue, which appends an extra entry
 * for a stored value that has no entry. It then snapshots the whole object in shown_. While the
 * user edits, the dialog calls SelectReset, CodeBoxEntered, OwnIdLostFocus and PutSpecial. Ok
 * checks kill against stun, then uses Stored to write back only the fields whose position or entry
 * text differs from the snapshot; a reset change goes through SelectReset, which rebuilds the
 * pause list.
 */
#include "signalling/FrmDTMF_Logic.h"

#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "core/ModPubFun_Convert.h"
#include "core/ModShowFreFun.h"
#include "platform/Prompt.h"
#include "signalling/SignalRefs.h"

namespace {

QString T(int id) { return ModFunLang::GetLangText(id); }

// Empty text counts as not all digits, so ShowOwnId turns an empty stored ID into "".
bool AllDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

int IndexOr(const QStringList& items, const QString& text, int fallback)
{
    const int i = static_cast<int>(items.indexOf(text));
    return i >= 0 ? i : fallback;
}

} // namespace

void FrmDTMF_Logic::Form_Load()
{
    CurDTMFEditID = 0;
    const QString off = T(1755);
    speedItems.clear();
    // The list position is the stored DTMFSpeed itself: position 0 is "50" followed by the unit
    // text.
    for (const char* v : {"50", "100", "200", "300", "500"})
        speedItems << QString::fromLatin1(v) + T(1780);
    groupItems = QStringList{off, "A", "B", "C", "D", "*", "#"};
    ackItems = QStringList{T(1650), T(1651), T(1653)};
    firstDelayItems.clear();
    resetItems.clear();
    // Each of these lists has 251 entries, both indexed by the stored value directly: first delay
    // "0".."2500" in steps of 10, and reset "0.0".."25.0" in steps of 0.1.
    for (int i = 0; i <= 250; ++i) {
        firstDelayItems << QString::number(10 * i);
        resetItems << QString::number(i / 10.0, 'f', 1);
    }
    preSendItems.clear();
    // The stored value minus one picks the entry: DTMF_TM 1 shows "10" and 250 shows "2500". The
    // post-send list is the same.
    for (int i = 1; i <= 250; ++i)
        preSendItems << QString::number(10 * i);
    postSendItems = preSendItems;
    // This pause list (Off, 5..75) is replaced below by SelectReset with the list for the loaded
    // reset time.
    pauseItems = QStringList{off};
    for (int i = 5; i <= 75; ++i)
        pauseItems << QString::number(i);
    dCodeItems = QStringList{off};
    for (int i = 1; i <= 16; ++i)
        dCodeItems << QString::number(i) + T(1781);
    sepItems = QStringList{"A", "B", "C", "D", "*", "#"};

    // The record as shown; a value no entry stands for shows as an extra entry that keeps it.
    kept_.fill(-1);
    const DtmfRec& d = gDtmf;
    speed = showValue(SpeedList, speedItems, d.DTMFSpeed, d.DTMFSpeed);
    ownId = ShowOwnId(ModShowFreFun::RTrimNul(d.DTMFID));
    // InterCode 10 shows "A" and 15 shows "#"; Stored writes back the position plus 10.
    sep = showValue(SepList, sepItems, d.InterCode - 10, d.InterCode);
    // GroupCode 255 shows Off (position 0) and 10..15 show "A".."#" (10 → 1 "A", 13 → 4 "D"); any
    // other value becomes an extra entry. Stored reverses this with 0 → 255 and position + 9.
    group = showValue(GroupList, groupItems, d.GroupCode == 255 ? 0 : d.GroupCode >= 10 ? d.GroupCode - 9 : -1,
                      d.GroupCode);
    // Boxes 0..15 come from Codes and boxes 16..19 from ExtraCodes, the same split Stored uses
    // when writing back.
    for (int i = 0; i < 16; ++i)
        codes[static_cast<std::size_t>(i)] = ShowCode(d.Codes[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 4; ++i)
        codes[static_cast<std::size_t>(kPttIdBegin + i)] = ShowCode(d.ExtraCodes[static_cast<std::size_t>(i)]);
    ack = showValue(AckList, ackItems, d.UncodeAck, d.UncodeAck);
    firstDelay = showValue(FirstDelayList, firstDelayItems, d.EncodeDelay, d.EncodeDelay);
    preSend = showValue(PreSendList, preSendItems, d.DTMF_TM - 1, d.DTMF_TM);
    // The pause list follows the reset time.
    pause = -1;
    // With pause at -1, SelectReset finds no text to carry over and starts at Off; the real pause
    // position is chosen next, against the list it just built.
    SelectReset(showValue(ResetList, resetItems, d.DTMF_DECTM, d.DTMF_DECTM));
    // Lockout 0 is Off. Values 1..4, and any value missing from the rebuilt list, become an extra
    // entry: reset 12.7 gives Off, 5..12, so a stored 20 is kept as an extra entry.
    pause = showValue(PauseList, pauseItems,
                      d.DTMF_LOCKOUTTM == 0 ? 0 : d.DTMF_LOCKOUTTM < 5 ? -1
                                                 : IndexOr(pauseItems, QString::number(d.DTMF_LOCKOUTTM), -1),
                      d.DTMF_LOCKOUTTM);
    postSend = showValue(PostSendList, postSendItems, d.DTMF_ENDTM - 1, d.DTMF_ENDTM);
    dCode = showValue(DCodeList, dCodeItems, d.D_Code, d.D_Code);
    sideTone = d.DTMF_Beep == 1;
    pttId = d.PTTID == 1;
    sideToneKept = ModPubFun::KeptCheckValue(d.DTMF_Beep);
    pttIdKept = ModPubFun::KeptCheckValue(d.PTTID);
    // shown_ is cleared before the copy so the snapshot does not hold a pointer to the previous
    // snapshot; Stored compares against this copy.
    shown_.reset();
    shown_ = std::make_shared<const FrmDTMF_Logic>(*this);
}

// Also records the extra entry's position in kept_, so separator and SelectReset can tell it apart
// from real entries.
int FrmDTMF_Logic::showValue(ListId l, QStringList& items, int pos, int value)
{
    if (pos >= 0 && pos < items.size())
        return pos;
    items << ModPubFun::KeptEntryText(value);
    kept_[size_t(l)] = int(items.size()) - 1;
    return kept_[size_t(l)];
}

void FrmDTMF_Logic::SelectReset(int position)
{
    // An out-of-range position changes nothing, including the pause list.
    if (position < 0 || position >= resetItems.size())
        return;
    reset = position;
    // The current pause is carried over by its text. A pause of "10" survives a change from 12.7
    // to 25.0 but falls back to Off (position 0) when the new reset is 8.0.
    const QString shown = pause >= 0 && pause < pauseItems.size() ? pauseItems.at(pause) : QString();
    // A kept reset time offers the pauses of none; a kept pause gives way to the new list.
    pauseItems = PauseItemsFor(kept(ResetList, position) ? QString() : resetItems.at(position), T(1755));
    pause = shown.isEmpty() ? 0 : IndexOr(pauseItems, shown, 0);
    // The old extra pause entry is not in the rebuilt list, so its kept marker is dropped.
    kept_[PauseList] = -1;
}

void FrmDTMF_Logic::CodeBoxEntered(int index)
{
    // Indices outside 0..19 leave the picker's target unchanged.
    if (index >= 0 && index < kBoxCount)
        CurDTMFEditID = index;
}

void FrmDTMF_Logic::OwnIdLostFocus()
{
    // Kill and stun (boxes 18 and 19) are not rewritten. With separator "A" and own ID "456",
    // "123A789" becomes "123A456" and "A789" becomes "A456".
    ownId = PadZeros(ownId);
    for (int i = 0; i <= kPttIdEnd; ++i)
        codes[static_cast<std::size_t>(i)] = RewriteOwnId(codes[static_cast<std::size_t>(i)], separator(), ownId);
}

void FrmDTMF_Logic::PutSpecial(const QString& code)
{
    if (SpecialAllowed())
        codes[static_cast<std::size_t>(CurDTMFEditID)] = code;
}

QString FrmDTMF_Logic::separator() const
{
    // Empty when the extra entry is selected. RewriteOwnId then matches no code, since its
    // separator test compares against exactly one character.
    return sep >= 0 && sep < sepItems.size() && !kept(SepList, sep) ? sepItems.at(sep) : QString();
}

bool FrmDTMF_Logic::Ok(const std::function<void()>& beforeMessage)
{
    // A refusal leaves gDtmf untouched.
    if (KillStunClash(codes[kKill], codes[kStun])) {
        if (beforeMessage)
            beforeMessage();
        platform::msgBox(T(3001));
        return false;
    }
    // Stored gets the current gDtmf as its base, so fields the user did not touch keep their
    // stored values, including out-of-list values shown as extra entries.
    gDtmf = Stored(gDtmf);
    SignalRefs::SettleAfterOk();
    return true;
}

DtmfRec FrmDTMF_Logic::Stored(const DtmfRec& base) const
{
    // Only what the user changed since the dialog opened (all of it without an opening).
    const FrmDTMF_Logic* s = shown_.get();
    DtmfRec d = base;
    const auto take = [s](int index, const QStringList& items, int FrmDTMF_Logic::*shownIndex,
                          QStringList FrmDTMF_Logic::*shownItems, int16_t& field, int value) {
        // A field is written when there is no snapshot, when its position moved, or when the entry
        // at that position now has other text. The last case happens after SelectReset rebuilds
        // the pause list under an unchanged position.
        if (!s || index != s->*shownIndex || items.value(index) != (s->*shownItems).value(index))
            field = static_cast<int16_t>(value);
    };
    using L = FrmDTMF_Logic;
    take(speed, speedItems, &L::speed, &L::speedItems, d.DTMFSpeed, speed);
    if (!s || ownId != s->ownId)
        d.DTMFID = PadZeros(ownId);
    take(sep, sepItems, &L::sep, &L::sepItems, d.InterCode, sep + 10);
    take(group, groupItems, &L::group, &L::groupItems, d.GroupCode, group == 0 ? 255 : group + 9);
    take(ack, ackItems, &L::ack, &L::ackItems, d.UncodeAck, ack);
    take(firstDelay, firstDelayItems, &L::firstDelay, &L::firstDelayItems, d.EncodeDelay, firstDelay);
    take(preSend, preSendItems, &L::preSend, &L::preSendItems, d.DTMF_TM, preSend + 1);
    take(reset, resetItems, &L::reset, &L::resetItems, d.DTMF_DECTM, reset);
    take(postSend, postSendItems, &L::postSend, &L::postSendItems, d.DTMF_ENDTM, postSend + 1);
    // Pause stores the number its entry shows, so entry "12" stores 12; Off stores 0.
    take(pause, pauseItems, &L::pause, &L::pauseItems, d.DTMF_LOCKOUTTM,
         pause <= 0 ? 0 : pauseItems.value(pause).toInt());
    take(dCode, dCodeItems, &L::dCode, &L::dCodeItems, d.D_Code, dCode);
    // A box over another value than 0 and 1 keeps it until the user clicks it.
    if (!s || sideTone != s->sideTone || (s->sideToneKept && !sideToneKept))
        d.DTMF_Beep = sideTone ? 1 : 0;
    if (!s || pttId != s->pttId || (s->pttIdKept && !pttIdKept))
        d.PTTID = pttId ? 1 : 0;
    // Only code boxes whose text changed are re-encoded; boxes 16..19 go to ExtraCodes[0..3].
    for (int i = 0; i < kBoxCount; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (!s || codes[u] != s->codes[u])
            (i < kPttIdBegin ? d.Codes[u] : d.ExtraCodes[u - kPttIdBegin]) = SaveCode(codes[u]);
    }
    return d;
}

QString FrmDTMF_Logic::ShowCode(const DtmfCodeRec& code)
{
    // Non-positive lengths show as empty; otherwise the converted text is cut to Length, but never
    // beyond 16 characters.
    if (code.Length <= 0)
        return {};
    return ModPubFun::GetDTMFShowText(code.Code.str()).left(std::min<int>(code.Length, kCodeMax));
}

DtmfCodeRec FrmDTMF_Logic::SaveCode(const QString& text)
{
    DtmfCodeRec c;
    // Length is the character count of the shown text before conversion.
    c.Length = static_cast<int16_t>(text.size());
    c.Code = ModPubFun::GetDTMFSaveText(text);
    return c;
}

QString FrmDTMF_Logic::ShowOwnId(const QString& stored)
{
    // "12" shows "120", "1234" shows "123" and "12A" shows "".
    return AllDigits(stored) ? PadZeros(stored.left(3)) : QString();
}

QString FrmDTMF_Logic::PadZeros(const QString& text, int n)
{
    QString t = text;
    // Never shortens: longer text is returned as it is.
    while (t.size() < n)
        t += u'0';
    return t;
}

QString FrmDTMF_Logic::RewriteOwnId(const QString& code, const QString& sep, const QString& ownId)
{
    // Only two forms are touched: seven characters (three digits, the separator, three digits) and
    // four characters (the separator plus three digits). Any other text returns unchanged.
    if (code.size() == 7 && AllDigits(code.left(3)) && AllDigits(code.right(3)) && code.mid(3, 1) == sep)
        return code.left(4) + ownId;
    if (code.size() == 4 && AllDigits(code.right(3)) && code.left(1) == sep)
        return code.left(1) + ownId;
    return code;
}

QStringList FrmDTMF_Logic::PauseItemsFor(const QString& resetText, const QString& offText)
{
    QStringList items{offText};
    // Only whole seconds count: "12.7" → 12 gives Off and 5..12. Any reset below 5.0, or the empty
    // text of a kept reset, gives Off alone.
    const int n = static_cast<int>(resetText.toDouble());
    for (int i = 5; i <= n; ++i)
        items << QString::number(i);
    return items;
}

bool FrmDTMF_Logic::KillStunClash(const QString& kill, const QString& stun)
{
    // An empty kill code never clashes, even with an empty stun code.
    const QString k = ModShowFreFun::RTrimNul(kill);
    return !k.isEmpty() && ModShowFreFun::RTrimNul(stun) == k;
}

QString FrmDTMF_Logic::SpecialCode(const QString& number, const QString& sep, const QString& ownId)
{
    // For example, number "7", separator "A" and own ID "123" give "700A123".
    return PadZeros(number) + sep + ownId;
}
