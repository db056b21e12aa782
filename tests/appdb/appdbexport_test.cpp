// The export command: the file it leaves, its progress values, replacement of an earlier file,
// and what a cancelled choice or a failure leaves behind.
#include "../codeplug/CodeplugFileFixture.h"
#include "AppDbReader.h"

#include "appdb/dbHelp.h"
#include "appdb/frm_dataExport_Logic.h"
#include "core/ModFunLang.h"
#include "platform/Files.h"

#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace {

using frm_dataExport_Logic::cmdCommand1_Click;

// Checks, at the moment a message is shown, whether the target stands complete.
class CheckingPrompter : public platform::RecordingPrompter
{
public:
    // Path the prompter inspects each time a message is shown; the test sets it to the export
    // target before the export runs.
    QString target;
    // One entry per message shown. An entry is true only when the target exists, opens, and
    // already holds its 45 tables: the 44 app tables plus SQLite's sequence table.
    QList<bool> fileReadyAtMessage;
    // Records whether the file is ready, then hands the call to RecordingPrompter, so the message
    // still lands in shown and still gets its scripted answer.
    platform::Answer message(const QString& text, const QString& title, platform::Buttons b, platform::Icon i) override
    {
        AppDbReader r(target);
        // The table count tells a finished database apart from one still being built, so a true
        // here means the OK came only after the file stood complete.
        fileReadyAtMessage << (QFileInfo::exists(target) && r.ok()
                               && r.scalar("select count(*) from sqlite_master where type='table'") == "45");
        return RecordingPrompter::message(text, title, b, i);
    }
};

// Each test works in an "out" folder under the fixture's path and exports to app.db3 inside it.
class AppDbExport : public CodeplugFileFixture
{
protected:
    QString dir() const { return path("out"); }
    QString target() const { return dir() + "/app.db3"; }
    void SetUp() override
    {
        CodeplugFileFixture::SetUp();
        // The folder must exist before any export, because several tests expect filesInDir() to
        // list nothing rather than fail on a missing folder.
        ASSERT_TRUE(QDir().mkpath(dir()));
    }
    void TearDown() override
    {
        // Clears any after-schema hook a test installed, so an injected fault cannot reach the
        // next test.
        frm_dataExport_Logic::SetAfterSchemaHook({});
        CodeplugFileFixture::TearDown();
    }
    // Hidden and System are included so a leftover temporary whose name starts with "." is listed
    // and counted.
    QStringList filesInDir() const { return QDir(dir()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
    // Returns the permission bits of p, or -1 when stat fails; for example, a file readable and
    // writable by its owner alone gives 0600.
    static int mode(const QString& p)
    {
        struct stat st{};
        return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }
    // An earlier database at the target holding a table the export never writes.
    void writeEarlierDatabase()
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(target()).constData(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "create table Extra(x int); insert into Extra values(7)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        // Leaves the earlier file at 0644, so the later 0600 check can pass only if the export
        // sets the mode of the file it puts in place.
        QFile::setPermissions(target(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::ReadOther);
    }
};

// The success message must come only after the file stands complete, and the progress values must
// arrive in a fixed order.
TEST_F(AppDbExport, WritesACompleteOwnerOnlyFileAndReportsOkOnlyOnceItStands)
{
    CheckingPrompter checking;
    checking.target = target();
    // fileNames answers the save dialog, one path for each dialog the export opens.
    checking.fileNames = {target()};
    // Routes this test's dialogs to checking while scoped lives, so the readiness check runs at
    // the moment the message appears.
    platform::ScopedPrompter scoped(checking);
    QList<int> progress;
    ASSERT_TRUE(cmdCommand1_Click([&](int v) { progress << v; }));

    ASSERT_EQ(checking.shown.size(), 1);
    EXPECT_EQ(checking.shown[0].text, "Export Data to App is Ok");
    EXPECT_EQ(checking.shown[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(checking.fileReadyAtMessage, QList<bool>{true});
    // The exact values passed to the progress callback, in order; the last one reported is 96, not
    // 100.
    EXPECT_EQ(progress, (QList<int>{20, 21, 23, 24, 26, 29, 59, 61, 62, 63, 64, 65, 70, 72, 74, 76, 78, 81, 86, 91, 96}));

    AppDbReader r(target());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.scalar("select count(*) from sqlite_master where type='table'"), "45");
    // With the new codeplug's band code, the single machine row has id 0.
    EXPECT_EQ(r.rows("select * from machine"), (QList<QStringList>{{"0", "T360R"}}));
    EXPECT_EQ(r.scalar("pragma integrity_check"), "ok");
    // The file ends up owner-only, whatever permissions an earlier file had.
    EXPECT_EQ(mode(target()), 0600);
    // Only the target is left; no temporary remains in the folder.
    EXPECT_EQ(filesInDir(), QStringList{"app.db3"});
}

// An earlier database at the target must be replaced, not merged into: its Extra table and its
// 0644 mode must both be gone.
TEST_F(AppDbExport, ReplacesAnEarlierFileWhole)
{
    writeEarlierDatabase();
    prompter.fileNames = {target()};
    ASSERT_TRUE(cmdCommand1_Click());
    AppDbReader r(target());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.scalar("select count(*) from sqlite_master where name='Extra'"), "0");
    EXPECT_EQ(r.scalar("select count(*) from sqlite_master where type='table'"), "45");
    EXPECT_EQ(mode(target()), 0600);
    EXPECT_EQ(filesInDir(), QStringList{"app.db3"});
}

// "app" typed without an extension is written as app.db3.
TEST_F(AppDbExport, NameTypedWithoutExtensionGetsDb3)
{
    // The path is given without an extension; the export appends .db3, so the file is found at
    // target().
    prompter.fileNames = {dir() + "/app"};
    ASSERT_TRUE(cmdCommand1_Click());
    EXPECT_EQ(filesInDir(), QStringList{"app.db3"});
    AppDbReader r(target());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.scalar("select count(*) from sqlite_master where type='table'"), "45");
}

// A step that fails must report its number, its tables and the database's reason, and must leave
// the earlier file byte for byte.
TEST_F(AppDbExport, FailedStepNamesItselfAndKeepsTheEarlierFile)
{
    writeEarlierDatabase();
    // A byte snapshot of the earlier file, compared after the failed export.
    const QByteArray before = readFile(target());
    ASSERT_FALSE(before.isEmpty());
    // Step 10's first roaming-zone row is refused by the database.
    frm_dataExport_Logic::SetAfterSchemaHook([](DbConnection& db) {
        // The trigger aborts any insert into RomaZone, so the first row of that step fails with
        // the text "injected fault".
        ASSERT_TRUE(db.Execute("create trigger fault before insert on RomaZone begin "
                               "select raise(abort, 'injected fault'); end"));
    });
    prompter.fileNames = {target()};
    QList<int> progress;
    EXPECT_FALSE(cmdCommand1_Click([&](int v) { progress << v; }));

    ASSERT_EQ(prompter.shown.size(), 1);
    const QString text = prompter.shown[0].text;
    // The message starts with language text 3203, filled in with step 10 and that step's two table
    // names.
    EXPECT_TRUE(text.startsWith(ModFunLang::GetLangText(3203).arg(10).arg("RomaZone, RomaZone_RomaCH_Index")))
        << text.toStdString();
    // The database's own error text follows a newline at the end of the message.
    EXPECT_TRUE(text.endsWith("\ninjected fault")) << text.toStdString();
    // value() gives 0 for an empty list, so an export that reported no progress at all also fails
    // this check.
    EXPECT_EQ(progress.value(progress.size() - 1), 62); // nothing after step 10 ran
    EXPECT_EQ(readFile(target()), before);
    EXPECT_EQ(filesInDir(), QStringList{"app.db3"});
}

TEST_F(AppDbExport, CancelledChoiceWritesNothing)
{
    prompter.fileNames.clear(); // the save dialog is cancelled
    // Cancelling the save dialog makes the export return false without showing any message.
    EXPECT_FALSE(cmdCommand1_Click());
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_TRUE(filesInDir().isEmpty());
}

TEST_F(AppDbExport, UnwritableTargetIsReportedAndLeavesNothing)
{
    // A folder in the target's place, then a target in a folder that does not exist.
    ASSERT_TRUE(QDir().mkpath(target()));
    // Two paths are queued, one for each call: first a folder standing where the file should go,
    // then a path inside a folder that does not exist.
    prompter.fileNames = {target(), dir() + "/missing/app.db3"};
    EXPECT_FALSE(cmdCommand1_Click());
    EXPECT_FALSE(cmdCommand1_Click());
    ASSERT_EQ(prompter.shown.size(), 2);
    for (const auto& m : prompter.shown) {
        // Each message starts with language text 3205 and a newline, and the next check requires a
        // reason after it.
        EXPECT_TRUE(m.text.startsWith(ModFunLang::GetLangText(3205) + "\n")) << m.text.toStdString();
        EXPECT_GT(m.text.size(), ModFunLang::GetLangText(3205).size() + 1) << "no reason given";
        EXPECT_FALSE(m.text.contains("Export Data to App is Ok"));
    }
    // The folder standing in the target's place is left as it was, and the missing folder is not
    // created.
    EXPECT_TRUE(QFileInfo(target()).isDir());
    EXPECT_TRUE(filesInDir().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir() + "/missing"));
}

// A folder that takes no changes by the time the file is put in place: the temporary that cannot
// be removed either is named, and is all that is left.
TEST_F(AppDbExport, ATemporaryThatCannotBeRemovedIsNamed)
{
    using platform::files::WriteStep;
    // Every rename and every remove fails with EACCES, so the finished temporary can neither be
    // moved into place nor deleted.
    platform::files::setWriteFault([](const QString&, WriteStep step) {
        return step == WriteStep::Rename || step == WriteStep::Remove ? EACCES : 0;
    });
    prompter.fileNames = {target()};
    EXPECT_FALSE(cmdCommand1_Click());
    // The fault is cleared before the assertions, so a failing ASSERT cannot leave it in force for
    // the rest of the test.
    platform::files::setWriteFault({});
    ASSERT_EQ(prompter.shown.size(), 1);
    const QStringList left = filesInDir();
    ASSERT_EQ(left.size(), 1);
    // The leftover temporary has a name starting with ".".
    EXPECT_TRUE(left[0].startsWith(".")) << left[0].toStdString();
    // The message ends with language text 99680 and the full path of that temporary, so the user
    // can find it.
    EXPECT_TRUE(prompter.shown[0].text.endsWith("\n" + ModFunLang::GetLangText(99680) + "\n" + dir() + "/" + left[0]))
        << prompter.shown[0].text.toStdString();
    // The next export removes it.
    prompter.shown.clear();
    prompter.fileNames = {target()};
    // With no fault injected, this export succeeds and the leftover temporary is gone afterwards.
    ASSERT_TRUE(cmdCommand1_Click());
    EXPECT_EQ(filesInDir(), QStringList{"app.db3"});
}

TEST_F(AppDbExport, SavedFileFollowsTheBandCode)
{
    // Applying band code 32 changes the id written into the machine table.
    ASSERT_TRUE(ModModel::ApplyBandCode(32));
    prompter.fileNames = {target()};
    ASSERT_TRUE(cmdCommand1_Click());
    AppDbReader r(target());
    // The band code is stored as an integer, not as text.
    EXPECT_EQ(r.rows("select id, typeof(id), type from machine"), (QList<QStringList>{{"32", "integer", "T360R"}}));
}

// RoundReal15 keeps 15 significant digits. Sums such as 0.1 + 0.2, which is 0.30000000000000004 as
// a double, come back as 0.3, and 438.12500000000006 comes back as 438.125; values that are
// already short stay unchanged.
TEST(AppDbExportReal, RoundsToFifteenSignificantDigits)
{
    struct Case { double in, out; };
    for (const Case c : {Case{438.125, 438.125}, Case{145.0, 145.0}, Case{0.0, 0.0}, Case{321.7, 321.7},
                         Case{438.12500000000006, 438.125}, Case{0.1 + 0.2, 0.3}, Case{-1.0, -1.0}})
        EXPECT_EQ(dbHelp::RoundReal15(c.in), c.out) << c.in;
}

} // namespace
