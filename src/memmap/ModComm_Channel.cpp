// Codec of the channels: encoder and decoder entry points of encode-all and decode-all.
#include "memmap/ModComm.h"

#include "codeplug/ModInitData.h"
#include "codeplug/Mod_Batch_Names.h"
#include "codeplug/Tables.h"
#include "core/ModPubFun_Convert.h"
#include "core/ModShowFreFun.h"
#include "core/RunGlobals.h"
#include "memmap/ModComm_Fields.h"
#include "memmap/ReadTexts.h"

#include <array>
#include <stdexcept>

using namespace CommFields;

std::function<void(const ChannelRec&)> gAddChannelTestDataHook;

namespace {

RecordRef channelRef(const ChannelRec& c)
{
    return {12000, c.ID, c.Name.view()};
}

constexpr int64_t kBitmap = 0x24C1500;
constexpr int64_t kSecondHalf = 0x2000;
constexpr int kFlag = 0; // gFactoryKindSel element of the channels

// A bit field or nibble holds its value alone: its byte is the sum of its fields, so a value
// wider than its bits would change the settings beside it on the radio. Each is named by the
// label the channel window shows it under (a field no window shows, by its own name); so are the
// whole bytes and words.
void checkWidths(const ChannelRec& c, const RecordRef& rec)
{
    const auto bits = [&](int64_t v, int width, long long label) { CheckValue(v, 0, (1 << width) - 1, rec, label); };
    // Byte 8.
    bits(c.Type, 2, 20020);
    bits(c.Power, 2, 20021);
    bits(c.WN, 2, 20022);
    bits(c.Dup, 2, 20011);
    // Byte 9.
    bits(c.Dec_Type, 2, 20023);
    bits(c.Enc_Type, 2, 20024);
    bits(c.Invert, 1, 20041);
    bits(c.OVIE, 1, 20040);
    bits(c.OacsuSet, 1, 20046);
    bits(c.TalkAround, 1, 20047);
    // Bytes 25 and 26, a nibble each.
    bits(c.Ptt_ID, 4, 20033);
    bits(c.SQLCON, 4, 20028);
    bits(c.RepLock, 4, 20027);
    bits(c.RPGA, 4, 20029);
    // Byte 33.
    bits(c.Slot, 2, 20035);
    bits(c.TDMA, 2, 20042);
    bits(c.TRUNK, 1, 20043);
    bits(c.GPS_Report, 1, 20049);
    CheckRef(c.EMG_Kind, 0, 1, rec, "EMG_Kind");
    bits(c.Alone, 1, 20048);
    // Byte 56.
    bits(c.emgonoff, 1, 20090);
    bits(c.roam_forbid, 1, 20156);
    bits(c.auto_scan, 1, 20091);
    bits(c.mul_emg, 1, 20157);
    bits(c.random_emg, 1, 20158);
    bits(c.ExtFlag1, 1, 20092);
    bits(c.ExtFlag2, 1, 20093);
    // Byte 60: the digital duplex in bit 0, the encryption type from bit 1 on.
    bits(c.ExtFlag3, 1, 20164);
    bits(c.ExtFlag4, 7, 20039);
    // Whole bytes and words.
    CheckValue(c.Dec_CTCSS, 0, 255, rec, 20023);
    CheckValue(c.Enc_CTCSS, 0, 255, rec, 20024);
    CheckValue(c.Dec_DCS, 0, 0xFFFF, rec, 20023);
    CheckValue(c.Enc_DCS, 0, 0xFFFF, rec, 20024);
    CheckValue(c.Define_CTCSS, 0, 0xFFFF, rec, 20002);
    CheckValue(c.ExtValue, 0, 255, rec, 20165);
    CheckValue(c.EMG_Key, 0, 255, rec, 20155);
    for (int k = 0; k < 8; ++k)
        CheckRef(c.ExtOptions[k], 0, 255, rec, "ExtOptions", k);
}

// The values the user sets that the channel's bytes cannot hold, and its references to other
// tables, outside which the radio could not follow the channel.
void checkChannel(const ChannelRec& c)
{
    const RecordRef rec = channelRef(c);
    CheckFreq(c.RX_Fre, rec, 20010);
    CheckFreq(c.Offset_Fre, rec, 21801);
    CheckValue(c.CC, 0, 255, rec, 20034);
    CheckRef(c.Call_ID, 0, kContactSlots - 1, rec, "Call_ID");
    CheckRef(c.Own_ID, 0, kRadioIdSlots - 1, rec, "Own_ID");
    CheckRef(c.GroupID, 0, kGCallListSlots, rec, "GroupID");                  // number, 0 none
    CheckRef(c.R2ToneDecGroup, 0, kTone2DecodeSlots, rec, "R2ToneDecGroup"); // number, 0 none
    CheckRef(c.RPGRCODE_2T, 0, static_cast<int>(gTone2.Codes.size()) - 1, rec, "RPGRCODE_2T");
    CheckRef(c.RPGRCODE_5T, 0, static_cast<int>(gTone5.IdList.size()) - 1, rec, "RPGRCODE_5T");
    CheckRef(c.DTMFCode, 0, static_cast<int>(gDtmf.Codes.size()) - 1, rec, "DTMFCode");
    for (int k = 0; k < 8; ++k)
        if (c.ScanListIds[k] != 255)
            CheckRef(c.ScanListIds[k], 0, kScanListSlots - 1, rec, "ScanListIds", k);
    checkWidths(c, rec);
}

} // namespace

int64_t ModComm::ChannelAddr(int n)
{
    return 0x800000 + static_cast<int64_t>(n / 128) * 0x40000 + static_cast<int64_t>(n % 128) * 0x40;
}

void ModComm::SetCommDataByOneChannel(const ChannelRec& c, int64_t addr)
{
    if (!MemImage::contains(addr, 64) || !MemImage::contains(addr + kSecondHalf, 8))
        throw std::out_of_range("channel outside the memory image");
    checkChannel(c);
    // Built whole first, so a value that does not fit leaves the image as it was.
    std::array<uint8_t, 61> b{};
    PackBcdFreq(c.RX_Fre, b.data());
    PackBcdFreq(c.Offset_Fre, b.data() + 4);
    b[8] = ToByte(c.Type + c.Power * 4 + c.WN * 16 + c.Dup * 64);
    b[9] = ToByte(c.Dec_Type + c.Enc_Type * 4 + c.Invert * 16 + c.OVIE * 32 + c.OacsuSet * 64 + c.TalkAround * 128);
    b[10] = ToByte(c.Enc_CTCSS);
    b[11] = ToByte(c.Dec_CTCSS);
    const auto word = [&](int at, int64_t v) {
        if (v < 0 || v > 0xFFFF)
            throw std::out_of_range("value does not fit a word");
        b[at] = static_cast<uint8_t>(v & 0xFF);
        b[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    word(12, c.Enc_DCS);
    word(14, c.Dec_DCS);
    word(16, c.Define_CTCSS);
    b[18] = ModPubFun::GetByteFromIndex(c.R2ToneDecGroup, 255);
    const uint32_t callId = static_cast<uint32_t>(c.Call_ID);
    for (int k = 0; k < 4; ++k)
        b[20 + k] = static_cast<uint8_t>(callId >> (8 * k));
    b[24] = ToByte(c.Own_ID);
    b[25] = ToByte(c.Ptt_ID + c.SQLCON * 16);
    b[26] = ToByte(c.RepLock + c.RPGA * 16);
    b[27] = ToByte(c.ExtValue);
    b[28] = ModPubFun::GetByteFromIndex(c.GroupID, 255);
    b[29] = ToByte(c.RPGRCODE_2T);
    b[30] = ToByte(c.RPGRCODE_5T);
    b[31] = ToByte(c.DTMFCode);
    b[32] = ToByte(c.CC);
    b[33] = ToByte(c.Slot + c.TDMA * 4 + c.TRUNK * 16 + c.GPS_Report * 32 + c.EMG_Kind * 64 + c.Alone * 128);
    b[34] = c.NormalEmgCode;
    for (int k = 0; k < 8; ++k)
        b[35 + k] = c.ScanListIds[k];
    // Name bytes 43..50 and the 0 at 51 are written below through the text rule.
    b[52] = c.AprsUpDateKind;
    b[53] = c.AnaAprsUpDate;
    b[54] = c.DigiAprsUpDate;
    b[55] = c.DigiAprsUpNum;
    b[56] = ToByte(c.emgonoff + c.roam_forbid * 2 + c.auto_scan * 4 + c.mul_emg * 8 + c.random_emg * 16 +
                   c.ExtFlag1 * 32 + c.ExtFlag2 * 64);
    b[57] = ToByte(c.EMG_Key);
    b[58] = c.ExtByte1;
    b[59] = c.ExtByte2;
    b[60] = ToByte(c.ExtFlag3 + c.ExtFlag4 * 2);
    std::array<uint8_t, 8> ext{};
    for (int k = 0; k < 8; ++k)
        ext[k] = ToByte(c.ExtOptions[k]);

    // Byte 19 and 61..63 are never written; the name goes through the text rule.
    gMemImage.write(addr, b.data(), 19);
    gMemImage.write(addr + 20, b.data() + 20, 23);
    PutText(addr + 43, ModShowFreFun::RTrimNul(c.Name), 8);
    gMemImage.write(addr + 51, b.data() + 51, 10);
    gMemImage.write(addr + kSecondHalf, ext.data(), 8);
}

bool ModComm::GetOneChannelFromCommData(ChannelRec& c, int64_t addr)
{
    const auto rx = GetBcd(addr);
    if (!rx)
        return false;
    const auto offset = GetBcd(addr + 4);
    if (!offset)
        return false;
    c.RX_Fre = *rx / 100000.0;
    c.Offset_Fre = *offset / 100000.0;

    const auto at = [&](int k) { return gMemImage.byte(addr + k); };
    c.Type = at(8) & 3;
    c.Power = (at(8) >> 2) & 3;
    c.WN = (at(8) >> 4) & 3;
    c.Dup = (at(8) >> 6) & 3;
    c.Dec_Type = at(9) & 3;
    c.Enc_Type = (at(9) >> 2) & 3;
    c.Invert = (at(9) >> 4) & 1;
    c.OVIE = (at(9) >> 5) & 1;
    c.OacsuSet = (at(9) >> 6) & 1;
    c.TalkAround = (at(9) >> 7) & 1;
    c.Enc_CTCSS = at(10);
    c.Dec_CTCSS = at(11);
    c.Enc_DCS = GetSignedWord(addr + 12);
    c.Dec_DCS = GetSignedWord(addr + 14);
    c.Define_CTCSS = GetSignedWord(addr + 16);
    c.R2ToneDecGroup = static_cast<int16_t>(ModPubFun::GetIndexFromByte(at(18), 15));

    // The radio's contact record number; the contact decoder maps it to a list position. A number
    // no contact record can have counts as no contact.
    const uint32_t rec = gMemImage.u32(addr + 20);
    if (at(23) < 0x7F && rec < static_cast<uint32_t>(kContactSlots)) {
        c.Call_ID = static_cast<int32_t>(rec);
        c.Call_ID_Index = static_cast<int32_t>(rec);
    } else {
        c.Call_ID = 0;
        c.Call_ID_Index = -1;
    }

    c.Own_ID = at(24);
    c.Ptt_ID = at(25) & 15;
    c.SQLCON = at(25) >> 4;
    c.RepLock = at(26) & 15;
    c.RPGA = at(26) >> 4;
    c.ExtValue = at(27);
    c.GroupID = static_cast<int16_t>(ModPubFun::GetIndexFromByte(at(28), 249));
    c.RPGRCODE_2T = at(29);
    c.RPGRCODE_5T = at(30);
    c.DTMFCode = at(31);
    c.CC = at(32);
    c.Slot = at(33) & 3;
    c.TDMA = (at(33) >> 2) & 3;
    c.TRUNK = (at(33) >> 4) & 1;
    c.GPS_Report = (at(33) >> 5) & 1;
    c.EMG_Kind = (at(33) >> 6) & 1;
    c.Alone = (at(33) >> 7) & 1;
    c.NormalEmgCode = at(34);
    for (int k = 0; k < 8; ++k)
        c.ScanListIds[k] = at(35 + k);
    c.Name = ReadTexts::Text(addr + 43, 8, [&] { return ReadTexts::RecordWhere(12000, c.ID); });
    c.AprsUpDateKind = at(52);
    c.AnaAprsUpDate = at(53);
    c.DigiAprsUpDate = at(54);
    c.DigiAprsUpNum = at(55);
    c.emgonoff = at(56) & 1;
    c.roam_forbid = (at(56) >> 1) & 1;
    c.auto_scan = (at(56) >> 2) & 1;
    c.mul_emg = (at(56) >> 3) & 1;
    c.random_emg = (at(56) >> 4) & 1;
    c.ExtFlag1 = (at(56) >> 5) & 1;
    c.ExtFlag2 = (at(56) >> 6) & 1;
    c.EMG_Key = at(57);
    c.ExtByte1 = at(58);
    c.ExtByte2 = at(59);
    c.ExtFlag3 = at(60) & 1;
    c.ExtFlag4 = at(60) >> 1; // the encryption type: 0 to 2, written from bit 1 on
    for (int k = 0; k < 8; ++k)
        c.ExtOptions[k] = gMemImage.byte(addr + kSecondHalf + k);
    return true;
}

void ModComm::SetCommDataByChannel()
{
    MarkIfKind(kFlag, kBitmap, 32);
    for (const ChannelRec& ch : gChannelList) {
        const int n = ch.ID - 1;
        if (n < 0 || n >= kChannelSlots)
            throw std::out_of_range("channel number outside the table");
        const bool used = ch.Valid > 0;
        SetBitmapBit(kBitmap, n, used);
        if (!used)
            continue;
        const int64_t a = ChannelAddr(n);
        EncodeRecord(channelRef(ch), [&] { SetCommDataByOneChannel(ch, a); });
        if (IsKindToMark(gFactoryKindSel[kFlag])) {
            Mod_AutoTest::MarkWriteBlocks(a, 64);
            Mod_AutoTest::MarkWriteBlocks(a + kSecondHalf, 64);
            if (gAddChannelTestDataHook)
                gAddChannelTestDataHook(ch);
        }
    }
}

void ModComm::GetChannelFromCommData()
{
    ModInitData::InitChannelTable();
    for (int d = 0; d < kChannelSlots; ++d) {
        if (!BitmapBit(kBitmap, d))
            continue;
        ChannelRec c = gChannelList[d];
        c.ID = static_cast<int16_t>(d + 1);
        c.Valid = 1;
        if (!GetOneChannelFromCommData(c, ChannelAddr(d)))
            continue; // frequencies not decimal: the channel is dropped
        const QString name = ModShowFreFun::RTrimNul(c.Name);
        c.Name = name.isEmpty() ? Mod_Batch::GetDefaultChannelName(static_cast<int16_t>(d)) : name;
        gChannelList[d] = c;
    }
}
