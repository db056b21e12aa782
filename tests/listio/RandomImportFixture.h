#pragma once
// The import tests over random codeplugs: a case (seed, edition, same-name mode) builds its
// codeplug. T410_PROPERTY_SEED replaces the base seed; a failure prints its case's seed s, which
// is the first case of a run with T410_PROPERTY_SEED set to s (identity), s - 1000 (one edit) or
// s - 5000 (fuzz).
#include "ImportFixture.h"
#include "ImportOracle.h"

#include "../support/RandomCodeplug.h"
#include "codeplug/ModInitData.h"
#include "core/ModMain.h"

#include <QDir>
#include <QRegularExpression>

constexpr uint32_t kBaseSeed = 20240613;

inline uint32_t BaseSeed()
{
    bool ok = false;
    const uint32_t s = qEnvironmentVariable("T410_PROPERTY_SEED").toUInt(&ok);
    return ok ? s : kBaseSeed;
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

class RandomImportFixture : public ImportFixture
{
protected:
    struct Case
    {
        uint32_t seed = 0;
        bool english = false;
        int sameName = 0;
        QString text() const
        {
            return QStringLiteral("seed %1 (%2, same-name %3)")
                .arg(seed)
                .arg(english ? QStringLiteral("English") : QStringLiteral("GBK"))
                .arg(sameName);
        }
    };

    static Case CaseOf(uint32_t seed) { return {seed, (seed & 1) != 0, static_cast<int>((seed >> 1) & 1)}; }

    // The codeplug of a case: the edition's code page and tag, the mode, random feature flags, and
    // random lists.
    void Build(const Case& c)
    {
        if (c.english) {
            systemAs("409", "1252");
            gEditionText = QStringLiteral("Soft_English");
        } else {
            systemAs("804", "936");
            gEditionText = QStringLiteral("Soft_China");
        }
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
        randomcodeplug::Fill(c.seed);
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

private:
    std::unique_ptr<QTemporaryDir> scratch_;
    QString last_;
};

