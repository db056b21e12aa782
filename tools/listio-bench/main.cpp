// listio-bench: the list export and the whole list import (reading, conflict checks, parsing,
// resolution and commit), in a "GBK" codeplug and in an "English" one (the system's code page),
// of these files (names as "listio-bench files" prints them):
//   contacts         10,000 contacts (full-length names, Chinese or accented Latin and plain Latin),
//                    as the export writes them
//   contacts-narrow  the same without their optional columns (the records keep what those held)
//   channels         256 channels that each call a contact and use a radio ID, a group list and
//                    scan lists
//   contacts-latin   the contacts of a codeplug whose names are Western names both code pages
//                    hold ("Jürgen Müll00001"), as the export writes them
//   contacts-utf8    the same saved again as UTF-8 without the mark (a file that reads both ways:
//                    "J眉rgen M眉ll00001" in GBK; each cell says what the export writes for its
//                    record as UTF-8, so nothing is asked)
//   channels-latin   the channels of that codeplug ("Zürich 1"), as the export writes them
//   channels-utf8    the same as UTF-8 (a file that reads both ways)
//   channels-renamed the channels above with every name typed over ("Chan 000" as "Site 000"):
//                    each row the record of its number, renamed
//   contacts-renamed the contacts of that codeplug with every name typed over ("Jörg Mayer00001"):
//                    each row is the record of its number, renamed; in a GBK codeplug the names it
//                    held are longer than their field ("ü" takes two bytes there)
//   download         a download of 100,000 records of Western names in the code page
//   download-utf8    the same as UTF-8 (a file that reads both ways, text both ways: asked about,
//                    answered "Read as UTF-8")
//   contacts-jose    10,000 contacts named "José Mü00001" and so on, as the export writes them,
//                    imported into the codeplug of "contacts" (every contact renamed)
//   contacts-jose-utf8  the same as UTF-8: every name is asked about ("José" or "Jos茅" in GBK,
//                    "JosÃ©" in Windows-1252), answered "Read as UTF-8"
//   channels-jose, channels-jose-utf8   its channels ("José1"), so
//   download-jose    a download of 100,000 records named "José 1" and so on, of "Zürich", in the
//                    code page
//   download-jose-utf8  the same as UTF-8: every name and city is asked about ("Jos茅 1" and
//                    "Z眉rich" in GBK, "JosÃ© 1" in Windows-1252 are text too), answered "Read as UTF-8"
//   download-asked   a download of 100,000 records whose every name, city and country a GBK
//                    codeplug asks about (Russian as UTF-8: "Ольга" reads "袨谢褜谐邪" in GBK),
//                    answered "Read as UTF-8"; the English codeplug's code page holds no
//                    Cyrillic: its records carry German names, cities and country
//   download-asked-twin  the same records in the code page, which nothing asks about
//   download-distinct  the same as download-asked but every name and city of its own letters
//                    (no two of the 100,000 alike but for their digits), each asked about
//   download-distinct-twin  the same records in the code page, which nothing asks about
//   one-name         10,000 contacts that all carry one name, which the duplicate renaming spreads
//   cut-alike-1000, -2000, -4000, -8000  the contacts as the export writes them with the names of
//                    the first 1,000 .. 8,000 typed as "Jürgen Müll00001" and so on, which the
//                    radio's 16 bytes of GBK cut alike in groups of a hundred: each later row of a
//                    group renamed (the cost of the renaming, row by row)
//   contacts-refused 10,000 contacts named "Groß 00001" and so on, as UTF-8 behind its mark: the
//                    radio keeps no "ß", every name is refused (20 named, the rest counted)
//   contacts-refused-twin  the same named "Grün 00001" and so on, imported
//   download-refused, download-refused-twin  the download above so, as UTF-8 behind its mark:
//                    every record of the one left out, the file refused; its twin imported
//   one-name-renumbered  in same-name mode, a codeplug of 10,000 contacts of one name, its export's
//                    rows in reverse order under the numbers of their places: every record moved
//   full-set         every list of the fullest codeplug the bench makes (the lists above, zones,
//                    scan-list members, roaming, signalling entries, status messages), imported
//                    through its list index file
//   set              every list of the codeplug of contacts and channels above, through its index
//   set-renumbered   the same with the rows of every list matched by name in reverse order under
//                    the numbers of their places (a sorted spreadsheet): every record moved
//   set-swapped      the same with the names of every list others name swapped in pairs in every
//                    file (a find-and-replace over the set): renames only
//   full-set-renumbered, full-set-swapped   the full set so
// A question is answered as a user who wants the file imported answers it: Yes to the duplicate
// names (the later rows get new names), and the encoding question with the reading the file was
// written in. Every import says whether it imported the file, and if not, where it stopped.
//
// "listio-bench [ROUNDS]" times every figure; beside the export and the import of contacts and
// channels, in the same run, their floor: a minimal reader of the same file (split the lines,
// unquote the cells, decode the code page, nothing else) and a minimal writer of the same bytes
// (quote and join the cells, encode, write through the same atomic file write); and, when python3
// is found, Python's csv module reading the same file in the same code page, as a yardstick from
// outside the program. Every figure is given as the best and the median of the rounds; an import
// is timed in no more rounds than fit in 10 s of wall time (at least one), so that a slow one does
// not hold up the run, and the rounds it took are told beside it when fewer.
// LISTIO_BENCH_EDITION=English runs the English edition, else the China edition.
// "listio-bench prepare DIR" writes every input of both codeplugs into DIR/GBK and DIR/English;
// "listio-bench once GBK|English FILE [DIR]" imports one of them once (made in a temporary folder
// when DIR is not given), for an instruction count of the import alone
// (valgrind --tool=callgrind --toggle-collect='*importOnce*'), and prints its peak resident set.
// instructions.sh runs every file under callgrind and prints the table.
// LISTIO_BENCH_AFTER=DIR (with "once"): after the import, every list exported into DIR (ListSet.LST
// and its files) and the codeplug saved as DIR/codeplug.bin, so that two builds' stored values can
// be compared byte for byte.
#include "FullCodeplug.h"

#include "codeplug/ModInitData.h"
#include "codeplug/ModPreFile.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "listio/Mod_List.h"
#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"
#include "listio/Mod_List_Fun.h"
#include "listio/Mod_list_LineStr.h"
#include "platform/Files.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <iterator>
#include <malloc.h>
#include <vector>

namespace {

QString firstLine(const QString& text, int width = 90)
{
    QString line = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (line.size() > width)
        line = line.left(width - 3) + QStringLiteral("...");
    return line;
}

// Answers every question as a user who wants the file imported, and keeps what was asked.
class BenchPrompter : public platform::Prompter
{
public:
    // The reading the file was written in, which answers the encoding question: "UTF-8" or
    // "code page" ("" leaves the question's default, import nothing).
    QString readAs;
    // The answers to the questions of the current import (LISTIO_BENCH_VERBOSE prints the questions).
    QStringList asked;
    bool verbose = false;

    // Yes to the questions (the duplicate names: go on, and give the later rows new names).
    platform::Answer message(const QString& text, const QString&, platform::Buttons b, platform::Icon) override
    {
        if (verbose)
            std::fprintf(stderr, "message: %s\n", qPrintable(text));
        if (b == platform::Buttons::YesNo || b == platform::Buttons::YesNoDefaultNo) {
            asked << QStringLiteral("Yes");
            return platform::Answer::Yes;
        }
        return platform::defaultAnswer(b);
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    int exec(QDialog&) override { return 0; }
    // A question with buttons of its own: the encoding question, whose last button imports
    // nothing and the others read the file as their captions name. Not marked override: the build
    // before that question had no such member, and the bench is built against it too.
    int choose(const QString& text, const QString&, const QStringList& buttons, int defaultIndex, platform::Icon)
    {
        int chosen = defaultIndex;
        for (int i = 0; i + 1 < buttons.size(); ++i) {
            const bool utf8 = buttons[i].contains(QLatin1String("UTF-8"));
            if (readAs == QLatin1String("UTF-8") ? utf8 : readAs == QLatin1String("code page") && !utf8) {
                chosen = i;
                break;
            }
        }
        if (verbose)
            std::fprintf(stderr, "question: %s\n", qPrintable(text));
        asked << QLatin1Char('"') + platform::PlainCaption(buttons.value(chosen)) + QLatin1Char('"');
        return chosen;
    }
};

BenchPrompter gPrompter;

// ---- The codeplugs ----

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

// fill() with its contacts and channels named after contact and channel (their %1 the record's
// index, a contact's of five digits).
void fillNamed(bool gbk, const QString& contact, const QString& channel)
{
    fill(gbk);
    for (int i = 0; i < kContactSlots; ++i)
        gContactList[i].Name = contact.arg(i, 5, 10, QLatin1Char('0'));
    for (int i = 0; i < kChannelSlots; ++i)
        gChannelList[i].Name = channel.arg(i);
}

// fill() with the names of contacts and channels Western names that both code pages hold ("ü" is
// in GBK too), so that a file of them reads both in the code page and as UTF-8.
void fillLatin(bool gbk) { fillNamed(gbk, QStringLiteral("Jürgen Müll%1"), QStringLiteral("Zürich %1")); }

// fill() with Western names whose UTF-8 reads in GBK as a name too ("José" as "Jos茅"), so that a
// GBK codeplug's import of them as UTF-8 asks about every one; the channels' within the 8 bytes
// the radio keeps of a channel's name in GBK.
void fillJose(bool gbk) { fillNamed(gbk, QStringLiteral("José Mü%1"), QStringLiteral("José%1")); }

// fill() with every contact named alike, as a codeplug of same-name mode may hold them.
void fillOneName(bool gbk)
{
    fill(gbk);
    for (ContactRec& c : gContactList)
        c.Name = QStringLiteral("Same Name");
}

// The fullest codeplug: fill() and every other list a list file carries, each full.
void fillFull(bool gbk)
{
    fill(gbk);
    // 16 zones of 16 channels each, every channel in one zone.
    for (int z = 0; z < kZoneSlots; ++z) {
        ZoneRec& zone = gZoneList[z];
        zone.ID = static_cast<int16_t>(z + 1);
        zone.Valid = 1;
        zone.ZoneName = QStringLiteral("Zone %1").arg(z);
        zone.MemberSet.CH_Count = 16;
        for (int m = 0; m < 16; ++m)
            zone.MemberSet.Members[m] = static_cast<int16_t>(z * 16 + m);
        zone.CurWorkCH = zone.MemberSet.Members[0];
        zone.CurWorkCH_Sub = zone.MemberSet.Members[1];
    }
    // Scan lists of 32 members, each scanned in the zone that holds it.
    for (int s = 0; s < kScanListSlots; ++s) {
        ScanMembersRec& m = gScanListTable[s].MemberSet;
        m.cH_Count = 32;
        for (int k = 0; k < 32; ++k) {
            const int channel = (s * 16 + k) % kChannelSlots;
            m.MemberChannels[k] = static_cast<int16_t>(channel);
            m.MemberAux[k] = static_cast<int16_t>(channel / 16);
        }
    }
    for (int i = 0; i < kRoamChannelSlots; ++i) {
        RoamChannelRec& c = gRoamChannelList[i];
        c.Valid = 1;
        c.RX_Freq = 400 + i * 0.0125;
        c.TX_Freq = 405 + i * 0.0125;
        c.CC = static_cast<uint8_t>(i % 16);
        c.Slot = static_cast<uint8_t>(i % 2);
        c.WCName = QStringLiteral("Roam %1").arg(i);
    }
    for (int z = 0; z < kRoamZoneSlots; ++z) {
        RoamZoneRec& zone = gRoamZoneList[z];
        zone.ID = static_cast<int16_t>(z + 1);
        zone.Valid = 1;
        zone.Name = QStringLiteral("Roam zone %1").arg(z);
        zone.RomaCH_Count = 64;
        for (int m = 0; m < 64; ++m)
            zone.Members[m] = static_cast<int16_t>((z * 4 + m) % kRoamChannelSlots);
    }
    for (size_t i = 0; i < gDtmf.Codes.size(); ++i) {
        const QString code = QStringLiteral("%1").arg(1000 + i);
        gDtmf.Codes[i].Code = code;
        gDtmf.Codes[i].Length = static_cast<int16_t>(code.size());
    }
    for (size_t i = 0; i < gTone2.Codes.size(); ++i) {
        Tone2CodeRec& e = gTone2.Codes[i];
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 1;
        e.FirstTone = 300 + 10.0 * static_cast<double>(i);
        e.SecondTone = 1000 + 10.0 * static_cast<double>(i);
        e.ToneShow = QStringLiteral("2T%1").arg(i);
    }
    for (size_t i = 0; i < gTone5.IdList.size(); ++i) {
        Tone5CodeRec& e = gTone5.IdList[i];
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 1;
        const QString tones = QStringLiteral("%1").arg(10000 + i);
        e.Tones = tones;
        e.ToneCount = static_cast<uint8_t>(tones.size());
        e.ToneSet = static_cast<uint8_t>(i % 16);
        e.ToneLong = 40;
        e.ToneShow = QStringLiteral("5T%1").arg(i);
    }
    for (size_t i = 0; i < gMdc.IdList.size(); ++i) {
        MdcIdRec& m = gMdc.IdList[i];
        m.Valid = 1;
        m.Option2 = 0;
        m.Id2 = static_cast<int32_t>(0x1000 + i);
        m.Name = QStringLiteral("ZDC%1").arg(i);
    }
    for (size_t i = 0; i < gOneTouch.StatusMsgs.size(); ++i) {
        StatusMsgRec& s = gOneTouch.StatusMsgs[i];
        s.ID = static_cast<int16_t>(i + 1);
        s.Valid = 1;
        s.Content = gbk ? QStringLiteral("状态消息%1").arg(i) : QStringLiteral("Status message %1").arg(i);
    }
}

// ---- The files ----

struct BenchFile
{
    const char* name;      // as the command line names it
    int kind;              // list kind; -1: a list index file
    const char* fileName;  // in the codeplug's folder
    const char* readAs;    // the reading it is written in: "code page" or "UTF-8"
    enum Codeplug { Plain, Latin, Full, OneName } codeplug;  // imported into fill()'s, fillLatin()'s, fillFull()'s, fillOneName()'s
    bool sameName = false;  // imported in same-name mode
};

const BenchFile kFiles[] = {
    {"contacts", 5, "Contact.CSV", "code page", BenchFile::Plain},
    {"contacts-narrow", 5, "Narrow.CSV", "code page", BenchFile::Plain},
    {"channels", 0, "Channel.CSV", "code page", BenchFile::Plain},
    {"contacts-latin", 5, "ContactLatin.CSV", "code page", BenchFile::Latin},
    {"contacts-utf8", 5, "ContactUtf8.CSV", "UTF-8", BenchFile::Latin},
    {"channels-latin", 0, "ChannelLatin.CSV", "code page", BenchFile::Latin},
    {"channels-utf8", 0, "ChannelUtf8.CSV", "UTF-8", BenchFile::Latin},
    {"contacts-renamed", 5, "ContactRenamed.CSV", "code page", BenchFile::Latin},
    {"channels-renamed", 0, "ChannelRenamed.CSV", "code page", BenchFile::Plain},
    {"download", 5, "Download.cgi", "code page", BenchFile::Plain},
    {"download-utf8", 5, "DownloadUtf8.cgi", "UTF-8", BenchFile::Plain},
    {"contacts-jose", 5, "ContactJose.CSV", "code page", BenchFile::Plain},
    {"contacts-jose-utf8", 5, "ContactJoseUtf8.CSV", "UTF-8", BenchFile::Plain},
    {"channels-jose", 0, "ChannelJose.CSV", "code page", BenchFile::Plain},
    {"channels-jose-utf8", 0, "ChannelJoseUtf8.CSV", "UTF-8", BenchFile::Plain},
    {"download-jose", 5, "DownloadJose.cgi", "code page", BenchFile::Plain},
    {"download-jose-utf8", 5, "DownloadJoseUtf8.cgi", "UTF-8", BenchFile::Plain},
    {"download-asked", 5, "DownloadAsked.cgi", "UTF-8", BenchFile::Plain},
    {"download-asked-twin", 5, "DownloadAskedTwin.cgi", "code page", BenchFile::Plain},
    {"download-distinct", 5, "DownloadDistinct.cgi", "UTF-8", BenchFile::Plain},
    {"download-distinct-twin", 5, "DownloadDistinctTwin.cgi", "code page", BenchFile::Plain},
    {"one-name", 5, "OneName.CSV", "code page", BenchFile::Plain},
    {"cut-alike-1000", 5, "CutAlike1000.CSV", "code page", BenchFile::Plain},
    {"cut-alike-2000", 5, "CutAlike2000.CSV", "code page", BenchFile::Plain},
    {"cut-alike-4000", 5, "CutAlike4000.CSV", "code page", BenchFile::Plain},
    {"cut-alike-8000", 5, "CutAlike8000.CSV", "code page", BenchFile::Plain},
    {"contacts-refused", 5, "ContactRefused.CSV", "UTF-8", BenchFile::Plain},
    {"contacts-refused-twin", 5, "ContactRefusedTwin.CSV", "UTF-8", BenchFile::Plain},
    {"download-refused", 5, "DownloadRefused.cgi", "UTF-8", BenchFile::Plain},
    {"download-refused-twin", 5, "DownloadRefusedTwin.cgi", "UTF-8", BenchFile::Plain},
    {"one-name-renumbered", 5, "OneNameRenumbered.CSV", "code page", BenchFile::OneName, true},
    {"full-set", -1, "full/ListSet.LST", "code page", BenchFile::Full},
    {"set", -1, "set/ListSet.LST", "code page", BenchFile::Plain},
    {"set-renumbered", -1, "setnum/ListSet.LST", "code page", BenchFile::Plain},
    {"set-swapped", -1, "setswap/ListSet.LST", "code page", BenchFile::Plain},
    {"full-set-renumbered", -1, "fullnum/ListSet.LST", "code page", BenchFile::Full},
    {"full-set-swapped", -1, "fullswap/ListSet.LST", "code page", BenchFile::Full},
};

// Files that read both ways, each beside the file of the same names in the code page.
const std::pair<const char*, const char*> kBothWays[] = {
    {"contacts-utf8", "contacts-latin"},         {"channels-utf8", "channels-latin"},
    {"download-utf8", "download"},               {"contacts-jose-utf8", "contacts-jose"},
    {"channels-jose-utf8", "channels-jose"},     {"download-jose-utf8", "download-jose"},
    {"download-asked", "download-asked-twin"},   {"download-distinct", "download-distinct-twin"}};

const BenchFile* findFile(const QByteArray& name)
{
    for (const BenchFile& f : kFiles)
        if (name == f.name)
            return &f;
    return nullptr;
}

// ---- Timing ----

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

// One more round of a figure: its wall-clock and processor time.
void timeRound(Figure& fig, const std::function<bool()>& f, bool& ok)
{
    const double c0 = cpuMs();
    const double wall = timed(f, ok);
    fig.add(wall, cpuMs() - c0);
}

// ---- The import ----

// The whole import of one file: reading, checks, resolution, commit (kind -1: a list index file
// and every file it names). False when a question stopped it. Not inlined, so that an instruction
// count can be taken of it alone.
__attribute__((noinline)) bool importOnce(int kind, const QString& path)
{
    Mod_List_Fun::ResetImport();
    const bool read = kind < 0 ? Mod_List::ImportFromFileList(path) : Mod_List::ImportFromFile(kind, path);
    if (read)
        Mod_List::ResolveImportRefs();
    return read;
}

// What became of the last import: imported, or where it stopped.
struct Outcome
{
    bool imported = false;
    QString text;
};

Outcome judge(bool read)
{
    Outcome o;
    QString why;
    if (!read) {
        why = gPrompter.asked.isEmpty() ? QStringLiteral("stopped without a question")
                                        : QStringLiteral("stopped by the answer ") + gPrompter.asked.last();
    } else if (Mod_List::AnyFileRefused()) {
        for (const ImportFailure& f : gImportFailures)
            if (f.kind < 0 || Mod_ListPort::IsImportRead(f.kind)) {
                why = QStringLiteral("refused: ") + firstLine(f.reason);
                break;
            }
    } else if (!Mod_List::AnyListImported()) {
        why = QStringLiteral("no list read");
    }
    o.imported = why.isEmpty();
    o.text = o.imported ? QStringLiteral("imported") : QStringLiteral("NOT IMPORTED, ") + why;
    if (o.imported && !gPrompter.asked.isEmpty())
        o.text += QStringLiteral(" after %1 %2 answered %3")
                      .arg(gPrompter.asked.size())
                      .arg(gPrompter.asked.size() == 1 ? QStringLiteral("question") : QStringLiteral("questions"),
                           gPrompter.asked.join(QStringLiteral(", ")));
    if (!gImportNotes.empty())
        o.text += QStringLiteral("; note: ") + firstLine(gImportNotes.front().reason, 60);
    if (!gImportChanges.isEmpty())
        o.text += QStringLiteral("; %1 kinds of change beyond the files").arg(gImportChanges.size());
    return o;
}

// The tables as the file is imported into, the prompter set to answer for it.
void prepareImport(bool gbk, const BenchFile& f)
{
    gSameName = f.sameName ? 1 : 0;
    switch (f.codeplug) {
    case BenchFile::Plain: fill(gbk); break;
    case BenchFile::Latin: fillLatin(gbk); break;
    case BenchFile::Full: fillFull(gbk); break;
    case BenchFile::OneName: fillOneName(gbk); break;
    }
    gPrompter.readAs = QString::fromLatin1(f.readAs);
    gPrompter.asked.clear();
}

// Resident set sizes of the process from /proc/self/status, in kB: "VmRSS" (now) or "VmHWM"
// (its peak since the start or the last reset).
long statusKb(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(QByteArray(field) + ':'))
            return line.mid(static_cast<qsizetype>(qstrlen(field)) + 1).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Memory freed back to the system and the peak resident set reset to the present one, so that
// the next VmHWM is the peak of what follows.
bool resetPeak()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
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

// ---- Making the inputs ----

// Whether a file of UTF-8 reads in the codeplug's code page too, every byte, and otherwise.
bool readsBothWays(const QString& path)
{
    const auto bytes = platform::files::readAll(path);
    if (!bytes)
        return false;
    const QString cp = ModShowFreFun::FromTextBytes(*bytes);
    const bool both = !cp.contains(QChar(0xFFFD)) && cp != QString::fromUtf8(*bytes);
    if (!both)
        std::fprintf(stderr, "%s does not read both ways in code page %d\n", qPrintable(path), ModShowFreFun::TextCodePage());
    return both;
}

// The file's text saved again as UTF-8 without the mark: it must read both ways, the code page
// reading every byte of it otherwise than UTF-8 does.
bool saveAsUtf8(const QString& from, const QString& to)
{
    const auto bytes = platform::files::readAll(from);
    if (!bytes || !platform::files::writeAtomic(to, ModShowFreFun::FromTextBytes(*bytes).toUtf8()))
        return false;
    return readsBothWays(to);
}

constexpr int kDownloadRecords = 100000;

// A download of public IDs: records of Western names, as UTF-8 or in the codeplug's code page.
// Their letters are in both code pages (GBK too holds "ü"), so that both files carry the same
// names, and the UTF-8 one reads both ways.
bool writeDownload(const QString& path, bool utf8, const QString& name = QStringLiteral("Müller"), bool marked = false)
{
    QString text = QStringLiteral("Radio ID,Callsign,Name,City,State,Country,Remarks<br/>\r\n");
    text.reserve(kDownloadRecords * 72);
    for (int i = 1; i <= kDownloadRecords; ++i) {
        const QString n = QString::number(i);
        text += QString::number(3100000 + i) + QStringLiteral(",HB9") + n + QLatin1Char(',') + name + QLatin1Char(' ') + n
            + QStringLiteral(",Zürich,ZH,Schweiz,Bahnhofstrasse ") + n + QStringLiteral("<br/>\r\n");
    }
    if (marked)
        return platform::files::writeAtomic(path, "\xEF\xBB\xBF" + text.toUtf8());
    return platform::files::writeAtomic(path, utf8 ? text.toUtf8() : ModShowFreFun::ToTextBytes(text))
        && (!utf8 || readsBothWays(path));
}

// 10,000 contacts named "name 00001" and so on, as UTF-8 behind its mark (read so, unasked).
bool writeNamedContacts(const QString& path, const QString& name)
{
    QString text = QStringLiteral("\"No.\",\"Radio ID\",\"Name\"\r\n");
    for (int i = 1; i <= kContactSlots; ++i)
        text += QStringLiteral("\"%1\",\"%2\",\"%3 %4\"\r\n").arg(i).arg(100000 + i).arg(name).arg(i, 5, 10, QLatin1Char('0'));
    return platform::files::writeAtomic(path, "\xEF\xBB\xBF" + text.toUtf8());
}

// The codeplug's own contact file with the names of its first n rows typed as "Jürgen Müll00001"
// and so on: longer than the radio's 16 bytes of GBK ("ü" takes two), they are cut alike in
// groups of a hundred, and every later row of a group is renamed.
bool writeCutAlike(const QString& path, int n)
{
    if (!Mod_ListExport::ExportToFile(ListFileKind::Contact, path))
        return false;
    Rows rows;
    if (!floorRead(path, rows) || static_cast<int>(rows.size()) <= n)
        return false;
    const qsizetype name = rows[0].indexOf(Mod_ListPort::ExportedTitle(ListFileKind::Contact, 3));
    if (name < 0)
        return false;
    QString text;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (r >= 1 && r <= static_cast<size_t>(n))
            rows[r][name] = QStringLiteral("Jürgen Müll%1").arg(r, 5, 10, QLatin1Char('0'));
        text += Mod_ListExport::JoinCells(rows[r]) + QStringLiteral("\r\n");
    }
    return platform::files::writeAtomic(path, ModShowFreFun::ToTextBytes(text));
}

// A download whose every name, city and country a GBK codeplug asks about, as UTF-8 (Russian:
// "Ольга" reads "袨谢褜谐邪" in GBK), its remarks read as UTF-8 whatever the answer ("Zürich": the
// way changes at every cell); or its twin, the same records in the code page, which nothing asks
// about. The English codeplug's code page holds no Cyrillic: there its records carry German names,
// Austrian cities and country, which it holds. (A GBK name field of 16 bytes holds a record's
// number up to 10,000 and a name of five letters.)
bool writeAskedDownload(const QString& path, bool utf8, bool gbk, bool distinct = false)
{
    const QStringList names =
        (gbk ? QStringLiteral("Ольга Юрий Ирина Борис Глеб Олег Вера Нина Павел Антон")
             : QStringLiteral("Björn Jürg Käthe Sören Jörg Götz Lüder Jöns Märta Börje"))
            .split(QLatin1Char(' '));
    const QStringList cities = (gbk ? QStringLiteral("Москва Казань Самара Омск Пермь")
                                    : QStringLiteral("Mödling Bärnbach Gänserndorf Völkermarkt Kötschach"))
                                   .split(QLatin1Char(' '));
    const QString country = gbk ? QStringLiteral("Россия") : QStringLiteral("Österreich");
    // Letters that spell a record's number (base 16, from its last digit on) into a name or city
    // no other record's is, but for its digits.
    const QString letters = gbk ? QStringLiteral("абвгдежзиклмнопр") : QStringLiteral("äöüßéèáàâêîôûçëï");
    auto spelled = [&](int i, const QString& word) {
        QString s = word;
        for (int k = 0; k < 5; ++k, i >>= 4)
            s += letters[i & 15];
        return s;
    };
    QString text = QStringLiteral("Radio ID,Callsign,Name,City,Country,Remarks<br/>\r\n");
    text.reserve(kDownloadRecords * 64);
    for (int i = 1; i <= kDownloadRecords; ++i) {
        const QString n = QString::number(i);
        const QString name = names[i % names.size()], city = cities[i % cities.size()];
        text += QString::number(2500000 + i) + QStringLiteral(",R") + n + QLatin1Char(',') + n + QLatin1Char(' ')
            + (distinct ? spelled(i, name) : name) + QLatin1Char(',') + (distinct ? spelled(i * 7 + 3, city) : city)
            + QLatin1Char(',') + country + QStringLiteral(",Zürich<br/>\r\n");
    }
    if (!utf8 && ModShowFreFun::FromTextBytes(ModShowFreFun::ToTextBytes(text)) != text) {
        std::fprintf(stderr, "%s: the code page does not hold the records\n", qPrintable(path));
        return false;
    }
    return platform::files::writeAtomic(path, utf8 ? text.toUtf8() : ModShowFreFun::ToTextBytes(text))
        && (!utf8 || readsBothWays(path));
}

// 10,000 contacts of one name: each duplicate is given a new name (the user answers Yes twice).
bool writeOneName(const QString& path)
{
    QString text = QStringLiteral("\"No.\",\"Radio ID\",\"Name\"\r\n");
    for (int i = 1; i <= kContactSlots; ++i)
        text += QStringLiteral("\"%1\",\"%2\",\"Same Name\"\r\n").arg(i).arg(100000 + i);
    return platform::files::writeAtomic(path, text.toLatin1());
}

// The inputs of one codeplug in folder (only the one named by `only` when given), each step
// The names of the records in use of every list others name by name swapped in pairs (the first
// with the second, the third with the fourth, ...): exported so, every file writes the other name
// of each, as a find-and-replace over a set leaves it.
void swapNamesInPairs()
{
    const auto swapIn = [](auto& table, auto name, auto used) {
        std::vector<size_t> in;
        for (size_t i = 0; i < table.size(); ++i)
            if (used(table[i]))
                in.push_back(i);
        for (size_t k = 0; k + 1 < in.size(); k += 2)
            std::swap(table[in[k]].*name, table[in[k + 1]].*name);
    };
    const auto valid = [](const auto& r) { return r.Valid > 0; };
    swapIn(gChannelList, &ChannelRec::Name, valid);
    swapIn(gRadioIdList, &RadioIdRec::Name, valid);
    swapIn(gZoneList, &ZoneRec::ZoneName, valid);
    swapIn(gScanListTable, &ScanListRec::name, valid);
    swapIn(gContactList, &ContactRec::Name, valid);
    swapIn(gGCallList, &GCallListRec::G_Name, valid);
    swapIn(gRoamChannelList, &RoamChannelRec::WCName, valid);
    swapIn(gRoamZoneList, &RoamZoneRec::Name, valid);
}

// The rows of a list file put in reverse order, each under the number of the place it takes:
// every record moved to another number.
bool renumberFile(const QString& path, int kind)
{
    const auto bytes = platform::files::readAll(path);
    if (!bytes)
        return false;
    QStringList lines = ModShowFreFun::FromTextBytes(*bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (lines.size() < 3)
        return true;
    const bool comma = kind == ListFileKind::Zone;
    std::vector<QStringList> rows;
    for (qsizetype l = 1; l < lines.size(); ++l) {
        QStringList cells = Mod_list_LineStr::SplitCsvLine(lines[l]);
        if (comma && !cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        rows.push_back(cells);
    }
    QString text = lines[0] + QStringLiteral("\r\n");
    for (size_t r = 0; r < rows.size(); ++r) {
        QStringList cells = rows[rows.size() - 1 - r];
        cells[0] = rows[r].value(0);
        text += Mod_ListExport::JoinCells(cells, comma) + QStringLiteral("\r\n");
    }
    return platform::files::writeAtomic(path, ModShowFreFun::ToTextBytes(text));
}

// The files of a set whose lists match rows by name renumbered so.
bool renumberSet(const QString& folder)
{
    for (const int kind : {ListFileKind::Channel, ListFileKind::RadioId, ListFileKind::Zone, ListFileKind::ScanList,
                           ListFileKind::Contact, ListFileKind::GCallList, ListFileKind::Tone5Code, ListFileKind::Tone2Code,
                           ListFileKind::RoamChannel, ListFileKind::RoamZone, ListFileKind::MdcCode})
        if (!renumberFile(folder + QLatin1Char('/') + Mod_ListPort::DefaultFileName(kind), kind))
            return false;
    return true;
}

// timed when `report`. The tables are left as fill() or fillFull() leaves them.
bool makeInputs(bool gbk, const QString& folder, const QByteArray& only, bool report)
{
    for (const char* sub : {"full", "set", "setnum", "setswap", "fullnum", "fullswap"})
        if (!QDir().mkpath(folder + QLatin1Char('/') + QLatin1String(sub)))
            return false;
    auto path = [&](const char* name) { return folder + QLatin1Char('/') + QLatin1String(findFile(name)->fileName); };
    auto want = [&](std::initializer_list<const char*> names) {
        return only.isEmpty() || std::any_of(names.begin(), names.end(), [&](const char* n) { return only == n; });
    };
    bool ok = true;
    auto step = [&](const char* what, const std::function<bool()>& make) {
        QElapsedTimer t;
        t.start();
        const bool made = make();
        if (report)
            std::printf("  %-8s %-20s %8.1f ms%s\n", gbk ? "GBK" : "English", what, t.nsecsElapsed() / 1e6,
                        made ? "" : " FAILED");
        ok = made && ok;
    };
    fill(gbk);
    if (want({"contacts", "contacts-narrow"}))
        step("contacts", [&] { return Mod_ListExport::ExportToFile(5, path("contacts")); });
    if (want({"channels"}))
        step("channels", [&] { return Mod_ListExport::ExportToFile(0, path("channels")); });
    if (want({"contacts-narrow"}))
        step("contacts-narrow", [&] {
            // The record number, the call ID and the name; the call type and alert left out.
            Rows rows;
            if (!floorRead(path("contacts"), rows))
                return false;
            const QStringList header = rows[0];
            return keepColumns(rows, header.mid(0, 2) << header.value(header.size() - 3), path("contacts-narrow"));
        });

    if (want({"download"}))
        step("download", [&] { return writeDownload(path("download"), false); });
    if (want({"download-utf8"}))
        step("download-utf8", [&] { return writeDownload(path("download-utf8"), true); });
    if (want({"download-asked"}))
        step("download-asked", [&] { return writeAskedDownload(path("download-asked"), true, gbk); });
    if (want({"download-asked-twin"}))
        step("download-asked-twin", [&] { return writeAskedDownload(path("download-asked-twin"), false, gbk); });
    if (want({"download-distinct"}))
        step("download-distinct", [&] { return writeAskedDownload(path("download-distinct"), true, gbk, true); });
    if (want({"download-distinct-twin"}))
        step("download-distinct-twin", [&] { return writeAskedDownload(path("download-distinct-twin"), false, gbk, true); });
    if (want({"one-name"}))
        step("one-name", [&] { return writeOneName(path("one-name")); });
    if (want({"download-jose"}))
        step("download-jose", [&] { return writeDownload(path("download-jose"), false, QStringLiteral("José")); });
    for (const int n : {1000, 2000, 4000, 8000}) {
        const QByteArray name = "cut-alike-" + QByteArray::number(n);
        if (want({name.constData()}))
            step(name.constData(), [&] { return writeCutAlike(path(name.constData()), n); });
    }
    // Every name one the radio cannot keep (GBK holds no "ß"), refused; beside the same of names
    // it keeps.
    if (want({"contacts-refused"}))
        step("contacts-refused", [&] { return writeNamedContacts(path("contacts-refused"), QStringLiteral("Groß")); });
    if (want({"contacts-refused-twin"}))
        step("contacts-refused-twin", [&] { return writeNamedContacts(path("contacts-refused-twin"), QStringLiteral("Grün")); });
    if (want({"download-refused"}))
        step("download-refused", [&] { return writeDownload(path("download-refused"), true, QStringLiteral("Groß"), true); });
    if (want({"download-refused-twin"}))
        step("download-refused-twin",
             [&] { return writeDownload(path("download-refused-twin"), true, QStringLiteral("Grün"), true); });
    if (want({"download-jose-utf8"}))
        step("download-jose-utf8", [&] { return writeDownload(path("download-jose-utf8"), true, QStringLiteral("José")); });
    // The contacts and channels of a codeplug of other names as the export writes them, and saved
    // again as UTF-8.
    const struct
    {
        void (*fill)(bool);
        const char *contacts, *contactsUtf8, *channels, *channelsUtf8;
    } named[] = {{fillLatin, "contacts-latin", "contacts-utf8", "channels-latin", "channels-utf8"},
                 {fillJose, "contacts-jose", "contacts-jose-utf8", "channels-jose", "channels-jose-utf8"}};
    for (const auto& n : named) {
        if (!want({n.contacts, n.contactsUtf8, n.channels, n.channelsUtf8}))
            continue;
        n.fill(gbk);
        step(n.contacts, [&] { return Mod_ListExport::ExportToFile(5, path(n.contacts)); });
        step(n.contactsUtf8, [&] { return saveAsUtf8(path(n.contacts), path(n.contactsUtf8)); });
        step(n.channels, [&] { return Mod_ListExport::ExportToFile(0, path(n.channels)); });
        step(n.channelsUtf8, [&] { return saveAsUtf8(path(n.channels), path(n.channelsUtf8)); });
        fill(gbk);
    }
    if (want({"contacts-renamed"}))
        step("contacts-renamed", [&] {
            // Every name typed over with one of the same length that fits its field in GBK too.
            fillLatin(gbk);
            const bool made = Mod_ListExport::ExportToFile(5, path("contacts-renamed"));
            fill(gbk);
            const auto bytes = platform::files::readAll(path("contacts-renamed"));
            if (!made || !bytes)
                return false;
            QString text = ModShowFreFun::FromTextBytes(*bytes);
            if (text.count(QStringLiteral("Jürgen Müll")) != kContactSlots)
                return false;
            text.replace(QStringLiteral("Jürgen Müll"), QStringLiteral("Jörg Mayer"));
            return platform::files::writeAtomic(path("contacts-renamed"), ModShowFreFun::ToTextBytes(text));
        });
    if (want({"channels-renamed"}))
        step("channels-renamed", [&] {
            // Every name typed over with one of its length, in the codeplug the file is imported into.
            fill(gbk);
            const bool made = Mod_ListExport::ExportToFile(0, path("channels-renamed"));
            const auto bytes = platform::files::readAll(path("channels-renamed"));
            if (!made || !bytes)
                return false;
            QString text = ModShowFreFun::FromTextBytes(*bytes);
            const QRegularExpression name(QStringLiteral("\"Chan (\\d{3})\""));
            if (text.count(name) != kChannelSlots)
                return false;
            text.replace(name, QStringLiteral("\"Site \\1\""));
            return platform::files::writeAtomic(path("channels-renamed"), ModShowFreFun::ToTextBytes(text));
        });
    if (want({"one-name-renumbered"}))
        step("one-name-renumbered", [&] {
            // Exported in same-name mode (with the call IDs that tell the contacts apart), the rows
            // then in reverse order under the numbers of their places.
            fillOneName(gbk);
            gSameName = 1;
            const bool made = Mod_ListExport::ExportToFile(5, path("one-name-renumbered"))
                && renumberFile(path("one-name-renumbered"), ListFileKind::Contact);
            gSameName = 0;
            fill(gbk);
            return made;
        });
    if (want({"full-set"}))
        step("full-set", [&] {
            fillFull(gbk);
            Mod_List_Fun::FillDefaultListSet();
            return Mod_List_Fun::ExportToFileList(path("full-set"));
        });
    // The sets edited as a technician edits them, each from its codeplug as the import finds it.
    const auto set = [&](const char* name, bool full, bool swapped, bool renumbered) {
        if (!want({name}))
            return;
        step(name, [&] {
            full ? fillFull(gbk) : fill(gbk);
            if (swapped)
                swapNamesInPairs();
            Mod_List_Fun::FillDefaultListSet();
            const bool made = Mod_List_Fun::ExportToFileList(path(name))
                && (!renumbered || renumberSet(QFileInfo(path(name)).absolutePath()));
            full ? fillFull(gbk) : fill(gbk);
            return made;
        });
    };
    set("set", false, false, false);
    set("set-renumbered", false, false, true);
    set("set-swapped", false, true, false);
    set("full-set-renumbered", true, false, true);
    set("full-set-swapped", true, true, false);
    return ok;
}

QString codeplugFolder(const QString& root, bool gbk)
{
    return root + (gbk ? QStringLiteral("/GBK") : QStringLiteral("/English"));
}

// ---- The timing run ----

void printFigure(const char* name, const Figure& program, const Figure& floor)
{
    std::printf("  %-16s %8.1f %8.1f %8.1f %8.1f %6.1f x %8.1f %8.1f %6.1f x\n", name, program.wall(),
                program.wallMedian(), floor.wall(), floor.wallMedian(), program.wallMedian() / floor.wallMedian(),
                program.cpu(), floor.cpu(), program.cpu() / floor.cpu());
}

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

// An import's rounds together, in wall-clock ms, past which it is timed no more: a slow import
// (seconds a round) is timed in fewer rounds, so that the whole run stays within minutes.
constexpr double kImportBudgetMs = 10000;

// Every figure of one codeplug whose inputs lie in folder, each round after round; the imports'
// figures, in the order of kFiles, into imports.
void benchCodeplug(bool gbk, int rounds, const QString& folder, const QString& python, bool& ok,
                   std::vector<Figure>& imports)
{
    fill(gbk);
    auto path = [&](const char* name) { return folder + QLatin1Char('/') + QLatin1String(findFile(name)->fileName); };
    const QString exported = folder + QStringLiteral("/Export.CSV");
    const QString floorFile = folder + QStringLiteral("/Floor.CSV");
    Figure exportContacts, exportChannels, readContacts, readChannels, writeContacts, writeChannels;
    PythonFigure pyContacts, pyChannels;
    Rows contactRows, channelRows;
    bool pythonOk = !python.isEmpty();
    for (int r = 0; r < rounds; ++r) {
        timeRound(exportContacts, [&] { return Mod_ListExport::ExportToFile(5, exported); }, ok);
        if (!sameBytes(exported, path("contacts"))) {
            std::fprintf(stderr, "the contact export wrote other bytes than the bench's input\n");
            ok = false;
        }
        timeRound(exportChannels, [&] { return Mod_ListExport::ExportToFile(0, exported); }, ok);
        timeRound(readContacts, [&] { return floorRead(path("contacts"), contactRows); }, ok);
        timeRound(readChannels, [&] { return floorRead(path("channels"), channelRows); }, ok);
        timeRound(writeContacts, [&] { return floorWrite(floorFile, contactRows); }, ok);
        if (!sameBytes(floorFile, path("contacts"))) {
            std::fprintf(stderr, "the floor writer wrote other bytes than the contact export\n");
            ok = false;
        }
        timeRound(writeChannels, [&] { return floorWrite(floorFile, channelRows); }, ok);
        if (!sameBytes(floorFile, path("channels"))) {
            std::fprintf(stderr, "the floor writer wrote other bytes than the channel export\n");
            ok = false;
        }
        if (pythonOk)
            pythonOk = timePython(python, path("contacts"), static_cast<qsizetype>(contactRows.size()), pyContacts)
                && timePython(python, path("channels"), static_cast<qsizetype>(channelRows.size()), pyChannels);
    }
    // Every import, each round into the tables as they were before it; an import's rounds end
    // early once they have taken kImportBudgetMs together.
    imports.assign(std::size(kFiles), Figure{});
    std::vector<Outcome> outcomes(std::size(kFiles));
    for (size_t k = 0; k < std::size(kFiles); ++k) {
        const BenchFile& f = kFiles[k];
        double spent = 0;
        for (int r = 0; r < rounds && (r == 0 || spent < kImportBudgetMs); ++r) {
            prepareImport(gbk, f);
            bool read = true;
            timeRound(imports[k], [&] { return importOnce(f.kind, folder + QLatin1Char('/') + QLatin1String(f.fileName)); },
                      read);
            spent += imports[k].walls.back();
            const Outcome o = judge(read);
            if (r > 0 && o.text != outcomes[k].text)
                std::fprintf(stderr, "%s: round %d ended otherwise than the first\n", f.name, r + 1);
            outcomes[k] = o;
            ok = o.imported && ok;
        }
    }
    auto figure = [&](const char* name) -> const Figure& { return imports[static_cast<size_t>(findFile(name) - kFiles)]; };
    std::printf("%s codeplug (code page %d):\n", gbk ? "GBK" : "English", ModShowFreFun::TextCodePage());
    std::printf("  %-16s %8s %8s %8s %8s %8s %8s %8s %8s\n", "", "best", "median", "floor", "median", "ratio", "cpu",
                "floor", "ratio");
    printFigure("export contacts", exportContacts, writeContacts);
    printFigure("export channels", exportChannels, writeChannels);
    printFigure("import contacts", figure("contacts"), readContacts);
    printFigure("import channels", figure("channels"), readChannels);
    std::printf("  %-16s %8s %8s %8s   %s\n", "import", "best", "median", "cpu", "what became of the file");
    for (size_t k = 0; k < std::size(kFiles); ++k) {
        const int taken = static_cast<int>(imports[k].walls.size());
        std::printf("  %-16s %8.1f %8.1f %8.1f   %s%s\n", kFiles[k].name, imports[k].wall(), imports[k].wallMedian(),
                    imports[k].cpu(), qPrintable(outcomes[k].text),
                    taken < rounds ? qPrintable(QStringLiteral(" (of %1 rounds)").arg(taken)) : "");
    }
    std::vector<std::pair<const char*, const char*>> pairs{
        {"contacts-narrow", "contacts"}, {"channels-renamed", "channels"}, {"one-name-renumbered", "one-name"}};
    pairs.insert(pairs.end(), std::begin(kBothWays), std::end(kBothWays));
    for (const auto& [name, base] : pairs)
        std::printf("  %s over %s: %.2f x by median, %.2f x by cpu\n", name, base,
                    figure(name).wallMedian() / figure(base).wallMedian(), figure(name).cpu() / figure(base).cpu());
    if (python.isEmpty()) {
        std::printf("  (no python3 found: no comparison with Python's csv module)\n");
    } else if (!pythonOk) {
        std::printf("  (python3 did not read the files: no comparison with Python's csv module)\n");
    } else {
        std::printf("  %-16s %8s %8s %8s %10s %8s\n", "Python csv", "reads", "best", "median", "import/py", "median");
        printPython("import contacts", figure("contacts"), pyContacts);
        printPython("import channels", figure("channels"), pyChannels);
    }
}

int usage()
{
    std::fputs("usage: listio-bench [ROUNDS]\n"
               "       listio-bench files\n"
               "       listio-bench prepare DIR\n"
               "       listio-bench once GBK|English FILE [DIR]\n"
               "LISTIO_BENCH_EDITION=English: the English edition (else the China edition)\n"
               "LISTIO_BENCH_AFTER=DIR (once): the lists and the codeplug as imported, written into DIR\n",
               stderr);
    return 64;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::setPrompter(&gPrompter);
    gPrompter.verbose = qEnvironmentVariableIsSet("LISTIO_BENCH_VERBOSE");
    QTemporaryDir dir;
    if (qEnvironmentVariableIsEmpty("T410_PROGRAM_DIR"))
        qputenv("T410_PROGRAM_DIR", QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")));
    // LISTIO_BENCH_EDITION=English: the program folder's files beside a CountryData.ini that names
    // the English edition (a build's own folder holds none: the China edition).
    const bool english = qgetenv("LISTIO_BENCH_EDITION") == "English";
    if (english) {
        const QDir from(QFile::decodeName(qgetenv("T410_PROGRAM_DIR")));
        const QString to = dir.filePath(QStringLiteral("program"));
        bool made = QDir().mkpath(to);
        for (const QFileInfo& fi : from.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (fi.fileName() != QLatin1String("CountryData.ini"))
                made = QFile::link(fi.absoluteFilePath(), to + QLatin1Char('/') + fi.fileName()) && made;
        made = platform::files::writeAtomic(to + QStringLiteral("/CountryData.ini"), "Soft_English\r\n") && made;
        if (!made) {
            std::fprintf(stderr, "the English edition's program folder was not made\n");
            return 1;
        }
        qputenv("T410_PROGRAM_DIR", QFile::encodeName(to));
    }
    const char* const edition = english ? "English edition" : "China edition";
    if (qEnvironmentVariableIsEmpty("T410_USER_DIR"))
        qputenv("T410_USER_DIR", QFile::encodeName(dir.filePath(QStringLiteral("user"))));
    ModMain::LoadEditionAndFlags();
    ModMain::LoadLocaleAndLanguage();
    ModMain::LoadStartIdentity();
    ModMain::LoadOsVersion();
    const QByteArray command = argc > 1 ? QByteArray(argv[1]) : QByteArray();

    if (command == "files") {
        for (const BenchFile& f : kFiles)
            std::printf("%s\n", f.name);
        return 0;
    }
    if (command == "prepare") {
        if (argc != 3)
            return usage();
        QElapsedTimer t;
        t.start();
        bool ok = true;
        for (bool gbk : {true, false})
            ok = makeInputs(gbk, codeplugFolder(QString::fromLocal8Bit(argv[2]), gbk), {}, true) && ok;
        std::printf("inputs made in %.1f s\n", t.nsecsElapsed() / 1e9);
        return ok ? 0 : 1;
    }
    // One import of one file, for an instruction count and the peak resident set.
    if (command == "once") {
        const BenchFile* f = argc == 4 || argc == 5 ? findFile(argv[3]) : nullptr;
        const QByteArray codeplug = argc > 2 ? QByteArray(argv[2]) : QByteArray();
        if (!f || (codeplug != "GBK" && codeplug != "English"))
            return usage();
        const bool gbk = codeplug == "GBK";
        QString folder;
        if (argc == 5) {
            folder = codeplugFolder(QString::fromLocal8Bit(argv[4]), gbk);
        } else {
            folder = codeplugFolder(dir.path(), gbk);
            if (!makeInputs(gbk, folder, f->name, false)) {
                std::fprintf(stderr, "the input was not made\n");
                return 1;
            }
        }
        const QString file = folder + QLatin1Char('/') + QLatin1String(f->fileName);
        if (!QFile::exists(file)) {
            std::fprintf(stderr, "no such input: %s (run listio-bench prepare DIR first)\n", qPrintable(file));
            return 1;
        }
        prepareImport(gbk, *f);
        // The program has read its language texts before any import (its windows show them): their
        // first reading is no part of an import's cost.
        ModFunLang::GetLangText(29100);
        const bool peakReset = resetPeak();
        const long before = statusKb("VmRSS");
        QElapsedTimer t;
        t.start();
        const bool read = importOnce(f->kind, file);
        const double ms = t.nsecsElapsed() / 1e6;
        const long peak = statusKb("VmHWM");
        const Outcome o = judge(read);
        std::printf("%s, %s %s: %.1f ms; peak RSS %.1f MB%s (%.1f MB before the import); %s\n", edition, argv[2],
                    argv[3], ms, peak / 1024.0, peakReset ? " during the import" : " of the process", before / 1024.0,
                    qPrintable(o.text));
        if (const QString after = qEnvironmentVariable("LISTIO_BENCH_AFTER"); !after.isEmpty()) {
            QDir().mkpath(after);
            Mod_List_Fun::FillDefaultListSet();
            const bool exported = Mod_List_Fun::ExportToFileList(after + QStringLiteral("/ListSet.LST"));
            const bool saved = ModPreFile::SaveCodeplugFile(after + QStringLiteral("/codeplug.bin"));
            std::printf("after the import: lists %s, codeplug %s\n", exported ? "exported" : "NOT exported",
                        saved ? "saved" : "NOT saved");
        }
        return o.imported ? 0 : 2;
    }
    bool isNumber = false;
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt(&isNumber)) : 5;
    if (argc > 2 || (argc > 1 && !isNumber))
        return usage();
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    bool ok = true;
    std::printf("list files, %s, best and median of %d rounds, ms (an import whose rounds pass %.0f s together: of\n"
                "fewer rounds, as told beside it); ratios by median (cpu: processor time, best);\n"
                "Python csv: the program's import against csv.reader of the same file\n",
                edition, rounds, kImportBudgetMs / 1000);
    std::vector<Figure> imports[2];
    for (bool gbk : {true, false}) {
        const QString folder = codeplugFolder(dir.path(), gbk);
        ok = makeInputs(gbk, folder, {}, false) && ok;
        benchCodeplug(gbk, rounds, folder, python, ok, imports[gbk ? 0 : 1]);
    }
    // The same file in both codeplugs, side by side (each codeplug's file of its own names).
    std::printf("English codeplug over GBK codeplug, every import:\n  %-20s %8s %8s %8s %8s %8s\n", "", "GBK",
                "English", "ratio", "cpu", "ratio");
    for (size_t k = 0; k < std::size(kFiles); ++k) {
        const Figure &g = imports[0][k], &e = imports[1][k];
        std::printf("  %-20s %8.1f %8.1f %6.2f x %8.1f %6.2f x\n", kFiles[k].name, g.wallMedian(), e.wallMedian(),
                    e.wallMedian() / g.wallMedian(), e.cpu(), e.cpu() / g.cpu());
    }
    if (!ok)
        std::printf("Not every figure is of a file imported, or an export failed (see above).\n");
    return ok ? 0 : 1;
}
