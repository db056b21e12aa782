#pragma once
// The contact picker's exchange with its callers (the channel editor's contact button and the
// one-touch dialog). The picker window lives above this layer and installs itself at start-up;
// callers below it reach it through Pick.
#include <QString>
#include <cstdint>
#include <functional>

extern int16_t gContactSelAllowNone;  // in: True offers an entry for "no contact" first
extern QString gContactSelName;       // in: the caller's contact; out: the picked name
extern int32_t gContactSelCallId;     // in: its call ID (-1 none); out: the picked call ID
extern int16_t gContactSelDone;       // out: True when an entry was picked

namespace ContactPicker {

struct Result
{
    bool done = false;
    QString name;
    int32_t callId = -1;
};

// (allowNone, name, callId) -> (done, name, callId).
using Function = std::function<Result(bool allowNone, const QString& name, int32_t callId)>;

// The installed picker; an empty one (the default) picks nothing.
Function& function();
// Shows the picker over the caller's contact. The exchange globals hold the inputs while it runs
// and its outputs afterwards; without a pick, name and call ID keep the inputs.
Result Pick(bool allowNone, const QString& name, int32_t callId);

} // namespace ContactPicker
