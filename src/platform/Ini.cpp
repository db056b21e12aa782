#include "platform/Ini.h"

#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <memory>
#include <sys/stat.h>

namespace platform::ini {

namespace {

enum class Kind { Other, Section, Key };

struct Line
{
    Kind kind = Kind::Other;
    QString name;            // section name or key
    QString value;           // key's value, trimmed and unquoted
    qsizetype valueByte = -1; // byte offset where the value text starts; -1 when there is no "="
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

QString unquote(QString v)
{
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

// Classifies one line (without its line ending) as the profile functions see it.
Line classify(QByteArrayView bytes)
{
    Line out;
    qsizetype b = 0;
    while (b < bytes.size() && isBlank(bytes[b]))
        ++b;
    if (b == bytes.size() || bytes[b] == ';')
        return out;
    if (bytes[b] == '[') {
        const qsizetype close = bytes.lastIndexOf(']');
        if (close > b) {
            out.kind = Kind::Section;
            out.name = QString::fromUtf8(bytes.sliced(b + 1, close - b - 1)).trimmed();
            return out;
        }
        // A "[" line without "]" is read as a key line, as the Windows functions do.
    }
    out.kind = Kind::Key;
    const qsizetype eq = bytes.indexOf('=', b);
    if (eq < 0) {
        out.name = QString::fromUtf8(bytes.sliced(b)).trimmed();
        return out;
    }
    out.name = QString::fromUtf8(bytes.sliced(b, eq - b)).trimmed();
    qsizetype v = eq + 1;
    while (v < bytes.size() && (bytes[v] == ' ' || bytes[v] == '\t'))
        ++v;
    out.valueByte = v;
    out.value = unquote(QString::fromUtf8(bytes.sliced(v)).trimmed());
    return out;
}

// One physical line of a file: its bytes without and with the line ending.
struct RawLine
{
    qsizetype start, contentLen, fullLen;
};

QList<RawLine> splitLines(const QByteArray& data, qsizetype* bomLen)
{
    QList<RawLine> lines;
    qsizetype pos = 0;
    *bomLen = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    pos = *bomLen;
    while (pos < data.size()) {
        qsizetype nl = data.indexOf('\n', pos);
        const qsizetype end = nl < 0 ? data.size() : nl + 1;
        qsizetype content = (nl < 0 ? data.size() : nl) - pos;
        if (content > 0 && data[pos + content - 1] == '\r')
            --content;
        lines.append({pos, content, end - pos});
        pos = end;
    }
    return lines;
}

} // namespace

struct detail::Parsed
{
    struct Section
    {
        QString name;
        QStringList keys;              // in file order, as written
        QHash<QString, QString> values; // lower-case key -> value, first match wins
    };
    QList<Section> sections;
    QHash<QString, qsizetype> index; // lower-case name -> first section of that name
};

namespace {

using detail::Parsed;
quint64 gGeneration = 1;

std::shared_ptr<const Parsed> parse(const QByteArray& data)
{
    auto p = std::make_shared<Parsed>();
    qsizetype bom;
    Parsed::Section* cur = nullptr;
    for (const RawLine& rl : splitLines(data, &bom)) {
        const Line l = classify(QByteArrayView(data).sliced(rl.start, rl.contentLen));
        if (l.kind == Kind::Section) {
            p->sections.append({l.name, {}, {}});
            // Only the first section of a name counts.
            const QString ln = l.name.toLower();
            if (!p->index.contains(ln))
                p->index.insert(ln, p->sections.size() - 1);
            cur = &p->sections.back();
        } else if (l.kind == Kind::Key && cur) { // lines before any section are ignored
            const QString lk = l.name.toLower();
            if (!cur->values.contains(lk)) {
                cur->values.insert(lk, l.value);
                cur->keys.append(l.name);
            }
        }
    }
    return p;
}

// Parsed files, so that the thousands of text look-ups of a window load read each file once.
// An entry is used only while the file's size, change time and inode are unchanged.
struct CacheEntry
{
    qint64 size;
    qint64 mtimeSec, mtimeNsec;
    quint64 inode;
    std::shared_ptr<const Parsed> parsed;
};

QHash<QString, CacheEntry>& cache()
{
    static QHash<QString, CacheEntry> c;
    return c;
}

std::shared_ptr<const Parsed> load(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        cache().remove(path);
        return nullptr;
    }
    auto it = cache().constFind(path);
    if (it != cache().cend() && it->size == st.st_size && it->mtimeSec == st.st_mtim.tv_sec
        && it->mtimeNsec == st.st_mtim.tv_nsec && it->inode == st.st_ino)
        return it->parsed;
    const auto data = files::readAll(path);
    if (!data)
        return nullptr;
    auto parsed = parse(*data);
    cache().insert(path, {qint64(st.st_size), qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec),
                          quint64(st.st_ino), parsed});
    return parsed;
}

const Parsed::Section* findSection(const Parsed& p, const QString& section)
{
    const auto it = p.index.constFind(section.trimmed().toLower());
    return it == p.index.cend() ? nullptr : &p.sections[*it];
}

bool hasLineBreak(const QString& s)
{
    return s.contains(u'\n') || s.contains(u'\r');
}

} // namespace

QString read(const QString& path, const QString& section, const QString& key, const QString& def)
{
    return snapshot(path).value(section, key, def);
}

QString readLimited(const QString& path, const QString& section, const QString& key, const QString& def,
                    int bufferSize)
{
    return read(path, section, key, def).left(qMax(0, bufferSize - 1));
}

QStringList keys(const QString& path, const QString& section)
{
    const auto p = load(path);
    if (!p)
        return {};
    const auto* s = findSection(*p, section);
    return s ? s->keys : QStringList{};
}

QStringList sections(const QString& path)
{
    const auto p = load(path);
    QStringList out;
    if (!p)
        return out;
    for (qsizetype i = 0; i < p->sections.size(); ++i)
        if (p->index.value(p->sections[i].name.toLower()) == i)
            out.append(p->sections[i].name);
    return out;
}

bool write(const QString& path, const QString& section, const QString& key, const QString& value)
{
    // Names or values that would break the line structure are refused rather than written as
    // extra lines.
    const QString k = key.trimmed();
    const QString sec = section.trimmed();
    if (k.isEmpty() || k.contains(u'=') || k.startsWith(u'[') || k.startsWith(u';') || hasLineBreak(k)
        || sec.contains(u']') || hasLineBreak(sec) || hasLineBreak(value))
        return false;

    // A missing folder is created, as for a missing file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray data;
    if (QFile::exists(path)) {
        const auto existing = files::readAll(path);
        if (!existing)
            return false;
        data = *existing;
    }
    qsizetype bom;
    const QList<RawLine> lines = splitLines(data, &bom);

    // New lines take the file's own line ending (CRLF, the Windows form, for a new file).
    QByteArray eol = "\r\n";
    for (const RawLine& rl : lines) {
        if (rl.fullLen > rl.contentLen) {
            eol = data.mid(rl.start + rl.contentLen, rl.fullLen - rl.contentLen);
            break;
        }
    }
    const QByteArray keyLine = k.toUtf8() + '=' + value.toUtf8();
    const QString lsec = sec.toLower(), lkey = k.toLower();

    qsizetype secLine = -1, lastNonBlank = -1;
    bool sectionDone = false;
    for (qsizetype i = 0; i < lines.size() && !sectionDone; ++i) {
        const RawLine& rl = lines[i];
        const QByteArrayView content = QByteArrayView(data).sliced(rl.start, rl.contentLen);
        const Line l = classify(content);
        if (secLine < 0) {
            if (l.kind == Kind::Section && l.name.toLower() == lsec)
                secLine = lastNonBlank = i;
            continue;
        }
        if (l.kind == Kind::Section) {
            sectionDone = true;
            break;
        }
        if (l.kind == Kind::Key && l.name.toLower() == lkey) {
            // Replace the value only; the key as written, the blanks and the line ending stay.
            QByteArray line;
            if (l.valueByte >= 0) {
                line = content.first(l.valueByte).toByteArray() + value.toUtf8();
            } else {
                qsizetype end = content.size();
                while (end > 0 && isBlank(content[end - 1]))
                    --end;
                line = content.first(end).toByteArray() + '=' + value.toUtf8();
            }
            const QByteArray out = data.left(rl.start) + line + data.mid(rl.start + rl.contentLen);
            const bool ok = files::writeAtomic(path, out);
            cache().remove(path);
            ++gGeneration;
            return ok;
        }
        if (!content.trimmed().isEmpty())
            lastNonBlank = i;
    }

    QByteArray out;
    if (secLine >= 0) {
        // Missing key: after the last non-blank line of its section.
        const RawLine& after = lines[lastNonBlank];
        const qsizetype cut = after.start + after.fullLen;
        out = data.left(cut);
        if (after.fullLen == after.contentLen)
            out += eol;
        out += keyLine + eol + data.mid(cut);
    } else {
        // Missing section: at the end of the file.
        out = data;
        if (!out.isEmpty() && !out.endsWith('\n'))
            out += eol;
        out += '[' + sec.toUtf8() + ']' + eol + keyLine + eol;
    }
    const bool ok = files::writeAtomic(path, out);
    cache().remove(path);
    ++gGeneration;
    return ok;
}

void clearCache()
{
    cache().clear();
    ++gGeneration;
}

QString Snapshot::value(const QString& section, const QString& key, const QString& def) const
{
    const auto* s = parsed_ ? findSection(*parsed_, section) : nullptr;
    if (!s)
        return def;
    const auto it = s->values.constFind(key.trimmed().toLower());
    return it == s->values.cend() ? def : *it;
}

QList<QPair<QString, QString>> Snapshot::entries(const QString& section) const
{
    QList<QPair<QString, QString>> out;
    const auto* s = parsed_ ? findSection(*parsed_, section) : nullptr;
    if (!s)
        return out;
    out.reserve(s->keys.size());
    for (const QString& k : s->keys)
        out.append({k, s->values.value(k.toLower())});
    return out;
}

Snapshot snapshot(const QString& path)
{
    Snapshot s;
    s.parsed_ = load(path);
    return s;
}

quint64 generation()
{
    return gGeneration;
}

} // namespace platform::ini
