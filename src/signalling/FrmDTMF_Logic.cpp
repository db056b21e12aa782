#include "signalling/FrmDTMF_Logic.h"

#include "codeplug/Mod_Update.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModPubFun_Convert.h"
#include "core/ModShowFreFun.h"
#include "platform/Prompt.h"

namespace {

QString T(int id) { return ModFunLang::GetLangText(id); }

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
    for (const char* v : {"50", "100", "200", "300", "500"})
        speedItems << QString::fromLatin1(v) + T(1780);
    groupItems = QStringList{off, "A", "B", "C", "D", "*", "#"};
    ackItems = QStringList{T(1650), T(1651), T(1653)};
    firstDelayItems.clear();
    resetItems.clear();
    for (int i = 0; i <= 250; ++i) {
        firstDelayItems << QString::number(10 * i);
        resetItems << QString::number(i / 10.0, 'f', 1);
    }
    preSendItems.clear();
    for (int i = 1; i <= 250; ++i)
        preSendItems << QString::number(10 * i);
    postSendItems = preSendItems;
    pauseItems = QStringList{off};
    for (int i = 5; i <= 75; ++i)
        pauseItems << QString::number(i);
    dCodeItems = QStringList{off};
    for (int i = 1; i <= 16; ++i)
        dCodeItems << QString::number(i) + T(1781);
    sepItems = QStringList{"A", "B", "C", "D", "*", "#"};

    // The record as shown; out-of-range values show their corrected form, which only OK stores.
    const DtmfRec& d = gDtmf;
    speed = d.DTMFSpeed >= 0 && d.DTMFSpeed <= 4 ? d.DTMFSpeed : 0;
    ownId = ShowOwnId(ModShowFreFun::RTrimNul(d.DTMFID));
    sep = (d.InterCode >= 10 && d.InterCode <= 15 ? d.InterCode : 14) - 10;
    group = d.GroupCode >= 10 && d.GroupCode <= 15 ? d.GroupCode - 9 : 0;
    for (int i = 0; i < 16; ++i)
        codes[static_cast<std::size_t>(i)] = ShowCode(d.Codes[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 4; ++i)
        codes[static_cast<std::size_t>(kPttIdBegin + i)] = ShowCode(d.ExtraCodes[static_cast<std::size_t>(i)]);
    ack = d.UncodeAck >= 0 && d.UncodeAck <= 2 ? d.UncodeAck : 0;
    firstDelay = d.EncodeDelay >= 0 && d.EncodeDelay <= 250 ? d.EncodeDelay : 0;
    preSend = IndexOr(preSendItems, QString::number(10 * d.DTMF_TM), 0);
    pause = d.DTMF_LOCKOUTTM < 5 ? 0 : IndexOr(pauseItems, QString::number(d.DTMF_LOCKOUTTM), 0);
    // Showing the reset time counts as choosing it: the pause list follows.
    SelectReset(IndexOr(resetItems, QString::number(d.DTMF_DECTM / 10.0, 'f', 1), 0));
    postSend = IndexOr(postSendItems, QString::number(10 * d.DTMF_ENDTM), 0);
    dCode = d.D_Code >= 0 && d.D_Code <= 16 ? d.D_Code : 0;
    sideTone = d.DTMF_Beep == 1;
    pttId = d.PTTID == 1;
}

void FrmDTMF_Logic::SelectReset(int position)
{
    if (position < 0 || position >= resetItems.size())
        return;
    reset = position;
    const QString kept = pause >= 0 && pause < pauseItems.size() ? pauseItems.at(pause) : QString();
    pauseItems = PauseItemsFor(resetItems.at(position), T(1755));
    pause = kept.isEmpty() ? 0 : IndexOr(pauseItems, kept, 0);
}

void FrmDTMF_Logic::CodeBoxEntered(int index)
{
    if (index >= 0 && index < kBoxCount)
        CurDTMFEditID = index;
}

void FrmDTMF_Logic::OwnIdLostFocus()
{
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
    return sep >= 0 && sep < sepItems.size() ? sepItems.at(sep) : QString();
}

bool FrmDTMF_Logic::Ok(const std::function<void()>& beforeMessage)
{
    if (KillStunClash(codes[kKill], codes[kStun])) {
        if (beforeMessage)
            beforeMessage();
        platform::msgBox(T(3001));
        return false;
    }
    gDtmf = Stored(gDtmf);
    Mod_Update::RevalidateSignalRefs();
    return true;
}

DtmfRec FrmDTMF_Logic::Stored(const DtmfRec& base) const
{
    DtmfRec d = base;
    d.DTMFSpeed = static_cast<int16_t>(speed);
    d.DTMFID = PadZeros(ownId);
    d.InterCode = static_cast<int16_t>(sep + 10);
    d.GroupCode = static_cast<int16_t>(group == 0 ? 255 : group + 9);
    d.UncodeAck = static_cast<int16_t>(ack);
    d.EncodeDelay = static_cast<int16_t>(firstDelay);
    d.DTMF_TM = static_cast<int16_t>(preSend + 1);
    d.DTMF_DECTM = static_cast<int16_t>(reset);
    d.DTMF_ENDTM = static_cast<int16_t>(postSend + 1);
    d.DTMF_LOCKOUTTM = static_cast<int16_t>(pause <= 0 ? 0 : pauseItems.value(pause).toInt());
    d.D_Code = static_cast<int16_t>(dCode);
    d.DTMF_Beep = sideTone ? 1 : 0;
    d.PTTID = pttId ? 1 : 0;
    for (int i = 0; i < 4; ++i)
        d.ExtraCodes[static_cast<std::size_t>(i)] = SaveCode(codes[static_cast<std::size_t>(kPttIdBegin + i)]);
    for (int i = 0; i < 16; ++i)
        d.Codes[static_cast<std::size_t>(i)] = SaveCode(codes[static_cast<std::size_t>(i)]);
    return d;
}

QString FrmDTMF_Logic::ShowCode(const DtmfCodeRec& code)
{
    if (code.Length <= 0)
        return {};
    return ModPubFun::GetDTMFShowText(code.Code.str()).left(std::min<int>(code.Length, kCodeMax));
}

DtmfCodeRec FrmDTMF_Logic::SaveCode(const QString& text)
{
    DtmfCodeRec c;
    c.Length = static_cast<int16_t>(text.size());
    c.Code = ModPubFun::GetDTMFSaveText(text);
    return c;
}

QString FrmDTMF_Logic::ShowOwnId(const QString& stored)
{
    return AllDigits(stored) ? PadZeros(stored.left(3)) : QString();
}

QString FrmDTMF_Logic::PadZeros(const QString& text, int n)
{
    QString t = text;
    while (t.size() < n)
        t += u'0';
    return t;
}

QString FrmDTMF_Logic::RewriteOwnId(const QString& code, const QString& sep, const QString& ownId)
{
    if (code.size() == 7 && AllDigits(code.left(3)) && AllDigits(code.right(3)) && code.mid(3, 1) == sep)
        return code.left(4) + ownId;
    if (code.size() == 4 && AllDigits(code.right(3)) && code.left(1) == sep)
        return code.left(1) + ownId;
    return code;
}

QStringList FrmDTMF_Logic::PauseItemsFor(const QString& resetText, const QString& offText)
{
    QStringList items{offText};
    const int n = static_cast<int>(resetText.toDouble());
    for (int i = 5; i <= n; ++i)
        items << QString::number(i);
    return items;
}

bool FrmDTMF_Logic::KillStunClash(const QString& kill, const QString& stun)
{
    const QString k = ModShowFreFun::RTrimNul(kill);
    return !k.isEmpty() && ModShowFreFun::RTrimNul(stun) == k;
}

QString FrmDTMF_Logic::SpecialCode(const QString& number, const QString& sep, const QString& ownId)
{
    return PadZeros(number) + sep + ownId;
}
