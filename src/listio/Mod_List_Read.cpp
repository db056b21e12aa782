// Reading list files: encoding, lines and .cgi items as a stream, the header, the rows with their
// checks and conflicts, and list index files.
#include "listio/Mod_List.h"

#include "codeplug/Mod_Data_Version.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "core/Mod_Progress.h"
#include "listio/ListFileTexts.h"
#include "listio/Mod_ListPort.h"
#include "listio/Mod_List_Fun.h"
#include "listio/Mod_list_LineStr.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Prompt.h"

#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <functional>
#include <optional>

namespace {

QString T(long long id) { return ListFileTexts::Other(id); }
bool sameName() { return gSameName > 0; }

constexpr qsizetype kChunk = 1 << 20;
constexpr qsizetype kMaxLine = 64 * 1024;

// ---- Conflict keys of the rows staged from the current file ----

// Where the search for a new name stood when it last gave one: the candidate it started from, the
// suffix width and number, and the attempts made.
struct SuffixSearch
{
    QString from;
    int width = 1;
    long number = 1;
    int attempt = 0;
};

struct ConflictIndex
{
    QHash<QString, int> names;  // cleaned name -> lowest staged index
    QHash<int32_t, int> ids;
    QHash<QString, SuffixSearch> suffixes;  // name asked for -> its last search
    void clear()
    {
        names.clear();
        ids.clear();
        suffixes.clear();
    }
};
ConflictIndex gKeys;

void noteName(const QString& name, int index)
{
    auto it = gKeys.names.find(name);
    if (it == gKeys.names.end() || *it > index)
        gKeys.names.insert(name, index);
}
void noteId(int32_t id, int index)
{
    auto it = gKeys.ids.find(id);
    if (it == gKeys.ids.end() || *it > index)
        gKeys.ids.insert(id, index);
}

// The keys of one staged record, once its row is stored.
void indexRecord(int kind, int i)
{
    const ImportStaging& s = gImport();
    const size_t k = static_cast<size_t>(i);
    switch (kind) {
    case ListFileKind::Channel:
        if (s.Channels[k].Valid > 0)
            noteName(ModShowFreFun::RTrimNul(s.Channels[k].Name), i);
        break;
    case ListFileKind::RadioId:
        if (s.RadioIds[k].Valid > 0) {
            noteName(ModShowFreFun::RTrimNul(s.RadioIds[k].Name), i);
            noteId(s.RadioIds[k].Code, i);
        }
        break;
    case ListFileKind::Zone:
        if (s.Zones[k].Valid > 0)
            noteName(ModShowFreFun::RTrimNul(s.Zones[k].ZoneName), i);
        break;
    case ListFileKind::ScanList:
        if (s.ScanLists[k].Valid > 0)
            noteName(ModShowFreFun::RTrimNul(s.ScanLists[k].name), i);
        break;
    case ListFileKind::Contact:
        if (s.Contacts[k].Valid > 0) {
            noteName(ModShowFreFun::RTrimNul(s.Contacts[k].Name), i);
            noteId(s.Contacts[k].Code, i);
        }
        break;
    case ListFileKind::GCallList:
        if (s.GCallLists[k].Valid > 0)
            noteName(ModShowFreFun::RTrimNul(s.GCallLists[k].G_Name), i);
        break;
    case ListFileKind::RoamChannel:
        if (s.RoamChannels[k].Valid > 0)
            noteName(ModShowFreFun::RTrimNul(s.RoamChannels[k].WCName), i);
        break;
    case ListFileKind::RoamZone:
        if (s.RoamZones[k].Valid > 0)
            noteName(ModShowFreFun::RTrimNul(s.RoamZones[k].Name), i);
        break;
    default: break;
    }
}

// ---- Encoding ----

enum class Encoding { CodePage, Utf8 };

// Where a piece of a file's bytes ends: after its last comma or line end (none sits inside a
// double-byte character); 0 when it has none.
qsizetype pieceEnd(const QByteArray& buf)
{
    for (qsizetype i = buf.size() - 1; i >= 0; --i) {
        const char c = buf[i];
        if (c == ',' || c == '\n' || c == '\r')
            return i + 1;
    }
    return 0;
}

// A code-page file of up to this many characters is decoded once, its text kept for the reading.
constexpr qsizetype kKeptText = 4 << 20;

// Where the text starts and how it decodes: a UTF-8 mark is skipped and means UTF-8; UTF-16 is
// refused; otherwise the codeplug's code page, unless some bytes do not decode in it and the
// whole file is valid UTF-8. For the code page, decoded receives the whole text when it is not
// too large to keep.
Encoding chooseEncoding(platform::files::StreamReader& in, qsizetype& skip, std::optional<QString>& decoded)
{
    QByteArray head;
    in.read(head, 4);
    skip = 0;
    decoded.reset();
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
        throw ImportError(T(29167));
    if (head.startsWith("\xEF\xBB\xBF")) {
        in.rewind();
        skip = 3;
        return Encoding::Utf8;
    }
    in.rewind();
    long badLine = 0, lines = 1;
    QByteArray buf;
    QString text;
    bool keep = true;
    for (;;) {
        const qint64 n = in.read(buf, kChunk);
        if (n < 0)
            throw ImportError(T(29178));
        const bool end = n == 0;
        // The pieces the reading decodes later; a stretch without any separator is taken whole
        // here (and not kept: the reading treats it on its own terms).
        qsizetype cut = buf.size();
        if (!end) {
            cut = pieceEnd(buf);
            if (cut <= 0) {
                cut = buf.size();
                keep = false;
            }
        }
        const QByteArray piece = buf.left(cut);
        buf.remove(0, cut);
        const QString part = ModShowFreFun::FromTextBytes(piece);
        const qsizetype bad = part.indexOf(QChar(0xFFFD));
        if (bad >= 0) {
            badLine = lines + part.left(bad).count(QLatin1Char('\n'));
            break;
        }
        keep = keep && text.size() + part.size() <= kKeptText;
        if (keep)
            text += part;
        else
            text.clear();
        lines += piece.count('\n');
        if (end)
            break;
    }
    if (badLine == 0 && keep)
        decoded = std::move(text);
    in.rewind();
    if (badLine == 0)
        return Encoding::CodePage;
    // Only a file the code page cannot read is tried as UTF-8, whole.
    QStringDecoder utf8(QStringDecoder::Utf8);
    for (;;) {
        buf.clear();
        const qint64 n = in.read(buf, kChunk);
        if (n < 0)
            throw ImportError(T(29178));
        if (n == 0)
            break;
        const QString asUtf8 = utf8.decode(buf);
        (void)asUtf8;
    }
    in.rewind();
    if (!utf8.hasError())
        return Encoding::Utf8;
    throw ImportError(T(29165).arg(badLine) + QStringLiteral(": ") + T(29169));
}

// Decoded text of a file in pieces that end at a comma or a line end.
class TextStream
{
public:
    // decoded: the whole text when the encoding check kept it (the file is then not read again).
    TextStream(platform::files::StreamReader& in, Encoding enc, qsizetype skip, std::optional<QString> decoded)
        : in_(in), enc_(enc), decoded_(std::move(decoded))
    {
        if (skip > 0) {
            QByteArray b;
            in_.read(b, skip);
        }
    }
    // The next piece; false at the end.
    bool next(QString& out)
    {
        if (done_)
            return false;
        if (decoded_) {
            out = std::move(*decoded_);
            decoded_.reset();
            done_ = true;
            return true;
        }
        const qint64 n = in_.read(buf_, kChunk);
        if (n < 0)
            throw ImportError(T(29178));
        qsizetype cut = buf_.size();
        if (n > 0) {
            cut = pieceEnd(buf_);
            if (cut == 0 && buf_.size() > kMaxLine)
                throw ImportError(T(29165).arg(line_) + QStringLiteral(": ") + T(29170));
        } else {
            done_ = true;
        }
        const QByteArray piece = buf_.left(cut);
        buf_.remove(0, cut);
        out = enc_ == Encoding::Utf8 ? QString::fromUtf8(piece) : ModShowFreFun::FromTextBytes(piece);
        line_ += piece.count('\n');
        return true;
    }

private:
    platform::files::StreamReader& in_;
    Encoding enc_;
    std::optional<QString> decoded_;
    QByteArray buf_;
    bool done_ = false;
    long line_ = 1;
};

// ---- One file ----

struct FileReader
{
    FileReader(int k, const QString& p) : kind(k), path(p) {}
    int kind;
    QString path;
    long rowCounter = 0;
    long lineNo = 0;
    int headerCells = 0;
    int lastMapped = -1;
    long leftOut = 0;  // records of a download beyond the list's capacity
    QStringList titles;
    QHash<long, long> recordLines;

    QString where() const { return T(29165).arg(lineNo) + QStringLiteral(": "); }
    [[noreturn]] void refuse(const QString& why) const { throw ImportError(where() + why); }

    void header(const QStringList& cells)
    {
        // A spreadsheet that saved the file with another separator leaves the header one cell.
        if (cells.size() == 1 && (cells[0].contains(QLatin1Char(';')) || cells[0].contains(QLatin1Char('\t'))))
            refuse(T(29187));
        if (!Mod_List::MapHeaderCells(kind, cells))
            refuse(T(29168));
        titles = cells;
        headerCells = static_cast<int>(cells.size());
        lastMapped = -1;
        for (int c = 0; c < static_cast<int>(gImportColumnMap.size()) && c < headerCells; ++c)
            if (gImportColumnMap[static_cast<size_t>(c)] >= 0)
                lastMapped = c;
        gImport().ImportedKinds[static_cast<size_t>(kind)] = 1;
        Mod_ListPort::ClearListKind(kind);
        gKeys.clear();
        recordLines.clear();
    }

    // A CSV data line.
    bool dataLine(const QString& line)
    {
        bool over = false;
        QStringList cells = Mod_list_LineStr::SplitCsvLine(line, &over);
        if (over)
            refuse(T(29172).arg(line.left(200)));
        bool empty = true;
        for (const QString& c : cells)
            if (!c.isEmpty()) {
                empty = false;
                break;
            }
        if (rowCounter > Mod_ListPort::GetListCapacity(kind))
            refuse(T(29171).arg(Mod_ListPort::GetListCapacity(kind)));
        if (empty)
            return true;
        if (cells.size() < lastMapped + 1)
            refuse(T(29173).arg(cells.size()).arg(lastMapped + 1));
        for (qsizetype c = headerCells; c < cells.size(); ++c)
            if (!cells[c].isEmpty())
                refuse(T(29174).arg(headerCells));
        return storeRow(cells);
    }

    long recordNumber(const QStringList& cells) const
    {
        if (kind == ListFileKind::Aprs)
            return 1;
        if (kind != ListFileKind::ZoneBars)
            for (qsizetype c = 0; c < cells.size() && c < static_cast<qsizetype>(gImportColumnMap.size()); ++c)
                if (gImportColumnMap[static_cast<size_t>(c)] == 0) {
                    const long n = Mod_List_Fun::GetRecordNumber(kind, cells[c]);
                    return n < 0 ? rowCounter : n;
                }
        return rowCounter;
    }

    bool storeRow(QStringList cells)
    {
        if (cells.size() > static_cast<qsizetype>(gImportColumnMap.size()))
            cells.resize(static_cast<qsizetype>(gImportColumnMap.size()));
        const long rec = recordNumber(cells);
        if (rec == 0)
            refuse(T(29175));
        if (const auto it = recordLines.constFind(rec); it != recordLines.cend())
            refuse(T(29176).arg(*it).arg(lineNo).arg(rec));
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const int col = gImportColumnMap[static_cast<size_t>(c)];
            const int code = Mod_List_Conflict::CheckRowConflict(kind, rec, col, cells[c]);
            if (code == 1) {
                if (!gIdConflictShown) {
                    platform::msgBox(Mod_List_Conflict::GetConflictMessage(1));
                    gIdConflictShown = 1;
                    return false;
                }
            } else if (code == 2) {
                if (!gNameConflictAsked) {
                    gNameConflictAsked = 1;
                    if (platform::msgBox(Mod_List_Conflict::GetConflictMessage(2), {}, platform::Buttons::YesNo)
                        != platform::Answer::Yes)
                        return false;
                    gNameConflictChoice =
                        platform::msgBox(Mod_List_Conflict::GetConflictMessage(3), {}, platform::Buttons::YesNo)
                            == platform::Answer::Yes
                        ? 1
                        : 2;
                }
                if (gNameConflictChoice == 1)
                    cells[c] = Mod_List_Conflict::MakeUniqueName(kind, cells[c]);
            }
        }
        ImportStaging& s = gImport();
        s.ChRowTx.reset();
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const int col = gImportColumnMap[static_cast<size_t>(c)];
            if (col > 0 || (col == 0 && kind == ListFileKind::Aprs)) {
                try {
                    Mod_ListPort::ParseImportField(kind, rec, col, cells[c]);
                } catch (const ImportError& e) {
                    refuse(T(29179).arg(ModShowFreFun::TrimNul(titles.value(c)), e.reason));
                }
            }
        }
        if (kind == ListFileKind::Channel && s.ChRowTx && rec >= 1 && rec <= kChannelSlots) {
            ChannelRec& ch = s.Channels[static_cast<size_t>(rec - 1)];
            const double tx = *s.ChRowTx;
            ch.Dup = tx > ch.RX_Fre ? 1 : tx < ch.RX_Fre ? 2 : 0;
            ch.Offset_Fre = tx > ch.RX_Fre ? tx - ch.RX_Fre : ch.RX_Fre - tx;
        }
        try {
            Mod_ListPort::CheckImportRecord(kind, rec, titles);
        } catch (const ImportError& e) {
            refuse(e.reason);
        }
        recordLines.insert(rec, lineNo);
        if (rec >= 1)
            indexRecord(kind, static_cast<int>(rec - 1));
        Mod_Progress::StepUnit();
        return true;
    }

    bool readCsv(TextStream& text)
    {
        QString partial;
        bool lastCR = false;
        QString piece;
        lineNo = 1;
        auto handle = [&](const QString& line) -> bool {
            bool ok = true;
            if (!line.isEmpty()) {
                if (rowCounter == 0) {
                    if (kind == ListFileKind::GCallList) {
                        gImport().GroupListWideHeader = Mod_Data_Version::IsWideImportHeader(line);
                        Mod_ListPort::InitColumnMap(kind);
                        if (gImport().GroupListWideHeader)
                            gImportColumnMap.assign(static_cast<size_t>(Mod_ListPort::WideGroupSlots(sameName())), 0);
                    }
                    header(Mod_list_LineStr::SplitCsvLine(line));
                } else {
                    ok = dataLine(line);
                }
                ++rowCounter;
            }
            ++lineNo;
            return ok;
        };
        while (text.next(piece)) {
            // The characters between line ends are taken in runs, not one by one.
            const QChar* d = piece.constData();
            const qsizetype n = piece.size();
            qsizetype i = 0;
            while (i < n) {
                if (lastCR && d[i] == u'\n') {
                    lastCR = false;
                    ++i;
                    continue;
                }
                qsizetype end = i;
                while (end < n && d[end] != u'\n' && d[end] != u'\r')
                    ++end;
                if (end > i) {
                    lastCR = false;
                    partial.append(d + i, end - i);
                    if (partial.size() > kMaxLine)
                        refuse(T(29170));
                }
                if (end == n)
                    break;
                lastCR = d[end] == u'\r';
                if (!handle(partial))
                    return false;
                partial.clear();
                i = end + 1;
            }
        }
        if (!partial.isEmpty() && !handle(partial))
            return false;
        if (rowCounter == 0)
            throw ImportError(T(29166));
        return true;
    }

    // A downloaded contact list: items separated by commas and line ends, records by "<br/>".
    bool readCgi(TextStream& text)
    {
        QStringList cells;
        QString item;
        bool quoted = false, inQuotes = false, any = false;
        QString piece;
        lineNo = 1;
        const QString br = QStringLiteral("<br/>");
        auto endItem = [&]() -> bool {
            const QString value = quoted ? item : item.trimmed();
            item.clear();
            quoted = false;
            if (!value.contains(br)) {
                cells << value;
                if (cells.size() >= Mod_list_LineStr::kMaxCells)
                    refuse(T(29172).arg(cells.join(QLatin1Char(',')).left(200)));
                return true;
            }
            const QStringList parts = value.split(br);
            cells << parts[0];
            bool ok = true;
            if (rowCounter == 0) {
                header(cells);
            } else if (rowCounter > Mod_ListPort::GetListCapacity(kind)) {
                // Public ID downloads hold far more records than a radio: the first ones are taken.
                ++leftOut;
            } else {
                ok = storeRow(cells);
            }
            cells = QStringList{parts.size() > 1 ? parts[1] : QString()};
            ++rowCounter;
            return ok;
        };
        while (text.next(piece)) {
            for (const QChar ch : piece) {
                if (inQuotes) {
                    if (ch == u'"')
                        inQuotes = false;
                    else
                        item += ch;
                } else if (ch == u'"' && item.trimmed().isEmpty()) {
                    inQuotes = quoted = any = true;
                    item.clear();
                } else if (ch == u',' || ch == u'\n' || ch == u'\r') {
                    if (ch == u',' || any) {
                        if (!endItem())
                            return false;
                    }
                    if (ch == u'\n')
                        ++lineNo;
                    any = false;
                } else {
                    item += ch;
                    any = any || !ch.isSpace();
                    if (item.size() > kMaxLine)
                        refuse(T(29170));
                }
            }
        }
        // The end of the file ends the last item as a line end would.
        if (any && !endItem())
            return false;
        for (const QString& c : cells)
            if (!c.trimmed().isEmpty())
                refuse(T(29177));
        if (rowCounter == 0)
            throw ImportError(T(29166));
        return true;
    }
};

QString errorPrefix(int kind, const QString& path)
{
    return QStringLiteral("ImportFromFileError---") + QString::number(kind) + QStringLiteral("--") + path;
}

void refuseFile(int kind, const QString& path, const QString& reason)
{
    platform::msgBox(errorPrefix(kind, path) + QLatin1Char('\n') + reason);
    gImportFailures.push_back({kind, path, reason});
    if (kind >= 0 && kind < ListFileKind::Count) {
        gImport().ImportedKinds[static_cast<size_t>(kind)] = 0;
        Mod_ListPort::ClearListKind(kind);
    }
    gKeys.clear();
}

// The real file a list path names, when it is a regular file inside the folder the path names it
// in: a set unpacked from an archive may carry links that lead anywhere.
QString fileInItsFolder(const QString& path)
{
    const QFileInfo info(path);
    const QString real = info.canonicalFilePath();
    QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (real.isEmpty() || folder.isEmpty())
        throw ImportError(T(29178));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    if (!real.startsWith(folder))
        throw ImportError(T(29190).arg(real));
    if (!platform::files::isRegularFile(real))
        throw ImportError(T(29191));
    return real;
}

// Items of a list index file: the count, then kind and name pairs.
QStringList indexItems(const QString& text)
{
    QStringList items;
    QString item;
    bool inQuotes = false, quoted = false, any = false;
    auto push = [&] {
        items << (quoted ? item : item.trimmed());
        item.clear();
        quoted = false;
    };
    for (const QChar ch : text) {
        if (inQuotes) {
            if (ch == u'"')
                inQuotes = false;
            else
                item += ch;
        } else if (ch == u'"' && item.trimmed().isEmpty()) {
            inQuotes = quoted = true;
            item.clear();
            any = true;
        } else if (ch == u',' || ch == u'\n' || ch == u'\r') {
            if (ch == u',' || any)
                push();
            any = false;
        } else {
            item += ch;
            any = any || !ch.isSpace();
        }
    }
    if (any)
        push();
    return items;
}

// The contact title row over roaming channels: contact titles only, the number title first, one
// over each of the six cells at least.
bool isOldRoamTitleRow(const QStringList& cells)
{
    if (cells.size() < Mod_ListPort::ColumnSlots(ListFileKind::RoamChannel, false)
        || Mod_ListPort::GetHeaderColumn(ListFileKind::Contact, cells[0]) != 0)
        return false;
    for (const QString& c : cells)
        if (Mod_ListPort::GetHeaderColumn(ListFileKind::Contact, c) < 0)
            return false;
    return true;
}

} // namespace

namespace Mod_List_Conflict {

int CheckRowConflict(int kind, long recordNo, int column, const QString& cell)
{
    int code = 0, k = -1;
    // Names that must be unique in their list, as their editors ask them to be.
    const bool nameKey = (kind == ListFileKind::Channel && column == 1 && !sameName())
        || (kind == ListFileKind::RadioId && column == 2) || (kind == ListFileKind::Zone && column == 1)
        || (kind == ListFileKind::ScanList && column == 1)
        || (kind == ListFileKind::Contact && column == 3 && !sameName())
        || (kind == ListFileKind::GCallList && column == 1) || (kind == ListFileKind::RoamChannel && column == 5)
        || (kind == ListFileKind::RoamZone && column == 1);
    const bool idKey = (kind == ListFileKind::RadioId || kind == ListFileKind::Contact) && column == 1;
    if (!nameKey && !idKey)
        return 0;
    if (nameKey) {
        // Compared as stored: a name longer than its field meets the same name cut to it.
        const auto it = gKeys.names.constFind(Mod_ListPort::StoredName(kind, cell));
        if (it != gKeys.names.cend()) {
            code = 2;
            k = *it;
        }
    } else if (idKey) {
        const QString t = ModShowFreFun::TrimNul(cell);
        if (const auto v = platform::num::toDouble(t); v && !t.startsWith(QLatin1Char('&'))) {
            // A value beyond the Long range is no key; the field parser refuses it with its line.
            const auto id = platform::num::toInt32(*v);
            const auto it = id ? gKeys.ids.constFind(*id) : gKeys.ids.cend();
            if (it != gKeys.ids.cend()) {
                code = 1;
                k = *it;
            }
        }
    }
    if (code == 0)
        return 0;
    const QString t = ModShowFreFun::TrimNul(cell);
    if (gConflictLines.size() < kMaxConflictLines)
        gConflictLines << T(99006 + code) + QLatin1Char(',') + Mod_ListPort::KindName(kind) + QLatin1Char(':') + t + QLatin1Char('(')
                + T(99012) + QString::number(recordNo) + QLatin1Char(',') + T(99012) + QString::number(k + 1)
                + QLatin1Char(')');
    return code;
}

QString GetConflictMessage(int code)
{
    switch (code) {
    case 1: return T(99007);
    case 2: return T(99008) + QStringLiteral("\r\n") + T(99010);
    case 3: return T(99008) + QStringLiteral("\r\n") + T(99009);
    default: return {};
    }
}

QString MakeUniqueName(int kind, const QString& name)
{
    const int maxLen = Mod_ListPort::NameFieldBytes(kind);
    // The search runs over the name as it is stored, and every candidate fits the field whole
    // (its number is never cut off): only stored names are ever compared.
    const QString from = Mod_ListPort::StoredName(kind, name);
    // The candidates of a name come in a fixed order and names taken in a file stay taken, so a
    // search starts where the last one for the same name found its free name.
    const auto known = gKeys.suffixes.constFind(from);
    SuffixSearch at = known != gKeys.suffixes.cend() ? *known : SuffixSearch{from};
    QString s = at.from;
    for (; at.attempt < 100000; ++at.attempt) {
        at.from = s;
        s = ModShowFreFun::RTrimNul(s);
        const QString pad = at.width == 1 ? QStringLiteral("1") : QStringLiteral("0");
        if (s.size() < at.width)
            s += pad;
        bool digits = true;
        for (const QChar c : QStringView(s).right(at.width))
            digits = digits && c.isDigit();
        if (!digits)
            s += pad;
        while (maxLen > 0 && s.size() > at.width && ModShowFreFun::TextByteLength(s) > maxLen)
            s.remove(0, 1);
        s = s.left(s.size() - at.width) + QString::number(at.number).rightJustified(at.width, QLatin1Char('0'));
        const QString stored = Mod_ListPort::StoredName(kind, s);
        if (!gKeys.names.contains(stored)) {
            gKeys.suffixes.insert(from, at);
            return stored;
        }
        long widthLimit = 1;
        for (int w = 0; w < at.width; ++w)
            widthLimit *= 10;
        if (at.number + 1 >= widthLimit)
            ++at.width;
        ++at.number;
    }
    return s;
}

} // namespace Mod_List_Conflict

namespace Mod_List {

bool MapHeaderCells(int kind, const QStringList& cells)
{
    // Earlier versions wrote the contact titles over the six roaming-channel cells; some of those
    // titles read as roaming-channel titles too ("Name"), so the positions decide.
    const bool byPosition = kind == ListFileKind::RoamChannel && isOldRoamTitleRow(cells);
    bool field = false;
    for (size_t c = 0; c < gImportColumnMap.size(); ++c) {
        if (c >= static_cast<size_t>(cells.size()))
            gImportColumnMap[c] = -1;
        else
            gImportColumnMap[c] = byPosition ? static_cast<int>(c)
                                             : Mod_ListPort::GetHeaderColumn(kind, cells[static_cast<qsizetype>(c)]);
        field = field || gImportColumnMap[c] > 0 || (kind == ListFileKind::Aprs && gImportColumnMap[c] == 0);
    }
    return field;
}

bool ReadHeaderLine(int kind, const QString& line)
{
    return MapHeaderCells(kind, Mod_list_LineStr::SplitCsvLine(line));
}

bool ImportFromFile(int kind, const QString& path)
{
    if (!Mod_ListPort::IsImportRead(kind)) {
        gImportFailures.push_back({kind, path, T(29189)});
        return true;
    }
    const ListFileTexts::FileScope texts;
    FileReader reader(kind, path);
    gKeys.clear();
    Mod_ListPort::InitColumnMap(kind);
    gImport().GroupListWideHeader = false;
    try {
        platform::files::StreamReader in(fileInItsFolder(path));
        if (!in.isOpen())
            throw ImportError(T(29178));
        qsizetype skip = 0;
        std::optional<QString> decoded;
        const Encoding enc = chooseEncoding(in, skip, decoded);
        TextStream text(in, enc, skip, std::move(decoded));
        const bool cgi = path.endsWith(QLatin1String(".cgi"));
        if (!(cgi ? reader.readCgi(text) : reader.readCsv(text))) {
            gKeys.clear();
            return false;
        }
        if (reader.leftOut > 0)
            gImportNotes.push_back({kind, path, T(29188).arg(reader.leftOut).arg(Mod_ListPort::GetListCapacity(kind))});
    } catch (const ImportError& e) {
        refuseFile(kind, path, e.reason);
    }
    gKeys.clear();
    return true;
}

bool ImportFromFileList(const QString& path)
{
    QString why;
    std::vector<std::pair<int, QString>> entries;
    const QString folder = QFileInfo(path).absolutePath();
    const auto bytes = platform::files::readAll(path, 1 << 20);
    if (!bytes) {
        why = T(29178);
    } else {
        const QString text = bytes->startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes->mid(3))
                                                                : ModShowFreFun::FromTextBytes(*bytes);
        const QStringList items = indexItems(text);
        const auto count = items.isEmpty() ? std::nullopt : platform::num::toDouble(items[0]);
        if (!count || *count < 1 || *count > 100 || *count != std::floor(*count))
            why = T(29182);
        else if (items.size() < 1 + 2 * static_cast<qsizetype>(*count))
            why = T(29185);
        for (int e = 0; why.isEmpty() && e < static_cast<int>(*count); ++e) {
            const auto kind = platform::num::toDouble(items[1 + 2 * e]);
            const QString name = items[2 + 2 * e];
            if (!kind || *kind < 0 || *kind >= ListFileKind::Count || *kind != std::floor(*kind))
                why = T(29183).arg(e + 1).arg(items[1 + 2 * e]);
            else if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
                     || name == QLatin1String("..") || name == QLatin1String(".") || name.contains(QLatin1Char(':')))
                why = T(29184).arg(e + 1);
            else
                entries.push_back({static_cast<int>(*kind), name});
        }
    }
    if (!why.isEmpty()) {
        platform::msgBox(QStringLiteral("ImportFromFileListError\n") + why);
        gImportFailures.push_back({-1, path, why});
        return false;
    }
    gListSet.clear();
    Mod_Progress::ClearSteps();
    for (const auto& [kind, name] : entries) {
        gListSet.push_back({kind, name});
        Mod_Progress::AddStep(Mod_ListPort::GetListCapacity(kind));
    }
    Mod_Progress::ShowStepProgress(T(30603));
    for (const auto& [kind, name] : entries) {
        const long step = Mod_Progress::CurrentStep();
        if (!ImportFromFile(kind, folder + QLatin1Char('/') + name)) {
            Mod_Progress::CloseStepProgress();
            return false;
        }
        if (Mod_Progress::CurrentStep() == step && Mod_ListPort::GetListCapacity(kind) > 0)
            Mod_Progress::NextStep();
    }
    Mod_Progress::CloseStepProgress();
    return true;
}

QString ImportSummary()
{
    auto line = [](const ImportFailure& f) {
        QString text = QStringLiteral("\n");
        if (f.kind >= 0)
            text += Mod_ListPort::KindName(f.kind) + QStringLiteral(" (")
                + QString::number(f.kind) + QStringLiteral("): ");
        return text + f.path + QStringLiteral(": ") + f.reason;
    };
    QString text = gImportFailures.empty() ? QStringLiteral("Import Complete!") : T(29181);
    for (const ImportFailure& f : gImportFailures)
        text += line(f);
    if (!gImportFailures.empty() && !gImportNotes.empty())
        text += QLatin1Char('\n');
    for (const ImportFailure& n : gImportNotes)
        text += line(n);
    return text;
}

} // namespace Mod_List
