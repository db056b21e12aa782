#include "link/RadioSession.h"

#include "core/RunGlobals.h"
#include "link/ModCommFun.h"
#include "link/ModCommSpeed.h"
#include "link/ModFun_Pro.h"
#include "link/Mod_Log.h"
#include "link/SessionUi.h"
#include "memmap/ModComm.h"

namespace {

void trace(const char* text)
{
    if (gCommLogOn)
        Mod_Log::AddLogText(QString::fromUtf8(text));
}

// The trace has no visible switch: T410_COMM_TRACE=1 in the environment turns it on for the run.
void applyTraceSwitch()
{
    const QByteArray v = qgetenv("T410_COMM_TRACE");
    if (!v.isEmpty() && v != "0")
        gCommLogOn = 1;
}

// Sets the operation and opens its port; the operation goes back to none when the port fails.
bool begin(int opType)
{
    if (RadioSession::IsBusy())
        return false; // the running session is not touched
    applyTraceSwitch();
    gCommOpType = opType;
    if (!ModFun_Pro::OpenCommPort()) {
        gCommOpType = OpNone;
        return false;
    }
    return true;
}

bool runCodeplugSession(int opType)
{
    if (!begin(opType))
        return false;
    gCommObjSel = {0, 1};
    const bool read = opType == OpReadCodeplug; // only the read command traces its set-up
    if (read)
        trace("初始化读取数据");
    ModComm::ClearCommData();
    if (read) {
        trace("初始化读取数据完毕");
        trace("初始化读取优化");
    }
    ModCommSpeed::InitBlockMap(opType);
    if (read)
        trace("初始化读取优化完毕");
    sessionUi().RunProgress(opType);
    return true;
}

} // namespace

namespace RadioSession {

bool IsBusy()
{
    return gCommOpType != OpNone;
}

bool ReadCodeplug()
{
    return runCodeplugSession(OpReadCodeplug);
}

bool WriteCodeplug()
{
    return runCodeplugSession(OpWriteCodeplug);
}

bool ReadEmbeddedInfo()
{
    if (!begin(OpReadEmbeddedMessage))
        return false;
    ModCommSpeed::InitBlockMap(OpReadEmbeddedMessage);
    ModCommFun::SendProgram(); // the session runs inside this call
    return true;
}

} // namespace RadioSession
