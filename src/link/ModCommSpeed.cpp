#include "link/ModCommSpeed.h"

#include "memmap/ModComm.h"

#include <algorithm>

int16_t gCommPass = 0;
int64_t gCommBlockAddr = -16;
int64_t gCommBlockTotal = 0;
int64_t gCommBlockDone = 0;
int16_t gCommLastPercent = 0;
std::function<void(int percent)> gCommProgressHook;

namespace {

constexpr int64_t kPasswordBlock = 0x2FA0020;
constexpr int64_t kContactBitmap = 0x2640000;
constexpr int64_t kContactIndex = 0x2600000;
constexpr int kContactCount = 10000;

// Bit i of the bitmap at base, as the radio holds it.
bool bitSet(int64_t base, int i)
{
    return (gMemImage.byte(base + i / 8) >> (i % 8)) & 1;
}

struct Area
{
    int64_t addr;
    int64_t length;
};

// Areas a codeplug read fetches in pass 2 whatever the bitmaps say.
constexpr Area kPass2Areas[] = {
    {0x1042000, 32},    // roaming channel bitmap
    {0x1042080, 8},     // roaming zone bitmap
    {0x24C0C80, 16},    // five-tone ID row bitmap
    {0x24C0D00, 512},   // five-tone information codes
    {0x24C1000, 128},   // five-tone settings, own ID, PTT-ID codes
    {0x24C1080, 16},    // DTMF settings
    {0x24C1090, 64},    // DTMF settings
    {0x24C1280, 16},    // two-tone encode bitmap
    {0x24C1290, 16},    // two-tone settings
    {0x24C2600, 16},    // two-tone decode bitmap
    {0x24CCC80, 16},    // ZDC1200 ID bitmap
    {0x24CCC90, 16},    // ZDC1200 settings
    {0x24C1300, 2},     // zone bitmap
    {0x24C1320, 32},    // radio ID bitmap
    {0x24C1340, 2},     // scan list bitmap
    {0x24C1400, 32},    // alarm settings
    {0x24C1440, 48},    // alarm settings
    {0x24C1D00, 160},   // alarm settings
    {0x24C1700, 64},    // encryption codes
    {0x24C1800, 1280},  // encryption code entries
    {0x24C1500, 32},    // channel bitmap
    {0x24C4000, 16384}, // encryption keys
    {0x2500000, 256},   // optional settings and alert tones
    {0x2501000, 256},   // APRS settings
    {0x2501080, 64},    // APRS beacon text
    {0x2500500, 256},   // DTMF codes
    {0x2504000, 512},   // zone bars
    {0x25C0000, 1568},  // one-touch keys, quick calls, preset messages
    {0x25C0B00, 4},     // quick-call entries
    {0x25C0B10, 32},    // receive group list bitmap
};

// A kind whose present entries (bit set in its bitmap) each take fixed ranges.
struct BitmapKind
{
    int count;
    int64_t bitmap;
    void (*markEntry)(int i);
};

void mark1(int64_t addr, int64_t length)
{
    ModCommSpeed::MarkBlocks(addr, length, 1);
}

const BitmapKind kPass1Kinds[] = {
    {100, 0x24C0C80, [](int i) { mark1(0x24C0000 + 32 * i, 32); }}, // five-tone ID rows
    {24, 0x24C1280, [](int i) { mark1(0x24C1100 + 16 * i, 16); }},  // two-tone encode entries
    {16, 0x24C2600, [](int i) { mark1(0x24C2400 + 32 * i, 32); }},  // two-tone decode entries
    {100, 0x24CCC80, [](int i) { mark1(0x24CC000 + 32 * i, 32); }}, // ZDC1200 IDs
    {16, 0x24C1300, [](int i) { // zones: members and name
         mark1(0x1000000 + 512 * i, 32);
         mark1(0x2540000 + 32 * i, 32);
     }},
    {250, 0x24C1320, [](int i) { mark1(0x2580000 + 32 * i, 32); }}, // radio IDs
    {16, 0x24C1340, [](int i) { // scan lists
         const int64_t a = 0x1080000 + int64_t(i / 16) * 0x40000 + int64_t(i % 16) * 512;
         mark1(a, 96);
         mark1(a + 132, 32);
     }},
    {256, 0x24C1500, [](int i) { // channels: both halves
         const int64_t a = 0x800000 + int64_t(i / 128) * 0x40000 + int64_t(i % 128) * 64;
         mark1(a, 64);
         mark1(a + 0x2000, 64);
     }},
    {250, 0x25C0B10, [](int i) { mark1(0x2980000 + 512 * i, 292); }}, // receive group lists
    {250, 0x1042000, [](int i) { mark1(0x1040000 + 32 * i, 32); }},   // roaming channels
    {64, 0x1042080, [](int i) { mark1(0x1043000 + 128 * i, 128); }},  // roaming zones
};

} // namespace

void ModCommSpeed::MarkBlocks(int64_t address, int64_t length, int pass)
{
    gBlockPassMap.mark(address, length, static_cast<uint8_t>(pass));
}

void ModCommSpeed::MarkFixedBlocks(int opType)
{
    MarkBlocks(kPasswordBlock, 16, 3);
    if (opType == OpRead)
        MarkBlocks(kContactBitmap, 1250, 3);
}

void ModCommSpeed::InitBlockMap(int opType)
{
    gBlockPassMap.clear();
    MarkFixedBlocks(opType);
    gCommPass = 3;
    gCommBlockAddr = -16;
}

void ModCommSpeed::MarkPass2Blocks(int opType)
{
    if (opType == OpRead) {
        for (int i = 0; i < kContactCount; ++i)
            if (!bitSet(kContactBitmap, i)) // contacts: a clear bit means present
                MarkBlocks(kContactIndex + 4 * i, 4, 2);
        for (const Area& a : kPass2Areas)
            MarkBlocks(a.addr, a.length, 2);
    } else if (opType == OpEmbeddedInfo) {
        // The embedded information is read in pass 1; its pass 2 stays empty.
        MarkBlocks(0x2FA0000, 256, 1);
    }
}

void ModCommSpeed::MarkPass1Blocks()
{
    for (int i = 0; i < kContactCount; ++i) {
        if (bitSet(kContactBitmap, i))
            continue;
        const uint32_t n = gMemImage.u32(kContactIndex + 4 * i);
        if (n >> 24 > 0x7F) // FF FF FF FF: no record
            continue;
        const int64_t addr = ModComm::ContactRecordAddr(n);
        if (addr >= 0)
            MarkBlocks(addr, 100, 1);
    }
    for (const BitmapKind& k : kPass1Kinds)
        for (int i = 0; i < k.count; ++i)
            if (bitSet(k.bitmap, i))
                k.markEntry(i);
}

bool ModCommSpeed::NextPass(int opType)
{
    gCommPass = static_cast<int16_t>(std::max(gCommPass - 1, 0));
    if (gCommPass < 1)
        return false;
    gCommBlockAddr = -16;
    if (opType == OpWrite && gCommPass == 1)
        ModComm::SetCommDataByAll(); // its encoders mark what they fill, and nothing else does
    else if (gCommPass == 2)
        MarkPass2Blocks(opType);
    else if (opType == OpRead && gCommPass == 1)
        MarkPass1Blocks();
    // After the marking, so a write's total counts the encoders' blocks.
    if (IsProgressPass(opType))
        ResetProgress();
    return true;
}

int64_t ModCommSpeed::FindNextBlock(int64_t address)
{
    if (gCommPass < 1)
        return -16;
    return gBlockPassMap.findNext(address, static_cast<uint8_t>(gCommPass));
}

bool ModCommSpeed::IsProgressPass(int opType)
{
    return (gCommPass == 1 && (opType == OpRead || opType == OpWrite)) || (gCommPass == 2 && opType == OpRead);
}

void ModCommSpeed::ResetProgress()
{
    gCommBlockTotal = gCommPass >= 1 ? gBlockPassMap.count(static_cast<uint8_t>(gCommPass)) : 0;
    gCommBlockDone = 0;
    if (gCommProgressHook)
        gCommProgressHook(0);
}

void ModCommSpeed::StepProgress()
{
    ++gCommBlockDone;
    if (gCommBlockTotal <= 0)
        return;
    // done / total x 100, rounded to the nearest integer with halves to even, in exact integers.
    const int64_t num = gCommBlockDone * 100;
    int64_t p = num / gCommBlockTotal;
    const int64_t twiceRem = 2 * (num % gCommBlockTotal);
    if (twiceRem > gCommBlockTotal || (twiceRem == gCommBlockTotal && (p & 1)))
        ++p;
    p = std::min<int64_t>(p, 100);
    if (p != gCommLastPercent) {
        gCommLastPercent = static_cast<int16_t>(p);
        if (gCommProgressHook)
            gCommProgressHook(static_cast<int>(p));
    }
}
