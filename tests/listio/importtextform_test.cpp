// Every text cell the import reads is refused naming it, asked about, or stored as the radio keeps
// it: written with no question and read back as stored. Over every text field of every list,
// texts of every script and every length to past the field, both codeplugs (GBK and English),
// several system locales, files in UTF-8 with its mark and in the codeplug's code page.
#include "ImportFixture.h"

#include "../memmap/CodecTestSupport.h"
#include "RandomCodeplug.h"
#include "SystemAs.h"

#include "core/RadioTextForm.h"
#include "listio/Frm_ListFiles_Logic.h"
#include "memmap/RadioTexts.h"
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
};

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

// Whether a cell of this text in this field must be refused: a character the radio cannot keep
// there or the codeplug's code page cannot store.
bool unstorable(const QString& text, const TextField& f)
{
    if (RadioTextForm::FirstUnheld(text, f.form.code))
        return true;
    return f.form.code == RadioTextForm::Code::Gbk && ModShowFreFun::FromTextBytes(ModShowFreFun::ToTextBytes(text)) != text;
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
    long refused = 0, asks = 0, stored = 0, cut = 0;
    for (const char* locale : {"C.UTF-8", "en_US.UTF-8", "zh_CN.UTF-8", "ru_RU.UTF-8"}) {
        const int lcid = platform::locale::lcidFromLocaleName(QString::fromLatin1(locale));
        const QByteArray lcidHex = QByteArray::number(lcid, 16).toUpper();
        const QByteArray cp = QByteArray::number(platform::locale::ansiCodePageForLcid(lcid));
        for (const bool gbk : {true, false}) {
            const SystemAs sys(lcidHex.constData(), cp.constData(), gbk ? "Soft_China" : "Soft_English");
            for (int round = 0; round < 6; ++round) {
                SCOPED_TRACE(QStringLiteral("%1, %2 codeplug, round %3").arg(locale, gbk ? "GBK" : "English").arg(round).toStdString());
                gCodeplug.work = *start;
                ModShowFreFun::SetCodeplugLanguageTag(gbk ? u"GBK" : u"English");
                for (const TextField& f : fields) {
                    const QString text = anyText(r, f.form.bytes + 3);
                    // A file in the code page only where the code page holds the text.
                    const bool utf8 = r.chance(0.5) || ModShowFreFun::FromTextBytes(ModShowFreFun::ToTextBytes(text)) != text;
                    const QString before = f.stored();
                    const QString end = import(f, text, utf8);
                    const std::string what = (f.title + ": \"" + text + "\"" + (utf8 ? " (UTF-8)" : " (code page)")).toStdString();
                    if (end.startsWith("L29181")) {
                        ++refused;
                        EXPECT_TRUE(end.contains("L29179 " + f.title)) << what << "\n" << end.toStdString();
                        if (const auto c = RadioTextForm::FirstUnheld(text, f.form.code); c && utf8)
                            EXPECT_TRUE(end.contains(*c)) << what << " refused without naming " << c->toStdString() << "\n"
                                                          << end.toStdString();
                        EXPECT_FALSE(asked()) << what << ": asked before a refusal no answer mends";
                        EXPECT_EQ(f.stored(), before) << what;
                        continue;
                    }
                    if (asked()) {
                        ++asks;
                        continue;
                    }
                    // Read one way (its mark tells UTF-8): stored only where it can be, as the radio keeps it.
                    ++stored;
                    EXPECT_FALSE(unstorable(text, f)) << what << " stored as \"" << f.stored().toStdString() << "\"\n"
                                                      << end.toStdString();
                    if (utf8 && !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
                        EXPECT_EQ(f.stored(), clean(RadioTextForm::Cut(text, f.form))) << what;
                    cut += f.stored() != text;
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
                ASSERT_TRUE(ModComm::GetAllFromCommData());
                for (size_t i = 0; i < fields.size(); ++i)
                    EXPECT_EQ(fields[i].stored(), written[i]) << fields[i].title.toStdString() << " read back otherwise";
            }
        }
    }
    std::cout << "[ cells    ] " << refused << " refused, " << asks << " asked, " << stored << " stored (" << cut
              << " cut to what the radio keeps)" << std::endl;
    EXPECT_GT(refused, 0);
    EXPECT_GT(stored, 0);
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
