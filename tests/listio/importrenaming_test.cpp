// Rows whose names the radio's field cuts alike, renamed: however many there are, each later row
// gets a name of its own within the field, the name's beginning kept on whole characters and its
// number at its end; the end message quotes what each row's line holds and the name stored. The
// names are found in one pass: a series per name, each step one look-up.
#include "ImportFixture.h"

#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "core/RadioTextForm.h"

#include <QSet>

namespace {

using Mod_List_Conflict::NewNames;

// Whether the radio keeps a text whole in a GBK field of bytes.
auto fitsIn(int bytes)
{
    return [bytes](const QString& t) { return RadioTextForm::Cut(t, {RadioTextForm::Code::Text, bytes}) == t; };
}

const int kCounts[] = {1, 9, 10, 999, 1000, 2000, 10000};

TEST(NewNames, EveryNameOfItsOwnWithinTheFieldInAStepOrTwoEach)
{
    // A GBK codeplug: the radio keeps its names in GBK on every system.
    ModShowFreFun::SetCodeplugLanguageTag(u"GBK");
    const QString bases[] = {QStringLiteral("Jürgen Müll00001"), QStringLiteral("ABCDEFGHIJKLMNOP"),
                             QStringLiteral("一二三四五六七八"), QStringLiteral("Васильев"), QStringLiteral("Zürich 7"),
                             QStringLiteral("12345678901234567")};
    for (const int bytes : {6, 8, 16}) {
        const auto fits = fitsIn(bytes);
        for (const QString& typed : bases) {
            const QString base = RadioTextForm::Cut(typed, {RadioTextForm::Code::Text, bytes}).trimmed();
            qsizetype end = base.size();
            while (end > 0 && base[end - 1].isDigit())
                --end;
            const QString head = base.left(end);
            for (const int count : kCounts) {
                const std::string at = QStringLiteral("%1 bytes, \"%2\", %3 rows").arg(bytes).arg(base).arg(count).toStdString();
                NewNames names(fits);
                QSet<QString> inUse{base};
                long looks = 0;
                const auto taken = [&](const QString& n) {
                    ++looks;
                    return inUse.contains(n);
                };
                for (int i = 1; i < count; ++i) {
                    const std::optional<QString> n = names.next(base, taken);
                    ASSERT_TRUE(n) << at;
                    ASSERT_FALSE(inUse.contains(*n)) << at << " " << n->toStdString();
                    ASSERT_TRUE(fits(*n)) << at << " " << n->toStdString();
                    // The name's beginning, whole characters of it, then its number.
                    qsizetype digits = n->size();
                    while (digits > 0 && n->at(digits - 1).isDigit())
                        --digits;
                    ASSERT_TRUE(head.startsWith(n->left(digits)) && digits < n->size()) << at << " " << n->toStdString();
                    ASSERT_FALSE(digits > 0 && n->at(digits - 1).isHighSurrogate()) << at;
                    inUse.insert(*n);
                }
                // A look for each name given, and one for each name in use passed over.
                EXPECT_LE(looks, static_cast<long>(count)) << at;
            }
        }
    }
    // The number widens where it needs to, the name cut to make room: "Jürgen Müll000" (16 bytes
    // of GBK) gives "Jürgen Müll001" .. "Jürgen Müll999", then "Jürgen Mül1000".
    NewNames names(fitsIn(16));
    QSet<QString> inUse{QStringLiteral("Jürgen Müll000")};
    QStringList given;
    for (int i = 0; i < 1000; ++i) {
        const QString n = *names.next(QStringLiteral("Jürgen Müll000"), [&](const QString& t) { return inUse.contains(t); });
        inUse.insert(n);
        given << n;
    }
    EXPECT_EQ(given.first(), QStringLiteral("Jürgen Müll001"));
    EXPECT_EQ(given[998], QStringLiteral("Jürgen Müll999"));
    EXPECT_EQ(given.last(), QStringLiteral("Jürgen Mül1000"));
    // A name in use is passed over, the series going on after it.
    const QString next = *names.next(QStringLiteral("Jürgen Müll000"), [&](const QString& t) {
        return inUse.contains(t) || t == QStringLiteral("Jürgen Mül1001");
    });
    EXPECT_EQ(next, QStringLiteral("Jürgen Mül1002"));
    // No number fits a field of one byte beside nothing: no name.
    NewNames tiny(fitsIn(1));
    QSet<QString> nine;
    for (int d = 1; d <= 9; ++d)
        nine.insert(QString::number(d));
    EXPECT_FALSE(tiny.next(QStringLiteral("A"), [&](const QString& t) { return nine.contains(t); }));
}

class ImportRenaming : public ImportFixture
{
protected:
    QString T(long long id) const { return ModFunLang::GetLangText(id); }
};

TEST_F(ImportRenaming, RowsCutAlikeEachGetANameOfTheirOwnAndTheEndMessageQuotesTheirLines)
{
    const struct
    {
        int kind;
        int bytes;  // what the radio keeps of the name
        QString head, row;  // row: %1 the record number, %2 the name
        QString name;       // %1 the row's number
    } files[] = {
        // 16 bytes of GBK: rows cut in groups of 100 ("Jürgen Müll000" .. "Jürgen Müll100"), and
        // rows cut all alike ("Jürgen Müller-").
        {5, 16, "\"L10500\",\"Radio ID\",\"Name\",\"L10505\"", "\"%1\",\"%1\",\"%2\",\"L20550\"", "Jürgen Müll%1"},
        {5, 16, "\"L10500\",\"Radio ID\",\"Name\",\"L10505\"", "\"%1\",\"%1\",\"%2\",\"L20550\"",
         "Jürgen Müller-Lüdenscheid %1"},
        // A channel's 8 bytes: groups of ten ("Züri000" ..), and all alike ("Zürich").
        {0, 8, "\"L10000\",\"L20001\"", "\"%1\",\"%2\"", "Züri%1"},
        {0, 8, "\"L10000\",\"L20001\"", "\"%1\",\"%2\"", "Zürich %1"},
    };
    for (const auto& f : files) {
        const int width = f.kind == 5 ? 5 : 4;
        // The counts the list holds, and its capacity.
        const int capacity = static_cast<int>(Mod_ListPort::GetListCapacity(f.kind));
        std::vector<int> counts;
        for (const int c : kCounts)
            if (c < capacity)
                counts.push_back(c);
        counts.push_back(capacity);
        for (const int count : counts) {
            QStringList lines{f.head}, typed;
            for (int i = 1; i <= count; ++i) {
                typed << f.name.arg(i, width, 10, QLatin1Char('0'));
                lines << f.row.arg(i).arg(typed.last());
            }
            Mod_List_Fun::ResetImport();
            gConflictLines.clear();
            prompter.shown.clear();
            prompter.answers = {platform::Answer::Yes, platform::Answer::Yes};
            const std::string at = QStringLiteral("kind %1, %2, %3 rows").arg(f.kind).arg(f.name).arg(count).toStdString();
            ASSERT_TRUE(Mod_List::ImportFromFile(f.kind, csv("cut.CSV", lines))) << at;
            // Each row's name as the radio keeps it, and whether an earlier row keeps it too.
            QStringList cut;
            QSet<QString> first;
            std::vector<bool> renamed;
            for (const QString& t : typed) {
                cut << RadioTextForm::Cut(t, {RadioTextForm::Code::Text, f.bytes}).trimmed();
                renamed.push_back(first.contains(cut.last()));
                first.insert(cut.last());
            }
            const long renamedCount = std::count(renamed.begin(), renamed.end(), true);
            EXPECT_EQ(messages().size(), renamedCount > 0 ? 2 : 0) << at;
            // Every stored name distinct and within the field; a row not renamed keeps its cut name.
            QStringList stored;
            QSet<QString> distinct;
            for (int i = 0; i < count; ++i) {
                stored << ModShowFreFun::RTrimNul(f.kind == 5 ? gImport().Contacts[static_cast<size_t>(i)].Name
                                                                : gImport().Channels[static_cast<size_t>(i)].Name);
                ASSERT_TRUE(fitsIn(f.bytes)(stored.last())) << at << " " << stored.last().toStdString();
                ASSERT_FALSE(distinct.contains(stored.last())) << at << " " << stored.last().toStdString();
                distinct.insert(stored.last());
                if (!renamed[static_cast<size_t>(i)]) {
                    ASSERT_EQ(stored.last(), cut[i]) << at;
                }
            }
            // The end message: the first 20 rows renamed, each by its line, what the line holds and
            // the name stored, then how many more.
            QStringList named;
            for (int i = 0; i < count && named.size() < 20; ++i)
                if (renamed[static_cast<size_t>(i)])
                    named << T(98403).arg(T(99925).arg(i + 2), typed[i], stored[i]);
            QString want = named.join(QStringLiteral(", "));
            if (renamedCount > 20)
                want += QStringLiteral(", ") + T(98405).arg(renamedCount - 20);
            const auto note = std::find_if(gImportNotes.cbegin(), gImportNotes.cend(),
                                           [&](const ImportFailure& n) { return n.reason.startsWith("L98402 "); });
            if (renamedCount == 0) {
                EXPECT_EQ(note, gImportNotes.cend()) << at;
                continue;
            }
            ASSERT_NE(note, gImportNotes.cend()) << at;
            EXPECT_EQ(note->reason, T(98402).arg(want)) << at;
            // The report names each later row once.
            EXPECT_EQ(gConflictLines.size(), renamedCount) << at;
        }
    }
}

} // namespace
