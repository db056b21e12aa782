// The export of a codeplug as a radio returns it, in both editions on English, German, Russian and
// Chinese PCs, with texts holding "?" of their own: imported unchanged it asks nothing, changes
// nothing and says nothing but "Import Complete!"; saved again by a spreadsheet that lost every
// letter beyond ASCII as "?", it keeps the codeplug's texts, whatever is answered. The base seed
// is printed; T410_PROPERTY_SEED replaces it.
#include "RandomImportFixture.h"

#include <iostream>

namespace {

using namespace importoracle;
using platform::Answer;

struct Pc
{
    const char* name;
    const char* lcid;
    const char* cp;
};
constexpr Pc kPcs[] = {{"en_US", "409", "1252"}, {"de_DE", "407", "1252"}, {"ru_RU", "419", "1251"}, {"zh_CN", "804", "936"}};

class ImportLocales : public RandomImportFixture
{
protected:
    void SetUp() override
    {
        RandomImportFixture::SetUp();
        randomcodeplug::Texts::questionMarks = true;
    }
    void TearDown() override
    {
        randomcodeplug::Texts::questionMarks = false;
        RandomImportFixture::TearDown();
    }

    // The codeplug of case c made on pc, written through the memory image and read back there.
    void Make(const Case& c, const Pc& pc)
    {
        systemAs(pc.lcid, pc.cp);
        gEditionText = c.english ? QStringLiteral("Soft_English") : QStringLiteral("Soft_China");
        gLangFilePath = c.english ? QStringLiteral("language/english.ini") : QStringLiteral("language/chinese.ini");
        platform::ini::clearCache();
        gSameName = static_cast<int16_t>(c.sameName);
        randomcodeplug::Rng flags(c.seed ^ 0x9E3779B9u);
        gFeatureFlags.fill(0);
        for (int f : {FeatureFlag::ContactCity, FeatureFlag::ContactCallsign, FeatureFlag::ContactState,
                      FeatureFlag::ContactCountry, FeatureFlag::ContactRemarks, FeatureFlag::Gps,
                      FeatureFlag::Vibration, FeatureFlag::AnaAprs, FeatureFlag::DigiAnaAprs})
            gFeatureFlags[static_cast<size_t>(f)] = flags.chance(0.5) ? 1 : 0;
        ResetCodeplugState();
        ModInitData::InitAllTables();
        ModShowFreFun::SetCodeplugLanguageTag(c.english ? u"English" : u"GBK");
        randomcodeplug::Fill(c.seed);
        ReadBack(c);
    }

    // Every case: both editions on each PC.
    template <class F>
    void EachCase(uint32_t salt, F&& run)
    {
        const uint32_t base = BaseSeed();
        std::cout << "[ seed     ] base seed " << base << " (T410_PROPERTY_SEED)" << std::endl;
        for (uint32_t n = 0; n < 2; ++n)
            for (const bool english : {true, false})
                for (const Pc& pc : kPcs) {
                    Case c = CaseOf(base, salt, n);
                    c.english = english;
                    const std::string where = QStringLiteral("%1 on %2").arg(c.text(), QLatin1String(pc.name)).toStdString();
                    SCOPED_TRACE(where);
                    Make(c, pc);
                    const Snap before = Take();
                    const ExportedSet set = ExportSet(folder(QStringLiteral("c%1").arg(n)));
                    ASSERT_TRUE(set.ok) << set.messages.join(QStringLiteral(" | ")).left(600).toStdString();
                    run(*before, set);
                }
    }
};

TEST_F(ImportLocales, AnUnchangedExportAsksNothingChangesNothingAndRemarksNothing)
{
    EachCase(91, [&](const Data& before, const ExportedSet& set) {
        gCodeplug.work = before;
        const Outcome o = ImportSet(set.index, Answer::No);
        EXPECT_TRUE(o.complete() && !o.asked() && o.refused.empty() && o.encodingQuestions.isEmpty()) << o.text().toStdString();
        const QStringList diff = recorddiff::Diff(before, gCodeplug.work);
        EXPECT_TRUE(diff.isEmpty()) << Lines(Summary(diff), 20).toStdString();
        // "Import Complete!" and the zone bars' file, which the import does not read: no remark.
        const QStringList end = o.messages.value(o.messages.size() - 1).split(QLatin1Char('\n'));
        EXPECT_EQ(end.size(), 3) << o.messages.join(QStringLiteral(" | ")).left(1500).toStdString();
        EXPECT_EQ(end.value(1), T(99923));
    });
}

TEST_F(ImportLocales, LettersASpreadsheetLostAsQuestionMarksKeepTheCodeplugsTexts)
{
    EachCase(92, [&](const Data& before, const ExportedSet& set) {
        randomcodeplug::Rng r(static_cast<uint32_t>(set.tables.size()) * 7919u + static_cast<uint32_t>(before.ChannelList[0].RX_Fre));
        long lost = 0;
        for (const auto& [kind, table] : set.tables) {
            Table t = table;
            for (QStringList& row : t.rows)
                for (QString& cell : row) {
                    QString out;
                    for (const QChar ch : cell)
                        out += ch.unicode() > 0x7F ? QString(r.in(1, 2), QLatin1Char('?')) : QString(ch);
                    lost += out != cell;
                    cell = out;
                }
            writeFile(set.paths.at(kind), TableBytes(t, kind));
        }
        ASSERT_GT(lost, 0);
        for (const Answer a : {Answer::No, Answer::Yes}) {
            gCodeplug.work = before;
            const Outcome o = ImportSet(set.index, a);
            EXPECT_TRUE(o.complete() && !o.asked() && o.refused.empty()) << o.text().toStdString();
            const QStringList diff = recorddiff::Diff(before, gCodeplug.work);
            EXPECT_TRUE(diff.isEmpty()) << lost << " cells lost letters; changed:\n  " << Lines(Summary(diff), 20).toStdString();
        }
    });
}

}  // namespace
