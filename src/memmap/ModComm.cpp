#include "memmap/ModComm.h"

#include "codeplug/ModInitData.h"
#include "codeplug/ModPreFile.h"
#include "codeplug/Mod_Check_List.h"
#include "core/ModShowFreFun.h"
#include "core/RunGlobals.h"
#include "memmap/CodeplugSnapshot.h"
#include "memmap/ModComm_Fields.h"
#include "memmap/ReadTexts.h"
#include "platform/Prompt.h"


MemImage gMemImage;
bool gEncodeOk = true;
std::function<Mod_Check_List::MemberMends()> gRemoveDuplicateMembersHook = Mod_Check_List::RemoveDuplicateMembers;

namespace {
Mod_Check_List::MemberMends gReadMemberMends;
} // namespace

const Mod_Check_List::MemberMends& ModComm::LastReadMemberMends()
{
    return gReadMemberMends;
}

void ModComm::ClearCommData()
{
    gMemImage.clear();
    if (gFactoryImageMode) {
        gFactoryBlockMap.clear();
        gFactoryTestCount = 0;
    }
}

bool ModComm::IsKindToMark(int flag)
{
    if (gWriteAllMode)
        return true;
    return flag > 0 && gFactoryImageMode;
}

namespace {

std::vector<ModComm::CodecStep> makeEncodeSteps()
{
    using namespace ModComm;
    const QString emg = QStringLiteral("SetCommDataByEMG_CodeError");
    auto step = [](const char* name, void (*fn)(), QString err = {}) {
        const QString n = QString::fromLatin1(name);
        return CodecStep{n, err.isEmpty() ? n + QStringLiteral("Error") : err, fn};
    };
    return {
        step("SetCommDataByChannel", SetCommDataByChannel),
        step("SetCommDataByPerson", SetCommDataByPerson),
        step("SetCommDataByZone", SetCommDataByZone),
        step("SetCommDataByOption", SetCommDataByOption),
        step("SetCommDataBy5Tone", SetCommDataBy5Tone),
        step("SetCommDataBy2Tone", SetCommDataBy2Tone),
        step("SetCommDataByMDC", SetCommDataByMDC),
        step("SetCommDataByDTMF", SetCommDataByDTMF),
        step("SetCommDataByScan", SetCommDataByScan),
        step("SetCommDataByAlarm", SetCommDataByAlarm),
        step("SetCommDataByOneKey", SetCommDataByOneKey),
        step("SetCommDataByGCall", SetCommDataByGCall),
        step("SetCommDataByEncryptCode", SetCommDataByEncryptCode, emg),
        step("SetCommDataByEMG_Code", SetCommDataByEMG_Code, emg),
        step("SetCommDataByRoam", SetCommDataByRoam),
        step("SetCommDataByZoneBars", SetCommDataByZoneBars, emg),
        // Last: the other encoders' contact references are final only after compaction.
        step("SetCommDataByContact", SetCommDataByContact),
    };
}

std::vector<ModComm::CodecStep> makeDecodeSteps()
{
    using namespace ModComm;
    auto step = [](const char* name, std::function<void()> fn) {
        return CodecStep{QString::fromLatin1(name), QString(), std::move(fn)};
    };
    return {
        step("GetChannelFromCommData", GetChannelFromCommData),
        step("GetPersonFromCommData", GetPersonFromCommData),
        step("GetZoneFromCommData", GetZoneFromCommData),
        step("GetOneKeyFromCommData", GetOneKeyFromCommData),
        step("GetGCallFromCommData", GetGCallFromCommData),
        // After the decoders whose contact references it rewrites to list positions.
        step("GetContactFromCommData", GetContactFromCommData),
        step("GetOptionFromCommData", GetOptionFromCommData),
        step("Get5ToneFromCommData", Get5ToneFromCommData),
        step("Get2ToneFromCommData", Get2ToneFromCommData),
        step("GetMDCFromCommData", GetMDCFromCommData),
        step("GetDTMFFromCommData", GetDTMFFromCommData),
        step("GetScanFromCommData", GetScanFromCommData),
        step("GetAlarmFromCommData", GetAlarmFromCommData),
        step("GetEncryptCodeFromCommData", GetEncryptCodeFromCommData),
        step("GetEMG_CodeFromCommData", GetEMG_CodeFromCommData),
        step("GetRoamFromCommData", GetRoamFromCommData),
        step("RemoveDuplicateMembers", [] {
            gReadMemberMends = gRemoveDuplicateMembersHook ? gRemoveDuplicateMembersHook()
                                                           : Mod_Check_List::MemberMends{};
        }),
        step("GetZoneBarsFromCommData", GetZoneBarsFromCommData),
    };
}

} // namespace

std::vector<ModComm::CodecStep>& ModComm::EncodeSteps()
{
    static std::vector<CodecStep> steps = makeEncodeSteps();
    return steps;
}

std::vector<ModComm::CodecStep>& ModComm::DecodeSteps()
{
    static std::vector<CodecStep> steps = makeDecodeSteps();
    return steps;
}

void ModComm::ResetCodecSteps()
{
    EncodeSteps() = makeEncodeSteps();
    DecodeSteps() = makeDecodeSteps();
}

void ModComm::SetCommDataByAll()
{
    gEncodeOk = true;
    CompactContactList();
    // The contact encoder would do nothing either without the codeplug selected, so the whole
    // sequence is skipped then.
    if (gCommObjSel[1] <= 0)
        return;
    // The radio's code page read once for every text written.
    const ModShowFreFun::AnsiCodePageScope codePage;
    for (const CodecStep& s : EncodeSteps()) {
        try {
            if (s.run)
                s.run();
        } catch (const CommFields::RefError& e) {
            // A reference the radio cannot hold: the message names the record.
            gEncodeOk = false;
            platform::msgBox(s.errorText + u'\n' + e.detail, QString(), platform::Buttons::Ok);
        } catch (...) {
            // The encoder stops where it is; what it wrote stays in the image but is never sent.
            gEncodeOk = false;
            platform::msgBox(s.errorText, QString(), platform::Buttons::Ok);
        }
    }
}

namespace {

// The decoders in their order; false, with whatever they had changed, when one failed.
bool runDecodeSteps()
{
    // The codeplug read becomes a new one of this edition: its texts are decoded as such.
    ModPreFile::TakeEditionLanguageTag();
    const ModShowFreFun::AnsiCodePageScope codePage;
    gReadMemberMends.clear();
    ReadTexts::Clear();
    try {
        for (const ModComm::CodecStep& s : ModComm::DecodeSteps())
            if (s.run)
                s.run();
    } catch (...) {
        return false;
    }
    ReadTexts::NoteOneByteFields();
    return true;
}

} // namespace

bool ModComm::GetAllFromCommData()
{
    if (gCommObjSel[1] <= 0)
        return true;
    // A read must never leave a half-decoded codeplug behind.
    CodeplugSnapshot before;
    before.save();
    if (runDecodeSteps())
        return true;
    before.restore();
    return false;
}

bool ModComm::TakeReadCodeplug()
{
    if (gCommObjSel[1] <= 0)
        return true;
    // The radio's codeplug holds its own data only: what the radio does not send comes from a new
    // codeplug, never from the codeplug that was open, so a read in the window gives what the
    // headless read gives whatever was open before.
    CodeplugSnapshot before;
    before.save(true);
    ModInitData::MakeNewCodeplug();
    if (runDecodeSteps())
        return true;
    before.restore();
    return false;
}

int64_t ModComm::ContactRecordAddr(uint32_t n)
{
    // 64-bit arithmetic: a record number from the radio may be anything up to 0xFFFFFFFF.
    const int64_t addr = 0x2680000 + static_cast<int64_t>(n / 1000) * 0x40000 + static_cast<int64_t>(n % 1000) * 100;
    return MemImage::contains(addr, 100) ? addr : -1;
}
