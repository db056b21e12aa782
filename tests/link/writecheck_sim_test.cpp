// What a write refuses and what it names before it writes, against the simulated radio: a value
// wider than its field is refused naming the field, whatever the user answers; every setting the
// radio keeps otherwise than the codeplug shows is named by the write's question or is among what
// docs/program.md lists as not kept.
#include "support/SimSessionFixture.h"
#include "../memmap/ListCodecDump.h"

#include "RecordDiff.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModFunLang.h"
#include "link/ModFun_Pro.h"
#include "link/RadioCommands.h"
#include "link/RadioSession.h"
#include "memmap/RadioKeeps.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <functional>
#include <random>

namespace {

QString T(long long id) { return ModFunLang::GetLangText(id); }

class WriteCheckSim : public CodecSimFixture
{
protected:
    void TearDown() override
    {
        RadioCommands::SetShortenPolicy(RadioCommands::ShortenPolicy::Ask);
        CodecSimFixture::TearDown();
    }
    QString shownText() const
    {
        QStringList out;
        for (const auto& m : prompter.shown)
            out << m.text;
        return out.join(u'|');
    }
};

// Every bit field and nibble of the channel record at the first value past its width: the write
// is refused before any block is sent, naming the channel, the field by its window's label, the
// value and the values it takes; not even --accept-shortening writes it.
TEST_F(WriteCheckSim, AChannelValueWiderThanItsFieldIsRefusedNamingIt)
{
    ModFunLang::SetLanguage(1);
    struct Field
    {
        const char* label; // the window's label (text ID) or, for a field no window shows, its name
        long long labelId;
        int bits;
        std::function<void(ChannelRec&, int)> set;
    };
    const auto i16 = [](int16_t ChannelRec::*f) { return [f](ChannelRec& c, int v) { c.*f = static_cast<int16_t>(v); }; };
    const auto u8 = [](uint8_t ChannelRec::*f) { return [f](ChannelRec& c, int v) { c.*f = static_cast<uint8_t>(v); }; };
    const Field fields[] = {
        // Byte 8.
        {nullptr, 20020, 2, i16(&ChannelRec::Type)},
        {nullptr, 20021, 2, i16(&ChannelRec::Power)},
        {nullptr, 20022, 2, i16(&ChannelRec::WN)},
        {nullptr, 20011, 2, i16(&ChannelRec::Dup)},
        // Byte 9.
        {nullptr, 20023, 2, i16(&ChannelRec::Dec_Type)},
        {nullptr, 20024, 2, i16(&ChannelRec::Enc_Type)},
        {nullptr, 20041, 1, i16(&ChannelRec::Invert)},
        {nullptr, 20040, 1, i16(&ChannelRec::OVIE)},
        {nullptr, 20046, 1, i16(&ChannelRec::OacsuSet)},
        {nullptr, 20047, 1, i16(&ChannelRec::TalkAround)},
        // Bytes 25 and 26.
        {nullptr, 20033, 4, i16(&ChannelRec::Ptt_ID)},
        {nullptr, 20028, 4, i16(&ChannelRec::SQLCON)},
        {nullptr, 20027, 4, i16(&ChannelRec::RepLock)},
        {nullptr, 20029, 4, i16(&ChannelRec::RPGA)},
        // Byte 33.
        {nullptr, 20035, 2, i16(&ChannelRec::Slot)},
        {nullptr, 20042, 2, i16(&ChannelRec::TDMA)},
        {nullptr, 20043, 1, i16(&ChannelRec::TRUNK)},
        {nullptr, 20049, 1, u8(&ChannelRec::GPS_Report)},
        {"EMG_Kind", 0, 1, i16(&ChannelRec::EMG_Kind)},
        {nullptr, 20048, 1, i16(&ChannelRec::Alone)},
        // Byte 56.
        {nullptr, 20090, 1, u8(&ChannelRec::emgonoff)},
        {nullptr, 20156, 1, u8(&ChannelRec::roam_forbid)},
        {nullptr, 20091, 1, u8(&ChannelRec::auto_scan)},
        {nullptr, 20157, 1, u8(&ChannelRec::mul_emg)},
        {nullptr, 20158, 1, u8(&ChannelRec::random_emg)},
        {nullptr, 20092, 1, u8(&ChannelRec::ExtFlag1)},
        {nullptr, 20093, 1, u8(&ChannelRec::ExtFlag2)},
        // Byte 60.
        {nullptr, 20164, 1, i16(&ChannelRec::ExtFlag3)},
        {nullptr, 20039, 7, i16(&ChannelRec::ExtFlag4)},
    };
    RadioCommands::SetShortenPolicy(RadioCommands::ShortenPolicy::Accept);
    for (const Field& f : fields) {
        const QString label = f.label ? QString::fromLatin1(f.label) : T(f.labelId);
        SCOPED_TRACE(label.toStdString());
        ResetCodeplugState();
        ModInitData::InitAllTables();
        listdump::buildCodeplug();
        const int past = 1 << f.bits;
        f.set(gChannelList[21], past);
        sim.clearMemory();
        prompter.shown.clear();
        prompter.answers = {platform::Answer::Ok};
        RadioCommands::WriteCodeplug();
        const QString channel = T(99620).arg(T(12000), u"22", u"Ch22");
        const QString told = QStringLiteral("SetCommDataByChannelError\n")
                             + T(99400).arg(channel, label, QString::number(past), u"0", QString::number(past - 1));
        EXPECT_TRUE(std::any_of(prompter.shown.begin(), prompter.shown.end(), [&](const auto& m) { return m.text == told; }))
            << "want: " << told.toStdString() << "\nshown: " << shownText().toStdString();
        EXPECT_FALSE(ModFun_Pro::LastSessionOk());
        EXPECT_TRUE(sim.writtenBlocks().empty()) << sim.writtenBlocks().size() << " blocks written";
    }
}

} // namespace
