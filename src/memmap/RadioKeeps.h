#pragma once
// Settings the radio would keep otherwise than the codeplug shows them: the write sends them by
// its rules (a call alert with vibration as None where the Vibration accessory is off, a tone on
// the radio's 0.1 Hz step, a time in its 10 ms steps, a switch holding 2 as on, a DTMF separator
// outside its list as "*", ...), so that a codeplug of another tool or another PC would reach the
// radio otherwise than it shows. Told before a write beside the texts (RadioTexts), so that
// nothing is changed without a word.
#include <QString>
#include <vector>

namespace RadioKeeps {

// A setting and what the radio keeps of it.
struct Change
{
    QString where;  // "Contact List, record 5 "Bob", Call Alert", ...
    QString held;   // as the codeplug holds it ("Vibrate", "12.25 Hz")
    QString kept;   // as the radio keeps it, and a read gives it back ("None", "12.2 Hz")
    QString field;  // the record's field as the codeplug names it ("Contact 5.Ring")
};

struct Changes
{
    std::vector<Change> first;  // the first ones, in the order of the write
    long count = 0;             // all of them
};

// Every setting of the records a write sends that the radio keeps otherwise than the codeplug
// holds it: the first max, and how many there are.
Changes ValuesTheRadioChanges(size_t max = 20);

// The settings for a message: how many, then one line each for the first 20 and how many more;
// empty when there are none.
QString ChangesText(const Changes& changes);

} // namespace RadioKeeps
