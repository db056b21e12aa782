// appdb-bench: times the companion-app database export of a full codeplug (every channel used,
// 10,000 contacts with full-length texts, 250 full group lists, full zones and scan lists, every
// signalling table): the whole export into a temporary folder (schema, the 21 row steps, commit,
// file write and rename) and the row steps alone. With --rdt PATH it also saves that codeplug as
// a codeplug file, for exporting it from the program by hand (without the contact remarks, which
// would overflow the file's contact stream).
#include "AppDbFullCodeplug.h"

#include "appdb/dbHelp.h"
#include "appdb/frm_dataExport_Logic.h"
#include "codeplug/ModPreFile.h"
#include "core/ModMain.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Prints every message instead of showing it.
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

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    PrintingPrompter prompter;
    platform::setPrompter(&prompter);
    int runs = 9;
    QString rdt;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--rdt") && i + 1 < args.size())
            rdt = args[++i];
        else
            runs = std::max(1, args[i].toInt());
    }
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    // Edition, locale, model and band as the program starts with them, so that the program
    // opens the saved codeplug file (the language files sit in build/bin beside build/tools).
    if (qEnvironmentVariableIsEmpty("T410_PROGRAM_DIR"))
        qputenv("T410_PROGRAM_DIR", QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")));
    if (qEnvironmentVariableIsEmpty("T410_USER_DIR"))
        qputenv("T410_USER_DIR", QFile::encodeName(dir.filePath(QStringLiteral("user"))));
    ModMain::LoadEditionAndFlags();
    ModMain::LoadLocaleAndLanguage();
    ModMain::LoadStartIdentity();
    ModMain::LoadOsVersion();
    appdbtest::FillFullCodeplug();
    if (!rdt.isEmpty()) {
        const ContactTable contacts = gContactList;
        for (ContactRec& c : gContactList)
            c.Remarks = QString();
        if (!ModPreFile::SaveCodeplugFile(rdt)) {
            std::fprintf(stderr, "could not save %s\n", qPrintable(rdt));
            return 1;
        }
        gContactList = contacts;
    }

    std::vector<double> whole, rows;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        const auto failure = frm_dataExport_Logic::ExportDatabase(dir.filePath("app.db3"), gBandCode);
        whole.push_back(t.nsecsElapsed() / 1e6);
        if (failure) {
            std::fprintf(stderr, "export failed: %s\n", qPrintable(failure->error));
            return 1;
        }

        auto db = dbHelp::OpenMemoryDb();
        if (!db || !frm_dataExport_Logic::createDatabase(*db, gBandCode)) {
            std::fprintf(stderr, "schema failed\n");
            return 1;
        }
        t.restart();
        if (!frm_dataExport_Logic::insert_data(*db, {})) {
            std::fprintf(stderr, "rows failed: %s\n", qPrintable(db->lastError()));
            return 1;
        }
        rows.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("full-codeplug export, %d runs (median / best):\n", runs);
    std::printf("  whole export (schema, 21 steps, commit, file): %8.1f ms / %8.1f ms\n", median(whole),
                *std::min_element(whole.begin(), whole.end()));
    std::printf("  row steps alone:                               %8.1f ms / %8.1f ms\n", median(rows),
                *std::min_element(rows.begin(), rows.end()));
    return 0;
}
