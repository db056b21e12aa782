// The settings and signalling windows driven through their logic classes: each driver opens its
// window on the codeplug, takes one entry of every list, one end of every number box and one state
// of every check box, and presses OK, so that what lands in the codeplug is what the window itself
// stores. The entries come from the lists the window builds, so a new entry is taken without a
// change here.
//
// A Pick decides the entries: in a round of a table, list after list steps through its entries
// (entry (round + phase) mod count), so that as many rounds as the longest list take every entry
// of every list; with a random engine, each is drawn at random.
#pragma once

#include "codeplug/ContactPicker.h"
#include "codeplug/Tables.h"
#include "core/ModMain.h"
#include "core/ModPubFun.h"
#include "core/ModShowFreFun.h"
#include "settings/FrmAlert_Logic.h"
#include "settings/Frm_APRS_Logic.h"
#include "settings/Frm_AlertVoice_Logic.h"
#include "settings/Frm_OneKey_Logic.h"
#include "settings/Frm_Opt_Logic.h"
#include "signalling/Frm2Tone_Logic.h"
#include "signalling/Frm5ToneDefTS_Logic.h"
#include "signalling/Frm5Tone_Logic.h"
#include "signalling/FrmDTMF_Logic.h"
#include "signalling/Frm_MDC_Logic.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace windowchoices {

class Pick
{
public:
    // The entries of round of a table.
    explicit Pick(int round) : round_(round) {}
    // Entries drawn from rng.
    explicit Pick(std::mt19937& rng) : rng_(&rng) {}

    int round() const { return round_; }
    bool random() const { return rng_ != nullptr; }
    // An entry of a list of n (0 when n is 0).
    int at(int n, int phase) const
    {
        if (n <= 0)
            return 0;
        if (rng_)
            return std::uniform_int_distribution<int>(0, n - 1)(*rng_);
        return (round_ + phase) % n;
    }
    // One of the values.
    QString of(const QStringList& values, int phase) const { return values.value(at(int(values.size()), phase)); }
    bool on(int phase) const { return at(2, phase) == 1; }

    // Entries of lists that follow one another (a key's attribute, then its target, then its
    // call kind): trial numbers the rows of all rounds, read as digits of the lists' sizes, so
    // that every entry of a list is reached under every entry of the lists before it.
    class Digits
    {
    public:
        Digits(const Pick& p, long long trial) : p_(p), rest_(trial) {}
        int next(int n)
        {
            if (n <= 0)
                return 0;
            if (p_.random())
                return p_.at(n, 0);
            const int d = int(rest_ % n);
            rest_ /= n;
            return d;
        }

    private:
        const Pick& p_;
        long long rest_;
    };

private:
    int round_ = 0;
    std::mt19937* rng_ = nullptr;
};

// The rows of all rounds as trials of one row (a key, a quick call, an information code).
inline long long Trial(const Pick& p, int rows, int row) { return static_cast<long long>(p.round()) * rows + row; }

// What a driver met that a window should not do (an OK it refused).
using Complaints = std::vector<std::string>;

// Entries of a list as the window offers them: without the extra entry that shows a stored value
// no entry stands for (the last, reading as ModPubFun::KeptEntryText of the value).
inline int Offered(const QStringList& texts, long long stored)
{
    return !texts.isEmpty() && texts.last() == ModPubFun::KeptEntryText(stored) ? int(texts.size()) - 1
                                                                               : int(texts.size());
}
template <class List>
int OfferedByData(const List& list)
{
    const int n = list.count();
    return n > 0 && list.texts.last() == ModPubFun::KeptEntryText(list.data.last()) ? n - 1 : n;
}
inline int Offered(const Tone5List& list) { return list.kept >= 0 ? list.kept : list.count(); }

// Tones without two equal ones in a row (a repeat would be rewritten as the repeat tone).
inline QString Tones(int count, int shift)
{
    static const QString digits = QStringLiteral("0123456789ABCD");
    QString t;
    for (int i = 0; i < count; ++i)
        t += digits.at((i + shift) % digits.size());
    return t;
}

// A name of the window's longest or shortest kind; text code page characters where the codeplug
// takes them (GBK or Western), plain ASCII where the radio keeps one byte a character.
inline QString Name(int chars, int phase, bool ascii = true)
{
    QString s;
    const bool gbk = ModShowFreFun::TextCodePage() == 936;
    for (int i = 0; i < chars; ++i) {
        if (!ascii && i % 3 == 1)
            s += gbk ? QChar(0x4E2D + (i + phase) % 7) : QChar(0x00E9);
        else
            s += QChar(u'A' + (i + phase) % 26);
    }
    return s;
}

// A text of exactly bytes bytes in the radio's code page (and no more in the codeplug's), with
// characters of the codeplug's code page beyond ASCII among its letters.
inline QString RadioText(int bytes, int phase)
{
    const auto fits = [bytes](const QString& t) {
        return ModShowFreFun::ToCodePageBytes(t, ModShowFreFun::RadioTextCodePage()).size() <= bytes
               && ModShowFreFun::ToCodePageBytes(t, ModShowFreFun::TextCodePage()).size() <= bytes;
    };
    QString s = Name(bytes, phase, false);
    while (!fits(s))
        s.chop(1);
    while (fits(s + QLatin1Char('x')))
        s += QLatin1Char('x');
    return s;
}

// ---- Optional settings ---------------------------------------------------------------------

inline void OptionalSettings(const Pick& p, Complaints&)
{
    Frm_Opt_Logic w;
    w.Form_Load();
    for (int k = 0; k < Frm_Opt_Logic::kListCount; ++k) {
        const OptListState& s = w.Combo1[size_t(k)];
        if (!s.visible)
            continue;
        // The recording report and the status-message report turn each other off: they take
        // their entries in turns.
        const int phase = k == 53 ? 50 : k;
        w.Choose(k, p.at(s.kept >= 0 ? s.kept : s.count(), phase));
    }
    for (int j = 0; j < 3; ++j)
        if (w.Text1[size_t(j)].enabled) {
            w.Text1[size_t(j)].text = p.of({QStringLiteral("0"), QStringLiteral("99999999")}, 200 + j);
            w.Text1_LostFocus(j);
        }
    for (int i = 0; i < Frm_Opt_Logic::kNoteCount; ++i) {
        w.Text5[size_t(i)].text = p.of({QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("9999")}, 210 + i);
        w.Text6[size_t(i)].text = p.of({QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("999")}, 230 + i);
        w.Text5_LostFocus(i);
        w.Text6_LostFocus(i);
    }
    w.txtText3.text = p.of({QStringLiteral("0000"), QStringLiteral("9Az#x~")}, 250);
    w.txtText3_Validate();
    w.CommandOK_Click();
}

// ---- Alarm and its sound patterns ----------------------------------------------------------

inline void Alarm(const Pick& p, Complaints&)
{
    using L = Frm_AlertVoice_Logic;
    L v;
    v.Form_Load();
    for (int i = 0; i < L::kPatterns; ++i) {
        v.ChooseRepeat(i, p.at(L::kRepeatCount, i));
        v.ChoosePause(i, p.at(L::kPauseCount, 5 + i));
        for (int k = 0; k < L::kSegments; ++k) {
            const int j = L::kSegments * i + k;
            v.ChooseFreq(j, p.at(L::kFreqCount, 10 + j));
            v.ChooseTime(j, p.at(L::kPauseCount, 100 + j));
        }
    }
    v.CommandOK_Click();

    using A = FrmAlert_Logic;
    A a;
    a.Form_Load();
    // In the order a user goes: the kind and the signalling decide the target list, the call
    // type the ring.
    Pick::Digits target(p, p.round());
    a.Choose1(A::SignallingList, target.next(OfferedByData(a.Combo1[A::SignallingList])));
    if (const int n = OfferedByData(a.Combo1[A::TargetList]))
        a.Choose1(A::TargetList, target.next(n));
    for (int k : {A::AnaKindList, A::AlarmTimeList, A::TxTimeList, A::RxTimeList, A::AnaModeList, A::AnaChanList,
                  A::AnaCycleList, A::ZdcCallTypeList})
        if (const int n = OfferedByData(a.Combo1[size_t(k)]))
            a.Choose1(k, p.at(n, k));
    for (int k : {A::DigiKindList, A::DigiChanList, A::CallTypeList, A::RingList, A::DigiTimeList, A::DigiTxTimeList,
                  A::DigiRxTimeList, A::DigiModeList, A::DigiCycleList})
        if (const int n = OfferedByData(a.Combo2[size_t(k)]))
            a.Choose2(k, p.at(n, 20 + k));
    for (int k = 0; k < A::kAloneLists; ++k)
        a.Choose3(k, p.at(OfferedByData(a.Combo3[size_t(k)]), 40 + k));
    a.Choose4(p.at(OfferedByData(a.Combo4), 50));
    a.Check1 = p.on(51);
    a.Check2 = p.on(52);
    a.Text1[A::kCallIdBox] = p.of({QStringLiteral("0"), QStringLiteral("99999999")}, 53);
    a.txtText1[A::kGroupBox] = p.of({QStringLiteral("000"), QStringLiteral("FFF")}, 54);
    a.txtText1[A::kIndividualBox] = p.of({QStringLiteral("0000"), QStringLiteral("FFFF")}, 55);
    a.txtText1_LostFocus(A::kGroupBox);
    a.txtText1_LostFocus(A::kIndividualBox);
    a.CommandOK_Click();
}

// ---- APRS ----------------------------------------------------------------------------------

inline void Aprs(const Pick& p, Complaints&)
{
    using L = Frm_APRS_Logic;
    L w;
    w.Form_Load();
    for (int k = 0; k < L::kListCount; ++k) {
        // List 0 is never shown; 17 and 18 are the hemisphere lists of the decimal page, which
        // follow 10 and 12.
        if (k == 0 || k == L::LatKindMirror || k == L::LonKindMirror)
            continue;
        if (const int n = OfferedByData(w.Combo1[size_t(k)]))
            w.Choose(k, p.at(n, k));
    }
    for (int r = 0; r < L::kReportRows; ++r) {
        w.ChooseChannel(r, p.at(OfferedByData(w.Combo2[size_t(r)]), 30 + r));
        w.ChooseSlot(r, p.at(OfferedByData(w.Combo3[size_t(r)]), 40 + r));
    }
    const auto type = [&](int box, const QString& text) {
        w.Text1[size_t(box)].text = text;
        w.Text1_LostFocus(box);
    };
    type(L::FreqBox, p.of({QString::number(gBandRxLow[0], 'f', 5), QString::number(gBandRxHigh[0], 'f', 5)}, 50));
    type(1, p.of({QStringLiteral("A"), Name(L::BoxMaxLength(1), 51)}, 51));
    type(2, p.of({QStringLiteral("B"), Name(L::BoxMaxLength(2), 52)}, 52));
    type(L::PathBox, p.of({QString(), Name(L::BoxMaxLength(L::PathBox), 53)}, 53));
    type(4, p.of({QStringLiteral("/"), QStringLiteral("\\")}, 54));
    type(5, p.of({QStringLiteral(">"), QStringLiteral("k")}, 55));
    type(6, p.of({QString(), Name(L::BoxMaxLength(6), 56)}, 56));
    type(L::LatMinutesBox, p.of({QStringLiteral("0"), QStringLiteral("59.99")}, 57));
    type(L::LonMinutesBox, p.of({QStringLiteral("0"), QStringLiteral("59.99")}, 58));
    if (w.Text1[L::TargetIdBox].enabled)
        type(L::TargetIdBox, p.of({QStringLiteral("0"), QString::number(L::kMaxTargetId)}, 59));
    w.CommandOK_Click();
}

// ---- One-touch keys, quick calls and status messages ---------------------------------------

inline void OneTouch(const Pick& p, Complaints& complaints)
{
    using L = Frm_OneKey_Logic;
    L w;
    w.Form_Load();
    const auto choose = [&](int grid, int row, int col, int index) {
        if (!w.OpenEditor(grid, row, col))
            return false;
        w.setEditorSelection(index);
        w.CommitEdit();
        return true;
    };
    for (int row = 1; row <= 4; ++row) {
        Pick::Digits d(p, Trial(p, 4, row - 1));
        choose(L::QuickCallGrid, row, 1, d.next(int(L::KindChoices().size())));
        const int kind = w.edit().QuickCalls[size_t(row - 1)].Kind;
        choose(L::QuickCallGrid, row, 2, d.next(int(L::FillSignalTargetList(kind).size())));
    }
    // Status messages: the first twelve always hold a text, of the shortest or the longest the
    // radio keeps; one of the others now and then, the rest empty.
    for (int row = 1; row <= 32; ++row) {
        const bool text = row <= 12 || (row == 13 + p.at(20, 60) && p.on(61));
        if (!w.OpenEditor(L::StatusGrid, row, 1))
            continue;
        // The radio keeps 31 bytes of a status message (its 32nd is the 0 that ends it).
        w.setEditorText(text ? p.of({Name(1, row), RadioText(31, row)}, 62 + row) : QString());
        w.CommitEdit();
    }
    // Keys: the attribute, then its target, its call kind and the message it sends.
    for (int row = 1; row <= L::kKeyRows; ++row) {
        Pick::Digits d(p, Trial(p, L::kKeyRows, row - 1));
        choose(L::KeyGrid, row, 3, d.next(int(L::CallAttrChoices().size())));
        const int attr = w.edit().OneKeys[size_t(row - 1)].CallAttr;
        if (attr == 1) {
            choose(L::KeyGrid, row, 4, d.next(int(w.ShowCBL_QCall().size())));
        } else if (attr == 2 && w.OpenEditor(L::KeyGrid, row, 4)) {
            // The contact picker offers none and every contact in use.
            std::vector<int> contacts{-1};
            for (int c = 0; c < kContactSlots; ++c)
                if (gContactList[size_t(c)].Valid > 0)
                    contacts.push_back(c);
            const int c = contacts[size_t(d.next(int(contacts.size())))];
            ContactPicker::function() = [c](bool, const QString&, int32_t) {
                return c < 0 ? ContactPicker::Result{true, QString(), -1}
                             : ContactPicker::Result{true, ModShowFreFun::RTrimNul(gContactList[size_t(c)].Name),
                                                     gContactList[size_t(c)].Code};
            };
            if (!w.PickContact())
                complaints.push_back("the key's contact picker picked nothing");
            ContactPicker::function() = {};
            const int32_t list = w.edit().OneKeys[size_t(row - 1)].CallList;
            choose(L::KeyGrid, row, 5, d.next(int(L::FillCallKindChoices(L::ContactCallTypeCode(list - 1)).size())));
            const int kind = w.edit().OneKeys[size_t(row - 1)].CallKind;
            if (kind == 4 || kind == 6)
                choose(L::KeyGrid, row, 6, d.next(int(w.InitCBList_Content(kind).size())));
        }
    }
    w.Ok();
}

// ---- DTMF ----------------------------------------------------------------------------------

inline void Dtmf(const Pick& p, Complaints& complaints)
{
    FrmDTMF_Logic w;
    w.Form_Load();
    const DtmfRec& d = gDtmf;
    w.speed = p.at(Offered(w.speedItems, d.DTMFSpeed), 0);
    w.group = p.at(Offered(w.groupItems, d.GroupCode), 1);
    w.ack = p.at(Offered(w.ackItems, d.UncodeAck), 2);
    w.firstDelay = p.at(Offered(w.firstDelayItems, d.EncodeDelay), 3);
    w.preSend = p.at(Offered(w.preSendItems, d.DTMF_TM), 4);
    // The pause list follows the reset time: every other pass over the rounds takes the longest
    // reset time, which offers every pause.
    const int resets = Offered(w.resetItems, d.DTMF_DECTM);
    w.SelectReset(!p.random() && p.round() / resets % 2 == 1 ? resets - 1 : p.at(resets, 5));
    w.pause = p.at(int(w.pauseItems.size()), 6);
    w.postSend = p.at(Offered(w.postSendItems, d.DTMF_ENDTM), 7);
    w.dCode = p.at(Offered(w.dCodeItems, d.D_Code), 8);
    w.sep = p.at(Offered(w.sepItems, d.InterCode), 9);
    w.sideTone = p.on(10);
    w.pttId = p.on(11);
    w.ownId = p.of({QStringLiteral("000"), QStringLiteral("999")}, 12);
    w.OwnIdLostFocus();
    static const QString keys = QStringLiteral("0123456789ABCD*#");
    for (int i = 0; i < FrmDTMF_Logic::kBoxCount; ++i) {
        const int max = i >= FrmDTMF_Logic::kKill ? FrmDTMF_Logic::kKillStunMax : FrmDTMF_Logic::kCodeMax;
        QString code;
        for (int c = 0; c < max; ++c)
            code += keys.at((c + i) % keys.size());
        // The list codes stay defined, so that the lists of their numbers (the quick calls',
        // the alarm's) keep their entries; the further codes may be empty.
        w.codes[size_t(i)] = i < FrmDTMF_Logic::kPttIdBegin ? p.of({code.left(1), code}, 20 + i)
                                                           : p.of({QString(), code.left(1), code}, 20 + i);
    }
    if (!w.Ok())
        complaints.push_back("the DTMF window refused its OK");
}

// ---- Two-tone ------------------------------------------------------------------------------

inline void TwoTone(const Pick& p, const std::vector<int>& encodeRows, const std::vector<int>& decodeRows)
{
    Frm2Tone_Logic w;
    w.Form_Load();
    using L = Frm2Tone_Logic;
    w.tone1 = p.at(int(w.toneItems.size()), 0);
    w.tone2 = p.at(int(w.toneItems.size()), 1);
    w.longTone = p.at(int(w.toneItems.size()), 2);
    w.interval = p.at(int(w.intervalItems.size()), 3);
    w.reset = p.at(int(w.resetItems.size()), 4);
    w.beep = p.on(5);
    const QStringList firstTones{QStringLiteral("0"), QStringLiteral("9999")};
    const QStringList secondTones{QString(), QStringLiteral("0"), QStringLiteral("9999")};
    if (!encodeRows.empty()) {
        const int e = encodeRows[size_t(p.at(int(encodeRows.size()), 6))] + 1;
        w.EnterEncodeCell(e, 1);
        w.encText1 = p.of(firstTones, 7);
        w.EnterEncodeCell(e, 2);
        w.encText1 = p.of(secondTones, 8);
        w.EnterEncodeCell(e, 3);
        w.encText3 = p.of({QStringLiteral("N"), Name(L::kEncodeNameMax, e)}, 9);
    }
    if (!decodeRows.empty()) {
        const int r = decodeRows[size_t(p.at(int(decodeRows.size()), 10))] + 1;
        const auto edit = [&](int col, const std::function<void()>& type) {
            w.OpenDecodeEditor(r, col);
            type();
            w.CommitDecodeCell();
        };
        edit(1, [&] { w.decFirstText = p.of(firstTones, 11); });
        edit(2, [&] { w.decSecondText = p.of(secondTones, 12); });
        edit(3, [&] { w.decAck = p.at(int(w.ackItems.size()), 13); });
        edit(4, [&] { w.decNameText = p.of({QStringLiteral("D"), Name(L::kDecodeNameMax, r)}, 14); });
    }
    w.Ok();
}

// ---- ZDC1200 -------------------------------------------------------------------------------

inline void Zdc1200(const Pick& p, const std::vector<int>& rows)
{
    Frm_MDC_Logic w;
    w.Form_Load();
    const MdcRec& m = gMdc;
    w.preSend = p.at(Offered(w.preSendItems, m.Option2), 0);
    w.reset = p.at(Offered(w.resetItems, m.Option3), 1);
    w.ackWait = p.at(Offered(w.ackWaitItems, m.Option4), 2);
    w.retry = p.at(Offered(w.retryItems, m.Option5), 3);
    w.extra = p.at(Offered(w.extraItems, m.Option6), 4);
    w.switch1 = p.on(5);
    w.switch2 = p.on(6);
    w.switch3 = p.on(7);
    w.box[0] = p.of({QStringLiteral("0"), QStringLiteral("FFFF")}, 8);
    w.HexBoxLeft(0);
    w.box[1] = p.of({QStringLiteral("0"), QStringLiteral("FFF")}, 9);
    w.HexBoxLeft(1);
    if (rows.empty()) {
        w.Ok();
        return;
    }
    const int row = rows[size_t(p.at(int(rows.size()), 10))] + 1;
    // The call type decides the operations offered.
    Pick::Digits d(p, p.round());
    w.EnterCell(row, 1);
    w.callTypeIdx = d.next(int(w.callTypeItems.size()));
    w.EnterCell(row, 2);
    if (w.editorCol == 2) {
        w.box[2] = p.of({QStringLiteral("1"), QStringLiteral("FFFF")}, 12);
        w.HexBoxLeft(2);
    }
    w.EnterCell(row, 3);
    if (w.editorCol == 3) {
        w.box[3] = p.of({QStringLiteral("1"), QStringLiteral("FFF")}, 13);
        w.HexBoxLeft(3);
    }
    w.EnterCell(row, 4);
    if (w.editorCol == 4) {
        // A stored operation the list lacks shows by its name, or its number.
        const int op = w.work.IdList[size_t(row - 1)].Option1;
        const QString kept = ModPubFun::KeptEntryText(op < w.opItems.size() ? w.opItems.at(op) : QString::number(op));
        const int n = int(w.editOpItems.size()) - (w.editOpItems.last() == kept ? 1 : 0);
        w.opIdx = d.next(n);
    }
    w.EnterCell(row, 5);
    if (w.editorCol == 5)
        w.ackIdx = p.at(int(w.ackItems.size()), 15);
    w.EnterCell(row, 6);
    if (w.editorCol == 6)
        w.box[4] = p.of({QStringLiteral("Z"), Name(Frm_MDC_Logic::kNameMax, row)}, 16);
    w.Ok();
}

// ---- Five-tone and its tone set ------------------------------------------------------------

inline void FiveTone(const Pick& p, const std::vector<int>& rows, Complaints& complaints)
{
    using L = Frm5Tone_Logic;
    L w;
    w.Form_Load();
    w.Text2.text = p.of({QStringLiteral("00000"), QStringLiteral("99999")}, 0);
    w.Text2_LostFocus();
    for (int i = 1; i <= 12; ++i)
        if (const int n = Offered(w.Combo1[size_t(i)]))
            w.ChooseCombo1(i, p.at(n, i));
    w.Check1 = p.on(13) ? 1 : 0;

    Frm5ToneDefTS_Logic set;
    set.Form_Load();
    for (int i = 0; i < Frm5ToneDefTS_Logic::kBoxes; ++i) {
        set.Text1[size_t(i)] = p.of({QStringLiteral("0"), QStringLiteral("9999")}, 14 + i);
        set.Text1_LostFocus(i);
    }
    set.CommandOK_Click(-1);

    // A row of the ID list: tones, standard, period, name.
    if (!rows.empty()) {
        const int row = rows[size_t(p.at(int(rows.size()), 30))] + 1;
        w.SetCurrentCell(row, 2);
        w.Text3.text = p.of({Tones(1, row), Tones(L::kTonesChars, row)}, 31);
        w.SetCurrentCell(row, 3);
        w.ChooseCombo2(p.at(Offered(w.Combo2), 32));
        w.SetCurrentCell(row, 4);
        w.ChooseCombo3(p.at(Offered(w.Combo3), 33));
        w.SetCurrentCell(row, 5);
        w.Text6.text = p.of({QStringLiteral("F"), Name(L::kRowNameChars, row)}, 34);
        w.SetCurrentCell(row, 1);
    }

    for (int k = 0; k < 2; ++k) {
        w.Text4[size_t(k)].text = p.of({QString(), Tones(L::kPttIdChars, k)}, 35 + k);
        w.Text4_LostFocus(k);
        w.ChooseCombo4(k, p.at(Offered(w.Combo4[size_t(k)]), 37 + k));
        w.ChooseCombo5(k, p.at(Offered(w.Combo5[size_t(k)]), 39 + k));
    }
    // The information codes: tones of their own each (a kill, stun or wake-up code may share its
    // tones with no other code, nor be the own ID), the last one a wake-up code, so that a kill
    // or a stun code has one.
    for (int j = 0; j < L::kInfoCodes; ++j) {
        // The type decides the acknowledgements offered.
        Pick::Digits d(p, Trial(p, L::kInfoCodes, j));
        w.ChooseCombo6(j);
        const bool last = j == L::kInfoCodes - 1;
        const int type = d.next(Offered(w.Combo7[0]));
        w.ChooseCombo7(0, last ? 5 : type);
        if (w.Combo7[1].enabled)
            w.ChooseCombo7(1, d.next(Offered(w.Combo7[1])));
        const QString own = QString::number(j, 16).toUpper() + QStringLiteral("A");
        w.Text5.text = p.of({own, own + Tones(L::kInfoTonesChars - 2, j)}, 80 + j);
        if (w.Text7.enabled)
            w.Text7.text = p.of({QStringLiteral("I"), Name(L::kInfoNameChars, j)}, 100 + j);
    }
    if (!w.CommandOK_Click())
        complaints.push_back("the five-tone window refused its OK");
}

// The entries of the signalling lists the windows open on: rows the grids edit.
struct SignalRows
{
    std::vector<int> twoTone, twoToneDecode, fiveTone, zdc;

    // The entries in use now.
    static SignalRows InUse()
    {
        SignalRows r;
        const auto used = [](const auto& list, auto inUse) {
            std::vector<int> out;
            for (size_t i = 0; i < list.size(); ++i)
                if (inUse(list[i]))
                    out.push_back(int(i));
            return out;
        };
        r.twoTone = used(gTone2.Codes, [](const Tone2CodeRec& e) { return e.Valid > 0; });
        r.twoToneDecode = used(gTone2DecodeList, [](const Tone2DecodeRec& e) { return e.Valid > 0; });
        r.fiveTone = used(gTone5.IdList, [](const Tone5CodeRec& e) { return e.Valid > 0; });
        r.zdc = used(gMdc.IdList, [](const MdcIdRec& e) { return e.Valid != 0; });
        return r;
    }
};

// Every window once, in the order a user may go (the alarm window after the optional settings,
// whose OK writes the whole record the alarm window writes two fields of).
inline Complaints AllWindows(const Pick& p, const SignalRows& rows)
{
    Complaints c;
    Dtmf(p, c);
    TwoTone(p, rows.twoTone, rows.twoToneDecode);
    FiveTone(p, rows.fiveTone, c);
    Zdc1200(p, rows.zdc);
    OptionalSettings(p, c);
    Alarm(p, c);
    Aprs(p, c);
    OneTouch(p, c);
    return c;
}

// Every list of every window as it opens now, by name, with its entries: the lists of the grids'
// editors too (for each kind or contact type their entries depend on).
using Lists = std::vector<std::pair<QString, QStringList>>;

inline Lists AllLists()
{
    Lists out;
    const auto add = [&](const QString& name, const QStringList& texts) { out.emplace_back(name, texts); };
    {
        Frm_Opt_Logic w;
        w.Form_Load();
        for (int k = 0; k < Frm_Opt_Logic::kListCount; ++k)
            if (w.Combo1[size_t(k)].visible)
                add(QStringLiteral("optional settings %1").arg(k), w.Combo1[size_t(k)].texts);
    }
    {
        FrmAlert_Logic a;
        a.Form_Load();
        for (size_t k = 0; k < a.Combo1.size(); ++k)
            add(QStringLiteral("alarm analog %1").arg(k), a.Combo1[k].texts);
        for (size_t k = 0; k < a.Combo2.size(); ++k)
            add(QStringLiteral("alarm digital %1").arg(k), a.Combo2[k].texts);
        for (size_t k = 0; k < a.Combo3.size(); ++k)
            add(QStringLiteral("alarm lone worker %1").arg(k), a.Combo3[k].texts);
        add(QStringLiteral("alarm tilt delay"), a.Combo4.texts);
        add(QStringLiteral("alarm pattern repeats"), Frm_AlertVoice_Logic::RepeatEntries());
        add(QStringLiteral("alarm pattern pauses"), Frm_AlertVoice_Logic::PauseEntries());
        add(QStringLiteral("alarm pattern tones"), Frm_AlertVoice_Logic::FreqEntries());
    }
    {
        Frm_APRS_Logic w;
        w.Form_Load();
        for (size_t k = 1; k < w.Combo1.size(); ++k)
            add(QStringLiteral("aprs %1").arg(k), w.Combo1[k].texts);
        add(QStringLiteral("aprs report channels"), w.Combo2[0].texts);
        add(QStringLiteral("aprs report slots"), w.Combo3[0].texts);
    }
    {
        using L = Frm_OneKey_Logic;
        const auto texts = [](const std::vector<ComboItemRec>& items) {
            QStringList t;
            for (const ComboItemRec& i : items)
                t << i.Text + QLatin1Char(':') + QString::number(i.ItemData);
            return t;
        };
        add(QStringLiteral("quick call kinds"), texts(L::KindChoices()));
        for (int kind = 1; kind <= 4; ++kind)
            add(QStringLiteral("quick call targets of kind %1").arg(kind), texts(L::FillSignalTargetList(kind)));
        add(QStringLiteral("key attributes"), texts(L::CallAttrChoices()));
        for (int d = -1; d <= 2; ++d)
            add(QStringLiteral("key call kinds of contact type %1").arg(d), texts(L::FillCallKindChoices(d)));
    }
    {
        FrmDTMF_Logic w;
        w.Form_Load();
        add(QStringLiteral("dtmf speed"), w.speedItems);
        add(QStringLiteral("dtmf group code"), w.groupItems);
        add(QStringLiteral("dtmf acknowledgement"), w.ackItems);
        add(QStringLiteral("dtmf first delay"), w.firstDelayItems);
        add(QStringLiteral("dtmf pre-send"), w.preSendItems);
        add(QStringLiteral("dtmf reset"), w.resetItems);
        add(QStringLiteral("dtmf post-send"), w.postSendItems);
        add(QStringLiteral("dtmf pause"), FrmDTMF_Logic::PauseItemsFor(w.resetItems.value(w.resetItems.size() - 1), QString()));
        add(QStringLiteral("dtmf d code"), w.dCodeItems);
        add(QStringLiteral("dtmf separator"), w.sepItems);
    }
    {
        Frm2Tone_Logic w;
        w.Form_Load();
        add(QStringLiteral("two-tone tones"), w.toneItems);
        add(QStringLiteral("two-tone interval"), w.intervalItems);
        add(QStringLiteral("two-tone reset"), w.resetItems);
        add(QStringLiteral("two-tone acknowledgement"), w.ackItems);
    }
    {
        Frm_MDC_Logic w;
        w.Form_Load();
        add(QStringLiteral("zdc1200 pre-send"), w.preSendItems);
        add(QStringLiteral("zdc1200 reset"), w.resetItems);
        add(QStringLiteral("zdc1200 acknowledgement wait"), w.ackWaitItems);
        add(QStringLiteral("zdc1200 retries"), w.retryItems);
        add(QStringLiteral("zdc1200 extra"), w.extraItems);
        add(QStringLiteral("zdc1200 call types"), w.callTypeItems);
        add(QStringLiteral("zdc1200 acknowledgements"), w.ackItems);
        add(QStringLiteral("zdc1200 operations"), w.opItems);
    }
    {
        Frm5Tone_Logic w;
        w.Form_Load();
        for (size_t i = 1; i < w.Combo1.size(); ++i)
            add(QStringLiteral("five-tone %1").arg(i), w.Combo1[i].items);
        add(QStringLiteral("five-tone standards"), w.Combo2.items);
        add(QStringLiteral("five-tone periods"), w.Combo3.items);
        add(QStringLiteral("five-tone information codes"), w.Combo6.items);
        add(QStringLiteral("five-tone information types"), w.Combo7[0].items);
        add(QStringLiteral("five-tone acknowledgements"), w.Combo7[1].items);
    }
    return out;
}

} // namespace windowchoices
