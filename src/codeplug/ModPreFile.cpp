/*
 * Reads and writes codeplug files and keeps the working tables (gCodeplug.work) and their file
 * twins (gCodeplug.file) in step. A save stamps the identity, builds the whole file image from the
 * work tables, may stop over texts the tag's code page cannot hold, writes through the installed
 * writer or platform::files::writeAtomic, and only after a good write copies work into file. An
 * open reads into fresh storage, swaps it in only on success and then copies file into work.
 * IsCodeplugChanged compares work with file, cleaning texts first, so trailing blanks or NULs
 * alone are not counted as a change.
 */
#include "codeplug/ModPreFile.h"

#include "codeplug/ModInitData.h"
#include "codeplug/Mod_Check_List.h"
#include "codeplug/ModPreFile_Read.h"
#include "codeplug/Mod_Contact_Compression.h"
#include "codeplug/RecordIO.h"
#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/ModShowFreFun.h"
#include "core/ModTestData.h"
#include "core/Mod_Progress.h"
#include "platform/Files.h"
#include "platform/Prompt.h"

#include <QFileInfo>
#include <memory>

namespace ModPreFile {

// Tag chosen by the last save attempt from the edition text.
QString gLanguageTag;
// Magic and language tag of the file last opened or read, kept as the file holds them.
QString gFileMagic;
QString gFileLanguageTag;

namespace {

using Mod_File_Optimization::RecordCounts;
namespace cc = Mod_Contact_Compression;

FileWriter& fileWriter()
{
    // Empty by default, so saves go to platform::files::writeAtomic; SetFileWriter replaces it,
    // and an empty writer brings that default back.
    static FileWriter w;
    return w;
}

// Ask until SetReplacePolicy changes it; every save reads it.
ReplacePolicy gReplacePolicy = ReplacePolicy::Ask;

QString errorText()
{
    return ModFunLang::GetLangText(99113);
}

// Closes the progress window on every way out of a save or open.
struct ProgressScope
{
    // Set by declareSteps; code that closes the window itself clears it, so the destructor does
    // not close it a second time.
    bool shown = false;
    ~ProgressScope()
    {
        if (shown)
            Mod_Progress::CloseStepProgress();
    }
};

void declareSteps(const RecordCounts& counts, int textId, ProgressScope& scope)
{
    Mod_Progress::ClearSteps();
    for (int32_t c : counts)
        Mod_Progress::AddStep(c);  // counts of 0 declare nothing
    Mod_Progress::ShowStepProgress(ModFunLang::GetLangText(textId));
    scope.shown = true;
}

// The used records of a table, in slot order.
template <class Table>
void writeUsed(rec::RecordWriter& w, const Table& t)
{
    // Only records with Valid above 0 are written, each advancing the progress by one unit; unused
    // slots leave no bytes in the image.
    for (const auto& r : t)
        if (r.Valid > 0) {
            w.write(r);
            Mod_Progress::StepUnit();
        }
}

bool isChineseLocale()
{
    // Windows locale IDs 0x404 and 0x804, compared as hex text, are the two Chinese locales
    // accepted.
    return gSysLcidHex == QLatin1String("404") || gSysLcidHex == QLatin1String("804");
}

// Texts compared in their cleaned form (trailing blanks removed, cut before the first NUL),
// without building new strings.
QStringView cleaned(QStringView t)
{
    return ModShowFreFun::RTrimNulView(t);
}
template <std::size_t N>
bool sameCleaned(const FixedText<N>& a, const FixedText<N>& b)
{
    // The exact comparison runs first; only unequal texts are cleaned, e.g. "ab" padded with
    // blanks then equals "ab" followed by NUL.
    return a == b || cleaned(a.view()) == cleaned(b.view());
}
template <std::size_t N>
void cleanInPlace(FixedText<N>& t)
{
    // Replaces the text with its cleaned copy; called only on copies made for comparing.
    t = cleaned(t.view()).toString();
}

// Every slot's used mark equal, and used records equal after norm (which cleans a copy).
template <class Table, class Norm>
bool sameUsed(const Table& work, const Table& twin, Norm norm)
{
    for (std::size_t i = 0; i < work.size(); ++i) {
        // A slot used on one side and unused on the other is a change, whatever else the two
        // records hold.
        if (work[i].Valid != twin[i].Valid)
            return false;
        // Exact equality is tried first; norm runs only on copies, so the tables themselves are
        // not altered by a comparison.
        if (work[i].Valid > 0 && !(work[i] == twin[i])) {
            auto a = work[i];
            auto b = twin[i];
            norm(a);
            norm(b);
            if (!(a == b))
                return false;
        }
    }
    return true;
}
template <class Table>
bool sameUsed(const Table& work, const Table& twin)
{
    return sameUsed(work, twin, [](auto&) {});
}

bool sameContacts(const ContactTable& work, const ContactTable& twin)
{
    // Only what the packed stream holds counts.
    for (std::size_t i = 0; i < work.size(); ++i) {
        const ContactRec& a = work[i];
        const ContactRec& b = twin[i];
        if (a.Valid != b.Valid)
            return false;
        if (a.Valid <= 0)
            continue;
        // ID, call type, code and ring compare exactly and the six texts in cleaned form; other
        // ContactRec fields are not looked at.
        if (a.ID != b.ID || a.Call_Type != b.Call_Type || a.Code != b.Code || a.Ring != b.Ring
            || !sameCleaned(a.Name, b.Name) || !sameCleaned(a.City, b.City)
            || !sameCleaned(a.CallSign, b.CallSign) || !sameCleaned(a.Prov, b.Prov)
            || !sameCleaned(a.Country, b.Country) || !sameCleaned(a.Remarks, b.Remarks))
            return false;
    }
    return true;
}

bool sameRecordings(const CodeplugData& w, const CodeplugData& f)
{
    // A recording is its index record plus the text record of the same slot; the text counts only
    // when the index is used, as only then does the image hold it.
    for (std::size_t i = 0; i < w.RecordIndexList.size(); ++i) {
        if (w.RecordIndexList[i].Valid != f.RecordIndexList[i].Valid)
            return false;
        if (w.RecordIndexList[i].Valid > 0
            && (!(w.RecordIndexList[i] == f.RecordIndexList[i]) || !(w.RecordTextList[i] == f.RecordTextList[i])))
            return false;
    }
    return true;
}

// The same identity SetFileHeadModel writes, so the saved header and the twins carry this
// program's model code and version and the current band.
void stampIdentity()
{
    gGeneralSettings.ModelCode = QString::fromLatin1(kModelCode);
    gGeneralSettings.Version = QString::fromLatin1(kVersion);
    gGeneralSettings.BandCode = gBandCode;
}

// Walks texts in file order for FindReplacedTexts: each text the code page cannot hold is counted,
// the first kept with its list and record. Records in a fixed array of a settings record are
// numbered by their position.
struct ReplacedFinder
{
    int codePage;
    ReplacedTexts& out;
    int listTextId = 0;
    int record = 0;

    // n texts of the current record replaced, the first of them text.
    void note(const QString& text, int n = 1)
    {
        // Only the first replaced text is kept with its list and record; later ones add to the
        // count alone.
        if (out.count == 0) {
            out.listTextId = listTextId;
            out.record = record;
            out.text = text;
        }
        out.count += n;
    }
    template <std::size_t N>
    void operator()(const FixedText<N>& t)
    {
        bool changed = false;
        // The encoded bytes are thrown away; only the changed flag is used.
        rec::encodeFixedText(t, codePage, &changed);
        if (changed)
            note(ModShowFreFun::RTrimNul(t));
    }
    template <class E, std::size_t N>
    void operator()(const std::array<E, N>& a)
    {
        // Arrays of plain values hold no text and are passed over whole.
        if constexpr (rec::Walkable<const E>) {
            // Inside a numbered record an array's elements keep that record's number; at top level
            // each element becomes its own record, e.g. element index 2 is reported as record 3.
            if (record != 0) {
                for (const E& e : a)
                    (*this)(e);
                return;
            }
            for (std::size_t i = 0; i < N; ++i) {
                record = static_cast<int>(i) + 1;
                (*this)(a[i]);
            }
            record = 0;
        }
    }
    template <class T>
        requires rec::Walkable<const T>
    void operator()(const T& r)
    {
        // rec::fields calls this object once per field, so nested records, arrays and texts are
        // reached recursively.
        rec::fields(r, *this);
    }
    template <class T>
    void operator()(const T&)
    {
    }  // numbers and raw bytes hold no text

    // A record of its own: a settings block, or one entry of a list numbered from 1.
    template <class T>
    void section(int textId, const T& r, int number = 0)
    {
        // The number is cleared after the walk, so a later settings section reports no record
        // number.
        listTextId = textId;
        record = number;
        (*this)(r);
        record = 0;
    }
    template <class Table>
    void used(int textId, const Table& t)
    {
        // used skips unused slots, matching the tables written with writeUsed; every walks all
        // slots, for tables the image holds whole.
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i].Valid > 0)
                section(textId, t[i], static_cast<int>(i) + 1);
    }
    template <class Table>
    void every(int textId, const Table& t)
    {
        for (std::size_t i = 0; i < t.size(); ++i)
            section(textId, t[i], static_cast<int>(i) + 1);
    }
};

} // namespace

void SetFileWriter(FileWriter writer)
{
    fileWriter() = std::move(writer);
}

QString LanguageTagForEdition(const QString& editionText)
{
    // Every edition text but the English one gives the GBK tag, padded with blanks to seven
    // characters, the width of the file's tag field.
    return editionText == QLatin1String("Soft_English") ? QStringLiteral("English") : QStringLiteral("GBK    ");
}

void TakeEditionLanguageTag()
{
    ModShowFreFun::SetCodeplugLanguageTag(LanguageTagForEdition(gEditionText));
}

bool IsGbkRefusedOnThisSystem()
{
    // A non-Chinese locale with gOsMajor below 6: SaveCodeplugFile then refuses to write a GBK
    // file.
    return !isChineseLocale() && gOsMajor < 6;
}

ReplacedTexts FindReplacedTexts(const CodeplugData& d, const QString& tag)
{
    ReplacedTexts out;
    // The code page follows the tag, the same one BuildFileImage writes with, so the walk flags
    // the texts the writer replaced.
    ReplacedFinder f{ModShowFreFun::TextCodePageForTag(tag), out};
    const GeneralSettingsRec& gs = d.GeneralSettings;
    // Settings sections first, then the lists in image order, so the first text noted is the first
    // replaced text of the file.
    f.section(12027, gs.ModelCode);
    f.section(12027, gs.Version);
    f.section(12021, gs.Tone5);
    f.section(12023, gs.Dtmf);
    f.section(12022, gs.Tone2);
    f.section(12020, gs.Option);
    f.section(12025, gs.Alarm);
    f.section(12026, gs.OneTouch);
    f.used(12000, d.ChannelList);
    f.used(12001, d.RadioIdList);
    f.used(12002, d.ZoneList);
    f.used(12003, d.ScanListTable);
    f.used(20400, d.AddressBookList);

    // Contacts are packed rather than written field by field, so their replaced texts come from
    // the packer: changed holds how many, first the earliest of them.
    const cc::Packing packing = cc::PackingForTag(tag);
    f.listTextId = 12005;
    for (std::size_t i = 0; i < d.ContactList.size(); ++i) {
        if (d.ContactList[i].Valid <= 0)
            continue;
        int changed = 0;
        const QString first = cc::FirstChangedText(d.ContactList[i], packing, &changed);
        f.record = static_cast<int>(i) + 1;
        if (changed > 0)
            f.note(first, changed);
    }
    f.record = 0;

    f.used(30372, d.SmsList0);
    f.used(30372, d.SmsList1);
    f.used(30372, d.SmsList2);
    f.used(30372, d.SmsContentList);
    f.used(12015, d.GCallList);
    f.every(12022, d.Tone2DecodeList);
    f.section(12029, d.Aprs);
    f.every(12030, d.EncryptKeyList);
    f.every(12007, d.RoamChannelList);
    f.every(12006, d.RoamZoneList);
    f.section(12010, d.Mdc);
    return out;
}

QString ReplacedTextsFacts(const ReplacedTexts& r, const QString& tag)
{
    QString where = ModFunLang::GetLangText(r.listTextId);
    // A list entry adds its number through text 99401, e.g. list text and 3; a settings section
    // uses the list text alone.
    if (r.record > 0)
        where = ModFunLang::GetLangText(99401).arg(where).arg(r.record);
    // The tag appears without its NUL or blank padding.
    return ModFunLang::GetLangText(99600).arg(r.count).arg(ModShowFreFun::RTrimNul(tag), where, r.text);
}

void SetReplacePolicy(ReplacePolicy policy)
{
    gReplacePolicy = policy;
}

ReplacePolicy GetReplacePolicy()
{
    return gReplacePolicy;
}

std::optional<QByteArray> BuildFileImage(const CodeplugData& d, const QString& tag, RecordCounts& counts,
                                         ReplacedTexts* replaced)
{
    // counts is filled for the caller before anything can fail, including the contact packing
    // below.
    counts = Mod_File_Optimization::CountUsed(d);
    rec::RecordWriter w(ModShowFreFun::TextCodePageForTag(tag));
    // An estimate from two of the used counts; the buffer still grows past it when the image needs
    // more.
    w.raw().data().reserve(kBlocksOffset + 70000 + counts[0] * 246 + counts[5] * 100);
    // Layout: 5-byte magic, the tag cut or blank-padded to 7 bytes, the settings record, one
    // 32-bit count per table, then the used records table by table.
    w.raw().bytes(kFileMagic, 5);
    w.raw().bytes(tag.leftJustified(7, u' ', true).toLatin1());
    w.write(d.GeneralSettings);
    for (int32_t c : counts)
        w.raw().i32(c);
    writeUsed(w, d.ChannelList);
    writeUsed(w, d.RadioIdList);
    writeUsed(w, d.ZoneList);
    writeUsed(w, d.ScanListTable);
    writeUsed(w, d.AddressBookList);

    int changedContactTexts = 0;
    if (!cc::PackContacts(d.ContactList, cc::PackingForTag(tag), &changedContactTexts))
        return std::nullopt;
    // The packed contact stream goes in with its 32-bit length in front.
    w.raw().i32(cc::gContactStreamLen);
    w.raw().bytes(reinterpret_cast<const char*>(cc::gContactStream.data()), cc::gContactStreamLen);

    writeUsed(w, d.CallLogListA);
    writeUsed(w, d.CallLogListB);
    writeUsed(w, d.CallLogList);
    writeUsed(w, d.SmsList0);
    writeUsed(w, d.SmsList1);
    writeUsed(w, d.SmsList2);
    writeUsed(w, d.SmsContentList);
    writeUsed(w, d.RecordIndexList);
    // Recording texts follow all the index records, one for each used index, in slot order.
    for (std::size_t i = 0; i < d.RecordIndexList.size(); ++i)
        if (d.RecordIndexList[i].Valid > 0) {
            w.write(d.RecordTextList[i]);
            Mod_Progress::StepUnit();
        }
    writeUsed(w, d.GCallList);
    // From here on each table is written whole, used slots or not.
    w.write(d.EncryptCodeList);
    w.write(d.AutoRepOffsetList);
    w.write(d.Tone2DecodeList);
    w.write(d.AlertTone);
    w.write(d.Aprs);
    w.write(d.EncryptKeyList);
    w.write(d.RoamChannelList);
    w.write(d.RoamZoneList);
    w.write(d.Mdc);
    // Counted on the way, so a save whose texts all fit pays nothing more; only then the walk
    // that names the first. The count written stays the one that decides, should the walk ever
    // miss a text the image holds.
    if (replaced) {
        const int counted = w.changedTexts() + changedContactTexts;
        *replaced = counted > 0 ? FindReplacedTexts(d, tag) : ReplacedTexts{};
        replaced->count = counted;
    }
    return w.data();
}

bool SaveCodeplugFile(const QString& path)
{
    // Stamped before the image is built, so the written header carries this program's identity.
    stampIdentity();
    gLanguageTag = LanguageTagForEdition(gEditionText);
    // trimmed() drops the tag's padding, so the seven-character GBK tag matches "GBK".
    if (IsGbkRefusedOnThisSystem() && gLanguageTag.trimmed() == QLatin1String("GBK")) {
        platform::msgBox(QStringLiteral("Please use English software!"));
        return false;
    }

    // The tables are written directly; the twins take them only once the file is safely on disk,
    // so a failed save still counts as unsaved.
    RecordCounts counts{};
    ReplacedTexts replaced;
    ProgressScope progress;
    // Declared from the same counts BuildFileImage computes for the work tables, one unit per
    // record written.
    declareSteps(Mod_File_Optimization::CountUsed(gCodeplug.work), 30601, progress);
    const std::optional<QByteArray> image = BuildFileImage(gCodeplug.work, gLanguageTag, counts, &replaced);
    // Closed before any message box, with shown cleared so the scope does not close it again.
    Mod_Progress::CloseStepProgress();
    progress.shown = false;
    if (!image)
        return false;  // contacts that do not fit: their message is shown, the old file stays

    // Texts the file cannot hold would reach it as "?" while the window still shows them whole.
    QString replacedFacts;
    if (replaced.count > 0) {
        replacedFacts = ReplacedTextsFacts(replaced, gLanguageTag);
        // Ask stops on any answer but Yes; Refuse always stops after showing the facts; Accept
        // writes at once and shows the facts only after a good write.
        switch (gReplacePolicy) {
        case ReplacePolicy::Ask:
            if (platform::msgBox(replacedFacts + QStringLiteral("\n\n") + ModFunLang::GetLangText(99601), {},
                                 platform::Buttons::YesNoDefaultNo, platform::Icon::Exclamation)
                != platform::Answer::Yes)
                return false;
            replacedFacts.clear();  // the user has just read them
            break;
        case ReplacePolicy::Refuse:
            platform::msgBox(replacedFacts + QStringLiteral("\n\n") + ModFunLang::GetLangText(99602));
            return false;
        case ReplacePolicy::Accept:
            break;
        }
    }

    QString why;
    const FileWriter& writer = fileWriter();
    const bool written = writer ? writer(path, *image, &why) : platform::files::writeAtomic(path, *image, &why);
    if (!written) {
        // The path once: the writer's reason names it already where the file itself was refused.
        const bool named = why.startsWith(path + QStringLiteral(": "));
        platform::msgBox(errorText() + QLatin1Char('\n')
                         + (named ? ModFunLang::QuotedReason(why)
                                  : ModFunLang::QuotedPath(path)
                                      + (why.isEmpty() ? QString() : QStringLiteral("\n") + ModFunLang::QuotedReason(why))));
        return false;
    }
    if (!replacedFacts.isEmpty())
        platform::msgBox(replacedFacts + QStringLiteral("\n\n") + ModFunLang::GetLangText(99603));

    SaveTablesToImage();
    ModShowFreFun::SetCodeplugLanguageTag(gLanguageTag);
    // Tag, counts and file name change only after a good write, so a failed save keeps the
    // previous ones.
    gRecordCounts = counts;
    gFileName = path;
    MainWindow::setCaption(QStringLiteral("T410[") + ModModel::GetModelName(gRadioModelCode, gBandCode)
                           + QLatin1Char(':') + gBandText + QStringLiteral("][") + ModFunLang::GetLangText(2012)
                           + QLatin1Char(':') + gFileName + QLatin1Char(']'));
    // Clearing gUntitled sends later File Save commands straight to this path.
    gUntitled = 0;
    platform::msgBox(QStringLiteral("Save File OK"));
    return true;
}

bool SaveCodeplugFile()
{
    return SaveCodeplugFile(gFileName);
}

bool OpenCodeplugFile(const QString& path)
{
    QString why;
    const auto bytes = platform::files::readAll(path, -1, &why);
    if (!bytes) {
        platform::msgBox(errorText() + QLatin1Char('\n') + ModFunLang::QuotedPath(path) + QStringLiteral(": ") + why);
        return false;
    }
    // Read into fresh storage laid over the current twins (and a stream of its own); swap in only
    // on success.
    auto fresh = std::make_unique<CodeplugData>(gCodeplug.file);
    std::vector<uint8_t> stream;
    ProgressScope progress;
    const detail::ReadResult res = detail::ReadWholeFile(
        *bytes, *fresh, stream, detail::ReadMode::Open,
        [&progress](const RecordCounts& counts) { declareSteps(counts, 30600, progress); }, true);
    if (progress.shown) {
        Mod_Progress::CloseStepProgress();
        progress.shown = false;
    }
    // A fault other than trailing bytes is diagnosed again from the raw bytes and the read result
    // before the message is built.
    if (res.fault.kind != detail::FileFault::None) {
        // Bytes after the last block were searched already.
        const bool searched = res.fault.kind == detail::FileFault::BytesAfterEnd;
        platform::msgBox(detail::RefusalText(searched ? res.fault : detail::Diagnose(*bytes, res),
                                             ModFunLang::QuotedPath(path)));
        return false;
    }

    gFileMagic = res.magic;
    gFileLanguageTag = res.tag;
    ModShowFreFun::SetCodeplugLanguageTag(res.tag);
    gRecordCounts = res.counts;
    cc::gContactStream.swap(stream);
    cc::gContactStreamLen = res.streamLength;
    // The globals change only after a clean read; LoadTablesFromImage then copies the twins into
    // the work tables and applies the file's band.
    gCodeplug.file = std::move(*fresh);
    fresh.reset();
    LoadTablesFromImage();
    // Texts and contacts were read as a save keeps them, bytes after the last block left out;
    // members are de-duplicated in the tables, so the codeplug counts as changed where that changed
    // what the file holds. What is kept as the file holds it but taken otherwise is told apart.
    QStringList mended = detail::MendLines(res.mends, gCodeplug.file);
    mended += Mod_Check_List::MemberMendLines(Mod_Check_List::RemoveDuplicateMembers());
    const QStringList kept = detail::KeptLines(res.mends, gCodeplug.file);
    gFileName = path;
    MainWindow::ShowListByData();
    gUntitled = 0;
    platform::msgBox(QStringLiteral("Load File OK") + MendsText(ModFunLang::GetLangText(99693), mended)
                     + MendsText(ModFunLang::GetLangText(99864), kept));
    return true;
}

QString MendsText(const QString& heading, const QStringList& lines)
{
    // At most 20 lines are listed, e.g. 23 lines show the first 20 and then text 99695 with 3.
    constexpr qsizetype kShown = 20;
    if (lines.isEmpty())
        return {};
    QString text = QStringLiteral("\n\n") + heading;
    for (qsizetype i = 0; i < lines.size() && i < kShown; ++i)
        text += QLatin1Char('\n') + lines[i];
    if (lines.size() > kShown)
        text += QLatin1Char('\n') + ModFunLang::GetLangText(99695).arg(lines.size() - kShown);
    return text;
}

bool OpenCodeplugFile()
{
    return OpenCodeplugFile(gFileName);
}

bool LoadCodeplugFileByPath(const QString& path)
{
    // A read failure shows no message here; the result only decides between the load and the
    // snapshot below.
    const auto bytes = platform::files::readAll(path);
    bool ok = false;
    if (bytes) {
        // Laid over the tables (the defaults just built), so free slots keep their defaults.
        auto fresh = std::make_unique<CodeplugData>(gCodeplug.work);
        std::vector<uint8_t> stream;
        const detail::ReadResult res = detail::ReadWholeFile(*bytes, *fresh, stream, detail::ReadMode::DefaultFile);
        using F = detail::FileFault;
        // Only these two faults show a message; any other fault leaves ok false and the defaults
        // in place.
        if (res.fault.kind == F::BadMagic)
            CheckFileMagic(res.magic);  // its message
        else if (res.fault.kind == F::LanguageRefused)
            platform::msgBox(QStringLiteral(
                "This file is not an English version, Win7 previous operating system does not support opening"));
        if (res.fault.kind == F::None) {
            fresh->ZoneBarsList = gCodeplug.file.ZoneBarsList;  // the file holds none
            gFileMagic = res.magic;
            gFileLanguageTag = res.tag;
            gRecordCounts = res.counts;
            cc::gContactStream.swap(stream);
            cc::gContactStreamLen = res.streamLength;
            gCodeplug.file = std::move(*fresh);
            // The result is false when the file's band code is unknown or cannot be applied.
            ok = LoadTablesFromImage();
        }
    }
    // On any failure the work tables become the twins, so the defaults just built count as
    // unchanged.
    if (!ok)
        SaveTablesToImage();
    return ok;
}

bool ReadFileHeader(const QString& path)
{
    const QFileInfo info(path);
    std::optional<QByteArray> bytes;
    // A missing or empty file leaves bytes empty, so nothing is read and only the snapshot below
    // runs.
    if (info.isFile() && info.size() > 0)
        bytes = platform::files::readAll(path);
    bool ok = false;
    if (bytes) {
        const QString magic = QString::fromLatin1(bytes->left(5));
        // The file must reach the settings offset; a wrong magic shows its message through
        // CheckFileMagic and stops the read.
        if (CheckFileMagic(magic) == 0 && bytes->size() >= kSettingsOffset) {
            gFileMagic = magic;
            gFileLanguageTag = ModShowFreFun::RTrimNul(QString::fromLatin1(bytes->mid(5, 7)));
            auto settings = std::make_unique<GeneralSettingsRec>();
            // The tag, with its NULs and blanks trimmed, picks the code page for the settings
            // texts.
            rec::RecordReader r(*bytes, kSettingsOffset, ModShowFreFun::TextCodePageForTag(gFileLanguageTag));
            // Read into a heap copy first, so a short or broken record leaves both settings
            // records as they were.
            if (r.read(*settings)) {
                gGeneralSettingsFile = *settings;
                gGeneralSettings = *settings;
                ok = true;
            }
        }
    }
    // The program's own identity goes over what was read; every table is snapshot.
    SaveTablesToImage();
    return ok;
}

int CheckFileMagic(const QString& magic)
{
    if (magic == QLatin1String(kFileMagic))
        return 0;
    platform::msgBox(QStringLiteral("File Version Error!"));
    return 1;
}

int CheckFileModel(const QString& modelCode, const QString& version)
{
    // 1 for a wrong model code and 2 for a wrong version, the model checked first, padding
    // ignored.
    if (ModShowFreFun::RTrimNul(modelCode) != QLatin1String(kModelCode))
        return 1;
    if (ModShowFreFun::RTrimNul(version) != QLatin1String(kVersion))
        return 2;
    return 0;
}

void NewCodeplug()
{
    ModInitData::InitAllTables();
    MainWindow::ShowListByData();
}

void SaveTablesToImage()
{
    stampIdentity();
    // A whole copy after the stamp, so the twins carry the identity as well.
    gCodeplug.file = gCodeplug.work;
}

bool LoadTablesFromImage()
{
    gCodeplug.work = gCodeplug.file;
    // The options edit copy is refreshed from the loaded options.
    gOptionEdit = gOption;
    gRadioModelCode = ModShowFreFun::RTrimNul(gGeneralSettings.ModelCode);
    const int band = gGeneralSettings.BandCode;
    // Same band and band text as now: nothing to apply. Otherwise an unknown band code fails, and
    // for a known one the result of applying it is returned.
    if (band == gBandCode && gBandText == GetBandRangeText(band))
        return true;
    return ModModel::IsKnownBandCode(band) && ModModel::ApplyBandCode(band);
}

bool IsCodeplugChanged()
{
    // Tables first; the settings are compared only when every table matches.
    return !(SameTablesAsImage() && SameSettingsAsImage());
}

bool SameTablesAsImage()
{
    const CodeplugData& w = gCodeplug.work;
    const CodeplugData& f = gCodeplug.file;
    // Channel contact and group indexes are zeroed in both copies so they do not count, names
    // compare cleaned; encryption and roaming tables compare exactly and whole, used slots or not.
    return sameUsed(w.ChannelList, f.ChannelList,
                    [](ChannelRec& c) {
                        c.Call_ID_Index = 0;
                        c.GroupID_Index = 0;
                        cleanInPlace(c.Name);
                    })
           && w.EncryptCodeList == f.EncryptCodeList && w.EncryptKeyList == f.EncryptKeyList
           && w.RoamChannelList == f.RoamChannelList && w.RoamZoneList == f.RoamZoneList
           && sameUsed(w.RadioIdList, f.RadioIdList, [](RadioIdRec& r) { cleanInPlace(r.Name); })
           && sameUsed(w.ZoneList, f.ZoneList, [](ZoneRec& z) { cleanInPlace(z.ZoneName); })
           && sameUsed(w.ScanListTable, f.ScanListTable) && sameUsed(w.AddressBookList, f.AddressBookList)
           && sameContacts(w.ContactList, f.ContactList) && sameUsed(w.CallLogListA, f.CallLogListA)
           && sameUsed(w.CallLogListB, f.CallLogListB) && sameUsed(w.CallLogList, f.CallLogList)
           && sameUsed(w.SmsList0, f.SmsList0) && sameUsed(w.SmsList1, f.SmsList1)
           && sameUsed(w.SmsList2, f.SmsList2) && sameUsed(w.SmsContentList, f.SmsContentList)
           && sameRecordings(w, f) && sameUsed(w.GCallList, f.GCallList);
}

bool SameSettingsAsImage()
{
    const CodeplugData& w = gCodeplug.work;
    const CodeplugData& f = gCodeplug.file;
    // Settings and auto-repeat offsets compare exactly; among the rest only each decode entry's
    // ToneShow and the four APRS texts are cleaned before comparing.
    if (!(w.GeneralSettings == f.GeneralSettings) || w.AutoRepOffsetList != f.AutoRepOffsetList)
        return false;
    for (std::size_t i = 0; i < w.Tone2DecodeList.size(); ++i) {
        Tone2DecodeRec a = w.Tone2DecodeList[i];
        Tone2DecodeRec b = f.Tone2DecodeList[i];
        cleanInPlace(a.ToneShow);
        cleanInPlace(b.ToneShow);
        if (!(a == b))
            return false;
    }
    if (w.AlertTone != f.AlertTone || !(w.Mdc == f.Mdc))
        return false;
    AprsRec a = w.Aprs;
    AprsRec b = f.Aprs;
    for (AprsRec* r : {&a, &b}) {
        cleanInPlace(r->DestAdd);
        cleanInPlace(r->SourceAdd);
        cleanInPlace(r->GateAdd);
        cleanInPlace(r->AprsTxText);
    }
    return a == b;
}

QString GetBandRangeText(int bandCode)
{
    return ModModel::GetBandRangeText(bandCode);
}

} // namespace ModPreFile
