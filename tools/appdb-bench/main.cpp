// appdb-bench: times the companion-app database export of a full codeplug (every channel used,
// 10,000 contacts with full-length texts, 250 full group lists, full zones and scan lists, every
// signalling table): the whole export into a temporary folder (schema, the 21 row steps, commit,
// file write and rename) and the row steps alone.
#include "AppDbFullCodeplug.h"

#include "appdb/dbHelp.h"
#include "appdb/frm_dataExport_Logic.h"
#include "core/ModMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    appdbtest::FillFullCodeplug();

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
