#pragma once
// Model and band: the band codes with their texts, the model's display name, and the switch of
// band that the model dialog makes.
#include <QString>
#include <functional>

namespace ModModel {

// Number of variants of a band family (0 UHF 12, 1 VHF 5, 2 LHF 1, 3 MHF 5); 0 for other families.
int BandVariantCount(int family);

// True when the code is one of the band codes this program knows.
bool IsKnownBandCode(int code);

// Band text of a code ("UHF{400 - 480 MHz}"); "" for an unknown code.
QString GetBandRangeText(int code);

// Display text of a code: the band text, or two lines (CR LF) for codes 34 and 35; "" when unknown.
QString GetBandShowText(int code);

// Model name: the cleaned model code; for "MR47K" it is "MR47K" in band families 0 to 3, else "".
QString GetModelName(const QString& modelCode, int bandCode);

// Makes bandCode the current band: code, band text and band limits. False (nothing changed) for a
// code whose text the band parser refuses.
bool ApplyBandCode(int bandCode);

// Who replaces the codeplug by a new default one (the codeplug file module installs itself here,
// since this folder cannot depend on it); nullptr restores the default, which does nothing.
void SetNewCodeplugHandler(std::function<void()> handler);
// Starts a new default codeplug for the current band through the installed handler.
void NewCodeplug();

} // namespace ModModel
