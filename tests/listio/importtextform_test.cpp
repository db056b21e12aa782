// Every text cell the import reads is refused naming it, asked about, or stored as the radio keeps
// it: written with no question and read back as stored. Over every text field of every list,
// texts of every script and every length to past the field, both codeplugs (GBK and English),
// several system locales (German and Russian ones, whose own code page the radio keeps for an
// English codeplug), files in UTF-8 with its mark and in the codeplug's code page.
#include "ImportFixture.h"

#include "../memmap/CodecTestSupport.h"
#include "RandomCodeplug.h"
#include "SystemAs.h"

#include "core/RadioTextForm.h"
#include "listio/Frm_ListFiles_Logic.h"
#include "memmap/RadioTexts.h"
#include "platform/CodePage.h"
#include "platform/Locale.h"

#include <functional>
#include <iostream>
#include <memory>

namespace {

namespace F = RadioTextForm::fields;

struct TextField
{
    int kind;
    QStringList titles, cells;  // the columns the row needs besides the tested one
    QString title;              // the tested column
    RadioTextForm::Field form;
    std::function<QString()> stored;  // the field of the row's record, cleaned
};

QString clean(QStringView s) { return ModShowFreFun::RTrimNul(ModShowFreFun::RTrimNul(s)); }

std::vector<TextField> textFields()
{
    const QStringList contact{"L10500", "Radio ID", "L10505"}, contactRow{"1", "5", "L20551"};
    return {
        {0, {"L10000", "L20010"}, {"1", "440"}, "L20001", F::ChannelName, [] { return clean(gChannelList[0].Name.view()); }},
        {1, {"L10100", "L10101"}, {"1", "5"}, "L10103", F::RadioIdName, [] { return clean(gRadioIdList[0].Name.view()); }},
        {2, {"L10200"}, {"1"}, "L20211", F::ZoneName, [] { return clean(gZoneList[0].ZoneName.view()); }},
        {3, {"L10300"}, {"1"}, "L20301", F::ScanListName, [] { return clean(gScanListTable[0].name.view()); }},
        {5, contact, contactRow, "Name", F::ContactName, [] { return clean(gContactList[0].Name.view()); }},
        {5, contact + QStringList{"Name"}, contactRow + QStringList{"C"}, "City", F::ContactCity,
         [] { return clean(gContactList[0].City.view()); }},
        {5, contact + QStringList{"Name"}, contactRow + QStringList{"C"}, "Callsign", F::ContactCallSign,
         [] { return clean(gContactList[0].CallSign.view()); }},
        {5, contact + QStringList{"Name"}, contactRow + QStringList{"C"}, "State", F::ContactProvince,
         [] { return clean(gContactList[0].Prov.view()); }},
        {5, contact + QStringList{"Name"}, contactRow + QStringList{"C"}, "Country", F::ContactCountry,
         [] { return clean(gContactList[0].Country.view()); }},
        {5, contact + QStringList{"Name"}, contactRow + QStringList{"C"}, "Remarks", F::ContactRemarks,
         [] { return clean(gContactList[0].Remarks.view()); }},
        {8, {"L11500", "L11503"}, {"1", "Member"}, "L11501", F::GroupListName, [] { return clean(gGCallList[0].G_Name.view()); }},
        {9, {"L60053", "L60079"}, {"1", "123"}, "L60305", F::Tone5Name, [] { return clean(gTone5.IdList[0].ToneShow.view()); }},
        {10, {"L60053", "L60054"}, {"1", "1000"}, "L60304", F::Tone2EncodeName, [] { return clean(gTone2.Codes[0].ToneShow.view()); }},
        {13, {"L30320"}, {"1"}, "L30321", F::StatusMessage, [] { return clean(gOneTouch.StatusMsgs[0].Content.view()); }},
        {15, {"L10700", "L10701", "L10702", "L10703", "L10704"}, {"1", "410", "411", "0", "L11911"}, "L10705", F::RoamChannelName,
         [] { return clean(gRoamChannelList[0].WCName.view()); }},
        {16, {"L10600"}, {"1"}, "L10601", F::RoamZoneName, [] { return clean(gRoamZoneList[0].Name.view()); }},
        {17, {}, {}, "L29911", F::AprsDestination, [] { return clean(gAprs.DestAdd.view()); }},
        {17, {}, {}, "L29912", F::AprsOwnCallsign, [] { return clean(gAprs.SourceAdd.view()); }},
        {17, {}, {}, "L29913", F::AprsPath, [] { return clean(gAprs.GateAdd.view()); }},
        {17, {}, {}, "L29916", F::AprsBeaconText, [] { return clean(gAprs.AprsTxText.view()); }},
        {19, {"L10000", "L23013"}, {"1", "5"}, "L23015", F::MdcName, [] { return clean(gMdc.IdList[0].Name.view()); }},
    };
}

// Characters of every script a technician may type; emoji as surrogate pairs.
const QStringList kScripts{
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
    QStringLiteral("éüàèóòùúßñøåçÆäö"),
    QStringLiteral("абвгдежзийклмнопрстуфхцчшщэюяТОН"),
    QStringLiteral("αβγδεζηθικλμνξοπρστυφχψωΣΩ"),
    QStringLiteral("信道区域联人组呼叫中继北京上海甲乙丙丁王芳"),
    QStringLiteral("あいうえおかきくけこアイウエオカキクケコ"),
    QStringLiteral("가나다라마바사아자차카타파하한국"),
    QStringLiteral("שלוםאבגדהוזחטיכלמנסעפצקרת"),
    QStringLiteral("🚒😀🎉📻🔥"),
    QStringLiteral("0123456789"),
    QStringLiteral("äöüßÄÖÜ€"),
};

// Names a technician in Germany or Russia types, whole.
const QStringList kNames{QStringLiteral("Köln Süd"), QStringLiteral("Straße"), QStringLiteral("Канал 1"),
                         QStringLiteral("Иван Петров"), QStringLiteral("€"), QStringLiteral("Café Nord"),
                         QStringLiteral("Müller")};

// A text of 1 to max characters of one or two scripts, a blank now and then inside, none at
// its ends.
QString anyText(randomcodeplug::Rng& r, int max)
{
    const QString a = kScripts[r.in(0, static_cast<int>(kScripts.size()) - 1)];
    const QString b = r.chance(0.3) ? kScripts[r.in(0, static_cast<int>(kScripts.size()) - 1)] : a;
    const int len = r.in(1, max);
    QString s;
    for (int n = 0; n < len; ++n) {
        if (n > 0 && n + 1 < len && r.chance(0.1)) {
            s += QLatin1Char(' ');
            continue;
        }
        const QString& from = r.chance(0.5) ? a : b;
        // Characters beyond the basic plane take two units: pick whole pairs.
        QList<QString> chars;
        for (qsizetype i = 0; i < from.size();) {
            const qsizetype w = from.at(i).isHighSurrogate() ? 2 : 1;
            chars << from.mid(i, w);
            i += w;
        }
        s += chars[r.in(0, static_cast<int>(chars.size()) - 1)];
    }
    return s;
}

// The test's own model of the code pages, from the system alone: the radio keeps a "GBK"
// codeplug's texts in GBK, any other's in GBK but on German and Russian locales and before Windows
// 6 outside the Chinese ones, where it keeps the system's code page; the file keeps them in the
// system's code page (GBK for a "GBK" codeplug), a contact's texts of an English file in 7 bits.
struct CodePages
{
    int radio, file;
    bool gbk;
};

CodePages codePagesOf(int lcid, int osMajor, bool gbk)
{
    const int ansi = platform::locale::ansiCodePageForLcid(lcid);
    const bool chinese = lcid == 0x804 || lcid == 0x404;
    const bool own = lcid == 0x407 || lcid == 0x419 || (!chinese && osMajor < 6);
    return {gbk ? 936 : own ? ansi : 936, gbk ? 936 : ansi, gbk};
}

// The bytes of one character in a code page; empty where the code page lacks it.
QByteArray bytesOf(const QString& ch, int codePage)
{
    int unmappable = 0;
    const QByteArray b = platform::cp::fromUnicode(ch, codePage, &unmappable);
    return unmappable == 0 && platform::cp::toUnicode(b, codePage) == ch ? b : QByteArray();
}

struct Expected
{
    bool refused = false;
    QString cut;     // as the radio keeps it
    QByteArray bytes;  // what the encoder writes of it
};

// What the import must do with a cell of text in the field: refuse it where the radio or the file
// cannot keep one of its characters (the radio reads a text up to a byte FF, so not one of that
// byte), else store the whole characters that fit the radio's bytes.
Expected expected(const QString& text, const TextField& f, const CodePages& cp)
{
    Expected e;
    const bool contact = f.form.file == RadioTextForm::InFile::Packed;
    const bool doubleByte = cp.radio == 936;
    bool full = false;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text.at(i).isHighSurrogate() ? 2 : 1;
        const QString ch = text.mid(i, n);
        i += n;
        const char32_t c = ch.toUcs4().value(0);
        const QByteArray b = bytesOf(ch, cp.radio);
        const bool printable = (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && QChar::isPrint(c));
        const bool held = f.form.code == RadioTextForm::Code::OneByte
                              ? b.size() == 1 && printable && (c < 0x80 || !doubleByte) && b != "\xFF"
                              : !b.isEmpty() && !b.contains('\xFF');
        const bool kept = contact && !cp.gbk ? c < 0x7F : !bytesOf(ch, contact ? 936 : cp.file).isEmpty();
        e.refused = e.refused || !held || !kept;
        if (!full && e.bytes.size() + b.size() <= f.form.bytes) {
            e.cut += ch;
            e.bytes += b;
        } else {
            full = true;
        }
    }
    while (e.cut.endsWith(u' ')) {
        e.cut.chop(1);
        e.bytes.chop(1);
    }
    return e;
}

class ImportTextForm : public ImportFixture
{
protected:
    // Imports the one row of f with text in its column (in UTF-8 with its mark, or in the
    // codeplug's code page), answering Yes to every question but the one on the encoding (which
    // picks no reading); the end-of-import text.
    QString import(const TextField& f, const QString& text, bool utf8)
    {
        QStringList titles, cells;
        for (const QString& t : f.titles + QStringList{f.title})
            titles << '"' + t + '"';
        for (const QString& c : f.cells + QStringList{text})
            cells << '"' + c + '"';
        const QString lines = titles.join(',') + "\r\n" + cells.join(',') + "\r\n";
        const QString p = path("text.CSV");
        writeFile(p, utf8 ? QByteArray("\xEF\xBB\xBF") + lines.toUtf8() : ModShowFreFun::ToTextBytes(lines));
        std::array<QString, 20> paths;
        paths[static_cast<size_t>(f.kind)] = p;
        prompter.shown.clear();
        prompter.answers = QList<platform::Answer>(8, platform::Answer::Yes);
        Frm_Import_Logic::ImportPaths(paths);
        prompter.answers.clear();
        return messages().isEmpty() ? QString() : messages().last();
    }
    bool asked() const
    {
        return std::any_of(prompter.shown.begin(), prompter.shown.end(),
                           [](const auto& s) { return s.buttons != platform::Buttons::Ok; });
    }
};

struct Locale
{
    const char* name;
};

TEST_F(ImportTextForm, EveryCellIsRefusedAskedOrStoredAsTheRadioKeepsIt)
{
    const uint32_t seed = qEnvironmentVariableIsSet("T410_PROPERTY_SEED") ? qEnvironmentVariable("T410_PROPERTY_SEED").toUInt() : 20261216u;
    std::cout << "[ seed     ] " << seed << " (T410_PROPERTY_SEED)" << std::endl;
    randomcodeplug::Rng r(seed);
    gFeatureFlags[FeatureFlag::ContactCallsign] = gFeatureFlags[FeatureFlag::ContactCity] = gFeatureFlags[FeatureFlag::ContactState] =
        gFeatureFlags[FeatureFlag::ContactCountry] = gFeatureFlags[FeatureFlag::ContactRemarks] = 1;
    const std::vector<TextField> fields = textFields();
    // A contact a group list row names as its member (the contact rows change the first).
    gContactList[1] = gContactList[0];
    gContactList[1].Valid = 1;
    gContactList[1].Name = QStringLiteral("Member");
    gContactList[1].Code = 77;
    gContactList[1].ID = 2;
    const auto start = std::make_unique<const CodeplugData>(gCodeplug.work);
    long refused = 0, asks = 0, stored = 0, cut = 0, own = 0, names = 0;
    struct System
    {
        const char* locale;
        int osMajor;
    };
    for (const auto& [locale, osMajor] : {System{"C.UTF-8", 10}, System{"en_US.UTF-8", 10}, System{"zh_CN.UTF-8", 10},
                                          System{"ru_RU.UTF-8", 10}, System{"de_DE.UTF-8", 10}, System{"fr_FR.UTF-8", 5}}) {
        const int lcid = platform::locale::lcidFromLocaleName(QString::fromLatin1(locale));
        const QByteArray lcidHex = QByteArray::number(lcid, 16).toUpper();
        const QByteArray ansi = QByteArray::number(platform::locale::ansiCodePageForLcid(lcid));
        for (const bool gbk : {true, false}) {
            const SystemAs sys(lcidHex.constData(), ansi.constData(), gbk ? "Soft_China" : "Soft_English");
            gOsMajor = static_cast<int16_t>(osMajor);
            const CodePages cp = codePagesOf(lcid, osMajor, gbk);
            for (int round = 0; round < 6; ++round) {
                SCOPED_TRACE(QStringLiteral("%1 (Windows %2), %3 codeplug, radio in %4, round %5")
                                 .arg(QLatin1String(locale)).arg(osMajor).arg(gbk ? "GBK" : "English").arg(cp.radio).arg(round)
                                 .toStdString());
                gCodeplug.work = *start;
                ModShowFreFun::SetCodeplugLanguageTag(gbk ? u"GBK" : u"English");
                std::vector<std::optional<Expected>> wanted;
                for (const TextField& f : fields) {
                    const QString text = r.chance(0.3) ? kNames[r.in(0, static_cast<int>(kNames.size()) - 1)] : anyText(r, f.form.bytes + 3);
                    // A file in the code page only where the code page holds the text.
                    const bool utf8 = r.chance(0.5) || ModShowFreFun::FromTextBytes(ModShowFreFun::ToTextBytes(text)) != text;
                    const QString before = f.stored();
                    const Expected e = expected(text, f, cp);
                    const QString end = import(f, text, utf8);
                    const std::string what = (f.title + ": \"" + text + "\"" + (utf8 ? " (UTF-8)" : " (code page)")).toStdString();
                    wanted.emplace_back();
                    if (end.startsWith("L29181")) {
                        ++refused;
                        EXPECT_TRUE(end.contains("L29179 " + f.title)) << what << "\n" << end.toStdString();
                        EXPECT_TRUE(e.refused || !utf8) << what << " refused, which the radio and the file keep\n" << end.toStdString();
                        if (const auto c = RadioTextForm::FirstUnheld(text, f.form.code); c && utf8)
                            EXPECT_TRUE(end.contains(*c)) << what << " refused without naming " << c->toStdString() << "\n"
                                                          << end.toStdString();
                        // The refusal names the code page it counted in.
                        if (utf8)
                            EXPECT_TRUE(end.contains(RadioTextForm::CodePageText()) || end.contains("L99635") || end.contains("L99636"))
                                << what << "\n" << end.toStdString();
                        EXPECT_FALSE(asked()) << what << ": asked before a refusal no answer mends";
                        EXPECT_EQ(f.stored(), before) << what;
                        continue;
                    }
                    // (A channel row of a few columns changes more than its file says: that question
                    // answered Yes, it is imported.)
                    if (asked() && !end.startsWith("L99703")) {
                        ++asks;
                        continue;
                    }
                    // Read one way (its mark tells UTF-8): stored only where it can be, as the radio keeps it.
                    ++stored;
                    EXPECT_FALSE(e.refused) << what << " stored as \"" << f.stored().toStdString() << "\"\n" << end.toStdString();
                    if (!std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) {
                        EXPECT_EQ(f.stored(), e.cut) << what;
                        wanted.back() = e;
                    }
                    cut += f.stored() != text;
                    own += cp.radio != 936 && std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x80; });
                }
                // The write asks nothing, and a read gives back what the codeplug holds.
                const RadioTexts::Cuts cuts = RadioTexts::TextsTheRadioCuts();
                EXPECT_EQ(cuts.count, 0) << RadioTexts::CutsText(cuts).toStdString();
                std::vector<QString> written;
                for (const TextField& f : fields)
                    written.push_back(f.stored());
                // A radio of no other records (the rounds before wrote theirs).
                gMemImage.clear();
                ASSERT_TRUE(codectest::runEncodeAll().isEmpty());
                ASSERT_TRUE(gEncodeOk);
                // The channel's name in the radio's code page, zeros after it.
                if (const std::optional<Expected>& e = wanted[0]) {
                    ++names;
                    const QByteArray b = e->bytes.leftJustified(8, '\0');
                    EXPECT_EQ(codectest::bytesAt(ModComm::ChannelAddr(0) + 43, 8), codectest::Bytes(b.begin(), b.end()))
                        << "channel name \"" << e->cut.toStdString() << "\"";
                }
                ASSERT_TRUE(ModComm::GetAllFromCommData());
                for (size_t i = 0; i < fields.size(); ++i)
                    EXPECT_EQ(fields[i].stored(), written[i]) << fields[i].title.toStdString() << " read back otherwise";
            }
        }
    }
    std::cout << "[ cells    ] " << refused << " refused, " << asks << " asked, " << stored << " stored (" << cut
              << " cut to what the radio keeps, " << own << " beyond ASCII in the system's own code page; " << names
              << " channel names' bytes looked at)" << std::endl;
    EXPECT_GT(refused, 0);
    EXPECT_GT(stored, 0);
    EXPECT_GT(own, 0);
    EXPECT_GT(names, 0);
}

// The cases a technician met: a one-byte field given letters of no one-byte code, typed in UTF-8
// into the China edition's GBK codeplug under an English locale (the file reads two ways) or in
// GBK bytes alone, is refused naming the cell and the letter, with no question, whatever the
// encoding named; an English codeplug stores "Café Bar North" as the radio's 8 bytes of GBK keep
// it, "Café Ba", and says so.
TEST_F(ImportTextForm, TheCasesATechnicianMet)
{
    const std::vector<TextField> all = textFields();
    const auto field = [&](const QString& title) {
        return *std::find_if(all.begin(), all.end(), [&](const TextField& f) { return f.title == title; });
    };
    const SystemAs sys("409", "1252", "Soft_China");
    for (const auto& [title, text, bytes] :
         {std::tuple{"L29912", "тон", "utf8"}, std::tuple{"L29916", "маяк", "utf8"}, std::tuple{"L60305", "тон", "utf8"},
          std::tuple{"L60304", "王芳", "gbk"}, std::tuple{"L23015", "王芳", "utf8"}})
        for (const auto policy : {Mod_List::EncodingPolicy::Ask, Mod_List::EncodingPolicy::CodePage, Mod_List::EncodingPolicy::Utf8}) {
            const TextField f = field(QString::fromLatin1(title));
            const QString t = QString::fromUtf8(text);
            SCOPED_TRACE((f.title + " " + t).toStdString());
            ModShowFreFun::SetCodeplugLanguageTag(u"GBK");
            Mod_List::SetEncodingPolicy(policy);
            QStringList titles, cells;
            for (const QString& c : f.titles + QStringList{f.title})
                titles << '"' + c + '"';
            for (const QString& c : f.cells + QStringList{t})
                cells << '"' + c + '"';
            const QString lines = titles.join(',') + "\r\n" + cells.join(',') + "\r\n";
            const QString p = path("text.CSV");
            writeFile(p, QByteArray(bytes) == "gbk" ? ModShowFreFun::ToGbkBytes(lines) : lines.toUtf8());
            std::array<QString, 20> paths;
            paths[static_cast<size_t>(f.kind)] = p;
            const QString before = f.stored();
            prompter.shown.clear();
            prompter.answers = QList<platform::Answer>(8, platform::Answer::Yes);
            Frm_Import_Logic::ImportPaths(paths);
            prompter.answers.clear();
            Mod_List::SetEncodingPolicy(Mod_List::EncodingPolicy::Ask);
            const QString end = messages().last();
            EXPECT_FALSE(asked());
            // (Named in the reading the refusal shows: both readings are refused alike.)
            EXPECT_TRUE(end.startsWith("L29181") && end.contains("L29179 " + f.title) && end.contains("L99630 "))
                << end.toStdString();
            EXPECT_EQ(f.stored(), before);
        }

    // "Café Bar North" in an English codeplug: cut in GBK, where "é" takes two bytes.
    const SystemAs english("409", "1252", "Soft_English");
    ModShowFreFun::SetCodeplugLanguageTag(u"English");
    const TextField channel = field(QStringLiteral("L20001"));
    const QString end = import(channel, QStringLiteral("Café Bar North"), false);
    EXPECT_EQ(channel.stored(), QStringLiteral("Café Ba")) << end.toStdString();
    EXPECT_TRUE(end.contains(QStringLiteral("Café Bar North Café Ba"))) << end.toStdString();
    EXPECT_EQ(RadioTexts::TextsTheRadioCuts().count, 0);
    // "Straße": the radio's GBK has no "ß": refused naming it.
    const QString refused = import(channel, QStringLiteral("Straße"), false);
    EXPECT_TRUE(refused.startsWith("L29181") && refused.contains(QStringLiteral("L99631 Straße ß"))) << refused.toStdString();
}

// A German and a Russian technician's names, English edition: stored whole in their PC's code page
// and written so ("Канал 1" as ca e0 ed e0 eb 20 31); an American PC keeps GBK and refuses the "ö"
// and "ß" GBK lacks, naming the code page.
TEST_F(ImportTextForm, TheNamesOfAGermanAndARussianTechnician)
{
    const std::vector<TextField> all = textFields();
    const TextField& channel = all[0];
    struct Case { const char* lcid; const char* cp; const char16_t* name; const char* bytes; const char* refusal; bool inCodePage = false; };
    const Case cases[] = {
        {"407", "1252", u"Köln Süd", "K\xF6ln S\xFC" "d", nullptr},
        {"407", "1252", u"Straße", "Stra\xDF" "e", nullptr},
        {"407", "1252", u"€ Nord", "\x80 Nord", nullptr},
        {"419", "1251", u"Канал 1", "\xCA\xE0\xED\xE0\xEB 1", nullptr},
        {"419", "1251", u"Иван Петров", "\xC8\xE2\xE0\xED \xCF\xE5\xF2", nullptr},  // cut at the radio's 8 bytes
        {"419", "1251", u"€ 1", "\x88 1", nullptr},
        {"419", "1251", u"Köln", nullptr, "L99631 Köln ö L99633 1251"},
        {"419", "1251", u"Связь", nullptr, "L99637 Связь я L99633 1251"},
        {"419", "1251", u"Связь 2", nullptr, "L99637 Связь 2 я L99633 1251", true},  // as the export writes it
        {"409", "1252", u"Köln Süd", nullptr, "L99631 Köln Süd ö L99633 936 (GBK)"},
        {"409", "1252", u"Straße", nullptr, "L99631 Straße ß L99633 936 (GBK)"},
        {"409", "1252", u"€ Nord", "\x80 Nord", nullptr},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE((QLatin1String(c.lcid) + u' ' + name).toStdString());
        const SystemAs sys(c.lcid, c.cp, "Soft_English");
        ModShowFreFun::SetCodeplugLanguageTag(u"English");
        const QString end = import(channel, name, !c.inCodePage);
        if (c.refusal) {
            EXPECT_TRUE(end.startsWith("L29181") && end.contains(QString::fromUtf8(c.refusal))) << end.toStdString();
            EXPECT_FALSE(asked());
            continue;
        }
        const QByteArray bytes(c.bytes);
        EXPECT_EQ(channel.stored(), platform::cp::toUnicode(bytes, QByteArray(c.cp).toInt())) << end.toStdString();
        EXPECT_EQ(RadioTexts::TextsTheRadioCuts().count, 0);
        gMemImage.clear();
        ASSERT_TRUE(codectest::runEncodeAll().isEmpty());
        const QByteArray image = bytes.leftJustified(8, '\0');
        EXPECT_EQ(codectest::bytesAt(ModComm::ChannelAddr(0) + 43, 8), codectest::Bytes(image.begin(), image.end()));
        const QString stored = channel.stored();
        ASSERT_TRUE(ModComm::GetAllFromCommData());
        EXPECT_EQ(channel.stored(), stored);
    }
}

// An English codeplug's file packs a contact's texts in 7 bits: "Café Nord", "Müller", "José"
// are refused at their cell, naming file, line, column and letter, before the question on two rows
// of one name and whichever way the file is read; a GBK codeplug stores them.
TEST_F(ImportTextForm, AContactsTextAnEnglishFileCannotKeepIsRefusedAtItsCell)
{
    gFeatureFlags[FeatureFlag::ContactCity] = gFeatureFlags[FeatureFlag::ContactRemarks] = 1;
    for (const bool gbk : {false, true})
        for (const bool utf8 : {true, false}) {
            SCOPED_TRACE(std::string(gbk ? "GBK" : "English") + (utf8 ? " UTF-8" : " code page"));
            const SystemAs sys("409", "1252", gbk ? "Soft_China" : "Soft_English");
            ModShowFreFun::SetCodeplugLanguageTag(gbk ? u"GBK" : u"English");
            const QStringList lines{"\"L10500\",\"Radio ID\",\"Name\",\"City\",\"Remarks\",\"L10505\"",
                                    "\"1\",\"5\",\"Bob\",\"Café Nord\",\"\",\"L20551\"",
                                    "\"2\",\"6\",\"Müller\",\"\",\"\",\"L20551\"",
                                    "\"3\",\"7\",\"Bob\",\"\",\"José\",\"L20551\""};
            const QString text = lines.join("\r\n") + "\r\n";
            const QString p = path("Contact.CSV");
            writeFile(p, utf8 ? text.toUtf8() : ModShowFreFun::ToTextBytes(text));
            std::array<QString, 20> paths;
            paths[5] = p;
            const auto before = std::make_unique<const CodeplugData>(gCodeplug.work);
            prompter.shown.clear();
            prompter.answers = QList<platform::Answer>(8, platform::Answer::Yes);
            Frm_Import_Logic::ImportPaths(paths);
            prompter.answers.clear();
            const QString end = messages().last();
            if (!gbk) {
                EXPECT_FALSE(asked()) << prompter.shown.value(0).text.toStdString();
                EXPECT_TRUE(end.startsWith("L29181")) << end.toStdString();
                if (!utf8) {
                    // Read as written: each cell named at its line and column, with its letter.
                    EXPECT_TRUE(end.contains("L29165 2") && end.contains("L29179 City") && end.contains("L99635 Café Nord é"))
                        << end.toStdString();
                    EXPECT_TRUE(end.contains("L29165 3") && end.contains("L99635 Müller ü")) << end.toStdString();
                    EXPECT_TRUE(end.contains("L29165 4") && end.contains("L99635 José é")) << end.toStdString();
                }
                EXPECT_TRUE(gCodeplug.work == *before);
            } else if (!utf8) {
                EXPECT_FALSE(end.startsWith("L29181")) << end.toStdString();
                EXPECT_EQ(clean(gContactList[0].City.view()), QStringLiteral("Café Nord"));
            }
        }
}

// Names typed in the five-tone, two-tone and ZDC1200 files are stored as the windows store them
// and come back from the radio as stored: "S50" and "Gate 7" without the blanks after them.
TEST_F(ImportTextForm, SignallingNamesComeBackFromTheRadioAsStored)
{
    const std::vector<TextField> all = textFields();
    const auto field = [&](const QString& title) {
        return *std::find_if(all.begin(), all.end(), [&](const TextField& f) { return f.title == title; });
    };
    for (const char* title : {"L60305", "L60304", "L23015"})
        for (const QString& name : {QStringLiteral("S50"), QStringLiteral("Gate 7"), QStringLiteral("A"), QStringLiteral("Gate 77")}) {
            const TextField f = field(QString::fromLatin1(title));
            SCOPED_TRACE((f.title + " " + name).toStdString());
            import(f, name, true);
            ASSERT_EQ(f.stored(), name);
            const FixedText<8> tone5 = gTone5.IdList[0].ToneShow;
            gMemImage.clear();
            ASSERT_TRUE(codectest::runEncodeAll().isEmpty());
            ASSERT_TRUE(ModComm::GetAllFromCommData());
            EXPECT_EQ(f.stored(), name);
            // The five-tone name's field whole, what follows the name too.
            EXPECT_EQ(gTone5.IdList[0].ToneShow.str(), tone5.str());
        }
}

// A file refused for its rows beyond the list's size is refused so before any question on two of
// its rows of one name: 260 channels, two of them named alike once cut to the radio's 8 bytes.
TEST_F(ImportTextForm, RowsBeyondTheListAreRefusedBeforeTheQuestionOnTwoRowsOfOneName)
{
    for (const int rows : {260, 256}) {
        QStringList lines{"\"L10000\",\"L20001\",\"L20010\""};
        for (int i = 1; i <= rows; ++i)
            lines << QStringLiteral("\"%1\",\"%2\",\"440\"").arg(i).arg(i == 1 ? QStringLiteral("Yard North") : i == 2 ? QStringLiteral("Yard Northwest") : QStringLiteral("C%1").arg(i));
        std::array<QString, 20> paths;
        paths[0] = csv("Channel.CSV", lines);
        const auto before = std::make_unique<const CodeplugData>(gCodeplug.work);
        prompter.shown.clear();
        Frm_Import_Logic::ImportPaths(paths);
        const QString end = messages().last();
        if (rows == 260) {
            EXPECT_FALSE(asked()) << prompter.shown.value(0).text.toStdString();
            EXPECT_TRUE(end.startsWith("L29181") && end.contains("L29171 256")) << end.toStdString();
        } else {
            // Within the list, asked (No, the default: nothing imported).
            EXPECT_TRUE(asked()) << end.toStdString();
            ASSERT_FALSE(prompter.shown.isEmpty());
            EXPECT_TRUE(prompter.shown[0].text.startsWith("L99924")) << prompter.shown[0].text.toStdString();
        }
        EXPECT_TRUE(gCodeplug.work == *before);
    }
}

} // namespace
