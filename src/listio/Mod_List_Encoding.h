#pragma once
// Deciding how a list file's bytes are to be read: in the codeplug's code page, as UTF-8, or
// asking, showing a cell both ways. Fed the file's bytes once; it knows nothing of lists beyond
// what Signs tells it, and the reader that reads the cells in the encoding decided weighs nothing.
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace Mod_List_Encoding {

// How a file's text is decoded. MarkedUtf8: behind a UTF-8 mark, UTF-8 whatever its bytes (they
// are checked as they are read). Mixed: UTF-8, but each stretch of a cell that holds a byte that
// is not UTF-8 read in the code page (a UTF-8 file with a name typed in the code page).
enum class Reading { CodePage, Utf8, MarkedUtf8, Mixed };

// Offset of the first byte of bytes that is not part of UTF-8; -1 when there is none.
qsizetype firstNonUtf8(QByteArrayView bytes);
// Code pages of double-byte characters; every other one holds one character per byte.
bool isDoubleByte(int codePage);
// Bytes in the code page (U+FFFD for what it does not read).
QString codePageReading(QByteArrayView bytes, int codePage);
// Bytes as Mixed reads them: stretch by stretch (a stretch ends at a comma, a line end or "<", so
// a cell or a download's record never shares one with the next), a stretch that is UTF-8 as
// UTF-8, one holding a byte that is not UTF-8 wholly in the code page, as it was typed.
// unreadable, when given, is set when such a stretch holds what the code page does not read.
QString mixedReading(QByteArrayView bytes, int codePage, bool* unreadable = nullptr);

// What tells the readings apart for certain, from what the reader knows of lists and the folder
// of an index file. The default knows nothing.
class Signs
{
public:
    virtual ~Signs() = default;
    // Whether text is a title of the list in the interface's language.
    virtual bool title(const QString& text) { return false; }
    // The header as the file will be read where its readings differ (the one with more titles),
    // once, before the first call of numberCell or exported.
    virtual void header(const QString& line, const QStringList& cells) {}
    // The cell of a row that carries its record's number (-1: none).
    virtual int numberCell() const { return -1; }
    // What the export writes in cell `cell` of a row for the record the codeplug holds there
    // (number: the text of the row's number cell; ordinal: its place after the header); nullptr
    // when nothing.
    virtual const QString* exported(const QString& number, long ordinal, int cell) { return nullptr; }
    // Whether text, in cell `cell` of a row, is the name of a record the codeplug holds in the
    // list that column names or refers to (a cell of members: each of its names between "|").
    // Asked, after header, only of cells whose readings differ and that nothing else tells.
    virtual bool named(int cell, const QString& text) { return false; }
    // Whether a name of a list index file names a file beside it.
    virtual bool found(const QString& name) { return false; }
};

struct Options
{
    int codePage = 1252;
    bool download = false;  // a downloaded contact list: records separated by "<br/>"
    bool index = false;     // a list index file: no header, names of files
    // The encoding named for the files (CodePage or Utf8): no weighing then.
    std::optional<Reading> named;
};

// A cell both ways: its line, its cell (0-based; -1 for an index file's name) and its title
// where the header's readings agree on it.
struct Shown
{
    long line = 0;
    int cell = -1;
    QString title, codePage, utf8;
};

struct Decision
{
    Reading reading = Reading::CodePage;
    // The readings differ and neither is certain: ask, showing first (headless: refuse).
    bool ask = false;
    bool utf16 = false;  // a UTF-16 mark: refused
    qsizetype start = 0;  // where the text starts (behind a UTF-8 mark)
    bool high = false;    // bytes beyond ASCII
    bool codePageReads = true;  // the code page reads every byte (as far as it was looked at)
    // Bytes that are not UTF-8 beside UTF-8: how many, the line of the first, and its cell as
    // the Mixed reading reads it (in the code page).
    bool stray = false;
    long strayBytes = 0, strayLine = 0;
    QString strayCell;
    Shown first;  // the first cell on which the readings differ
    // The header both ways (line 0: none), and whether the UTF-8 one finds more titles.
    long headerLine = 0;
    QStringList codePageHeader, utf8Header;
    bool utf8Titles = false;
    // The UTF-8 side of the file: Mixed when it holds bytes that are not UTF-8.
    Reading utf8Side() const { return stray ? Reading::Mixed : Reading::Utf8; }
};

// The decision on one file, fed its bytes once from the first: whole lines, the last of a chunk
// may be cut (at a comma) and go on in the next.
class Decider
{
public:
    Decider(const Options& options, Signs& signs);
    ~Decider();
    Decider(const Decider&) = delete;
    Decider& operator=(const Decider&) = delete;
    void feed(QByteArrayView chunk, bool cut = false);
    // Nothing more the bytes could change (a mark decides): the rest need not be fed.
    bool settled() const;
    Decision finish();

private:
    class Scan;
    std::unique_ptr<Scan> scan_;
};

// The decision on bytes held whole.
Decision decide(QByteArrayView bytes, const Options& options, Signs& signs);

} // namespace Mod_List_Encoding
