#pragma once
// The step the DTMF, two-tone and five-tone windows take after their OK has committed: references
// of channels, the alarm and quick calls to entries no longer defined are moved only when the user
// agrees, told how many there are and what each becomes.
namespace SignalRefs {

// Asks (Yes/No, No the default, the counts and every change named) and repairs on Yes; asks
// nothing when nothing would change.
void SettleAfterOk();

} // namespace SignalRefs
