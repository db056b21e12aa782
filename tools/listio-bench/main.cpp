// listio-bench: times the list export and the whole list import (reading, conflict checks,
// parsing, resolution and commit) of 10,000 contacts (full-length names, Chinese and Latin) and of
// 256 channels that each call a contact and use a radio ID, a group list and scan lists; and the
// import of 10,000 contacts that all carry one name, which the duplicate renaming has to spread.
// Beside each figure, in the same run, its floor: a minimal reader of the same file (split the
// lines, unquote the cells, decode the code page, nothing else) and a minimal writer of the same
// bytes (quote and join the cells, encode, write through the same atomic file write). Every figure
// is the best of a few rounds, wall clock and processor time.
#include "FullCodeplug.h"

#include "codeplug/ModInitData.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "listio/Mod_List.h"
#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"
#include "listio/Mod_List_Fun.h"
#include "platform/Files.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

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

// Wall-clock and processor milliseconds of one run, the best of the rounds kept.
struct Figure
{
    double wall = 1e300, cpu = 1e300;
    void keepBest(double w, double c)
    {
        wall = std::min(wall, w);
        cpu = std::min(cpu, c);
    }
};

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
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

// One more round of a figure: its wall-clock and processor time, the best kept.
void timeBest(Figure& fig, const std::function<bool()>& f, bool& ok)
{
    const double c0 = cpuMs();
    const double wall = timed(f, ok);
    fig.keepBest(wall, cpuMs() - c0);
}

// ---- The floor ----

using Rows = std::vector<QStringList>;

// The cells of a list file as a minimal reader sees them: the whole file decoded from the
// codeplug's code page, lines split at CR and LF, cells at commas outside quotes, quotes removed
// (a doubled one inside a quoted cell kept once).
bool floorRead(const QString& path, Rows& rows)
{
    rows.clear();
    const auto bytes = platform::files::readAll(path);
    if (!bytes)
        return false;
    const QString text = ModShowFreFun::FromTextBytes(*bytes);
    QStringList cells;
    QString cell;
    bool quoted = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != u'"')
                cell += c;
            else if (i + 1 < n && text[i + 1] == u'"')
                cell += text[++i];
            else
                quoted = false;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            cells << cell;
            cell.clear();
        } else if (c == u'\r' || c == u'\n') {
            if (!cells.isEmpty() || !cell.isEmpty()) {
                cells << cell;
                cell.clear();
                rows.push_back(std::move(cells));
                cells = {};
            }
        } else {
            cell += c;
        }
    }
    if (!cells.isEmpty() || !cell.isEmpty())
        rows.push_back(cells << cell);
    return !rows.empty();
}

// The same bytes written back by a minimal writer: every cell quoted (inner quotes doubled),
// commas between, a comma after the last cell of rows that end in one (an empty last cell),
// CR LF, encoded and written atomically as the program writes.
bool floorWrite(const QString& path, const Rows& rows)
{
    QString text;
    for (const QStringList& cells : rows) {
        const qsizetype last = cells.size() > 1 && cells.back().isEmpty() ? cells.size() - 1 : cells.size();
        for (qsizetype k = 0; k < last; ++k) {
            if (k > 0)
                text += u',';
            text += u'"';
            if (cells[k].contains(u'"'))
                text += QString(cells[k]).replace(u'"', QStringLiteral("\"\""));
            else
                text += cells[k];
            text += u'"';
        }
        if (last < cells.size())
            text += u',';
        text += QStringLiteral("\r\n");
    }
    return platform::files::writeAtomic(path, ModShowFreFun::ToTextBytes(text));
}

// Whether two files hold the same bytes (the floor writer must write what the program wrote).
bool sameBytes(const QString& a, const QString& b)
{
    const auto x = platform::files::readAll(a), y = platform::files::readAll(b);
    return x && y && *x == *y;
}

void printFigure(const char* name, const Figure& program, const Figure& floor)
{
    std::printf("  %-16s %8.1f ms %8.1f ms %6.1f x   %8.1f ms %8.1f ms %6.1f x\n", name, program.wall, floor.wall,
                program.wall / floor.wall, program.cpu, floor.cpu, program.cpu / floor.cpu);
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
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QString contacts = dir.filePath(QStringLiteral("Contact.CSV"));
    const QString channels = dir.filePath(QStringLiteral("Channel.CSV"));
    const QString floorFile = dir.filePath(QStringLiteral("Floor.CSV"));
    bool ok = true;
    auto import = [](int kind, const QString& path) {
        Mod_List_Fun::ResetImport();
        const bool read = Mod_List::ImportFromFile(kind, path);
        Mod_List::ResolveImportRefs();
        return read && gImportFailures.empty();
    };
    Figure exportContacts, exportChannels, importContacts, importChannels;
    Figure readContacts, readChannels, writeContacts, writeChannels;
    Rows contactRows, channelRows;
    for (int r = 0; r < rounds; ++r) {
        timeBest(exportContacts, [&] { return Mod_ListExport::ExportToFile(5, contacts); }, ok);
        timeBest(exportChannels, [&] { return Mod_ListExport::ExportToFile(0, channels); }, ok);
        timeBest(importContacts, [&] { return import(5, contacts); }, ok);
        timeBest(importChannels, [&] { return import(0, channels); }, ok);
        timeBest(readContacts, [&] { return floorRead(contacts, contactRows); }, ok);
        timeBest(readChannels, [&] { return floorRead(channels, channelRows); }, ok);
        timeBest(writeContacts, [&] { return floorWrite(floorFile, contactRows); }, ok);
        if (!sameBytes(floorFile, contacts)) {
            std::fprintf(stderr, "the floor writer wrote other bytes than the contact export\n");
            ok = false;
        }
        timeBest(writeChannels, [&] { return floorWrite(floorFile, channelRows); }, ok);
        if (!sameBytes(floorFile, channels)) {
            std::fprintf(stderr, "the floor writer wrote other bytes than the channel export\n");
            ok = false;
        }
    }
    std::printf("list files (10,000 contacts, 256 channels), best of %d rounds:\n", rounds);
    std::printf("  %-16s %11s %11s %8s   %11s %11s %8s\n", "", "wall", "floor", "ratio", "cpu", "floor", "ratio");
    printFigure("export contacts", exportContacts, writeContacts);
    printFigure("export channels", exportChannels, writeChannels);
    printFigure("import contacts", importContacts, readContacts);
    printFigure("import channels", importChannels, readChannels);
    const double oneName = importOneName(dir.path(), ok);
    std::printf("10,000 contacts of one name, renamed on import:\n  import contacts  %8.1f ms\n", oneName);
    return ok ? 0 : 1;
}
