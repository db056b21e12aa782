/*
 * Runs whatever picker function() holds and mirrors the exchange around it in the four globals, so
 * callers reading the globals and callers using the returned Result see the same inputs before the
 * call and the same pick after it.
 */
#include "codeplug/ContactPicker.h"

int16_t gContactSelAllowNone = 0;
QString gContactSelName;
int32_t gContactSelCallId = -1;
int16_t gContactSelDone = 0;

namespace ContactPicker {

Function& function()
{
    static Function f;
    return f;
}

Result Pick(bool allowNone, const QString& name, int32_t callId)
{
    // True is stored as -1, the globals' true value, as gContactSelDone is below.
    gContactSelAllowNone = allowNone ? -1 : 0;
    gContactSelName = name;
    gContactSelCallId = callId;
    gContactSelDone = 0;
    Result r{false, name, callId};
    if (function())
        r = function()(allowNone, name, callId);
    if (!r.done) {
        r.name = name;
        r.callId = callId;
    }
    gContactSelDone = r.done ? -1 : 0;
    gContactSelName = r.name;
    gContactSelCallId = r.callId;
    return r;
}

} // namespace ContactPicker
