#pragma once
// Deciding how a list file's bytes are to be read, cell by cell: each cell whose two readings (in
// the codeplug's code page and as UTF-8) differ is read one way where its other reading is no text
// at all or a sign tells for certain, and is asked about otherwise, shown both ways. Fed the file's
// bytes once; it knows nothing of lists beyond what Signs tells it, and the reader that reads the
// cells in the ways decided weighs nothing.
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace Mod_List_Encoding {

// How a file's text is decoded where the cell-by-cell ways do not apply. MarkedUtf8: behind a
// UTF-8 mark, UTF-8 whatever its bytes (they are checked as they are read).
enum class Reading { CodePage, Utf8, MarkedUtf8 };

// How a cell whose two readings differ is read. Utf8 reads a stretch of the cell that holds a
// byte that is not UTF-8 in the code page all the same (a name typed in the code page into a
// UTF-8 file), as mixedReading does.
enum class Way : unsigned char { CodePage, Utf8, Ask };

// Offset of the first byte of bytes that is not part of UTF-8; -1 when there is none.
qsizetype firstNonUtf8(QByteArrayView bytes);
// Code pages of double-byte characters; every other one holds one character per byte.
bool isDoubleByte(int codePage);
// Bytes in the code page (U+FFFD for what it does not read).
QString codePageReading(QByteArrayView bytes, int codePage);
// Bytes as Way::Utf8 reads them: stretch by stretch (a stretch ends at a comma, a line end or
// "<", so a cell or a download's record never shares one with the next), a stretch that is UTF-8
// as UTF-8, one holding a byte that is not UTF-8 wholly in the code page, as it was typed.
// unreadable, when given, is set when such a stretch holds what the code page does not read.
QString mixedReading(QByteArrayView bytes, int codePage, bool* unreadable = nullptr);

// What tells a cell's readings apart for certain, from what the reader knows of lists and the
// folder of an index file. The default knows nothing.
class Signs
{
public:
    virtual ~Signs() = default;
    // Whether text is a title of the list in the interface's language.
    virtual bool title(const QString& text) { return false; }
    // The header as the file will be read, once, before the first call of numberCell or exported.
    virtual void header(const QString& line, const QStringList& cells) {}
    // The cell of a row that carries its record's number (-1: none).
    virtual int numberCell() const { return -1; }
    // What the export writes in cell `cell` of a row for the record the codeplug holds there
    // (number: the bytes of the row's number cell; ordinal: its place after the header); nullopt
    // when nothing. The text stays until the next row is asked about.
    virtual std::optional<QStringView> exported(QByteArrayView number, long ordinal, int cell) { return std::nullopt; }
    // Whether text, in cell `cell` of a row, is the name of a record the codeplug holds in the
    // list that column names or refers to (a cell of members: each of its names between "|"), or
    // in a column that names nothing, what the export writes there for a record the codeplug holds.
    virtual bool named(int cell, QStringView text) { return false; }
    // Whether a name of a list index file names a file beside it.
    virtual bool found(const QString& name) { return false; }
};

struct Options
{
    int codePage = 1252;
    bool download = false;  // a downloaded contact list: records separated by "<br/>"
    bool index = false;     // a list index file: no header, names of files
};

// A cell both ways: its line, its record (of a download, 1-based; 0 for the header and for
// other files), its cell (0-based; -1 for an index file's name), its column's title, and how it
// is read (Ask: as the answer says).
struct Shown
{
    long line = 0;
    long record = 0;
    int cell = -1;
    QString title, codePage, utf8;
    Way way = Way::Ask;
};

// From byte `from` of the file on, the cells that read two ways are read `way`, up to the next run.
struct Run
{
    qint64 from = 0;
    Way way = Way::CodePage;
};

// The runs of a file in order, a new one only where the way changes. Packed, a byte or two a run,
// and never copied whole: a download of millions of records may change its way at every cell.
class Runs
{
public:
    void mark(qint64 at, Way way);
    // Each run's way w made wayOf(w), runs of one way then joined, in place.
    template <class F>
    void remap(F&& wayOf)
    {
        size_t read = 0, write = 0;
        qint64 from = 0, kept = 0;
        qsizetype count = 0;
        unsigned seen = 0;
        Way last = Way::CodePage;
        while (read < size_) {
            const Run r = take(read, from);
            from = r.from;
            const Way w = wayOf(r.way);
            if (count > 0 && w == last)
                continue;
            // (A run joined to the one before makes the next one's distance no longer than the
            // two it replaces: what is written never overtakes what is read.)
            put(write, static_cast<quint64>(r.from - kept), w);
            kept = r.from;
            last = w;
            ++count;
            seen |= 1u << static_cast<unsigned>(w);
        }
        truncate(write);
        count_ = count;
        last_ = kept;
        lastWay_ = last;
        seen_ = seen;
        started_ = false;
    }
    bool empty() const { return count_ == 0; }
    qsizetype size() const { return count_; }
    // Whether every run is read `way` (none is).
    bool all(Way way) const { return (seen_ & ~(1u << static_cast<unsigned>(way))) == 0; }
    // The way at byte `at` of the file (before the first run: the first run's), and where the
    // next run starts (until; the largest offset where none does). Read in order, each call
    // from where the last one ended; a call for an earlier byte starts again from the first run.
    Way at(qint64 at, qint64* until = nullptr) const;

private:
    Run take(size_t& i, qint64 from) const;
    // Writes a run's distance from the one before and its way at i (seven bits a byte, the last
    // byte's top bit clear); i moves past it.
    void put(size_t& i, quint64 distance, Way way);
    void loadNext() const;
    void truncate(size_t size);

    // Per run: its distance from the one before and its way, in blocks of 4 KiB: they grow
    // without moving what they hold, and a byte is found by a shift and a mask (a double-ended
    // queue's look-up cost more than the rest of a run's reading and writing).
    static constexpr unsigned kBlockBits = 12;
    static constexpr size_t kBlockMask = (size_t(1) << kBlockBits) - 1;
    std::vector<std::vector<unsigned char>> blocks_;
    size_t size_ = 0;
    qsizetype count_ = 0;
    qint64 last_ = 0;
    Way lastWay_ = Way::CodePage;
    unsigned seen_ = 0;  // the ways of the runs, a bit each
    // Where the last call of at() ended: the run it found, the next one and the byte after it.
    mutable bool started_ = false;
    mutable Run current_, next_;
    mutable size_t nextEnd_ = 0;
    mutable bool hasNext_ = false;
};

struct Decision
{
    bool utf16 = false;   // a UTF-16 mark: refused
    bool marked = false;  // a UTF-8 mark: the file is UTF-8 throughout
    qsizetype start = 0;  // where the text starts (behind a UTF-8 mark)
    bool high = false;    // bytes beyond ASCII
    // Bytes that are not UTF-8: how many, and the line of the first.
    long strayBytes = 0, strayLine = 0;
    // Cells beyond ASCII by how they are read: holding bytes that are not UTF-8 (the code page's
    // either way), read in the code page or as UTF-8 because only that reading reads them, their
    // other reading is no text or a sign tells, and asked about.
    long strayCells = 0, codePageCells = 0, utf8Cells = 0, asked = 0;
    // The ways of the cells that read two ways, by their place in the file.
    Runs runs;
    // The cells that read two ways, in file order: the first asked about, then the first of those
    // read one way whatever the answer (kListed of each at most); how many of each are left out.
    QList<Shown> cells;
    long unlisted = 0, unlistedAsked = 0;
    // A cell read as UTF-8 whatever the answer, or asked about, whose UTF-8 reading holds a
    // character the code page cannot store.
    bool utf8Unstorable = false, askedUnstorable = false;
    // The header (line 0: none): its cells in the code page, as UTF-8, and how each is read.
    long headerLine = 0;
    QStringList codePageHeader, utf8Header;
    std::vector<Way> headerWays;

    bool ask() const { return asked > 0; }
    // The first cell asked about (nullptr: none).
    const Shown* firstAsked() const;
    // The header as it is read when the question is answered `answer` (CodePage or Utf8).
    QStringList header(Way answer) const;
    // The answer to the question: every cell asked about is read so.
    void answer(Way way);
    // How the cells at byte `at` of the file are read (after the answer).
    Way wayAt(qint64 at) const;
    // Whether every cell that reads two ways is read one way (which: way).
    bool allRead(Way way) const;
    // Whether every character of every cell, as the answer given reads it, is one the code page
    // holds.
    bool storable() const;
    // The answer the file's other cells make likelier (the one to read it in first, before the
    // question): UTF-8 unless more of its cells are read in the code page whatever the answer.
    Way likelier() const;
};

// Cells of each kind a question lists at most, the first in the file: those asked about, and
// those read one way whatever the answer.
constexpr qsizetype kListed = 100;

// The decision on one file, fed its bytes once from the first: whole lines, the last of a chunk
// may be cut (at a comma) and go on in the next.
class Decider
{
public:
    Decider(const Options& options, Signs& signs);
    ~Decider();
    Decider(const Decider&) = delete;
    Decider& operator=(const Decider&) = delete;
    // last: no chunk follows (a file held whole is fed at once).
    void feed(QByteArrayView chunk, bool cut = false, bool last = false);
    // Nothing more the bytes could change (a mark decides): the rest need not be fed.
    bool settled() const;
    Decision finish();

private:
    class Scan;
    std::unique_ptr<Scan> scan_;
};

// The decision on bytes held whole.
Decision decide(QByteArrayView bytes, const Options& options, Signs& signs);

// The text of bytes read as the decision says (the answer given): the cells that read two ways
// each in its way, the rest as both read it. `from` is the offset of bytes in the file.
// unreadable, when given, is set when a cell read in the code page holds what it does not read.
QString readCells(QByteArrayView bytes, qint64 from, const Decision& d, int codePage, bool* unreadable = nullptr);

} // namespace Mod_List_Encoding
