#include "editors/channel/Frm_X_AutoRepFreq_Logic.h"

#include "codeplug/Tables.h"
#include "core/ModShowFreFun.h"
#include "core/Mod_Edit_Format.h"
#include "platform/Numbers.h"

#include <cmath>

Frm_X_AutoRepFreq_Logic::Frm_X_AutoRepFreq_Logic()
    : RecordEditor(ListKind::AutoRepeaterOffset, kAutoRepOffsetSlots, 21800)
{
}

void Frm_X_AutoRepFreq_Logic::LoadRecord()
{
    offsetText = Mod_Edit::GetFreqText(gAutoRepOffsetList[static_cast<std::size_t>(index())]);
    loadedText_ = offsetText;
}

Frm_X_AutoRepFreq_Logic::Stored Frm_X_AutoRepFreq_Logic::StoredValue(const QString& text)
{
    Stored s;
    const std::optional<double> x = platform::num::toDouble(ModShowFreFun::RTrimNul(text));
    if (!x || !std::isfinite(*x))
        return s;
    // The limits look at the size of the offset; the direction survives them.
    double v = std::fabs(*x);
    if (v < 0.00001) {
        v = 0;
    } else if (v < 0.001) {
        s.message = 99023;
        v = 0;
    } else if (v > 90) {
        s.message = 99024;
        v = 90;
    }
    s.value = v > 0 && *x < 0 ? -v : v;
    return s;
}

bool Frm_X_AutoRepFreq_Logic::SaveRecord()
{
    // The offset as loaded stays as stored, one beyond the box's limits included.
    if (offsetText == loadedText_)
        return true;
    const Stored s = StoredValue(offsetText);
    if (s.message)
        ShowMessage(s.message); // the save goes on with the replaced value
    gAutoRepOffsetList[static_cast<std::size_t>(index())] = s.value;
    return true;
}
