#pragma once
// Texts the radio would keep otherwise than the codeplug holds them: a write sends the radio the
// first bytes of each (a channel's name its first 8) in the radio's code page, so that a codeplug
// opened from an older file or another tool's would reach the radio shorter than it shows, and a
// character its field lacks (an English codeplug's "ß" where the radio keeps GBK, "тон" in a
// one-byte five-tone name where it keeps code page 1252) as "?".
// Told before a write, so that nothing is changed without a word.
#include <QString>
#include <vector>

namespace RadioTexts {

// A text and what the radio keeps of it, with the record and field it lies in.
struct Cut
{
    QString where;  // "Channels, record 12", "Contact List, record 5 "Bob", City", ...
    QString text;   // as the codeplug holds it (cleaned)
    QString kept;   // as the radio keeps it, and a read gives it back
};

struct Cuts
{
    std::vector<Cut> first;  // the first ones, in the order of the write
    long count = 0;          // all of them
};

// Every text of the records a write sends that the radio keeps shorter than the codeplug holds
// it, or with characters its field cannot hold: the first max, and how many there are. Each
// field is measured in its form (core/RadioTextForm.h): bytes of the radio's code page, or the
// one-byte codes of the signalling names and APRS texts.
Cuts TextsTheRadioCuts(size_t max = 20);

// The texts for a message: how many and the code page the radio keeps them in, then one line each
// for the first 20 and how many more.
QString CutsText(const Cuts& cuts);

} // namespace RadioTexts
