#pragma once
// Moving the codeplug between the model and the image of the radio's memory: the image itself,
// the marking gate, encode-all and decode-all, contact compaction and the digit-code helpers.
// The per-kind codecs live in ModComm_<Kind>.cpp behind this one header.
#include "codeplug/Mod_Check_List.h"
#include "codeplug/Records.h"
#include "memmap/BlockMap.h"
#include "memmap/MemImage.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

extern MemImage gMemImage; // the radio memory image, allocated once for the run
extern bool gEncodeOk;     // False once any encoder of the current encode-all failed

// Called by decode-all just before the zone bars to drop repeated zone and scan-list members.
// Mod_Check_List::RemoveDuplicateMembers by default; empty = skip. What it changed of what the
// radio held is kept for the read's report (ModComm::LastReadMemberMends).
extern std::function<Mod_Check_List::MemberMends()> gRemoveDuplicateMembersHook;

namespace ModComm {

// Zeroes the whole image; in factory-image mode also clears the factory map and row count.
void ClearCommData();
// Gate asked by encoders before marking a kind: always in normal use, else only for a kind the
// factory image takes (flag = its gFactoryKindSel element).
bool IsKindToMark(int flag);

// Encode-all before a radio write: compacts the contacts, then runs every encoder in the fixed
// order. A failing encoder shows its fixed text and clears gEncodeOk; the others still run.
void SetCommDataByAll();
// Decode-all after a radio read; the codeplug takes the edition's language tag first, so its texts
// are decoded in that tag's code page. Returns false when a decoder failed; the codeplug (tag
// included) is then exactly as it was before the call.
bool GetAllFromCommData();
// What the last decode-all's de-duplication changed of the members the radio held (none when
// the hook was empty). The texts and call alerts it read otherwise than the radio holds them:
// ReadTexts::Lines().
const Mod_Check_List::MemberMends& LastReadMemberMends();
// A radio read taken as the codeplug: a new codeplug (ModInitData::MakeNewCodeplug, for the band
// already taken from the radio) with decode-all over it, so nothing of the codeplug before stays.
// Returns false when a decoder failed; the codeplug, its twins and tag are then as before the call.
bool TakeReadCodeplug();
// Takes the band the radio reported (its band text and code) into the codeplug and re-derives
// the band limits. Returns false, with band, code and limits unchanged, when the text is unusable.
bool ApplyRadioBand(const QString& radioBandName, int16_t radioBandCode);

// Moves the used contacts to the front in their order, renumbers them and rewrites references.
void CompactContactList();
// Rewrites contact references from 0-based contact old to new (channels, group lists, one-touch).
void ReplaceContactRef(int32_t newIndex, int32_t oldIndex);

// Writes a digit code at addr: value of hex digit i of the cleaned text for i < count, else 0xFF,
// 16 bytes in all.
void SetCommDataByDigitCode(int64_t addr, const QString& digits, int count);
void SetCommDataByDigitCode(int64_t addr, const DtmfCodeRec& code);
// Reads the digit code at addr: hex digits up to the first byte above 15 (at most 16).
QString GetDigitCodeFromCommData(int64_t addr);
// The same into a code record: Code the digits, Length their number.
void GetDigitCodeFromCommData(int64_t addr, DtmfCodeRec& code);

// Radio address of contact record n (100 bytes), or -1 when the record would lie outside the image.
int64_t ContactRecordAddr(uint32_t n);

// One step of encode-all or decode-all.
struct CodecStep
{
    QString name;              // the entry point, e.g. "SetCommDataByChannel"
    QString errorText;         // fixed text shown when an encoder fails (empty for decoders)
    std::function<void()> run; // the entry point itself; tests put stubs here
};
// The encoders in encode order (contact encoder last). Replaceable for tests.
std::vector<CodecStep>& EncodeSteps();
// The decoders in decode order, the member de-duplication among them. Replaceable for tests.
std::vector<CodecStep>& DecodeSteps();
// Puts the real entry points back into both sequences.
void ResetCodecSteps();

// Codec entry points, one pair per kind. Encoders write and mark; a failure is reported by
// throwing (std::exception), which encode-all turns into the kind's message and gEncodeOk False.
// Decoders throw on malformed data; decode-all then restores the codeplug and fails.
void SetCommDataByChannel();     // channels
void GetChannelFromCommData();
void SetCommDataByPerson();      // radio IDs
void GetPersonFromCommData();
void SetCommDataByZone();        // zones
void GetZoneFromCommData();
void SetCommDataByContact();     // digital contacts
void GetContactFromCommData();
void SetCommDataByOption();      // optional settings, alert tones, PC time stamp, password, APRS
void GetOptionFromCommData();
void SetCommDataBy5Tone();       // five-tone
void Get5ToneFromCommData();
void SetCommDataBy2Tone();       // two-tone
void Get2ToneFromCommData();
void SetCommDataByMDC();         // ZDC1200
void GetMDCFromCommData();
void SetCommDataByDTMF();        // DTMF
void GetDTMFFromCommData();
void SetCommDataByScan();        // scan lists
void GetScanFromCommData();
void SetCommDataByAlarm();       // alarms
void GetAlarmFromCommData();
void SetCommDataByOneKey();      // one-touch keys, quick calls, status messages
void GetOneKeyFromCommData();
void SetCommDataByGCall();       // receive group lists
void GetGCallFromCommData();
void SetCommDataByEncryptCode(); // encryption codes
void GetEncryptCodeFromCommData();
void SetCommDataByEMG_Code();    // encryption keys
void GetEMG_CodeFromCommData();
void SetCommDataByRoam();        // roaming channels and zones
void GetRoamFromCommData();
void SetCommDataByZoneBars();    // zone bars
void GetZoneBarsFromCommData();

} // namespace ModComm

// ---- List codecs: single-channel entry points and the factory channel table ----------------
namespace ModComm {
// Radio address of the first half of channel n (0-based); the second half lies 0x2000 above it.
int64_t ChannelAddr(int n);
// Writes one channel: the first half at addr, the second half at addr + 0x2000. Throws on a value
// that does not fit its byte.
void SetCommDataByOneChannel(const ChannelRec& rec, int64_t addr);
// Fills rec from the two halves at addr; false when a frequency is not decimal.
bool GetOneChannelFromCommData(ChannelRec& rec, int64_t addr);
} // namespace ModComm
// Receives every channel the channel encoder marks (the factory channel table); empty by default.
extern std::function<void(const ChannelRec&)> gAddChannelTestDataHook;

// ---- Settings codecs: packed hexadecimal texts of the encryption keys -----------------------
namespace ModComm {
// Writes text as packed hexadecimal from addr: digit pairs, first digit in the high nibble, at most
// 32 pairs; an odd last digit becomes one more byte holding its value. Non-hex characters give 0.
void SetCommDataByHexStr(int64_t addr, const QString& text);
// Reads digits hexadecimal digits from addr: two per byte (leading "0" kept), an odd last one from
// the next byte.
QString GetHexStrFromCommData(int64_t addr, int digits);
} // namespace ModComm
