// The headless session never saves a text as "?" on its script's Yes: without
// --accept-replacement such a save is refused with the facts and writes nothing.
#include "../support/CodeplugSessionCli.h"
#include "CodeplugFileFixture.h"

#include "core/ModFunLang.h"

namespace {

QString T(int id)
{
    return ModFunLang::GetLangText(id);
}

class SaveReplaceCli : public CodeplugFileFixture
{
protected:
    // gbk.rdt of the China edition with a Chinese channel and contact name; the session then runs
    // as the English edition on a Western system.
    void SetUp() override
    {
        CodeplugFileFixture::SetUp();
        gChannelList[0].Name = QStringLiteral("频道0");
        gContactList[0].Valid = 1;
        gContactList[0].Name = QStringLiteral("张三");
        ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("gbk.rdt")));
        writeFile(prog() + "/CountryData.ini", "Soft_English\r\n");
        ASSERT_TRUE(run.isValid());
    }
    CliRun session(const QStringList& args)
    {
        return runCli(run, args, 60000, {{"T410_ANSI_CP", "1252"}, {"LANG", "C"}, {"LC_ALL", "C"}});
    }
    // Channel 1 and the contact's name, as the session prints them.
    QString factsLine(int answerId) const
    {
        const QString where = T(99401).arg(T(12000)).arg(1);
        return "message: " + T(99600).arg(2).arg("English", where, QStringLiteral("频道0")) + " " + T(answerId);
    }
    QTemporaryDir run;
};

TEST_F(SaveReplaceCli, ResaveAndImportRefuseWithoutTheOptionAndSaveWithIt)
{
    const QString gbk = path("gbk.rdt"), out = path("out.rdt"), kept = path("kept.rdt");
    writeFile(kept, "an earlier file");

    for (const QString& target : {out, kept}) {
        const CliRun r = session({"resave", gbk, target});
        EXPECT_EQ(r.exitCode, 1) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(factsLine(99602))) << r.out.toStdString();
        EXPECT_FALSE(r.out.contains("Save File OK"));
    }
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_EQ(readFile(kept), "an earlier file");

    // The save after an import goes the same way.
    ASSERT_EQ(session({"export-list", gbk, "0", path("Channel.CSV")}).exitCode, 0);
    CliRun r = session({"import-lists", gbk, path("Channel.CSV"), out});
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(T(99602))) << r.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));
    // The import is not told complete when its codeplug was not saved.
    EXPECT_FALSE(r.out.contains("Import Complete!")) << r.out.toStdString();
    r = session({"import-lists", "--accept-replacement", gbk, path("Channel.CSV"), out});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.endsWith("message: Save File OK\nmessage: Import Complete!\n")) << r.out.toStdString();
    QFile::remove(out);

    r = session({"resave", "--accept-replacement", gbk, out});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(factsLine(99603))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("message: Save File OK"));
    const QByteArray bytes = readFile(out);
    EXPECT_EQ(bytes.mid(5, 7), "English");
    EXPECT_TRUE(bytes.contains("??0"));
}

TEST_F(SaveReplaceCli, HelpNamesTheOptionAndAFittingSaveSaysNothingOfIt)
{
    const CliRun help = session({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("--accept-replacement")) << help.out.toStdString();
    EXPECT_EQ(session({"resave", "--help"}).exitCode, 0);

    // A file whose texts all fit: nothing asked, nothing refused.
    writeFile(prog() + "/CountryData.ini", "Soft_China\r\n");
    const CliRun r = session({"resave", path("gbk.rdt"), path("same.rdt")});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(T(99600).left(20))) << r.out.toStdString();
    EXPECT_EQ(readFile(path("same.rdt")), readFile(path("gbk.rdt")));
}

} // namespace
