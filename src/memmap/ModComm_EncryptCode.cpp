// Codec of the encryption codes: encoder and decoder entry points of encode-all and decode-all.
// Unlike the other codecs these words lie high byte first; all 32 entries always go to the radio.
#include "memmap/ModComm.h"

#include "codeplug/Tables.h"
#include "memmap/ModComm_Fields.h"
#include "memmap/ModComm_Signal.h"

#include <limits>
#include <stdexcept>

using namespace CommFields;

namespace {

constexpr int64_t kCodeN = 0x24C1700; // 2 bytes per entry
constexpr int64_t kBlocks = 0x24C1800; // 40 bytes per entry, Code_E at +16
constexpr int kFlag = 17;

// v high byte first at addr; the bits above 16 are dropped, a negative value throws.
void putWordHighFirst(int64_t addr, int64_t v)
{
    if (v < 0)
        throw std::out_of_range("negative code");
    gMemImage.setByte(addr, static_cast<uint8_t>((v >> 8) & 0xFF));
    gMemImage.setByte(addr + 1, static_cast<uint8_t>(v & 0xFF));
}

int32_t wordHighFirst(int64_t addr)
{
    return gMemImage.byte(addr) * 256 + gMemImage.byte(addr + 1);
}

} // namespace

uint16_t ModComm::EncryptCodeERadioForm(int32_t codeE)
{
    if (codeE < 0)
        throw std::out_of_range("negative code");
    return static_cast<uint16_t>(codeE & 0xFFFF);
}

int32_t ModComm::EncryptCodeEFromRadio(uint16_t radio)
{
    return radio;
}

void ModComm::SetCommDataByEncryptCode()
{
    for (int i = 0; i < kEncryptCodeSlots; ++i) {
        const EncryptCodeRec& c = gEncryptCodeList[i];
        const RecordRef rec{12016, i + 1};
        CheckValue(c.Code_N, 0, std::numeric_limits<int32_t>::max(), rec, 21610);
        CheckValue(c.Code_E, 0, std::numeric_limits<int32_t>::max(), rec, 11602);
        EncodeRecord(rec, [&] {
            putWordHighFirst(kCodeN + 2 * i, c.Code_N);
            putWordHighFirst(kBlocks + 40 * i + 16, EncryptCodeERadioForm(c.Code_E));
        });
    }
    MarkIfKind(kFlag, kCodeN, 2 * kEncryptCodeSlots);
    MarkIfKind(kFlag, kBlocks, 40 * kEncryptCodeSlots);
}

void ModComm::GetEncryptCodeFromCommData()
{
    for (int i = 0; i < kEncryptCodeSlots; ++i) {
        EncryptCodeRec& c = gEncryptCodeList[i];
        c.Code_N = wordHighFirst(kCodeN + 2 * i);
        c.Code_E = EncryptCodeEFromRadio(static_cast<uint16_t>(wordHighFirst(kBlocks + 40 * i + 16)));
    }
}
