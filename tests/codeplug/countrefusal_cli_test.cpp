// The headless session prints a refusal naming several counts, each of which could be the one
// astray, as one sentence on its line: the counts one after the other, none beginning a sentence
// of its own. It opens a file that goes on after its last block, and one holding a zone whose member
// count is below zero, telling each as the window does.
#include "../support/CodeplugSessionCli.h"
#include "CodeplugFileFixture.h"

#include "core/ModFunLang.h"
#include "platform/BinaryIO.h"

namespace {

QString T(int id)
{
    return ModFunLang::GetLangText(id);
}

class CountRefusalCli : public CodeplugFileFixture
{
};

TEST_F(CountRefusalCli, TheCountsThatCouldBeAstrayAreOneSentence)
{
    // One record in the first call log and one in the shown one, which are of one size: with the
    // first's count 0, the file reads whole with either the first's count 1 or the other's 2.
    for (CallLogTable* t : {&gCallLogListA, &gCallLogList}) {
        (*t)[0].Valid = 1;
        (*t)[0].CallID = 555;
    }
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("good.rdt")));
    QByteArray bytes = readFile(path("good.rdt"));
    platform::LeWriter w;
    w.i32(0);
    bytes.replace(ModPreFile::kCountsOffset + 4 * 7, 4, w.data());
    writeFile(path("bad.rdt"), bytes);

    QTemporaryDir run;
    ASSERT_TRUE(run.isValid());
    const CliRun r = runCli(run, {"resave", path("bad.rdt"), path("out.rdt")}, 60000, {{"LANG", "C"}, {"LC_ALL", "C"}});
    EXPECT_EQ(r.exitCode, 1);
    const qsizetype at = r.out.indexOf(T(99527));
    ASSERT_GE(at, 0) << r.out.toStdString();
    const QString items = r.out.mid(at + T(99527).size()).section('\n', 0, 0);
    const QString first = T(99528).arg(T(99488), QString::number(ModPreFile::kCountsOffset + 4 * 7), "0", "1");
    EXPECT_TRUE(items.contains(" " + T(99537).arg(first) + " ") || items.endsWith(" " + T(99538).arg(first)))
        << items.toStdString();
    EXPECT_TRUE(items.endsWith(".")) << items.toStdString();
    EXPECT_EQ(items.count('.'), 1) << "one sentence: " << items.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("out.rdt")));
}

TEST_F(CountRefusalCli, BytesAfterTheEndAndACountBelowZeroAreToldAndResaved)
{
    gZoneList[0].Valid = 1;
    gZoneList[0].ZoneName = QStringLiteral("North");
    gZoneList[0].MemberSet.CH_Count = 1;
    gZoneList[0].MemberSet.Members[0] = 0;
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("good.rdt")));
    const QByteArray good = readFile(path("good.rdt"));
    const qsizetype countAt = layoutOf(good, gCodeplug.file).list[2] + 4;  // zone 1's, the first stored
    ASSERT_EQ(platform::LeReader(good, countAt).i16(), 1);
    QByteArray below = good;
    platform::LeWriter w;
    w.i16(-5);
    below.replace(countAt, 2, w.data());
    writeFile(path("padded.rdt"), good + QByteArray(7, 'x'));
    writeFile(path("below.rdt"), below);

    QTemporaryDir run;
    ASSERT_TRUE(run.isValid());
    const QList<std::pair<QString, QString>> env = {{"LANG", "C"}, {"LC_ALL", "C"}};
    const CliRun padded = runCli(run, {"resave", path("padded.rdt"), path("out.rdt")}, 60000, env);
    EXPECT_EQ(padded.exitCode, 0) << padded.out.toStdString();
    EXPECT_TRUE(padded.out.contains(T(99860).arg(QString::number(good.size()), "7"))) << padded.out.toStdString();
    EXPECT_TRUE(readFile(path("out.rdt")) == good) << "saved without them";

    const CliRun kept = runCli(run, {"resave", path("below.rdt"), path("out2.rdt")}, 60000, env);
    EXPECT_EQ(kept.exitCode, 0) << kept.out.toStdString();
    EXPECT_TRUE(kept.out.contains(T(99862).arg(T(99620).arg(T(12002), "1", "North"), "-5"))) << kept.out.toStdString();
    EXPECT_TRUE(readFile(path("out2.rdt")) == below) << "saved as the file holds it";
}

} // namespace
