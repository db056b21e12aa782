// listio-bench: times the list export and the whole list import (reading, conflict checks,
// parsing, resolution and commit) of 10,000 contacts (full-length names, Chinese or accented Latin
// and plain Latin) and of 256 channels that each call a contact and use a radio ID, a group list
// and scan lists, in a "GBK" codeplug and in an "English" one (the system's code page); and the
// import of 10,000 contacts that all carry one name, which the duplicate renaming has to spread;
// and the contact file without its optional columns beside the full one (the records keep what the
// columns left out held).
// A file that reads both ways is timed beside the same names in the code page: the contact
// export saved as UTF-8 without the mark, and a download of 100,000 records with Western names.
// "listio-bench once CODEPLUG FILE" imports one such file once, for an instruction count
// (valgrind --tool=callgrind --toggle-collect='*importOnce*').
// Beside each figure, in the same run, its floor: a minimal reader of the same file (split the
// lines, unquote the cells, decode the code page, nothing else) and a minimal writer of the same
// bytes (quote and join the cells, encode, write through the same atomic file write); and, when
// python3 is found, Python's csv module reading the same file in the same code page, as a yardstick
// from outside the program. Every figure is given as the best and the median of the rounds.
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
#include <QProcess>
#include <QStandardPaths>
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
    // Yes to the questions (the duplicate names: go on, and give the later rows new names).
    platform::Answer message(const QString& text, const QString&, platform::Buttons b, platform::Icon) override
    {
        if (b == platform::Buttons::YesNo || b == platform::Buttons::YesNoDefaultNo)
            return platform::Answer::Yes;
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return platform::defaultAnswer(b);
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    int exec(QDialog&) override { return 0; }
    int choose(const QString& text, const QString&, const QStringList&, int defaultIndex, platform::Icon) override
    {
        std::fprintf(stderr, "question: %s\n", qPrintable(text));
        return defaultIndex;
    }
};

void fill(bool gbk)
{
    ModInitData::InitAllTables();
    ModShowFreFun::SetCodeplugLanguageTag(gbk ? u"GBK" : u"English");
    fullcodeplug::FillChannels();
    fullcodeplug::FillContacts(false);
    for (int i = 0; i < kContactSlots; ++i)
        if (i % 2)
            gContactList[i].Name = gbk ? QStringLiteral("联系人%1号").arg(i, 5, 10, QLatin1Char('0'))
                                       : QStringLiteral("Jürgen Müll%1").arg(i, 5, 10, QLatin1Char('0'));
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

// Wall-clock and processor milliseconds of every round of a figure.
struct Figure
{
    std::vector<double> walls, cpus;
    void add(double w, double c)
    {
        walls.push_back(w);
        cpus.push_back(c);
    }
    static double best(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
    static double median(std::vector<double> v)
    {
        if (v.empty())
            return 0;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    double wall() const { return best(walls); }
    double wallMedian() const { return median(walls); }
    double cpu() const { return best(cpus); }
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

// The whole import of one file: reading, checks, resolution, commit. Not inlined, so that an
// instruction count can be taken of it alone.
__attribute__((noinline)) bool importOnce(int kind, const QString& path)
{
    Mod_List_Fun::ResetImport();
    const bool read = Mod_List::ImportFromFile(kind, path);
    Mod_List::ResolveImportRefs();
    return read && gImportFailures.empty();
}

// The file's text saved again as UTF-8 without the mark.
bool saveAsUtf8(const QString& from, const QString& to)
{
    const auto bytes = platform::files::readAll(from);
    return bytes && platform::files::writeAtomic(to, ModShowFreFun::FromTextBytes(*bytes).toUtf8());
}

// A download of public IDs: records of Western names, as UTF-8 or in the codeplug's code page.
bool writeDownload(const QString& path, int records, bool utf8)
{
    QString text = QStringLiteral("Radio ID,Callsign,Name,City,State,Country,Remarks<br/>\r\n");
    for (int i = 1; i <= records; ++i)
        text += QStringLiteral("%1,DL%2,Müller %2,Köln,NRW,Deutschland,Straße %2<br/>\r\n").arg(3100000 + i).arg(i);
    return platform::files::writeAtomic(path, utf8 ? text.toUtf8() : ModShowFreFun::ToTextBytes(text));
}

constexpr int kDownloadRecords = 100000;

// One more round of a figure: its wall-clock and processor time.
void timeRound(Figure& fig, const std::function<bool()>& f, bool& ok)
{
    const double c0 = cpuMs();
    const double wall = timed(f, ok);
    fig.add(wall, cpuMs() - c0);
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

// The file with only the cells of the given titles (the columns a spreadsheet kept).
bool keepColumns(const Rows& rows, const QStringList& titles, const QString& path)
{
    if (rows.empty())
        return false;
    std::vector<qsizetype> keep;
    for (const QString& t : titles)
        if (const qsizetype at = rows[0].indexOf(t); at >= 0)
            keep.push_back(at);
    if (keep.size() != static_cast<size_t>(titles.size()))
        return false;
    Rows out;
    for (const QStringList& r : rows) {
        QStringList cells;
        for (const qsizetype at : keep)
            cells << r.value(at);
        out.push_back(cells);
    }
    return floorWrite(path, out);
}

// Whether two files hold the same bytes (the floor writer must write what the program wrote).
bool sameBytes(const QString& a, const QString& b)
{
    const auto x = platform::files::readAll(a), y = platform::files::readAll(b);
    return x && y && *x == *y;
}

void printFigure(const char* name, const Figure& program, const Figure& floor)
{
    std::printf("  %-16s %8.1f %8.1f %8.1f %8.1f %6.1f x %8.1f %8.1f %6.1f x\n", name, program.wall(),
                program.wallMedian(), floor.wall(), floor.wallMedian(), program.wallMedian() / floor.wallMedian(),
                program.cpu(), floor.cpu(), program.cpu() / floor.cpu());
}

// ---- Python's csv module as a yardstick ----

// Reads the file ten times with csv.reader in the code page's codec and prints, in ms, the first
// read (a script that reads the file once, its process fresh) and the median of the other nine
// (Python warmed up, as the program is in every round but the first), then the rows read.
const char* const kPythonRead = R"(import csv, statistics, sys, time
times = []
for _ in range(10):
    t = time.perf_counter()
    with open(sys.argv[1], encoding=sys.argv[2], newline='') as f:
        rows = list(csv.reader(f))
    times.append((time.perf_counter() - t) * 1e3)
print(times[0], statistics.median(times[1:]), len(rows))
)";

// Python's name of a code page's codec.
QString pythonCodec(int codePage) { return codePage == 936 ? QStringLiteral("gbk") : QStringLiteral("cp%1").arg(codePage); }

// Python's first and warm read of every round.
struct PythonFigure
{
    std::vector<double> once, warm;
};

// One round of Python reading the file; false when python3 failed or read another number of rows.
bool timePython(const QString& python, const QString& path, qsizetype rows, PythonFigure& fig)
{
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromLatin1(kPythonRead), path,
                     pythonCodec(ModShowFreFun::TextCodePage())});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    const QStringList out = QString::fromLatin1(p.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    bool okOnce = false, okWarm = false, okRows = false;
    const double once = out.value(0).toDouble(&okOnce);
    const double warm = out.value(1).toDouble(&okWarm);
    const qsizetype n = out.value(2).toLongLong(&okRows);
    if (!okOnce || !okWarm || !okRows || n != rows)
        return false;
    fig.once.push_back(once);
    fig.warm.push_back(warm);
    return true;
}

// The program's import against Python reading the same file, best against best and median
// against median: once (Python's first read in a fresh process) and warm.
void printPython(const char* name, const Figure& program, const PythonFigure& python)
{
    const char* label = name;
    for (const auto& [reads, times] : {std::pair{"once", &python.once}, std::pair{"warm", &python.warm}}) {
        const double best = Figure::best(*times), median = Figure::median(*times);
        std::printf("  %-16s %8s %8.2f %8.2f %8.2f x %6.2f x\n", label, reads, best, median, program.wall() / best,
                    program.wallMedian() / median);
        label = "";
    }
}

// Every figure of one codeplug, export and import of both lists, each round after round.
void benchCodeplug(bool gbk, int rounds, const QTemporaryDir& dir, const QString& python, bool& ok)
{
    fill(gbk);
    const QString contacts = dir.filePath(QStringLiteral("Contact.CSV"));
    const QString channels = dir.filePath(QStringLiteral("Channel.CSV"));
    const QString floorFile = dir.filePath(QStringLiteral("Floor.CSV"));
    auto import = [](int kind, const QString& path) {
        Mod_List_Fun::ResetImport();
        const bool read = Mod_List::ImportFromFile(kind, path);
        Mod_List::ResolveImportRefs();
        return read && gImportFailures.empty();
    };
    Figure exportContacts, exportChannels, importContacts, importChannels, importNarrow;
    const QString narrow = dir.filePath(QStringLiteral("Narrow.CSV"));
    Figure readContacts, readChannels, writeContacts, writeChannels;
    PythonFigure pyContacts, pyChannels;
    Rows contactRows, channelRows;
    bool pythonOk = !python.isEmpty();
    for (int r = 0; r < rounds; ++r) {
        timeRound(exportContacts, [&] { return Mod_ListExport::ExportToFile(5, contacts); }, ok);
        timeRound(exportChannels, [&] { return Mod_ListExport::ExportToFile(0, channels); }, ok);
        timeRound(importContacts, [&] { return import(5, contacts); }, ok);
        timeRound(importChannels, [&] { return import(0, channels); }, ok);
        timeRound(readContacts, [&] { return floorRead(contacts, contactRows); }, ok);
        timeRound(readChannels, [&] { return floorRead(channels, channelRows); }, ok);
        timeRound(writeContacts, [&] { return floorWrite(floorFile, contactRows); }, ok);
        if (!sameBytes(floorFile, contacts)) {
            std::fprintf(stderr, "the floor writer wrote other bytes than the contact export\n");
            ok = false;
        }
        timeRound(writeChannels, [&] { return floorWrite(floorFile, channelRows); }, ok);
        if (!sameBytes(floorFile, channels)) {
            std::fprintf(stderr, "the floor writer wrote other bytes than the channel export\n");
            ok = false;
        }
        // The record number, the call ID and the name; the call type and alert left out.
        const QStringList header = contactRows.empty() ? QStringList() : contactRows[0];
        if (!keepColumns(contactRows, header.mid(0, 2) << header.value(header.size() - 3), narrow)) {
            std::fprintf(stderr, "the contact file without its optional columns was not written\n");
            ok = false;
        }
        timeRound(importNarrow, [&] { return import(5, narrow); }, ok);
        if (pythonOk)
            pythonOk = timePython(python, contacts, static_cast<qsizetype>(contactRows.size()), pyContacts)
                && timePython(python, channels, static_cast<qsizetype>(channelRows.size()), pyChannels);
    }
    // The same names as UTF-8 without the mark: the file reads both ways.
    const QString contactsUtf8 = dir.filePath(QStringLiteral("ContactUtf8.CSV"));
    const QString download = dir.filePath(QStringLiteral("Download.cgi"));
    const QString downloadUtf8 = dir.filePath(QStringLiteral("DownloadUtf8.cgi"));
    ok = saveAsUtf8(contacts, contactsUtf8) && writeDownload(download, kDownloadRecords, false)
        && writeDownload(downloadUtf8, kDownloadRecords, true) && ok;
    Figure importUtf8, importDownload, importDownloadUtf8;
    for (int r = 0; r < rounds; ++r) {
        timeRound(importUtf8, [&] { return importOnce(5, contactsUtf8); }, ok);
        timeRound(importDownload, [&] { return importOnce(5, download); }, ok);
        timeRound(importDownloadUtf8, [&] { return importOnce(5, downloadUtf8); }, ok);
    }
    std::printf("%s codeplug (code page %d):\n", gbk ? "GBK" : "English", ModShowFreFun::TextCodePage());
    std::printf("  %-16s %8s %8s %8s %8s %8s %8s %8s %8s\n", "", "best", "median", "floor", "median", "ratio", "cpu",
                "floor", "ratio");
    printFigure("export contacts", exportContacts, writeContacts);
    printFigure("export channels", exportChannels, writeChannels);
    printFigure("import contacts", importContacts, readContacts);
    printFigure("import channels", importChannels, readChannels);
    std::printf("  %-16s %8.1f %8.1f   (%.2f x the full file, by median)\n", "contacts narrow", importNarrow.wall(),
                importNarrow.wallMedian(), importNarrow.wallMedian() / importContacts.wallMedian());
    std::printf("  %-16s %8.1f %8.1f   (%.2f x the same names in the code page, by median; cpu %.2f x)\n",
                "contacts UTF-8", importUtf8.wall(), importUtf8.wallMedian(),
                importUtf8.wallMedian() / importContacts.wallMedian(), importUtf8.cpu() / importContacts.cpu());
    std::printf("  %-16s %8.1f %8.1f   (100,000 records in the code page)\n", "download", importDownload.wall(),
                importDownload.wallMedian());
    std::printf("  %-16s %8.1f %8.1f   (%.2f x the same names in the code page, by median; cpu %.2f x)\n",
                "download UTF-8", importDownloadUtf8.wall(), importDownloadUtf8.wallMedian(),
                importDownloadUtf8.wallMedian() / importDownload.wallMedian(), importDownloadUtf8.cpu() / importDownload.cpu());
    if (python.isEmpty()) {
        std::printf("  (no python3 found: no comparison with Python's csv module)\n");
    } else if (!pythonOk) {
        std::printf("  (python3 did not read the files: no comparison with Python's csv module)\n");
    } else {
        std::printf("  %-16s %8s %8s %8s %10s %8s\n", "Python csv", "reads", "best", "median", "import/py", "median");
        printPython("import contacts", importContacts, pyContacts);
        printPython("import channels", importChannels, pyChannels);
    }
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
    // One import of one file, for an instruction count.
    if (argc == 4 && QByteArray(argv[1]) == "once") {
        const bool gbk = QByteArray(argv[2]) == "GBK";
        const QByteArray which = argv[3];
        fill(gbk);
        const QString contacts = dir.filePath(QStringLiteral("Contact.CSV"));
        const QString file = dir.filePath(QStringLiteral("once.") + (which.startsWith("download") ? "cgi" : "CSV"));
        bool made = Mod_ListExport::ExportToFile(5, contacts);
        if (which == "contacts")
            made = made && QFile::copy(contacts, file);
        else if (which == "contacts-utf8")
            made = made && saveAsUtf8(contacts, file);
        else if (which == "download" || which == "download-utf8")
            made = writeDownload(file, kDownloadRecords, which == "download-utf8");
        else
            made = false;
        if (!made) {
            std::fprintf(stderr, "usage: listio-bench once GBK|English contacts|contacts-utf8|download|download-utf8\n");
            return 1;
        }
        QElapsedTimer t;
        t.start();
        const bool imported = importOnce(5, file);
        std::printf("%s %s: %.1f ms%s\n", argv[2], argv[3], t.nsecsElapsed() / 1e6, imported ? "" : " (not imported)");
        return imported ? 0 : 1;
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    bool ok = true;
    std::printf("list files (10,000 contacts, 256 channels), best and median of %d rounds, ms; ratios by median\n"
                "(cpu: processor time, best); Python csv: the program's import against csv.reader of the same file\n",
                rounds);
    benchCodeplug(true, rounds, dir, python, ok);
    benchCodeplug(false, rounds, dir, python, ok);
    fill(true);
    const double oneName = importOneName(dir.path(), ok);
    std::printf("10,000 contacts of one name, renamed on import (GBK):\n  import contacts  %8.1f ms\n", oneName);
    return ok ? 0 : 1;
}
