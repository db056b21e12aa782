// On-disk sizes and positions of the codeplug records.
#include "codeplug/RecordIO.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// One line of the size table: `actual` is what the code computes, `expected` the width the file
// format gives, and `name` labels both the printout and a failed check.
struct SizeRow
{
    const char* name;
    qsizetype actual;
    qsizetype expected;
};

// Builds a row from a type's fixed on-disk size, with no value needed; records whose size depends
// on their contents, like RecordTextRec, are written out in full below with `rec::diskSize` of a
// value.
#define ROW(label, T, n) SizeRow{label, rec::diskSize<T>(), n}

TEST(RecordLayout, SizesOnDisk)
{
    // The file format's size table, line for line, then nested records it names in brackets and
    // the few records it leaves out (sizes from their field widths).
    const SizeRow rows[] = {
        ROW("ChannelRec", ChannelRec, 246),
        ROW("RadioIdRec", RadioIdRec, 37),
        ROW("ZoneRec", ZoneRec, 143),
        ROW("ScanListRec", ScanListRec, 228),
        ROW("AddressBookRec", AddressBookRec, 52),
        ROW("CallLogRec", CallLogRec, 44),
        ROW("SmsRec", SmsRec, 306),
        ROW("RecordingRec", RecordingRec, 46),
        SizeRow{"RecordTextRec (empty Data)", rec::diskSize(RecordTextRec{}), 4},
        SizeRow{"RecordTextRec (1,000 data bytes)", rec::diskSize(RecordTextRec{1, QByteArray(1000, 'x')}), 1012},
        ROW("GCallListRec", GCallListRec, 297),
        ROW("EncryptCodeRec", EncryptCodeRec, 8),
        ROW("auto-repeater offset (Double)", double, 8),
        ROW("Tone2DecodeRec", Tone2DecodeRec, 53),
        ROW("three alert tones (3 x 5 FreqTimeRec)", AlertTones, 120),
        ROW("AprsRec", AprsRec, 275),
        ROW("EncryptKeyRec", EncryptKeyRec, 96),
        ROW("RoamChannelRec", RoamChannelRec, 36),
        ROW("RoamZoneRec", RoamZoneRec, 250),
        ROW("MdcRec", MdcRec, 2016),
        ROW("GeneralSettingsRec", GeneralSettingsRec, 13028),
        ROW(". Tone5Rec", Tone5Rec, 8189),
        ROW(". DtmfRec", DtmfRec, 399),
        ROW(". Tone2Rec", Tone2Rec, 1096),
        ROW(". OptionRec", OptionRec, 317),
        ROW(". AlarmRec", AlarmRec, 1521),
        ROW(". OneTouchRec", OneTouchRec, 1492),
        // nested records named in the table
        ROW("MdcIdRec", MdcIdRec, 20),
        ROW("Tone5InfoRec", Tone5InfoRec, 48),
        ROW("Tone5CodeRec", Tone5CodeRec, 72),
        ROW("DtmfCodeRec", DtmfCodeRec, 18),
        ROW("Tone2CodeRec", Tone2CodeRec, 44),
        ROW("ContactRec", ContactRec, 172),
        ROW("AlarmPatternRec", AlarmPatternRec, 60),
        ROW("QuickCallRec", QuickCallRec, 4),
        ROW("StatusMsgRec", StatusMsgRec, 36),
        ROW("OneKeyRec", OneKeyRec, 18),
        ROW("FreqTimeRec", FreqTimeRec, 8),
        // not in the table
        ROW("ZoneMembersRec (17 Integers)", ZoneMembersRec, 34),
        ROW("ScanSettingRec", ScanSettingRec, 13),
        ROW("ScanMembersRec", ScanMembersRec, 130),
        ROW("ZoneBarsRec (not in the file)", ZoneBarsRec, 60),
    };
    // Each size is printed before it is checked, so one run lists every size even when some
    // differ; the cast to long long matches `%lld` whatever width qsizetype has.
    for (const SizeRow& r : rows) {
        std::printf("%-40s %6lld\n", r.name, static_cast<long long>(r.actual));
        EXPECT_EQ(r.actual, r.expected) << r.name;
    }
    // The 14-byte head of the settings record and the fixed blocks of the file.
    EXPECT_EQ(rec::diskSize<FixedText<8>>() + rec::diskSize<int16_t>() + rec::diskSize<FixedText<4>>(), 14);
    // 16 Tone2DecodeRec of 53 bytes each are 848 bytes, with no count or padding between elements;
    // 255 EncryptKeyRec of 96 bytes give 24480 the same way.
    EXPECT_EQ((rec::diskSize<std::array<Tone2DecodeRec, 16>>()), 848);
    EXPECT_EQ((rec::diskSize<std::array<EncryptKeyRec, 255>>()), 24480);
}

// Reads a value of type T stored little-endian at byte offset `at`, whatever the byte order of the
// host.
template <class T>
T le(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<T>(b.constData() + at);
}

TEST(RecordLayout, ChannelFieldOffsets)
{
    ChannelRec c;
    c.Name = QStringLiteral("NAME");
    c.Call_ID_Index = 0x11223344;
    c.ScanListIds = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7};
    c.ExtOptions[0] = 0x5566;
    c.ExtOptions[7] = -2;
    c.Reserved.front() = 0xEE;
    c.Reserved.back() = 0xEF;
    // Code page 1252 is passed explicitly, so the ASCII name comes out as its own bytes whatever
    // the system's ANSI code page is.
    const QByteArray b = rec::toBytes(c, 1252);
    ASSERT_EQ(b.size(), 246);
    EXPECT_EQ(b.mid(90, 4), "NAME");
    // The name field runs from 90 to 105, a fixed 16 bytes, since Call_ID_Index starts at 106;
    // ScanListIds then takes the 8 bytes from 123 to 130.
    EXPECT_EQ(le<int32_t>(b, 106), 0x11223344);
    EXPECT_EQ(uint8_t(b[123]), 0xA0);
    EXPECT_EQ(uint8_t(b[130]), 0xA7);
    EXPECT_EQ(le<int16_t>(b, 143), 0x5566);
    // ExtOptions holds 8 two-byte Integers from 143, so element 7 sits at 143 + 7 × 2 = 157, and
    // the reserved bytes fill 159 to 245, ending the record at 246.
    EXPECT_EQ(le<int16_t>(b, 157), -2);
    EXPECT_EQ(uint8_t(b[159]), 0xEE);
    EXPECT_EQ(uint8_t(b[245]), 0xEF);
}

TEST(RecordLayout, GeneralSettingsMemberOffsets)
{
    auto g = std::make_unique<GeneralSettingsRec>();
    g->ModelCode = QStringLiteral("MR47K");
    g->BandCode = 0x0102;
    g->Version = QStringLiteral("V110");
    g->Tone5.Ptt_ID = 0xA5;
    g->Dtmf.Codes[0].Code = QStringLiteral("DTMF");
    g->Tone2.Decode_FirstTone = 1234.5;
    g->Option.Beep = 0x3344;
    g->Alarm.AnaKind = 0x5566;
    g->OneTouch.QuickCalls[0].Kind = 0x7788;
    g->OneTouch.OneKeys[17].Content_Index = -3;
    const QByteArray b = rec::toBytes(*g, 1252);
    ASSERT_EQ(b.size(), 13028);
    // A fixed text shorter than its field is padded with blanks, not NULs, up to the 8 bytes.
    EXPECT_EQ(b.left(8), QByteArray("MR47K   "));
    EXPECT_EQ(le<int16_t>(b, 8), 0x0102);
    EXPECT_EQ(b.mid(10, 4), "V110");
    // Each nested record starts where the one before ends: Tone5 at 14, Dtmf at 14 + 8189 = 8203,
    // Tone2 at 8603 − 1 = 8602, Option at 9698, Alarm at 10015, OneTouch at 11536, ending at
    // 13028; each checked field is the first of its record, except the last OneKey's
    // Content_Index, which takes the final 2 bytes.
    EXPECT_EQ(uint8_t(b[14]), 0xA5);
    EXPECT_EQ(b.mid(8203, 4), "DTMF");
    EXPECT_EQ(le<double>(b, 8602), 1234.5);
    EXPECT_EQ(le<int16_t>(b, 9698), 0x3344);
    EXPECT_EQ(le<int16_t>(b, 10015), 0x5566);
    EXPECT_EQ(le<int16_t>(b, 11536), 0x7788);
    EXPECT_EQ(le<int16_t>(b, 13026), -3);
}

TEST(RecordLayout, ZeroChannelFileIsAllZeroBytes)
{
    // Truncate makes each run replace whatever the file held before.
    const QString path = QDir::temp().filePath(QStringLiteral("t410_zero_channel.bin"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(rec::toBytes(ChannelRec{}));
    f.close();
    std::printf("zero ChannelRec written to %s\n", qPrintable(path));

    // Reading back from disk checks that the file holds exactly the record bytes; a zero record
    // writes NULs in its texts, not blanks.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    EXPECT_EQ(b, QByteArray(246, '\0'));
}

} // namespace
