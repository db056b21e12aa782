// The headless driver's export-db: a codeplug file in, the app database out.
#include "AppDbReader.h"
#include "CodeplugSessionCli.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(AppDbExportCli, ExportsACodeplugFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString rdt = dir.filePath("a.rdt"), db = dir.filePath("a.db3");
    ASSERT_EQ(runCli(dir, {"new", rdt}).exitCode, 0);

    const CliRun r = runCli(dir, {"export-db", rdt, db});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("message: Export Data to App is Ok")) << r.out.toStdString();
    AppDbReader reader(db);
    ASSERT_TRUE(reader.ok());
    EXPECT_EQ(reader.scalar("select count(*) from sqlite_master where type='table'"), "45");
    EXPECT_EQ(reader.rows("select * from machine"), (QList<QStringList>{{"0", "T360R"}}));

    // A damaged codeplug file writes no database; a missing argument is a usage error.
    QFile bad(dir.filePath("bad.rdt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a codeplug");
    bad.close();
    EXPECT_EQ(runCli(dir, {"export-db", bad.fileName(), dir.filePath("b.db3")}).exitCode, 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("b.db3")));
    EXPECT_EQ(runCli(dir, {"export-db", rdt}).exitCode, 1);
}

} // namespace
