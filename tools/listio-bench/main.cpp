// listio-bench: times the list export and the whole list import (reading, conflict checks,
// parsing, resolution and commit) of 10,000 contacts (full-length names, Chinese and Latin) and of
// 256 channels that each call a contact and use a radio ID, a group list and scan lists; and the
// import of 10,000 contacts that all carry one name, which the duplicate renaming has to spread.
#include "FullCodeplug.h"

#include "codeplug/ModInitData.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "listio/Mod_List.h"
#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"
#include "listio/Mod_List_Fun.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

class PrintingPrompter : public platform::Prompter
{
public:
    platform::Answer message(const QString& text, const QString&, platform::Buttons b, platform::Icon) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return platform::defaultAnswer(b);
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    int exec(QDialog&) override { return 0; }
};

void fill()
{
    ModInitData::InitAllTables();
    ModShowFreFun::SetCodeplugLanguageTag(u"GBK");
    fullcodeplug::FillChannels();
    fullcodeplug::FillContacts(false);
    for (int i = 0; i < kContactSlots; ++i)
        if (i % 2)
            gContactList[i].Name = QStringLiteral("联系人%1号").arg(i, 5, 10, QLatin1Char('0'));
    for (int r = 0; r < kRadioIdSlots; ++r) {
        gRadioIdList[r].ID = static_cast<int16_t>(r + 1);
        gRadioIdList[r].Valid = 1;
        gRadioIdList[r].Code = 100 + r;
        gRadioIdList[r].Name = QStringLiteral("Radio ID %1").arg(r);
    }
    for (int g = 0; g < kGCallListSlots; ++g) {
        gGCallList[g].ID = static_cast<int16_t>(g + 1);
        gGCallList[g].Valid = 1;
        gGCallList[g].G_Name = QStringLiteral("Group %1").arg(g);
        gGCallList[g].G_Count = 64;
        for (int m = 0; m < 64; ++m)
            gGCallList[g].Members[m] = (g * 64 + m) % kContactSlots;
    }
    for (int s = 0; s < kScanListSlots; ++s) {
        gScanListTable[s].ID = static_cast<int16_t>(s + 1);
        gScanListTable[s].Valid = 1;
        gScanListTable[s].name = QStringLiteral("Scan %1").arg(s);
    }
    for (int i = 0; i < kChannelSlots; ++i) {
        ChannelRec& c = gChannelList[i];
        c.RX_Fre = 400 + i * 0.0125;
        c.Call_ID = i * 37;
        c.Own_ID = static_cast<int16_t>(i % kRadioIdSlots);
        c.GroupID = static_cast<int16_t>(i % kGCallListSlots + 1);
        c.ScanListIds = {static_cast<uint8_t>(i % 16), static_cast<uint8_t>((i + 1) % 16), 255, 255, 255, 255, 255, 255};
    }
}

double timed(const std::function<bool()>& f, bool& ok)
{
    QElapsedTimer t;
    t.start();
    ok = f() && ok;
    return t.nsecsElapsed() / 1e6;
}

// 10,000 contacts of one name, each duplicate given a new name (the user answers Yes twice).
double importOneName(const QString& folder, bool& ok)
{
    QString text = QStringLiteral("\"No.\",\"Radio ID\",\"Name\"\r\n");
    for (int i = 1; i <= kContactSlots; ++i)
        text += QStringLiteral("\"%1\",\"%2\",\"Same Name\"\r\n").arg(i).arg(100000 + i);
    const QString path = folder + QStringLiteral("/OneName.CSV");
    QFile f(path);
    ok = f.open(QIODevice::WriteOnly) && f.write(text.toLatin1()) > 0 && ok;
    f.close();
    return timed(
        [&] {
            Mod_List_Fun::ResetImport();
            const bool read = Mod_List::ImportFromFile(5, path);
            Mod_List::ResolveImportRefs();
            return read && gImportFailures.empty() && ModShowFreFun::RTrimNul(gContactList[9999].Name) == QStringLiteral("Same Name9999");
        },
        ok);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    PrintingPrompter prompter;
    platform::setPrompter(&prompter);
    QTemporaryDir dir;
    if (qEnvironmentVariableIsEmpty("T410_PROGRAM_DIR"))
        qputenv("T410_PROGRAM_DIR", QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")));
    if (qEnvironmentVariableIsEmpty("T410_USER_DIR"))
        qputenv("T410_USER_DIR", QFile::encodeName(dir.filePath(QStringLiteral("user"))));
    ModMain::LoadEditionAndFlags();
    ModMain::LoadLocaleAndLanguage();
    ModMain::LoadStartIdentity();
    ModMain::LoadOsVersion();
    fill();
    const QString contacts = dir.filePath(QStringLiteral("Contact.CSV"));
    const QString channels = dir.filePath(QStringLiteral("Channel.CSV"));
    bool ok = true;
    const double exportContacts = timed([&] { return Mod_ListExport::ExportToFile(5, contacts); }, ok);
    const double exportChannels = timed([&] { return Mod_ListExport::ExportToFile(0, channels); }, ok);
    auto import = [](int kind, const QString& path) {
        Mod_List_Fun::ResetImport();
        const bool read = Mod_List::ImportFromFile(kind, path);
        Mod_List::ResolveImportRefs();
        return read && gImportFailures.empty();
    };
    const double importContacts = timed([&] { return import(5, contacts); }, ok);
    const double importChannels = timed([&] { return import(0, channels); }, ok);
    std::printf("list files (10,000 contacts, 256 channels):\n");
    std::printf("  export contacts  %8.1f ms\n  export channels  %8.1f ms\n", exportContacts, exportChannels);
    std::printf("  import contacts  %8.1f ms\n  import channels  %8.1f ms\n", importContacts, importChannels);
    const double oneName = importOneName(dir.path(), ok);
    std::printf("10,000 contacts of one name, renamed on import:\n  import contacts  %8.1f ms\n", oneName);
    return ok ? 0 : 1;
}
