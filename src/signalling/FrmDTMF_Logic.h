#pragma once
// The DTMF settings dialog without widgets: its lists, the record shown (a value no entry stands
// for as an extra entry of its list), the own-ID upkeep of special-call codes, the kill/stun check
// and the store on OK of what the user changed. gDtmf changes on a successful Ok() alone.
#include "codeplug/Records.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <functional>
#include <memory>

class FrmDTMF_Logic
{
public:
    // Code boxes: 0..15 = M1..M16, then PTT-ID begin, PTT-ID end, kill, stun.
    static constexpr int kBoxCount = 20;
    static constexpr int kPttIdBegin = 16;
    static constexpr int kPttIdEnd = 17;
    static constexpr int kKill = 18;
    static constexpr int kStun = 19;
    static constexpr int kCodeMax = 16;
    static constexpr int kKillStunMax = 14;
    static constexpr int kOwnIdMax = 3;

    // The lists, in the order of the rows.
    QStringList speedItems, groupItems, ackItems, firstDelayItems, preSendItems, resetItems, postSendItems,
        pauseItems, dCodeItems, sepItems;
    // Selected positions.
    int speed = 0, group = 0, ack = 0, firstDelay = 0, preSend = 0, reset = 0, postSend = 0, pause = 0, dCode = 0,
        sep = 0;
    bool sideTone = false;
    bool pttId = false;
    // The value a box shows partly ticked (neither 0 nor 1 stored); cleared by the user's click.
    std::optional<long long> sideToneKept, pttIdKept;
    QString ownId;
    std::array<QString, kBoxCount> codes;
    // The code box that last had the focus (the picker's target).
    int CurDTMFEditID = 0;

    // Lists, then the shown record from gDtmf (gDtmf itself is not touched).
    void Form_Load();
    // A new reset-time position: the pause list follows it.
    void SelectReset(int position);
    // A code box got the focus.
    void CodeBoxEntered(int index);
    // Leaving the own-ID box: pads it and rewrites the special-call codes of boxes 0..17.
    void OwnIdLostFocus();
    // Whether Special opens the picker (never for the kill and stun boxes).
    bool SpecialAllowed() const { return CurDTMFEditID >= 0 && CurDTMFEditID < kPttIdBegin + 2; }
    // The picker's OK: its composed code replaces the whole text of the target box.
    void PutSpecial(const QString& code);
    // The separator character of special calls ("A".."#").
    QString separator() const;

    // OK: false (message shown) when kill and stun are equal and not empty; else stores into gDtmf
    // the fields whose controls changed since the dialog opened, offers to repair the references
    // into the signalling lists and returns true. beforeMessage runs first when refusing (the
    // dialog puts the focus into the kill box).
    bool Ok(const std::function<void()>& beforeMessage = {});
    // base with what the controls the user changed since the dialog opened hold.
    DtmfRec Stored(const DtmfRec& base) const;

    // ---- rules ----
    static QString ShowCode(const DtmfCodeRec& code);
    static DtmfCodeRec SaveCode(const QString& text);
    // The own ID a stored DTMFID shows: digits only, cut to 3 and padded with "0" at the end; else "".
    static QString ShowOwnId(const QString& stored);
    // text padded with "0" at the end to n characters.
    static QString PadZeros(const QString& text, int n = 3);
    // A code box text after an own-ID change (special-call forms only).
    static QString RewriteOwnId(const QString& code, const QString& sep, const QString& ownId);
    // The pause list for a reset time text ("12.7": Off, "5".."12").
    static QStringList PauseItemsFor(const QString& resetText, const QString& offText);
    // True when OK must refuse: kill not empty and equal to stun (trailing blanks ignored).
    static bool KillStunClash(const QString& kill, const QString& stun);
    // The picker's code: number padded to 3 with "0" at the end, the separator, the own ID.
    static QString SpecialCode(const QString& number, const QString& sep, const QString& ownId);

private:
    enum ListId { SpeedList, GroupList, AckList, FirstDelayList, PreSendList, ResetList, PostSendList, PauseList,
                  DCodeList, SepList, kLists };
    // Chooses pos in items, or value as an extra entry when pos lies outside them.
    int showValue(ListId l, QStringList& items, int pos, int value);
    // True when index chooses list l's extra entry (a stored value no entry stands for).
    bool kept(ListId l, int index) const { return kept_[size_t(l)] >= 0 && index == kept_[size_t(l)]; }

    std::array<int, kLists> kept_{};
    std::shared_ptr<const FrmDTMF_Logic> shown_;  // the controls as the window opened
};
