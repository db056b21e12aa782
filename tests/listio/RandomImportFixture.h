#pragma once
// The import tests over random codeplugs: a case (seed, edition, same-name mode) builds its
// codeplug. T410_PROPERTY_SEED replaces the base seed: each base seed gives cases of its own (no
// neighbouring base seed repeats one); T410_PROPERTY_CASE=n runs case n of each test alone. A
// failure prints the base seed and the case.
#include "ImportFixture.h"
#include "ImportSettling.h"

#include "../support/RandomCodeplug.h"
#include "codeplug/ModInitData.h"
#include "core/ModMain.h"
#include "memmap/ModComm.h"

#include <QDir>
#include <QRegularExpression>

constexpr uint32_t kBaseSeed = 20240613;

inline uint32_t BaseSeed()
{
    bool ok = false;
    const uint32_t s = qEnvironmentVariable("T410_PROPERTY_SEED").toUInt(&ok);
    return ok ? s : kBaseSeed;
}

// Whether case n of a test runs: all of them, or the one T410_PROPERTY_CASE names.
inline bool CaseRuns(uint32_t n)
{
    bool ok = false;
    const uint32_t only = qEnvironmentVariable("T410_PROPERTY_CASE").toUInt(&ok);
    return !ok || only == n;
}

// The seed of case n of a test (salt) under a base seed: mixed, so that the cases of base seeds
// s and s + 1 have nothing in common.
inline uint32_t MixSeed(uint32_t base, uint32_t salt, uint32_t n)
{
    uint64_t z = (static_cast<uint64_t>(base) << 32) ^ (static_cast<uint64_t>(salt) << 20) ^ n;
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>(z ^ (z >> 31));
}

// Differences grouped by list and field (record numbers and slots left out), with how many and
// the first: one line per cause rather than one per record.
inline QStringList Summary(const QStringList& diff)
{
    static const QRegularExpression number(QStringLiteral("^((?:unused )?\\w+) \\d+([ .])"));
    static const QRegularExpression slot(QStringLiteral("\\[\\d+\\]"));
    QStringList keys;
    QHash<QString, QPair<int, QString>> groups;
    for (const QString& line : diff) {
        QString key = line.section(QStringLiteral(": "), 0, 0);
        key.replace(number, QStringLiteral("\\1 *\\2"));
        key.replace(slot, QStringLiteral("[]"));
        if (!groups.contains(key))
            keys << key;
        auto& g = groups[key];
        if (g.first++ == 0)
            g.second = line;
    }
    QStringList out;
    for (const QString& k : keys)
        out << QStringLiteral("%1 x%2, first: %3").arg(k).arg(groups[k].first).arg(groups[k].second);
    return out;
}

// Every cell of a file that names a record of refKind (a reference or a list of members) renamed
// as rename says; whether any changed.
inline bool RenameReferences(importoracle::Table& t, int kind, int refKind, const std::function<QString(const QString&)>& rename)
{
    using importoracle::Cell;
    const std::vector<importoracle::Column> cols = importoracle::Columns(kind);
    const std::vector<int> at = importoracle::MapHeader(t, cols);
    bool changed = false;
    for (QStringList& row : t.rows)
        for (size_t c = 0; c < at.size() && c < static_cast<size_t>(row.size()); ++c) {
            if (at[c] < 0 || cols[static_cast<size_t>(at[c])].refKind != refKind)
                continue;
            const Cell type = cols[static_cast<size_t>(at[c])].type;
            QString& cell = row[static_cast<qsizetype>(c)];
            QString now;
            if (type == Cell::RefList) {
                QStringList names = cell.split(QLatin1Char('|'));
                for (QString& n : names)
                    n = rename(n);
                now = names.join(QLatin1Char('|'));
            } else if (type == Cell::Ref) {
                now = rename(cell);
            } else {
                continue;
            }
            if (now != cell) {
                cell = now;
                changed = true;
            }
        }
    return changed;
}

class RandomImportFixture : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        // The real texts, so that questions and refusals print in words.
        const QString real = QStringLiteral(LISTIO_DATA_DIR "/../../../assets/language/");
        for (const char* f : {"english.ini", "chinese.ini"}) {
            QFile::remove(prog() + "/language/" + f);
            QFile::copy(real + f, prog() + "/language/" + f);
        }
        platform::ini::clearCache();
    }

    struct Case
    {
        uint32_t base = 0, number = 0, seed = 0;
        bool english = false;
        int sameName = 0;
        bool everyList = false;  // every list with rows enough to edit (randomcodeplug::Fill)
        QString text() const
        {
            return QStringLiteral("base seed %1 case %2 (%3, same-name %4; rerun: T410_PROPERTY_SEED=%1 T410_PROPERTY_CASE=%2)")
                .arg(base)
                .arg(number)
                .arg(english ? QStringLiteral("English") : QStringLiteral("GBK"))
                .arg(sameName);
        }
    };

    // The codeplug of case c as a radio returns it: written through the memory image and read
    // back, with zones in use without members as an older file holds them. A write the radio
    // refuses in part would return no such codeplug: that fails the case.
    static void ReadBack(const Case& c)
    {
        randomcodeplug::Roughen(c.seed);
        platform::RecordingPrompter quiet;
        const platform::ScopedPrompter scope(quiet);
        ModComm::ClearCommData();
        ModComm::SetCommDataByAll();
        QStringList shown;
        for (const platform::RecordingPrompter::Shown& m : quiet.shown)
            shown << m.text;
        EXPECT_TRUE(gEncodeOk) << c.text().toStdString() << ": " << shown.join(QStringLiteral(" | ")).toStdString();
        ModComm::ResetCodecSteps();
        EXPECT_TRUE(ModComm::GetAllFromCommData()) << c.text().toStdString();
        randomcodeplug::AddZonesWithoutMembers(c.seed);
    }

    // Case n of the test salt under the base seed; the editions and modes take turns.
    static Case CaseOf(uint32_t base, uint32_t salt, uint32_t n)
    {
        const uint32_t seed = MixSeed(base, salt, n);
        return {base, n, seed, ((n + base) & 1) != 0, static_cast<int>(((n + base) >> 1) & 1)};
    }

    // The codeplug of a case: the edition's code page and tag, the mode, random feature flags, and
    // random lists.
    void Build(const Case& c)
    {
        if (c.english) {
            systemAs("409", "1252");
            gEditionText = QStringLiteral("Soft_English");
            gLangFilePath = QStringLiteral("language/english.ini");
        } else {
            systemAs("804", "936");
            gEditionText = QStringLiteral("Soft_China");
            gLangFilePath = QStringLiteral("language/chinese.ini");
        }
        platform::ini::clearCache();
        gSameName = static_cast<int16_t>(c.sameName);
        randomcodeplug::Rng flags(c.seed ^ 0x9E3779B9u);
        gFeatureFlags.fill(0);
        for (int f : {FeatureFlag::ContactCity, FeatureFlag::ContactCallsign, FeatureFlag::ContactState,
                      FeatureFlag::ContactCountry, FeatureFlag::ContactRemarks, FeatureFlag::Gps,
                      FeatureFlag::Vibration, FeatureFlag::AnaAprs, FeatureFlag::DigiAnaAprs})
            gFeatureFlags[static_cast<size_t>(f)] = flags.chance(0.5) ? 1 : 0;
        // Nothing of the case before: InitAllTables leaves some lists as they were.
        ResetCodeplugState();
        ModInitData::InitAllTables();
        ModShowFreFun::SetCodeplugLanguageTag(c.english ? u"English" : u"GBK");
        fresh_ = importoracle::Take();
        randomcodeplug::Fill(c.seed, c.everyList);
    }

    // A folder of its own for one case's files, the folder of the case before removed. The
    // cases write hundreds of files: in memory where the system has a place for them.
    QString folder(const QString& name)
    {
        if (!scratch_) {
            scratch_ = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/t410-import-XXXXXX"));
            if (!scratch_->isValid())
                scratch_ = std::make_unique<QTemporaryDir>(path(QStringLiteral("scratch-XXXXXX")));
        }
        if (!last_.isEmpty())
            QDir(last_).removeRecursively();
        last_ = scratch_->filePath(name);
        QDir().mkpath(last_);
        return last_;
    }

    importoracle::Snap fresh_;  // the case's codeplug as a new one, before its lists were filled

private:
    std::unique_ptr<QTemporaryDir> scratch_;
    QString last_;
};

