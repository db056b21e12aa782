// Codec of the ZDC1200: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

#include "codeplug/Tables.h"
#include "core/ModShowFreFun.h"
#include "memmap/ModComm_Fields.h"
#include "memmap/ModComm_Signal.h"

using namespace CommFields;

namespace {

constexpr int64_t kRows = 0x24CC000;   // 100 x 32 bytes, 0..15 used
constexpr int64_t kBitmap = 0x24CCC80; // 16 bytes
constexpr int64_t kHeader = 0x24CCC90; // 16 bytes
constexpr int kFlag = 7; // shared with the two-tone

} // namespace

void ModComm::SetCommDataByMDC()
{
    const MdcRec& m = gMdc;
    const int64_t h = kHeader;
    gMemImage.setByte(h + 0, m.Option1);
    gMemImage.setByte(h + 2, m.Option2);
    gMemImage.setByte(h + 3, m.Option3);
    PutWord(h + 4, m.IdA);
    PutWord(h + 6, m.IdB);
    gMemImage.setByte(h + 9, m.Option4);
    gMemImage.setByte(h + 10, m.Option5);
    gMemImage.setByte(h + 11, m.Flag1);
    gMemImage.setByte(h + 12, m.Flag2);
    gMemImage.setByte(h + 13, m.Option6);

    for (int r = 0; r < static_cast<int>(m.IdList.size()); ++r) {
        const MdcIdRec& row = m.IdList[r];
        SetBitmapBit(kBitmap, r, row.Valid != 0);
        if (row.Valid == 0)
            continue;
        const int64_t b = kRows + 32 * r;
        const RecordRef rec{12010, r + 1, row.Name.view()};
        CheckValue(row.Id, 0, 0xFFFF, rec, 2617);
        CheckValue(row.Id2, 0, 0xFFFF, rec, 2618);
        EncodeRecord(rec, [&] {
            gMemImage.setByte(b + 0, row.Option1);
            gMemImage.setByte(b + 1, row.Option2);
            gMemImage.setByte(b + 2, row.Option3);
            PutWord(b + 4, row.Id);
            PutWord(b + 6, row.Id2);
            PutAnsiText(b + 8, ModShowFreFun::RTrimNul(row.Name), 8);
        });
        // Rows are marked whatever the factory selection says; header and bitmap only through it.
        Mod_AutoTest::MarkWriteBlocks(b, 16);
    }
    MarkIfKind(kFlag, kHeader, 16);
    MarkIfKind(kFlag, kBitmap, 16);
}

void ModComm::GetMDCFromCommData()
{
    // Options and IDs as the radio holds them, 255 and 0xFFFF too: the encoder sends them back.
    MdcRec& m = gMdc;
    const int64_t h = kHeader;
    m.Option1 = gMemImage.byte(h + 0);
    m.Option2 = gMemImage.byte(h + 2);
    m.Option3 = gMemImage.byte(h + 3);
    m.IdA = gMemImage.u16(h + 4);
    m.IdB = gMemImage.u16(h + 6);
    m.Option4 = gMemImage.byte(h + 9);
    m.Option5 = gMemImage.byte(h + 10);
    m.Flag1 = gMemImage.byte(h + 11);
    m.Flag2 = gMemImage.byte(h + 12);
    m.Option6 = gMemImage.byte(h + 13);

    // Rows read as absent keep their other fields.
    for (int r = 0; r < static_cast<int>(m.IdList.size()); ++r) {
        MdcIdRec& row = m.IdList[r];
        row.Valid = BitmapBit(kBitmap, r) ? 1 : 0;
        if (row.Valid == 0)
            continue;
        const int64_t b = kRows + 32 * r;
        row.Option1 = gMemImage.byte(b + 0);
        row.Option2 = gMemImage.byte(b + 1);
        row.Option3 = gMemImage.byte(b + 2);
        if (gMemImage.u16(b + 4) == 0xFFFF) {
            // An erased ID: the row is not present.
            row.Id = 0;
            row.Valid = 0;
        } else {
            row.Id = gMemImage.u16(b + 4);
        }
        row.Id2 = gMemImage.u16(b + 6);
        row.Name = GetAnsiText(b + 8, 8);
    }
}
