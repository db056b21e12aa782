// Codec of the scan lists: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

#include "codeplug/Mod_Batch_Names.h"
#include "codeplug/Tables.h"
#include "core/ModShowFreFun.h"
#include "memmap/ModComm_Fields.h"
#include "memmap/ReadTexts.h"

#include <algorithm>
#include <array>
#include <stdexcept>

using namespace CommFields;

namespace {

// Validity bitmap of the scan lists, one bit per list, read and written through BitmapBit and
// SetBitmapBit.
constexpr int64_t kBitmap = 0x24C1340;
constexpr int kFlag = 3; // gFactoryKindSel element of the scan lists

// Lists sit 16 to a 0x40000 block, 512 bytes apart; for example, s = 17 gives 0x1080000 + 0x40000
// + 512 = 0x10C0200.
int64_t scanBase(int s)
{
    return 0x1080000 + static_cast<int64_t>(s / 16) * 0x40000 + static_cast<int64_t>(s % 16) * 512;
}

// A priority choice code goes out as code - 1, 0xFFFF for 0 (none).
uint16_t priorityWord(int16_t code)
{
    // For example, code 5 goes out as 4.
    if (code == 0)
        return 0xFFFF;
    // The check that any negative code is refused, after 0 has been taken as none.
    if (code < 1)
        throw std::out_of_range("priority choice below 0");
    return static_cast<uint16_t>(code - 1);
}

// Inverse of priorityWord for words below 256 (word 4 reads as code 5); 0xFFFF and any other word
// from 256 up read as 0 (none).
int16_t priorityFromWord(uint16_t w)
{
    return w < 256 ? static_cast<int16_t>(w + 1) : 0;
}

} // namespace

void ModComm::SetCommDataByScan()
{
    for (int s = 0; s < kScanListSlots; ++s) {
        const ScanListRec& list = gScanListTable[s];
        // Done for every slot, valid or not, so encoding again clears the bit of a list that is no
        // longer valid.
        SetBitmapBit(kBitmap, s, list.Valid > 0);
        if (list.Valid <= 0)
            continue;
        const ScanSettingRec set = list.Settings;
        const int64_t b = scanBase(s);
        // Checked before anything is written. A priority code goes out as code - 1, which must
        // still be a channel index.
        const RecordRef rec{12003, s + 1, list.name.view()};
        CheckRef(set.Scn_PriorityCH1, 0, kChannelSlots, rec, "Scn_PriorityCH1");
        CheckRef(set.Scn_PriorityCH2, 0, kChannelSlots, rec, "Scn_PriorityCH2");
        const uint16_t p1 = priorityWord(set.Scn_PriorityCH1);
        const uint16_t p2 = priorityWord(set.Scn_PriorityCH2);
        // A damaged count is cut to the 32 member words, so the loop below never reads past them.
        const int count = std::clamp<int>(list.MemberSet.cH_Count, 0, 32);
        std::array<uint16_t, 32> members;
        // Unused member words stay 0xFFFF, which the decoder takes as the end of the list.
        members.fill(0xFFFF);
        for (int i = 0; i < count; ++i) {
            const int16_t m = list.MemberSet.MemberChannels[i];
            CheckRef(m, 0, kChannelSlots - 1, rec, "MemberChannels", i);
            members[i] = static_cast<uint16_t>(m);
        }
        // Checked with the others, before the first image write, so a rejected list leaves its
        // area untouched.
        CheckRef(set.ExtraSetting, 0, 0xFFFF, rec, "ExtraSetting");

        gMemImage.setByte(b + 0, set.Scn_Mode);
        gMemImage.setByte(b + 1, set.Scn_PriorityCh);
        gMemImage.setU16(b + 2, p1);
        gMemImage.setU16(b + 4, p2);
        gMemImage.setByte(b + 6, set.Scn_LookBackTimeA);
        gMemImage.setByte(b + 8, set.Scn_LookBackTimeB);
        gMemImage.setByte(b + 10, set.Scn_DropoutDelay);
        gMemImage.setByte(b + 12, set.Scn_DwellTime);
        gMemImage.setByte(b + 14, set.Scn_RevertCh);
        PutText(b + 15, ModShowFreFun::RTrimNul(list.name), 16);
        gMemImage.setByte(b + 31, 0);
        // All 32 words are written, so members left from an earlier, longer list are overwritten.
        for (int i = 0; i < 32; ++i)
            gMemImage.setU16(b + 32 + 2 * i, members[i]);
        gMemImage.setU16(b + 132, static_cast<uint16_t>(set.ExtraSetting));
        // Two marked ranges: bytes 0 to 95 (settings, name, members) and the 32 bytes from 132
        // that hold ExtraSetting.
        MarkIfKind(kFlag, b, 96);
        MarkIfKind(kFlag, b + 132, 32);
    }
    MarkIfKind(kFlag, kBitmap, 2);
}

void ModComm::GetScanFromCommData()
{
    // Not reset first: absent lists and member slots beyond the count keep their contents.
    for (int s = 0; s < kScanListSlots; ++s) {
        ScanListRec& list = gScanListTable[s];
        list.Valid = BitmapBit(kBitmap, s) ? 1 : 0;
        if (list.Valid == 0)
            continue;
        const int64_t b = scanBase(s);
        ScanSettingRec& set = list.Settings;
        set.Scn_Mode = gMemImage.byte(b + 0);
        set.Scn_PriorityCh = gMemImage.byte(b + 1);
        set.Scn_PriorityCH1 = priorityFromWord(gMemImage.u16(b + 2));
        set.Scn_PriorityCH2 = priorityFromWord(gMemImage.u16(b + 4));
        set.Scn_LookBackTimeA = gMemImage.byte(b + 6);
        set.Scn_LookBackTimeB = gMemImage.byte(b + 8);
        set.Scn_DropoutDelay = gMemImage.byte(b + 10);
        set.Scn_DwellTime = gMemImage.byte(b + 12);
        set.Scn_RevertCh = gMemImage.byte(b + 14);
        const QString name = ModShowFreFun::RTrimNul(
            ReadTexts::Text(b + 15, 17, [s] { return ReadTexts::RecordWhere(12003, s + 1); }));
        // A list whose stored name is empty gets the default name for its slot.
        list.name = name.isEmpty() ? Mod_Batch::GetDefaultScanListName(s) : name;
        int count = 0;
        for (int i = 0; i < 32; ++i) {
            const uint16_t w = gMemImage.u16(b + 32 + 2 * i);
            // The count is the number of words before the first one above 255; slots past it keep
            // their old values.
            if (w > 255)
                break;
            list.MemberSet.MemberChannels[i] = static_cast<int16_t>(w);
            ++count;
        }
        list.MemberSet.cH_Count = static_cast<int16_t>(count);
        set.ExtraSetting = GetSignedWord(b + 132);
    }
}
