/*
 * Builds the companion-app database in stages. ExportDatabase opens an in-memory connection and
 * createDatabase makes the 44 tables and two fixed rows in their own transaction. An optional test
 * hook runs next, then insert_data runs kInsertSteps inside a second transaction and SaveToFile
 * writes the image. Each stage that fails yields an ExportFailure, which FailureText turns into a
 * message. ExportToFile adds the message box and the band code from gBandCode, and
 * cmdCommand1_Click adds the file choice.
 */
#include "appdb/frm_dataExport_Logic.h"

#include "appdb/dbHelp.h"
#include "appdb/frm_dataExport_Rows.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/SaveFileName.h"
#include "platform/Prompt.h"

#include <QDir>

namespace frm_dataExport_Logic {

namespace R = frm_dataExport_Rows;

// Index i is step i + 1 in failure messages; for example, Wander_Channel is step 9. The first
// entry shows no progress value. GCall and g_callList are filled by two entries, steps 8 and 16.
const std::array<InsertStep, 21> kInsertSteps = {{
    {-1, "ChannelData, ChannelData_ScanList", R::insert_channels},
    {20, "ZoneData, ZoneData_Chs", R::insert_zones},
    {21, "ModeSetting, ModeSetting_PF", R::insert_modeSetting},
    {23, "Opt_Freq_Time", R::insert_optFreqTime},
    {24, "APRS_Information, APRS_Information_DigiAprsSlot, APRS_Information_DigiUpChan", R::insert_aprs},
    {26, "Scan, Scan_Zone_Index, Scan_CH_Index", R::insert_scanLists},
    {29, "DigiContactData", R::insert_contacts},
    {59, "GCall, g_callList", R::insert_groupLists},
    {61, "Wander_Channel", R::insert_wanderChannels},
    {62, "RomaZone, RomaZone_RomaCH_Index", R::insert_romaZones},
    {63, "EMG_Code32", R::insert_emgCode32},
    {64, "EMG_Code", R::insert_emgCode},
    {65, "QiuckCall, StatusInformation, OneKey", R::insert_oneTouch},
    {70, "SelfCodeData", R::insert_selfCode},
    {72, "SMSData", R::insert_sms},
    {74, "GCall, g_callList", R::insert_groupCalls},
    {76, "CommunicationUnit", R::insert_communicationUnit},
    {78, "Tone2Data, Tone2Infomation, tone2_Decode", R::insert_tone2},
    {81, "Tone5Data, Tone5Infomation2, Tone5Infomation, Tone5DefineToneSet", R::insert_tone5},
    {86, "DTMFData, DTMFInfomation", R::insert_dtmf},
    {91, "Alert_Information, Alert_DigiContactData_Information, Alert_RB, Alert_Freq_Time", R::insert_alert},
}};

namespace {

std::function<void(DbConnection&)>& afterSchemaHook()
{
    // A function-local static is built on first use, so setting it never depends on the order in
    // which globals are constructed.
    static std::function<void(DbConnection&)> hook;
    return hook;
}

} // namespace

void SetAfterSchemaHook(std::function<void(DbConnection&)> hook)
{
    afterSchemaHook() = std::move(hook);
}

bool createDatabase(DbConnection& db, int bandCode)
{
    if (!db.BeginTrans())
        return false;
    // Every failure inside the lambda falls through to the one rollback below, whichever table or
    // row refused.
    const auto ok = [&] {
        for (const AppDbTable& t : kAppDbTables)
            if (!db.Execute(t.create))
                return false;
        DbResult machine = db.Query("insert into machine(id,type) values(?,?)");
        if (!machine.valid() || !machine.Insert(bandCode, kMachineType))
            return false;
        DbResult locale = db.Query("insert into android_metadata(locale) values(?)");
        return locale.valid() && locale.Insert(kAndroidLocale);
    }();
    if (ok && db.CommitTrans())
        return true;
    db.RollbackTrans();
    return false;
}

bool insert_data(DbConnection& db, const Progress& progress, int* failedStep)
{
    const auto show = [&](int value) {
        if (progress)
            progress(value);
    };
    // Set before BEGIN, so a refused BEGIN also reports step 1.
    if (failedStep)
        *failedStep = 1;
    if (!db.BeginTrans())
        return false;
    for (std::size_t i = 0; i < kInsertSteps.size(); ++i) {
        const InsertStep& step = kInsertSteps[i];
        // For example, 20 is shown before the zones, and nothing is shown before the channels.
        if (step.progressBefore >= 0)
            show(step.progressBefore);
        if (!step.run(db)) {
            if (failedStep)
                *failedStep = static_cast<int>(i) + 1;
            db.RollbackTrans();
            return false;
        }
    }
    show(kProgressAfterLastStep);
    // 0 from here on marks a commit failure, which ExportDatabase reports as Stage::Commit.
    if (failedStep)
        *failedStep = 0;
    if (db.CommitTrans())
        return true;
    db.RollbackTrans();
    return false;
}

std::optional<ExportFailure> ExportDatabase(const QString& path, int bandCode, const Progress& progress)
{
    QString error;
    // The connection lives only in this call, so the in-memory database is discarded on every
    // return.
    const std::unique_ptr<DbConnection> db = dbHelp::OpenMemoryDb(&error);
    if (!db)
        return ExportFailure{Stage::Schema, 0, error};
    if (!createDatabase(*db, bandCode))
        return ExportFailure{Stage::Schema, 0, db->lastError()};
    if (afterSchemaHook())
        afterSchemaHook()(*db);
    int step = 0;
    // step > 0 means an insert step failed; 0 means the commit did.
    if (!insert_data(*db, progress, &step))
        return ExportFailure{step > 0 ? Stage::Step : Stage::Commit, step, db->lastError()};
    // The file is written only after the commit, so path never receives a partial database.
    if (!db->SaveToFile(path))
        return ExportFailure{Stage::File, 0, db->lastError()};
    return std::nullopt;
}

QString FailureText(const ExportFailure& failure)
{
    QString head;
    switch (failure.stage) {
    case Stage::Schema: head = ModFunLang::GetLangText(3202); break;
    case Stage::Step:
        // The two arguments are the step number and its tables, read from kInsertSteps[step - 1];
        // step 9 names "Wander_Channel". The index is only valid for steps 1 to 21.
        head = ModFunLang::GetLangText(3203)
                   .arg(failure.step)
                   .arg(QString::fromLatin1(kInsertSteps[static_cast<std::size_t>(failure.step - 1)].tables));
        break;
    case Stage::Commit: head = ModFunLang::GetLangText(3204); break;
    case Stage::File: head = ModFunLang::GetLangText(3205); break;
    }
    return head + QLatin1Char('\n') + failure.error;
}

bool ExportToFile(const QString& path, const Progress& progress)
{
    const std::optional<ExportFailure> failure = ExportDatabase(path, gBandCode, progress);
    if (failure) {
        platform::msgBox(FailureText(*failure), {}, platform::Buttons::Ok, platform::Icon::Exclamation);
        return false;
    }
    platform::msgBox(QStringLiteral("Export Data to App is Ok"));
    return true;
}

bool cmdCommand1_Click(const Progress& progress)
{
    const QString path = SaveFileName::Ask({}, {}, QStringLiteral(" (*.db3)"));
    if (path.isEmpty())
        return false;
    // cleanPath removes "." and ".." segments and doubled separators; for example,
    // "/home/u/../x//a.db3" becomes "/home/x/a.db3".
    return ExportToFile(QDir::cleanPath(path), progress);
}

} // namespace frm_dataExport_Logic
