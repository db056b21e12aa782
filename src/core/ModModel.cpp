/*
 * A fixed table maps each band code to its band text and, for codes 34 and 35, a two-line display
 * text; every lookup scans it in order and an unknown code gives an empty text. ApplyBandCode has
 * the band parser check a code's text before it writes gBandCode and gBandText, then fills the
 * limits through InitBandLimit. NewCodeplug runs the one handler stored here by
 * SetNewCodeplugHandler, and does nothing while none is set.
 */
#include "core/ModModel.h"

#include "core/ModMain.h"
#include "core/ModShowFreFun.h"

#include <array>

namespace ModModel {

namespace {

struct BandEntry
{
    int code;
    const char* rangeText;
    const char* showText;  // nullptr: same as the band text
};

// Codes come in blocks of 32, one per family: code / 32 gives 0 UHF, 1 VHF, 2 LHF, 3 MHF (98 / 32
// = 3). Each block holds as many entries as BandVariantCount reports: 12, 5, 1 and 5.
constexpr std::array<BandEntry, 23> kBands{{
    {0, "UHF{400 - 480 MHz}", nullptr},
    {1, "UHF{430 - 440 MHz}", nullptr},
    {2, "UHF{440 - 480 MHz}", nullptr},
    {3, "UHF{446 - 447 MHz}", nullptr},
    {4, "UHF{400 - 520 MHz}", nullptr},
    {5, "UHF{450 - 520 MHz}", nullptr},
    {6, "UHF{400 - 470 MHz}", nullptr},
    {7, "UHF{420 - 450 MHz}", nullptr},
    {8, "UHF{403 - 470 MHz}", nullptr},
    {9, "UHF{466 - 467 MHz}", nullptr},
    {10, "UHF{400 - 440 MHz}", nullptr},
    {11, "UHF{450 - 470 MHz}", nullptr},
    {32, "VHF{136 - 174 MHz}", nullptr},
    {33, "VHF{144 - 146 MHz}", nullptr},
    {34, "VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}", "VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 148 MHz)"},
    {35, "VHF{Rx(136 - 174 MHz) Tx(144 - 146 MHz)}", "VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 146 MHz)"},
    {36, "VHF{144 - 148 MHz}", nullptr},
    {64, "LHF{66 - 88 MHz}", nullptr},
    {96, "MHF{220 - 280 MHz}", nullptr},
    {97, "MHF{220 - 260 MHz}", nullptr},
    {98, "MHF{Rx(220 - 260 MHz) Tx(222 - 225 MHz)}", nullptr},
    {99, "MHF{245 - 246.9875 MHz}", nullptr},
    {100, "MHF{244 - 247 MHz}", nullptr},
}};

const BandEntry* findBand(int code)
{
    for (const BandEntry& e : kBands)
        if (e.code == code)
            return &e;
    return nullptr;
}

// A function-local static exists before its first use, so setting the handler works whatever order
// statics are initialised in.
std::function<void()>& newCodeplugHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

int BandVariantCount(int family)
{
    switch (family) {
    case 0: return 12;
    case 1: return 5;
    case 2: return 1;
    case 3: return 5;
    default: return 0;
    }
}

bool IsKnownBandCode(int code)
{
    return findBand(code) != nullptr;
}

QString GetBandRangeText(int code)
{
    const BandEntry* e = findBand(code);
    return e ? QString::fromLatin1(e->rangeText) : QString();
}

QString GetBandShowText(int code)
{
    const BandEntry* e = findBand(code);
    if (!e)
        return {};
    return QString::fromLatin1(e->showText ? e->showText : e->rangeText);
}

QString GetModelName(const QString& modelCode, int bandCode)
{
    const QString model = ModShowFreFun::RTrimNul(modelCode);
    if (model != QLatin1String("MR47K"))
        return model;
    const int family = bandCode / 32;
    // C++ division truncates toward zero, so -5 / 32 is 0 and the sign has to be tested apart; 40
    // gives family 1 and keeps the name, 130 gives 4 and "".
    return bandCode >= 0 && family <= 3 ? model : QString();
}

bool ApplyBandCode(int bandCode)
{
    const QString text = GetBandRangeText(bandCode);
    // Parsing comes first so that a refused text leaves gBandCode and gBandText as they were.
    if (text.isEmpty() || !ModMain::ParseBandText(text))
        return false;
    gBandCode = static_cast<int16_t>(bandCode);
    gBandText = text;
    return ModMain::InitBandLimit();
}

void SetNewCodeplugHandler(std::function<void()> handler)
{
    newCodeplugHandler() = std::move(handler);
}

void NewCodeplug()
{
    // An empty std::function tests false, so the call is skipped until a handler is installed.
    if (const auto& h = newCodeplugHandler())
        h();
}

} // namespace ModModel
