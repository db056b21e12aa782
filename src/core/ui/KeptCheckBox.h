#pragma once
// A check box over a stored value that neither tick stands for (a file or a radio of other
// firmware may hold 2, 10, ...): it shows partly ticked, its tooltip the value as stored, and the
// field keeps that value until the user clicks the box, which then ticks or clears as any box.
#include <QCheckBox>
#include <optional>

namespace KeptCheckBox {

// Shows checked, or the kept value (when given) as a partly ticked box. Call with the box's signals
// blocked, as the windows show their state.
void Show(QCheckBox* box, bool checked, std::optional<long long> kept);

} // namespace KeptCheckBox
