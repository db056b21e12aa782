// Codec of the radio IDs: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

#include "codeplug/Tables.h"
#include "core/ModShowFreFun.h"
#include "memmap/ModComm_Fields.h"
#include "memmap/ReadTexts.h"

using namespace CommFields;

namespace {

constexpr int64_t kBitmap = 0x24C1320;
constexpr int64_t kEntries = 0x2580000;
constexpr int kFlag = 1; // gFactoryKindSel element of the radio IDs

} // namespace

void ModComm::SetCommDataByPerson()
{
    for (int i = 0; i < kRadioIdSlots; ++i) {
        const RadioIdRec& r = gRadioIdList[i];
        SetBitmapBit(kBitmap, i, r.Valid > 0);
        if (r.Valid <= 0)
            continue;
        const int64_t a = kEntries + 32 * i;
        const RecordRef rec{12001, i + 1, r.Name.view()};
        CheckValue(r.Code, 0, 99999999, rec, 10101);
        CheckValue(r.CC, 0, 255, rec, 10102);
        EncodeRecord(rec, [&] {
            const uint8_t cc = ToByte(r.CC);
            PutBcdId(a, r.Code);
            gMemImage.setByte(a + 4, cc);
            PutText(a + 5, ModShowFreFun::RTrimNul(r.Name), 16);
        });
        gMemImage.setByte(a + 21, 0);
        MarkIfKind(kFlag, a, 32);
    }
    MarkIfKind(kFlag, kBitmap, 32);
}

void ModComm::GetPersonFromCommData()
{
    // Not reset first: an absent slot keeps its other fields.
    for (int i = 0; i < kRadioIdSlots; ++i) {
        RadioIdRec& r = gRadioIdList[i];
        r.Valid = BitmapBit(kBitmap, i) ? 1 : 0;
        if (r.Valid == 0)
            continue;
        const int64_t a = kEntries + 32 * i;
        r.Code = GetBcd(a).value_or(0); // an ID that is not decimal reads as 0
        r.CC = gMemImage.byte(a + 4);
        r.Name = ReadTexts::Text(a + 5, 17, [i] { return ReadTexts::RecordWhere(12001, i + 1); });
    }
}
