#include "link/ModFun_Pro.h"

#include "codeplug/ModPreFile.h"
#include "codeplug/Tables.h"
#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/RunGlobals.h"
#include "link/LinkHooks.h"
#include "link/ModCommFun.h"
#include "link/Mod_Log.h"
#include "link/Mod_basComm.h"
#include "link/SessionUi.h"
#include "memmap/ModComm.h"
#include "memmap/ReadTexts.h"
#include "platform/Prompt.h"
#include "platform/SerialPort.h"

#include <exception>
#include <utility>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>

namespace {

bool gLastOk = false;
// Said after the failure message of the session now ending (what went wrong with the link).
QString gFailureDetail;

// The codeplug's identity as it was when the session started, for a read whose decoding fails.
struct BandState
{
    QString modelCode, bandText;
    int16_t bandCode = 0;
    std::array<QString, 2> rxText, txText;
    std::array<double, 2> rxLow{}, rxHigh{}, txLow{}, txHigh{};

    static BandState current()
    {
        return {gRadioModelCode, gBandText, gBandCode, gBandRxText, gBandTxText,
                gBandRxLow, gBandRxHigh, gBandTxLow, gBandTxHigh};
    }
    void restore() const
    {
        gRadioModelCode = modelCode;
        gBandText = bandText;
        gBandCode = bandCode;
        gBandRxText = rxText;
        gBandTxText = txText;
        gBandRxLow = rxLow;
        gBandRxHigh = rxHigh;
        gBandTxLow = txLow;
        gBandTxHigh = txHigh;
    }
};
BandState gSessionStart;

void message(long long id)
{
    platform::msgBox(ModFunLang::GetLangText(id));
}

void trace(const char* text)
{
    if (gCommLogOn)
        Mod_Log::AddLogText(QString::fromUtf8(text));
}

QString permissionReason(const QString& path)
{
    struct stat st;
    if (::stat(path.toLocal8Bit().constData(), &st) != 0)
        return ModFunLang::GetLangText(99192).arg(ModFunLang::QuotedPath(path));
    return ModFun_Pro::PermissionReason(path, st.st_mode, st.st_uid, st.st_gid);
}

// What keeps the port from opening, in the user's words, with its device path; settingsRefused
// when the device opened but refused the line settings.
QString openFailureReason(const QString& port, bool settingsRefused)
{
    if (port.trimmed().isEmpty())
        return ModFunLang::GetLangText(99407);
    // A name from the settings file may be of any length.
    const QString path = ModFunLang::QuotedPath(platform::serial::devicePath(port));
    if (settingsRefused)
        return ModFunLang::GetLangText(99406).arg(path);
    using Mod_basComm::OpenError;
    switch (Mod_basComm::LastOpenError()) {
    case OpenError::NotFound:
        // A name not beginning with "/" was looked for in /dev: the message says so, and names
        // no folder missing where the name holds one ("serial/by-id/...").
        if (!port.startsWith(QLatin1Char('/')))
            return ModFunLang::GetLangText(port.contains(QLatin1Char('/')) ? 99681 : 99194)
                .arg(path, ModFunLang::QuotedPart(port));
        return ModFunLang::GetLangText(99402).arg(path);
    case OpenError::Busy:
        return ModFunLang::GetLangText(99403).arg(path);
    case OpenError::NotSerial:
        return ModFunLang::GetLangText(99404).arg(path);
    case OpenError::Permission:
        return permissionReason(platform::serial::devicePath(port));
    default:
        return ModFunLang::GetLangText(99405).arg(path);
    }
}

// A successful codeplug read: the codeplug takes the radio's band and contents.
void finishRead()
{
    if (gCommLogOn
        && platform::msgBox(QStringLiteral("显示通信数据"), {}, platform::Buttons::YesNo, platform::Icon::Question)
            == platform::Answer::Yes)
        sessionUi().ShowTraceViewer();
    bool ok = false;
    try {
        ok = ModComm::ApplyRadioBand(gRadioBandName, gRadioBandCode) && ModComm::TakeReadCodeplug();
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        // The read restores the codeplug itself; band, limits and model go back here.
        gSessionStart.restore();
        message(2006);
        gLastOk = false;
        return;
    }
    gUntitled = 1;
    gFileName = QStringLiteral("new.rdt");
    ModPreFile::SaveTablesToImage();
    MainWindow::ShowListByData();
    // What the read took otherwise than the radio holds it is told with its end: texts and call
    // alerts first, in the order read, then the members.
    platform::msgBox(ModFunLang::GetLangText(2004)
                     + ModPreFile::MendsText(ModFunLang::GetLangText(99694),
                                             ReadTexts::Lines()
                                                 + Mod_Check_List::MemberMendLines(ModComm::LastReadMemberMends())));
}

} // namespace

namespace ModFun_Pro {

// Joining the device's group helps only where that group may read and write it, and never where
// that group is root's: who may join it may do anything already. Where only root may open the
// device, the way is the administrator's.
QString PermissionReason(const QString& path, mode_t mode, uid_t owner, gid_t group)
{
    const QString shown = ModFunLang::QuotedPath(path);
    const bool ownerRw = (mode & (S_IRUSR | S_IWUSR)) == (S_IRUSR | S_IWUSR);
    const bool groupRw = (mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    const bool otherRw = (mode & (S_IROTH | S_IWOTH)) == (S_IROTH | S_IWOTH);
    if (groupRw && group != 0) {
        const ::group* g = ::getgrgid(group);
        return ModFunLang::GetLangText(99190).arg(shown, g ? QString::fromLocal8Bit(g->gr_name) : QString::number(group));
    }
    if (otherRw)
        return ModFunLang::GetLangText(99192).arg(shown);
    if ((ownerRw || groupRw) && (!ownerRw || owner == 0))
        return ModFunLang::GetLangText(99193).arg(shown);
    if (ownerRw && !groupRw) {
        const passwd* pw = ::getpwuid(owner);
        return ModFunLang::GetLangText(99191).arg(shown, pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(owner));
    }
    return ModFunLang::GetLangText(99192).arg(shown);
}

bool OpenCommPort()
{
    if (gCommOpType < 1 || gCommOpType > 8)
        return false;
    gCommState = StIdle;
    gCommBlockWritten = false;
    gSessionStart = BandState::current();
    if (gCommLogOn) {
        Mod_Log::ClearLog();
        trace("打开串口");
    }
    gCommHandle = Mod_basComm::OpenPort(gCommPortNo);
    Mod_basComm::WriteCommHandle(gCommHandle);
    trace("打开串口完毕");
    bool ok = false;
    bool settingsRefused = false;
    if (gCommHandle != 0) {
        trace("设置串口");
        if (Mod_basComm::SetPortState(gCommHandle, 921600, 8, 0)) {
            trace("设置串口完毕");
            ok = true;
        } else {
            trace("关闭串口");
            Mod_basComm::ClosePort();
            settingsRefused = true;
        }
    }
    if (!ok) {
        // The fixed text, then the device and what is wrong with it.
        const QString reason = openFailureReason(gCommPortNo, settingsRefused);
        QString text = ModFunLang::GetLangText(2002);
        if (!reason.isEmpty())
            text += QStringLiteral("\n\n") + reason;
        platform::msgBox(text);
    }
    gCommPortOpen = true;
    return ok;
}

bool ConfirmReadAndOpenPort(int opType)
{
    gCommOpType = opType;
    if (platform::msgBox(ModFunLang::GetLangText(99105), {}, platform::Buttons::OkCancel, platform::Icon::Question)
            != platform::Answer::Ok
        || !OpenCommPort()) {
        gCommOpType = OpNone;
        return false;
    }
    return true;
}

void SendFrame(const uint8_t* frame, int size, int replyLen, bool isResend, bool longTimeout)
{
    if (!isResend) {
        gCommReplyLen = replyLen;
        gCommRetryCount = 0;
        gCommTxFrame.size = std::min<int>(size, static_cast<int>(gCommTxFrame.bytes.size()));
        std::copy(frame, frame + gCommTxFrame.size, gCommTxFrame.bytes.begin());
    }
    const uint8_t* tx = gCommTxFrame.bytes.data();
    const int n = gCommTxFrame.size;
    gCommRxCount = 0;
    Mod_basComm::PurgePort(gCommHandle, true, true);
    if (gCommLogOn)
        Mod_Log::AddLogFrame(tx, n, 0);
    const double t = longTimeout ? 1000 : (n > 0 && tx[0] == 0x57 ? 300 : 100);
    const bool ready = Mod_basComm::SetPortTimeouts(gCommHandle, t, 300);
    if (!ready || Mod_basComm::WritePort(gCommHandle, tx, n) != n) {
        // The port is gone or refuses the frame: nothing can end the session later, so end it now.
        ConnectionLost();
        return;
    }
    gCommWaitReply = true;
    Mod_basComm::PumpComm();
}

void ResendFrame()
{
    ++gCommRetryCount;
    SendFrame(gCommTxFrame.bytes.data(), gCommTxFrame.size, gCommReplyLen, true, ModCommFun::IsLastFrameProgram());
}

uint8_t GetCheckSum(const uint8_t* frame, int size, int first, int last)
{
    if (last == 0)
        last = size - 3;
    const int hi = std::min(last, size - 1); // bounds first, so the sum is one plain loop
    unsigned sum = 0;
    for (int i = std::max(first, 0); i <= hi; ++i)
        sum += frame[i];
    return static_cast<uint8_t>(sum);
}

bool VerifyCheckSum(const uint8_t* frame, int size, int first, int last, int at)
{
    if (at == 0)
        at = size - 2;
    return at >= 0 && at < size && GetCheckSum(frame, size, first, last) == frame[at];
}

bool IsAckReply(const uint8_t* reply, int size)
{
    return size == 1 && reply[0] == 0x06;
}

bool IsSameBand(int bandA, int bandB)
{
    return ModModel::GetBandRangeText(bandA) == ModModel::GetBandRangeText(bandB);
}

bool CheckRadioModel()
{
    bool ok = true;
    if (gRadioModelCode != QLatin1String("MR47K")) {
        message(99107);
        ok = false;
    }
    if (gCommOpType == OpWriteCodeplug && !IsSameBand(gRadioBandCode, gBandCode)) {
        message(99111);
        ok = false;
    }
    // A read takes the radio's band at its end; a band this program does not know cannot be taken.
    if (ok && gCommOpType == OpReadCodeplug && gRadioBandName.isEmpty()) {
        platform::msgBox(QStringLiteral("Band Error!"));
        ok = false;
    }
    return ok;
}

void ConnectionLost()
{
    QString reason = Mod_basComm::LinkLostReason();
    if (reason.isEmpty())
        reason = ModFunLang::GetLangText(99413);
    const int state = gCommState;
    Mod_basComm::ClosePort();
    auto& h = LinkHooks::hooks();
    if (h.playClaimsLastFrame())
        h.endPlayMode();
    if (state == StEndOk) {
        FinishSession(true); // every block was answered
        return;
    }
    gFailureDetail = ModFunLang::GetLangText(99408).arg(platform::serial::devicePath(gCommPortNo), reason);
    FinishSession(false);
}

void FinishSession(bool ok)
{
    // A failure message carries what went wrong with the link; a session that reports no failure
    // of its own (playback) shows it alone.
    QString detail = std::exchange(gFailureDetail, QString());
    // Whatever ended it (silence, refused blocks, a lost port, Cancel), a codeplug write that had
    // sent a block may have left the radio half written.
    const bool blockWritten = std::exchange(gCommBlockWritten, false);
    if (!ok && gCommOpType == OpWriteCodeplug && blockWritten) {
        if (!detail.isEmpty())
            detail += QStringLiteral("\n\n");
        detail += ModFunLang::GetLangText(99409);
    }
    const auto report = [&detail](long long id) {
        QString text = ModFunLang::GetLangText(id);
        if (!detail.isEmpty())
            text += QStringLiteral("\n\n") + std::exchange(detail, QString());
        platform::msgBox(text);
    };
    gLastOk = ok;
    sessionUi().CloseProgress();
    LinkHooks::hooks().hidePicProgress();
    Mod_basComm::ClosePort();
    auto& h = LinkHooks::hooks();
    const int op = gCommOpType;
    try {
        switch (op) {
        case OpReadCodeplug:
            if (ok)
                finishRead();
            else
                report(2006);
            break;
        case OpWriteCodeplug:
            report(ok ? 2005 : 2007);
            break;
        case OpReadEmbeddedMessage:
            if (ok)
                h.finishEmbeddedInfo();
            else
                report(2008);
            break;
        case OpReadRecordList:
        case OpReadRecording:
            if (ok) {
                if (op == OpReadRecordList)
                    h.finishRecordList();
                else
                    h.finishRecording();
                report(2004);
            } else {
                report(2006);
            }
            break;
        case OpReadBootPicture:
            if (ok) {
                h.finishPicRead();
                report(2004);
            } else {
                report(2006);
            }
            break;
        case OpWriteBootPicture:
            report(ok ? 2005 : 2007);
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        // A consumer failed: report the operation's failure, the session still ends cleanly.
        gLastOk = false;
        switch (op) {
        case OpWriteCodeplug:
        case OpWriteBootPicture:
            report(2007);
            break;
        case OpReadEmbeddedMessage:
            report(2008);
            break;
        case OpPlayRecording:
            break;
        default:
            report(2006);
            break;
        }
    }
    if (!detail.isEmpty())
        platform::msgBox(detail);
    gCommState = StIdle;
    gCommOpType = OpNone;
}

bool LastSessionOk()
{
    return gLastOk;
}

} // namespace ModFun_Pro
