// Packing and unpacking of the contact stream: the worked example, limits and damaged streams.
#include "codeplug/Mod_Contact_Compression.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

using namespace Mod_Contact_Compression;

ContactRec contact(int32_t id, int32_t code, const QString& name)
{
    ContactRec c;
    c.ID = id;
    c.Valid = 1;
    c.Code = code;
    c.Call_Type = 1;
    c.Name = name + QChar(0);
    c.City = QString(QChar(0));
    c.CallSign = QString(QChar(0));
    c.Prov = QString(QChar(0));
    c.Country = QString(QChar(0));
    c.Remarks = QString(QChar(0));
    return c;
}

QByteArray packed(const ContactRec& c, Packing p)
{
    std::vector<uint8_t> s(kStreamSize, 0xEE);
    int32_t pos = 0;
    EXPECT_TRUE(SetContacts_Compression(pos, c, p, s));
    return QByteArray(reinterpret_cast<const char*>(s.data()), pos);
}

ContactRec fullContact(int32_t id, QChar ch)
{
    ContactRec c;
    c.ID = id;
    c.Valid = 1;
    c.Code = id;
    c.Name = QString(16, ch);
    c.City = QString(15, ch);
    c.CallSign = QString(8, ch);
    c.Prov = QString(16, ch);
    c.Country = QString(16, ch);
    c.Remarks = QString(16, ch);
    return c;
}

TEST(ContactStream, WorkedExample)
{
    const ContactRec c = contact(12, 1193046, "abc");
    EXPECT_EQ(packed(c, Packing::SevenBit).toHex(' '), "56 34 12 0c 00 10 61 f1 18 00 00 00 00 00");
    EXPECT_EQ(packed(c, Packing::Gbk).toHex(' '), "56 34 12 0c 00 10 61 62 63 00 00 00 00 00 00");
    for (Packing p : {Packing::SevenBit, Packing::Gbk}) {
        QByteArray b = packed(c, p);
        std::vector<uint8_t> s(kStreamSize, 0);
        std::copy(b.cbegin(), b.cend(), s.begin());
        int32_t pos = 0;
        ContactRec out;
        ASSERT_TRUE(UnpackContact(pos, out, p, s));
        EXPECT_EQ(pos, b.size());
        EXPECT_EQ(out.Code, 1193046);
        EXPECT_EQ(out.ID, 12);
        EXPECT_EQ(out.Call_Type, 1);
        EXPECT_EQ(out.Valid, 1);
        EXPECT_EQ(ModShowFreFun::RTrimNul(out.Name), "abc");
        EXPECT_EQ(out.Reserved_Name, FixedText<2>{});
    }
    EXPECT_EQ(PackingForTag("GBK    "), Packing::Gbk);
    EXPECT_EQ(PackingForTag("English"), Packing::SevenBit);
    EXPECT_EQ(PackingForTag("gbk"), Packing::SevenBit);
}

TEST(ContactStream, HeadFields)
{
    ContactRec c = contact(0xFFFFF + 2, 0x1000000 + 5, "");  // both wrap
    c.Call_Type = 3;
    c.Ring = 2;
    const QByteArray b = packed(c, Packing::SevenBit);
    EXPECT_EQ(b.left(6).toHex(' '), "05 00 00 01 00 b0");
    c.Ring = 4;  // byte 5 above 255
    std::vector<uint8_t> s(kStreamSize, 0);
    int32_t pos = 0;
    EXPECT_FALSE(SetContacts_Compression(pos, c, Packing::SevenBit, s));
    EXPECT_EQ(pos, 0);
}

TEST(ContactStream, SevenBitTextsAndReplacements)
{
    const ContactRec c = fullContact(1, 'x');
    EXPECT_EQ(packed(c, Packing::SevenBit).size(), 88);  // 93 codes of 7 bits

    ContactRec odd = contact(2, 2, "");
    odd.Name = QStringLiteral("é中 a  ");
    odd.City = QString(15, 'y');  // exactly the field: still ends with its 0 code
    const QByteArray b = packed(odd, Packing::SevenBit);
    std::vector<uint8_t> s(kStreamSize, 0);
    std::copy(b.cbegin(), b.cend(), s.begin());
    int32_t pos = 0;
    ContactRec out;
    ASSERT_TRUE(UnpackContact(pos, out, Packing::SevenBit, s));
    EXPECT_EQ(ModShowFreFun::RTrimNul(out.Name), "?? a");  // trailing blanks are not kept
    EXPECT_EQ(out.City.str(), QString(15, 'y'));
}

TEST(ContactStream, TenThousandFullContactsFit)
{
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    auto table = std::make_unique<ContactTable>();
    for (int i = 0; i < kContactSlots; ++i)
        (*table)[i] = fullContact(i + 1, QChar('a' + i % 26));
    EXPECT_TRUE(PackContacts(*table, Packing::SevenBit));
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(gContactStreamLen, 88 * kContactSlots + 1);

    auto back = std::make_unique<ContactTable>();
    EXPECT_EQ(UnpackContacts(kContactSlots, *back, Packing::SevenBit, gContactStream, gContactStreamLen),
              UnpackResult::Ok);
    EXPECT_EQ((*back)[9999].Remarks.str(), (*table)[9999].Remarks.str());
    EXPECT_EQ((*back)[9999].ID, 10000);
}

TEST(ContactStream, GbkOverflowReportsOnceAndFails)
{
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    auto table = std::make_unique<ContactTable>();
    for (int i = 0; i < kContactSlots; ++i)
        (*table)[i] = fullContact(i + 1, QChar(0x4E2D));  // 2 bytes each in GBK: 186-byte contacts
    EXPECT_FALSE(PackContacts(*table, Packing::Gbk));
    // One message, not one per contact left out: the caller must not write such a stream. It
    // names the first contact that does not fit.
    const int fitted = (kStreamSize - 1) / 186;
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text,
              "SetContacts_Compression_Error\n\n" + ModFunLang::GetLangText(99414).arg(fitted + 1));

    // A contact whose byte 5 would exceed 255 fails the same way, even in an empty stream.
    prompter.shown.clear();
    auto bad = std::make_unique<ContactTable>();
    (*bad)[0] = contact(1, 1, "A");
    (*bad)[1] = contact(2, 2, "B");
    (*bad)[1].Ring = 4;
    (*bad)[2] = contact(3, 3, "C");
    EXPECT_FALSE(PackContacts(*bad, Packing::SevenBit));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, "SetContacts_Compression_Error\n\n" + ModFunLang::GetLangText(99415).arg(2));

    // Exactly as many as fit still pack, and the last of them comes back whole.
    for (int i = fitted; i < kContactSlots; ++i)
        (*table)[i].Valid = 0;
    prompter.shown.clear();
    EXPECT_TRUE(PackContacts(*table, Packing::Gbk));
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(gContactStreamLen, fitted * 186 + 1);
    auto back = std::make_unique<ContactTable>();
    EXPECT_EQ(UnpackContacts(fitted, *back, Packing::Gbk, gContactStream, gContactStreamLen), UnpackResult::Ok);
    EXPECT_EQ((*back)[fitted - 1].Name.str(), QString(16, QChar(0x4E2D)));
    EXPECT_EQ((*back)[fitted - 1].ID, fitted);
}

TEST(ContactStream, ShortAndDamagedStreams)
{
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    auto table = std::make_unique<ContactTable>();
    (*table)[0] = contact(1, 1, "A");
    (*table)[1] = contact(2, 2, "B");
    (*table)[2] = contact(3, 3, "C");
    PackContacts(*table, Packing::SevenBit);
    auto back = std::make_unique<ContactTable>();
    EXPECT_EQ(UnpackContacts(3, *back, Packing::SevenBit, gContactStream, gContactStreamLen - 1),
              UnpackResult::Short);
    EXPECT_EQ((*back)[1].Valid, 1);
    EXPECT_EQ((*back)[2].Valid, 0);
    // Fewer contacts than the stream holds leave bytes over: the count or the length is wrong.
    EXPECT_EQ(UnpackContacts(2, *back, Packing::SevenBit, gContactStream, gContactStreamLen), UnpackResult::Long);
    EXPECT_EQ(UnpackContacts(3, *back, Packing::SevenBit, gContactStream, gContactStreamLen), UnpackResult::Ok);
    // What the stream holds, and what its contacts take, whatever a count or a length says.
    EXPECT_EQ(CountContacts(Packing::SevenBit, gContactStream, gContactStreamLen), 3);
    EXPECT_EQ(CountContacts(Packing::SevenBit, gContactStream, gContactStreamLen - 1), -1);
    EXPECT_EQ(StreamLengthOf(3, Packing::SevenBit, gContactStream), gContactStreamLen);
    // The file's refusal tells of it; unpacking shows nothing.
    EXPECT_TRUE(prompter.shown.empty());

    // Texts that never end run into the end of the buffer: an error of the whole open, not a crash.
    std::vector<uint8_t> garbage(kStreamSize, 0x41);
    EXPECT_EQ(UnpackContacts(1, *back, Packing::Gbk, garbage, kStreamSize), UnpackResult::Overrun);
    std::vector<uint8_t> ones(kStreamSize, 0xFF);
    EXPECT_EQ(UnpackContacts(1, *back, Packing::SevenBit, ones, kStreamSize), UnpackResult::Overrun);
    EXPECT_EQ(UnpackContacts(kContactSlots + 1, *back, Packing::SevenBit, ones, 10), UnpackResult::Overrun);
}

TEST(ContactStream, NoContactsIsOneByte)
{
    auto table = std::make_unique<ContactTable>();
    gContactStream.assign(kStreamSize, 0x55);
    PackContacts(*table, Packing::Gbk);
    EXPECT_EQ(gContactStreamLen, 1);
    EXPECT_EQ(gContactStream[0], 0);
}

// File Open looks again only at the contacts the unpacking could not tell a pack writes back as
// they stand: whatever the stream holds (blanks at a text's end, code 127, texts longer than their
// fields, half and whole GBK characters, bytes GBK does not read, bits after the last text), the
// mends and the contacts are those of looking at every contact. A GBK text is read as the code
// page reads its bytes.
TEST(ContactStream, ContactsNotLookedAtAgainNeedNoMend)
{
    constexpr unsigned kSeed = 20261216;
    SCOPED_TRACE(testing::Message() << "seed " << kSeed);
    std::mt19937 random(kSeed);
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    constexpr int kContacts = 3000;
    for (const Packing p : {Packing::SevenBit, Packing::Gbk}) {
        SCOPED_TRACE(p == Packing::Gbk ? "GBK" : "7-bit");
        std::vector<uint8_t> s(kStreamSize, 0);
        std::vector<QByteArray> gbkTexts;  // every GBK text's bytes, in stream order
        int32_t pos = 0;
        for (int i = 0; i < kContacts; ++i) {
            for (int h = 0; h < 6; ++h)
                s[static_cast<std::size_t>(pos++)] = static_cast<uint8_t>(random());
            s[static_cast<std::size_t>(pos - 3)] = static_cast<uint8_t>(i + 1);  // IDs need not rise here
            // Most contacts plain, as files hold them; some wild, some plain but for one thing.
            const int mode = pick(5);
            const bool odd = mode == 0;
            const int oddText = mode == 1 ? pick(6) : -1;
            const int oddity = pick(p == Packing::Gbk ? 5 : 4);
            int64_t bit = int64_t{pos} * 8;
            for (int k = 0; k < 6; ++k) {
                const int field = kContactTextLengths[static_cast<std::size_t>(k)];
                const bool one = k == oddText;
                int length = odd ? pick(20) : pick(field + 1);
                if (one && oddity == 0)
                    length = std::min(length, field - 1);  // then a blank at its end
                if (one && oddity == 1)
                    length = field + 1;
                QByteArray text;
                for (int c = 0; c < length; ++c) {
                    // Plain texts hold whole GBK characters too.
                    const int kind = odd ? pick(8) : pick(4) == 0 ? 3 : 0;
                    if (kind == 1)
                        text += ' ';
                    else if (kind == 2)
                        text += '\x7F';
                    else if (kind == 3 && p == Packing::Gbk)
                        text += "\xC4\xE3";  // a whole GBK character
                    else if (kind == 4 && p == Packing::Gbk)
                        text += static_cast<char>(0x81 + pick(0x7E));  // a lead byte alone, or with what follows
                    else if (kind == 5 && p == Packing::Gbk)
                        text += '\xFF';
                    else
                        text += static_cast<char>('A' + pick(26));
                }
                if (one) {
                    switch (oddity) {
                    case 0: text += ' '; break;
                    case 2: text.insert(text.size() / 2, '\x7F'); break;
                    case 3: text += p == Packing::Gbk ? '\x81' : 'A'; break;  // half a GBK character
                    case 4: text.insert(0, '\x80'); break;
                    default: break;
                    }
                }
                if (p == Packing::Gbk) {
                    gbkTexts.push_back(text);
                    for (const char c : text)
                        s[static_cast<std::size_t>(pos++)] = static_cast<uint8_t>(c);
                    s[static_cast<std::size_t>(pos++)] = 0;
                    continue;
                }
                text += '\0';
                for (const char c : text) {
                    for (int b = 0; b < 7; ++b, ++bit)
                        if ((c >> b) & 1)
                            s[static_cast<std::size_t>(bit / 8)] |= static_cast<uint8_t>(1u << (bit % 8));
                }
            }
            if (p == Packing::SevenBit) {
                if (bit % 8 != 0 && (odd ? pick(2) == 0 : oddText >= 0 && oddity == 3))
                    s[static_cast<std::size_t>(bit / 8)] |= 0x80;  // a bit after the last text
                pos = static_cast<int32_t>((bit + 7) / 8);
            }
        }
        const int32_t len = pos + 1;
        s[static_cast<std::size_t>(pos)] = 0;

        auto looked = std::make_unique<ContactTable>();
        std::vector<ContactAt> unsure;
        ASSERT_EQ(UnpackContacts(kContacts, *looked, p, s, len, false, nullptr, &unsure), UnpackResult::Ok);
        EXPECT_GT(unsure.size(), 0u);
        EXPECT_LT(unsure.size(), static_cast<std::size_t>(kContacts) / 2);
        if (p == Packing::Gbk)
            for (int i = 0; i < kContacts; ++i) {
                const ContactRec& c = (*looked)[static_cast<std::size_t>(i)];
                const QStringView fields[6] = {c.Name.view(), c.City.view(), c.CallSign.view(),
                                               c.Prov.view(), c.Country.view(), c.Remarks.view()};
                for (int k = 0; k < 6; ++k) {
                    FixedText<16> read;
                    read = ModShowFreFun::FromCodePageBytes(gbkTexts[static_cast<std::size_t>(6 * i + k)], 936);
                    ASSERT_EQ(fields[k].toString(), read.view().left(fields[k].size()).toString())
                        << "contact " << i + 1 << ", text " << k;
                }
            }
        auto all = std::make_unique<ContactTable>(*looked);
        const std::vector<ContactMend> some = MendContacts(kContacts, *looked, p, s, len, &unsure);
        const std::vector<ContactMend> every = MendContacts(kContacts, *all, p, s, len);
        ASSERT_EQ(some.size(), every.size());
        EXPECT_GT(every.size(), 0u);
        for (std::size_t m = 0; m < every.size(); ++m) {
            SCOPED_TRACE(testing::Message() << "mend " << m << " of contact " << every[m].record);
            EXPECT_EQ(some[m].record, every[m].record);
            EXPECT_EQ(some[m].at, every[m].at);
            EXPECT_EQ(some[m].field, every[m].field);
            EXPECT_EQ(some[m].kind, every[m].kind);
            EXPECT_EQ(some[m].text, every[m].text);
        }
        EXPECT_TRUE(*looked == *all);
    }
}

} // namespace
