/*
 * Drives the recording transfers one request at a time: a count request, then index requests for
 * positions 0 to Count-1, or, for one chosen recording, data requests of 16 bytes each. Each Send
 * function builds the next frame from gRecordComm, and each Check function validates the matching
 * reply and stores it there before the session steps on. A list read fills working tables that
 * FinishRecordList copies into gRecordList and gRecordListData. A data read needs InitRecordRead
 * first, and FinishRecordRead hands the bytes to gRecordViewData.
 */
#include "link/Mod_Record.h"

#include "codeplug/RecordIO.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "core/Mod_Edit_Format.h"
#include "link/LinkHooks.h"
#include "link/ModCommFun.h"
#include "link/ModFun_Pro.h"
#include "link/Mod_Record_Play.h"
#include "link/Mod_basComm.h"

#include "platform/Files.h"
#include "platform/Prompt.h"

#include <new>

namespace {

// Two tables of 50,000 records: kept off the stack and out of static init order trouble.
RecordCommState& commState()
{
    // Allocated once and never freed, so gRecordComm, bound to it during static init, stays valid
    // for the whole run.
    static auto* s = new RecordCommState();
    return *s;
}

std::function<void()> gListShown;
std::function<void()> gRecordShown;

constexpr uint8_t Ack = 0x06;

void putBe32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

uint32_t be32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

uint32_t le32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

uint16_t le16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

bool slotInRange(int32_t i)
{
    return i >= 0 && i < Mod_Record::kMaxRecordCount;
}

} // namespace

RecordCommState& gRecordComm = commState();
RecordingRec gRecordView;
RecordTextRec gRecordViewData;

namespace Mod_Record {

std::array<uint8_t, 6> CountFrame()
{
    return {0x58, 0, 0, 0, 0, Ack};
}

// Position 2 gives the frame 56 00 00 00 02 06: the position is big-endian between the command
// byte and Ack.
std::array<uint8_t, 6> IndexFrame(int32_t index)
{
    std::array<uint8_t, 6> f{0x56, 0, 0, 0, 0, Ack};
    putBe32(f.data() + 1, uint32_t(index));
    return f;
}

std::array<uint8_t, 10> DataFrame(int32_t index, int32_t offset)
{
    std::array<uint8_t, 10> f{0x4D};
    putBe32(f.data() + 1, uint32_t(index));
    putBe32(f.data() + 5, uint32_t(offset));
    f[9] = 0x10;
    return f;
}

void SendRecordCount()
{
    const auto f = CountFrame();
    // The 6 is the reply size CheckRecordCountReply requires; the index and data requests pass 34
    // and 28 the same way.
    ModFun_Pro::SendFrame(f.data(), int(f.size()), 6, false, false);
}

void SendRecordIndex()
{
    auto& c = gRecordComm;
    // An accepted count reply leaves Index at -1, so the first request is for position 0. With
    // Count 3, positions 0, 1 and 2 are asked for and the fourth call ends the session; Count 0
    // ends it at once.
    ++c.Index;
    if (c.Index < c.Count && slotInRange(c.Index)) {
        const auto f = IndexFrame(c.Index);
        ModFun_Pro::SendFrame(f.data(), int(f.size()), 34, false, false);
    } else {
        ModCommFun::EndSession(true);
    }
}

void SendRecordData()
{
    auto& c = gRecordComm;
    // Only an accepted data reply moves on; after a fresh handshake the chunk in flight is asked
    // for again (a first read starts at -16 and so at 0).
    const bool afterData = gCommTxFrame.size == 10 && gCommTxFrame.bytes[0] == 0x4D;
    // With Length 40, Offset goes from -16 to 0, 16 and 32, and then 48 ends the read. After a
    // handshake the last frame sent is not a data frame, so Offset stays and the same chunk is
    // asked for again.
    if (afterData || c.Offset < 0)
        c.Offset += 16;
    if (c.Offset >= 0 && c.Offset < c.Length) {
        const auto f = DataFrame(c.Index, c.Offset);
        ModFun_Pro::SendFrame(f.data(), int(f.size()), 28, false, false);
    } else {
        ModCommFun::EndSession(true);
    }
}

bool CheckRecordCountReply(const uint8_t* r, int size)
{
    if (size < 6 || r[0] != 0x58 || r[5] != Ack)
        return false;
    const auto count = static_cast<int32_t>(be32(r + 1));
    // A count above the table capacity is refused, and the earlier list state is left as it was.
    if (count > kMaxRecordCount)
        return false;
    auto& c = gRecordComm;
    // Accepting a count restarts the list read: Index goes back to -1 for SendRecordIndex, and
    // every slot is marked free and unloaded so nothing from an earlier read survives.
    c.Index = -1;
    c.Count = count;
    for (auto& rec : c.List)
        rec.Valid = 0;
    for (auto& d : c.Data)
        d.Loaded = 0;
    return true;
}

bool CheckRecordIndexReply(const uint8_t* r, int size)
{
    auto& c = gRecordComm;
    if (size < 34 || r[0] != 0x56 || r[33] != Ack || !slotInRange(c.Index))
        return false;
    RecordingRec& rec = c.List[size_t(c.Index)];
    rec.Valid = 1;
    // A set high bit in the top little-endian byte would make the value negative, so such values
    // are stored as 0.
    rec.RecordNo = r[4] >= 0x80 ? 0 : int32_t(le32(r + 1));
    rec.DataSize = r[12] >= 0x80 ? 0 : int32_t(le32(r + 9));
    rec.Duration = le16(r + 13);
    rec.Year = static_cast<int16_t>(le16(r + 15)); // low 16 bits as received
    rec.Month = r[17];
    rec.Day = r[18];
    rec.Hour = r[19];
    rec.Minute = r[20];
    rec.Direction = r[21];
    rec.CallType = r[22];
    rec.Spare = le16(r + 23);
    rec.CallId = static_cast<int32_t>(be32(r + 25));
    return true;
}

bool CheckRecordDataReply(const uint8_t* r, int size)
{
    auto& c = gRecordComm;
    if (size < 28 || r[0] != 0x4D || r[27] != Ack || !ModFun_Pro::VerifyCheckSum(r, size, 1, 25, 26))
        return false;
    // This is also refused when no data read is prepared, that is, while Offset is still -16 or
    // already past the end.
    if (!slotInRange(c.Index) || c.Offset < 0 || c.Offset >= c.Length)
        return false;
    QByteArray& data = c.Data[size_t(c.Index)].Data;
    if (data.size() < c.Length)
        return false;
    char* out = data.data(); // detaches once; the chunk then goes straight in
    // Copies up to 16 bytes starting at byte 10 of the reply, clipped at Length; with Length 40
    // and Offset 32, only 8 bytes go in.
    for (int i = 0; i < 16 && c.Offset + i < c.Length; ++i)
        out[c.Offset + i] = char(r[10 + i]);
    return true;
}

bool InitRecordRead()
{
    auto& c = gRecordComm;
    if (gRecordView.Valid <= 0 || c.Selected < 1 || c.Selected > kMaxRecordCount)
        return false;
    // Selected is 1-based and the slot is 0-based; the view's record replaces the working list
    // entry so that the data belongs to the same slot.
    c.Index = c.Selected - 1;
    c.List[size_t(c.Index)] = gRecordView;
    // -16 makes the first SendRecordData request ask for offset 0.
    c.Offset = -16;
    c.Length = gRecordView.DataSize;
    if (c.Length < 1)
        return false;
    RecordTextRec& d = c.Data[size_t(c.Index)];
    try {
        // The buffer is zero-filled to Length so CheckRecordDataReply can write any chunk in
        // place. A failed allocation leaves the slot empty and unloaded.
        d.Data = QByteArray(c.Length, '\0');
    } catch (const std::bad_alloc&) {
        d.Data.clear();
        d.Loaded = 0;
        return false;
    }
    d.Loaded = 1;
    return true;
}

void FinishRecordList()
{
    gRecordList = gRecordComm.List;
    gRecordListData = gRecordComm.Data;
    if (gListShown)
        gListShown();
}

void FinishRecordRead()
{
    auto& c = gRecordComm;
    if (!slotInRange(c.Index))
        return;
    const RecordTextRec& d = c.Data[size_t(c.Index)];
    gRecordViewData.Data = d.Data.left(c.Length);
    gRecordViewData.Loaded = d.Loaded;
    if (gRecordShown)
        gRecordShown();
}

QString GetRecordDateText(const RecordingRec& r)
{
    return Mod_Edit::GetDateTimeText(r.Year, r.Month, r.Day, r.Hour, r.Minute, 0);
}

QString GetRecordCellText(int32_t row, int column)
{
    if (row < 1 || row > kRecordingSlots)
        return {};
    const RecordingRec& r = gRecordList[size_t(row - 1)];
    if (r.Valid < 1)
        return {};
    switch (column) {
    case 1:
        return QString::number(r.RecordNo);
    case 2:
        return QString::number(r.DataSize);
    case 3:
        return GetRecordDateText(r);
    case 4:
        return QString::number(r.Duration);
    case 5:
        // Direction here, and CallType in column 7, are added to a base text number, so each value
        // selects its own text; column 6 uses the data record's Loaded flag the same way.
        return ModFunLang::GetLangText(11450 + r.Direction);
    case 6:
        return ModFunLang::GetLangText(91000 + gRecordListData[size_t(row - 1)].Loaded);
    case 7:
        return ModFunLang::GetLangText(11460 + r.CallType);
    case 8:
        return ModShowFreFun::GetLongText(r.CallId);
    default:
        return {};
    }
}

QByteArray GetRecordFileBytes(const RecordingRec& rec, const RecordTextRec& data)
{
    QByteArray out = rec::toBytes(rec);
    out += rec::toBytes(data);
    return out;
}

bool SaveRecordFile(const QString& path)
{
    if (!platform::files::writeAtomic(path, GetRecordFileBytes(gRecordView, gRecordViewData))) {
        platform::msgBox(ModFunLang::GetLangText(99113));
        return false;
    }
    return true;
}

void SetListShownCallback(std::function<void()> cb)
{
    gListShown = std::move(cb);
}

void SetRecordShownCallback(std::function<void()> cb)
{
    gRecordShown = std::move(cb);
}

} // namespace Mod_Record

void InstallRecordingHooks()
{
    auto& h = LinkHooks::hooks();
    h.checkRecordCountReply = Mod_Record::CheckRecordCountReply;
    h.checkRecordIndexReply = Mod_Record::CheckRecordIndexReply;
    h.checkRecordDataReply = Mod_Record::CheckRecordDataReply;
    h.sendRecordCountRequest = Mod_Record::SendRecordCount;
    h.sendNextRecordIndex = Mod_Record::SendRecordIndex;
    h.sendNextRecordData = Mod_Record::SendRecordData;
    h.finishRecordList = Mod_Record::FinishRecordList;
    h.finishRecording = Mod_Record::FinishRecordRead;
    Mod_Record_Play::InstallHooks();
}
