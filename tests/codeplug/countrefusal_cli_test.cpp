// The headless session prints a refusal naming several counts, each of which could be the one
// astray, as one sentence on its line: the counts one after the other, none beginning a sentence
// of its own.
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

} // namespace
