// Language texts: the look-up, the choice of file by locale and edition, the form localiser, the
// language chooser, the standard button captions and the right-button guard of text boxes.
#include "StartupFixture.h"

#include "core/ModFunLang.h"
#include "core/ui/FrmLanguage.h"
#include "core/ui/ModFunLangUi.h"
#include "core/ui/ModRidTextMenu.h"
#include "core/ui/Module1.h"
#include "platform/Prompt.h"
#include "platform/QtPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using ModFunLang::GetLangText;

namespace {

// Writes a language file into the program folder and makes it current, so each test starts from
// the same texts. Keys 20 and 21 carry the font name and size that the form localiser applies. The
// [Other] header's mixed case checks that sections match in any case, LONG is a non-numeric key,
// and key 300 holds 260 characters.
class LanguageTest : public StartupFixture
{
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        writeProgramFile("language/test.ini",
                         "; test texts\n"
                         "[Other]\n"
                         "20=DejaVu Sans\n"
                         "21=13\n"
                         "1=  padded text  \n"
                         "2=\"quoted\"\n"
                         "330200=big id\n"
                         "1032=Language\n"
                         "1000=File\n"
                         "500=Label text\n"
                         "501=Tab one\n"
                         "502=Tab tip\n"
                         "503=Tool tip\n"
                         "504=Check text\n"
                         "-5=negative\n"
                         "LONG=" + QByteArray(300, 'x') + "\n"
                         "300=" + QByteArray(260, 'y') + "\n"
                         "[MSG]\n"
                         "9001=Save?\n");
        // The path is relative to the program folder that writeProgramFile writes into.
        gLangFilePath = "language/test.ini";
    }
};

} // namespace

TEST_F(LanguageTest, GetLangTextAsTheWindowsUseIt)
{
    // Texts come back trimmed of surrounding spaces and of their enclosing double quotes, and keys
    // may be large or negative.
    EXPECT_EQ(GetLangText(1), "padded text");
    EXPECT_EQ(GetLangText(2), "quoted");
    EXPECT_EQ(GetLangText(330200), "big id");
    EXPECT_EQ(GetLangText(-5), "negative");
    EXPECT_EQ(GetLangText(1032, "other"), "Language") << "sections match whatever their case";
    EXPECT_EQ(GetLangText(9001, "MSG"), "Save?");
    // Without a section name the look-up goes to OTHER, so a key kept only in MSG gives an empty
    // text.
    EXPECT_EQ(GetLangText(9001), "") << "missing key in OTHER";
    EXPECT_EQ(GetLangText(99999), "");
    EXPECT_EQ(GetLangText(1, "NOPE"), "");
    EXPECT_EQ(GetLangText(300), QString(260, 'y')) << "no text is cut";
    gLangFilePath = "language/missing.ini";
    // A file that does not exist gives empty texts rather than an error.
    EXPECT_EQ(GetLangText(1), "");
}

// A question of several hundred characters (longer than the 254 a Windows profile buffer holds)
// is read to its end, in both readers and in every section, with and without a byte-order mark.
TEST_F(LanguageTest, LongTextIsReadWhole)
{
    // Adds numbered clauses until the sentence passes 700 characters, far beyond 254.
    QString sentence;
    for (int n = 1; sentence.size() < 700; ++n)
        sentence += QStringLiteral("Clause %1 of the question goes on, ").arg(n);
    sentence += QStringLiteral("and the codeplug's texts are kept: Yes or No?");
    // Each pass rewrites the file, once without and once with a UTF-8 byte-order mark. clearCache
    // is needed because texts are held after the first read, so the rewritten file would otherwise
    // not be read again.
    for (const QByteArray& bom : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        SCOPED_TRACE(bom.isEmpty() ? "no mark" : "byte-order mark");
        writeProgramFile("language/long.ini", bom + "[OTHER]\n7= " + sentence.toUtf8() + " \n[MSG]\n900C=" +
                                                  sentence.toUtf8() + "\n[OPTION]\n60302=" + sentence.toUtf8() + "\n");
        platform::ini::clearCache();
        gLangFilePath = "language/long.ini";
        // The spaces around the sentence under key 7 are trimmed off. Key 900C is not a number, so
        // it is reached through the text-key form of GetLangTextRaw.
        EXPECT_EQ(GetLangText(7), sentence);
        EXPECT_EQ(ModFunLang::GetLangTextRaw(7, "OTHER"), sentence);
        EXPECT_EQ(ModFunLang::GetLangTextRaw("900C", "MSG"), sentence);
        EXPECT_EQ(ModFunLang::GetLangTextRaw(60302, "OPTION"), sentence);
    }
}

// Every text of the three language files the program ships reads as the file holds it, the long
// questions among them (the spreadsheet's number cells, contacts that do not fit) to their end.
TEST_F(LanguageTest, EveryShippedTextIsReadWhole)
{
    // Counts the texts over 254 characters across all three files; at least one must exist for the
    // test to mean anything.
    int longTexts = 0;
    for (int lang = 1; lang <= 3; ++lang) {
        ModFunLang::SetLanguage(lang);
        // The snapshot supplies each section's raw entries, which the look-up is compared against.
        const platform::ini::Snapshot file = platform::ini::snapshot(ModFunLang::LangFileFullPath());
        for (const char* section : {"OTHER", "MSG", "OPTION"}) {
            const auto entries = file.entries(QString::fromLatin1(section));
            // Requiring over 1000 English entries stops the loop from passing with nothing read.
            if (lang == 1 && QLatin1String(section) == QLatin1String("OTHER"))
                ASSERT_GT(entries.size(), 1000) << "the English file was read";
            for (const auto& [key, value] : entries) {
                bool number = false;
                const long long id = key.toLongLong(&number);
                // Only keys whose number prints back as the same text are checked, so keys such as
                // 900C, or keys with leading zeros or spaces, are skipped.
                if (!number || QString::number(id) != key)
                    continue;
                if (value.size() > 254)
                    ++longTexts;
                ASSERT_EQ(GetLangText(id, QString::fromLatin1(section)), value.trimmed())
                    << ModFunLang::LangFileName(lang).toStdString() << " " << section << " " << id;
            }
        }
    }
    EXPECT_GT(longTexts, 0) << "the files hold texts longer than a profile buffer";
    ModFunLang::SetLanguage(1);
    // Question 98150 must come back ending in its colon, its last character in the file.
    const QString question = GetLangText(98150);
    EXPECT_TRUE(question.endsWith(QStringLiteral(":"))) << question.toStdString();
}

// A text from outside quoted in a message: whole up to the length of a file name, else its first
// 64 UTF-16 units and its length in characters; a character of two units (an emoji) that the cut
// would halve is left out of the start, and counts as one character.
TEST_F(LanguageTest, LongTextsAreQuotedByTheirStartAndLength)
{
    ModFunLang::SetLanguage(1);
    // One emoji, which takes two UTF-16 units.
    const QString e = QString::fromUcs4(U"\U0001F600");
    ASSERT_EQ(e.size(), 2);
    auto rep = [](const QString& s, int n) { return s.repeated(n); };
    // The expected form of a cut text: text 99533, with %1 the start and %2 the length in
    // characters.
    auto quoted = [](const QString& start, qsizetype length) { return GetLangText(99533).arg(start).arg(length); };
    struct Case
    {
        const char* what;
        QString text;
        QString want;
    };
    // Texts up to 256 units come back whole. Longer ones keep their first 64 units, or 63 when the
    // 64th would be the first half of a pair, and the length counts a pair once. For example, 63
    // a's, an emoji and 300 b's is 365 units but 364 characters, and only the 63 a's come before
    // the pair. In the emojis-only case, 32 emojis fill 64 units exactly.
    const Case cases[] = {
        {"short", QStringLiteral("Yard"), QStringLiteral("Yard")},
        {"as long as a file name", rep("a", 256), rep("a", 256)},
        {"one more", rep("a", 257), quoted(rep("a", 64), 257)},
        {"an emoji across the cut", rep("a", 63) + e + rep("b", 300), quoted(rep("a", 63), 364)},
        {"an emoji ending at the cut", rep("a", 62) + e + rep("b", 300), quoted(rep("a", 62) + e, 363)},
        {"emojis only", rep(e, 200), quoted(rep(e, 32), 200)},
        {"an emoji just after the cut", rep("a", 64) + e + rep("b", 300), quoted(rep("a", 64), 365)},
        {"short with an emoji", rep("a", 63) + e, rep("a", 63) + e},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString got = ModFunLang::QuotedPart(c.text);
        EXPECT_EQ(got, c.want);
        // Every high surrogate in the result must be followed by a low one.
        for (qsizetype i = 0; i < got.size(); ++i)  // never half a character
            ASSERT_FALSE(got[i].isHighSurrogate() && (i + 1 == got.size() || !got[i + 1].isLowSurrogate())) << i;
    }

    // A path: its folder whole as long as the system's may be, else the whole path quoted so.
    const QString name = rep("n", 300) + e;
    // A long file name in a short folder keeps the folder whole and quotes only the name.
    EXPECT_EQ(ModFunLang::QuotedPath("/dev/serial/" + name), "/dev/serial/" + ModFunLang::QuotedPart(name));
    // The path is /dev/ (5 characters), 59537 times d/ (2 each) and ttyUSB0 (7), 119086 in all.
    // That folder is too long to keep, so the whole path is quoted: its first 64 units are /dev/
    // (5), 29 d/ pairs (58) and one d.
    const QString deep = "/dev/" + rep("d/", 59537) + "ttyUSB0";
    ASSERT_EQ(deep.size(), 119086);
    EXPECT_EQ(ModFunLang::QuotedPath(deep), quoted("/dev/" + rep("d/", 29) + "d", 119086));
    // A system's reason leads with its path.
    EXPECT_EQ(ModFunLang::QuotedReason("/tmp/" + name + ": Permission denied"),
              "/tmp/" + ModFunLang::QuotedPart(name) + ": Permission denied");
    // A path short enough is left as it is, and so is the rest of the reason.
    EXPECT_EQ(ModFunLang::QuotedReason("/tmp/x.csv: Permission denied"), "/tmp/x.csv: Permission denied");
}

// The texts are read once: no look-up goes to the file, which is read again only when it may have
// changed (an explicit drop, the program's own write, another file, folder or language).
TEST_F(LanguageTest, TextsAreHeldUntilTheFileMayHaveChanged)
{
    const QString file = programDir() + "/language/test.ini";
    EXPECT_EQ(GetLangText(1), "padded text");
    writeProgramFile("language/test.ini", "[OTHER]\n1=changed\n");
    // Rewriting the file changes nothing, because the texts read first are still served.
    EXPECT_EQ(GetLangText(1), "padded text");
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_EQ(GetLangText(1), "padded text") << "a removed file is not looked at again";
    // The whole file was read at the first look-up, so the MSG section still answers after the
    // file is removed.
    EXPECT_EQ(ModFunLang::GetLangTextRaw(9001, "MSG"), "Save?");

    platform::ini::clearCache();
    // clearCache drops the held texts, so this look-up reads the now-missing file and gives an
    // empty text.
    EXPECT_EQ(GetLangText(1), "");
    writeProgramFile("language/test.ini", "[OTHER]\n1=changed\n[MSG]\n900C= id length \n");
    platform::ini::clearCache();
    EXPECT_EQ(GetLangText(1), "changed");
    // Key and section match in any case, and the value is trimmed.
    EXPECT_EQ(ModFunLang::GetLangTextRaw("900c", "msg"), "id length");

    // The program's own write updates the held texts, with no clearCache needed.
    ASSERT_TRUE(platform::ini::write(file, "OTHER", "1", "written"));
    EXPECT_EQ(GetLangText(1), "written");

    writeProgramFile("language/other.ini", "[OTHER]\n1=other file\n");
    gLangFilePath = "language/other.ini";
    // A different path reads that file.
    EXPECT_EQ(GetLangText(1), "other file");
    QTemporaryDir second;
    QDir().mkpath(second.path() + "/language");
    ASSERT_TRUE(platform::files::writeAtomic(second.path() + "/language/other.ini", "[OTHER]\n1=second folder\n"));
    // The same relative path under another program folder reads that folder's file, and switching
    // back gives the first folder's text again.
    env.set("T410_PROGRAM_DIR", second.path().toUtf8());
    EXPECT_EQ(GetLangText(1), "second folder");
    env.set("T410_PROGRAM_DIR", programDir().toUtf8());
    EXPECT_EQ(GetLangText(1), "other file");

    // The English file is replaced between two calls to SetLanguage(1), so only a fresh read can
    // see Second.
    writeProgramFile("language/english.ini", "[OTHER]\n90000=First\n");
    ModFunLang::SetLanguage(1);
    EXPECT_EQ(GetLangText(90000), "First");
    writeProgramFile("language/english.ini", "[OTHER]\n90000=Second\n");
    ModFunLang::SetLanguage(1);
    EXPECT_EQ(GetLangText(90000), "Second") << "a switch reads the file again, even to the same language";
}

TEST_F(LanguageTest, ShippedFilesHoldTheStartupTexts)
{
    // Each of these ids must hold a text in all three shipped files.
    const long long ids[] = {20, 21, 90000, 90001, 90002, 90003, 1501, 1502, 1503, 1504, 29300, 29310,
                             10504, 10506, 10507, 10508, 10509, 12005, 2012, 1000, 1032, 29004, 29005, 29009};
    for (int index : {1, 2, 3}) {
        ModFunLang::SetLanguage(index);
        for (long long id : ids)
            EXPECT_FALSE(GetLangText(id).isEmpty()) << ModFunLang::LangFileName(index).toStdString() << " " << id;
    }
    ModFunLang::SetLanguage(2);
    EXPECT_EQ(GetLangText(90000), "确定");
    ModFunLang::SetLanguage(3);
    EXPECT_EQ(GetLangText(90000), "確定");
    // SetLanguage(3) also sets the current path to the Tchinese file.
    EXPECT_EQ(gLangFilePath, "language/Tchinese.ini");
}

// The case table gives the rules. Locale 804 gives 2 whenever china is true, whatever the edition;
// otherwise edition Soft_English gives 1 and Soft_TChina gives 3. Locale 404 always gives 3, and
// C04, 409 and 1004 always give 1.
TEST(LanguageChoice, LocaleAndEditionGiveTheFile)
{
    struct Case
    {
        const char* lcid;
        bool china;
        const char* edition;
        int index;
    };
    const Case cases[] = {
        {"804", true, "", 2},          {"804", false, "Soft_English", 1}, {"804", false, "Soft_TChina", 3},
        {"404", true, "", 3},          {"404", false, "Soft_English", 3}, {"404", false, "Soft_TChina", 3},
        {"C04", true, "", 1},          {"C04", false, "Soft_English", 1}, {"C04", false, "Soft_TChina", 1},
        {"409", true, "", 1},          {"409", false, "Soft_English", 1}, {"409", false, "Soft_TChina", 1},
        {"1004", true, "", 1},         {"804", true, "Soft_English", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lcid) + " " + c.edition);
        EXPECT_EQ(ModMain::ChooseLanguageIndex(c.lcid, c.china, c.edition), c.index);
    }
    EXPECT_EQ(ModFunLang::LangFilePath(1), "language/english.ini");
    EXPECT_EQ(ModFunLang::LangFilePath(2), "language/chinese.ini");
    EXPECT_EQ(ModFunLang::LangFilePath(3), "language/Tchinese.ini");
}

// T410_LCID supplies the locale, and CountryData.ini, when present, supplies the edition text.
TEST_F(LanguageTest, StartupChoosesFromTheSystemLocale)
{
    struct Case
    {
        const char* lcid;
        QByteArray country;
        const char* path;
    };
    const Case cases[] = {
        {"804", "", "language/chinese.ini"},
        {"804", "Soft_English", "language/english.ini"},
        {"804", "Soft_TChina", "language/Tchinese.ini"},
        {"404", "Soft_English", "language/Tchinese.ini"},
        {"C04", "", "language/english.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lcid);
        env.set("T410_LCID", c.lcid);
        // The file is removed every round, so an earlier round's edition does not carry into a
        // round that has none.
        QFile::remove(programDir() + "/CountryData.ini");
        if (!c.country.isEmpty())
            writeProgramFile("CountryData.ini", c.country);
        // The edition is loaded first and then the locale and language, because the choice uses
        // both.
        ModMain::LoadEditionAndFlags();
        ModMain::LoadLocaleAndLanguage();
        EXPECT_EQ(gLangFilePath, c.path);
        // gSysLcidHex holds the locale exactly as it was given.
        EXPECT_EQ(gSysLcidHex, c.lcid);
    }
}

// SetFormLangText replaces texts whose id is in a tag property or is the text itself, and applies
// the font from keys 20 and 21 to the form and its children.
TEST_F(LanguageTest, LocaliserTranslatesByTheKeptIds)
{
    QMainWindow form;
    form.setProperty(Module1::kTagProperty, "1000");
    // Menu titles and action texts that are numbers are themselves ids.
    QMenu* menu = form.menuBar()->addMenu("1000");
    QAction* item = menu->addAction("1032");
    // A non-numeric action text is left untouched.
    QAction* plain = menu->addAction("Plain");
    auto* central = new QWidget(&form);
    form.setCentralWidget(central);
    auto* label = new QLabel("design", central);
    label->setProperty(Module1::kTagProperty, "500");
    auto* untagged = new QLabel("keep me", central);
    auto* check = new QCheckBox("design check", central);
    auto* taggedCheck = new QCheckBox("x", central);
    // A tag with trailing letters still gives its leading number, 504.
    taggedCheck->setProperty(Module1::kTagProperty, "504abc");
    taggedCheck->setToolTip("503");
    auto* tabs = new QTabWidget(central);
    tabs->addTab(new QWidget, "design tab");
    // A tab's id is kept in the tab bar's data, and its tooltip text is an id.
    tabs->tabBar()->setTabData(0, "501");
    tabs->setTabToolTip(0, "502");
    tabs->addTab(new QWidget, "no id");
    QToolBar* bar = form.addToolBar("bar");
    QAction* tool = bar->addAction("T");
    tool->setToolTip("503");
    QAction* up = bar->addAction("Up");
    up->setToolTip("Up");

    Module1::SetFormLangText(&form);

    EXPECT_EQ(form.windowTitle(), "File");
    EXPECT_EQ(menu->title(), "File");
    EXPECT_EQ(item->text(), "Language");
    // After translation the action keeps its id in its tag, which the second pass relies on.
    EXPECT_EQ(item->property(Module1::kTagProperty).toString(), "1032");
    EXPECT_EQ(plain->text(), "Plain");
    EXPECT_EQ(label->text(), "Label text");
    EXPECT_EQ(untagged->text(), "keep me");
    // An untagged check box keeps its design text.
    EXPECT_EQ(check->text(), "design check");
    EXPECT_EQ(taggedCheck->text(), "Check text");
    EXPECT_EQ(taggedCheck->toolTip(), "Tool tip");
    EXPECT_EQ(tabs->tabText(0), "Tab one");
    EXPECT_EQ(tabs->tabToolTip(0), "Tab tip");
    EXPECT_EQ(tabs->tabText(1), "no id");
    EXPECT_EQ(tool->toolTip(), "Tool tip");
    EXPECT_EQ(up->toolTip(), "Up");
    EXPECT_EQ(form.font().family(), "DejaVu Sans");
    EXPECT_EQ(form.font().pointSize(), 13);
    EXPECT_EQ(label->font().pointSize(), 13);

    // Second pass with another language: the menu found its ID in the tag.
    writeProgramFile("language/second.ini", "[OTHER]\n1032=Sprache\n1000=Datei\n500=Beschriftung\n");
    // The second file has only three ids and no font keys.
    gLangFilePath = "language/second.ini";
    Module1::SetFormLangText(&form);
    EXPECT_EQ(item->text(), "Sprache");
    EXPECT_EQ(menu->title(), "Datei");
    EXPECT_EQ(label->text(), "Beschriftung");
    EXPECT_EQ(tool->toolTip(), "Tool tip") << "a translated tooltip has lost its ID";
    EXPECT_EQ(form.font().pointSize(), 13) << "no font texts: the font stays";
}

// The chooser lists the three languages, preselects the current one, and on OK switches language
// and reloads the main window without writing any file; Cancel changes nothing.
TEST_F(LanguageTest, LanguageChooserSwitchesForTheRunOnly)
{
    ModFunLang::SetLanguage(2);
    FakeMainWindow win;
    // Makes win the window the chooser reloads, so its reload count shows whether a switch
    // happened.
    MainWindow::setService(&win);
    platform::RecordingPrompter prompter;
    QStringList entries;
    int selected = -1;
    // onExec runs in place of showing the dialog: it records the list and the current entry,
    // checks the Chinese captions of language 2, picks entry 2 and clicks OK.
    prompter.onExec = [&](QDialog& d) {
        auto* combo = d.findChild<QComboBox*>("Combo1");
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        selected = combo->currentIndex();
        EXPECT_EQ(d.windowTitle(), "选择界面语言");
        EXPECT_EQ(d.findChild<QLabel*>("Label1")->text(), "选择界面语言");
        EXPECT_EQ(d.findChild<QPushButton*>("CommandOK")->text(), "确定");
        combo->setCurrentIndex(2);
        d.findChild<QPushButton*>("CommandOK")->click();
        return d.result();
    };
    platform::ScopedPrompter scope(prompter);
    // The user folder's file list before the dialog, kept to show that the switch writes no
    // settings.
    const auto userFilesBefore = QDir(userDir()).entryList(QDir::Files);
    {
        FrmLanguage dlg;
        platform::prompt().exec(dlg);
    }
    EXPECT_EQ(entries, QStringList({"English", "简体中文", "繁體中文"}));
    // Entry index is language index minus one, so language 2 preselects entry 1 and entry 2
    // becomes language 3.
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(gLangIndex, 3);
    EXPECT_EQ(gLangFilePath, "language/Tchinese.ini");
    EXPECT_EQ(win.reloads, 1);
    EXPECT_EQ(QDir(userDir()).entryList(QDir::Files), userFilesBefore) << "nothing is written";

    // Cancel after changing the selection leaves the language and the reload count as they were.
    prompter.onExec = [](QDialog& d) {
        d.findChild<QComboBox*>("Combo1")->setCurrentIndex(0);
        d.findChild<QPushButton*>("CommandCANCEL")->click();
        return d.result();
    };
    {
        FrmLanguage dlg;
        platform::prompt().exec(dlg);
    }
    EXPECT_EQ(gLangIndex, 3);
    EXPECT_EQ(win.reloads, 1);
}

// Qt's own standard buttons speak the program's language, at start and after a switch.
TEST_F(LanguageTest, StandardButtonsFollowTheLanguage)
{
    // The check needs Qt's own Chinese translation files; without them the test is skipped rather
    // than failed.
    const QString qtTexts = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(qtTexts + "/qtbase_zh_CN.qm") || !QFile::exists(qtTexts + "/qtbase_zh_TW.qm"))
        GTEST_SKIP() << "Qt's translations are not installed (package qt6-translations-l10n)";
    // The zero-delay timer fires inside the message box's own event loop. It reads the OK button's
    // caption and clicks it, so message() returns. An ASSERT failure inside the timer lambda only
    // leaves that lambda.
    const auto okText = [] {
        QString seen;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = box->button(QMessageBox::Ok)->text();
            box->button(QMessageBox::Ok)->click();
        });
        platform::QtPrompter().message("x", {}, platform::Buttons::Ok, platform::Icon::None);
        return seen;
    };
    ModFunLang::SetLanguage(2);
    EXPECT_EQ(okText(), "确定");
    ModFunLang::SetLanguage(3);
    EXPECT_EQ(okText(), "確定");
    ModFunLang::SetLanguage(1);
    EXPECT_EQ(okText(), "OK");
}

// Buttons are found by object name: SetCloseCaption sets only CommandClose, and
// SetCloseHelpCaption sets both CommandClose and CommandHelp.
TEST_F(LanguageTest, CloseAndHelpButtonCaptions)
{
    ModFunLang::SetLanguage(1);
    QWidget frm;
    auto* close = new QPushButton("c", &frm);
    close->setObjectName("CommandClose");
    auto* help = new QPushButton("h", &frm);
    help->setObjectName("CommandHelp");
    ModFunLang::SetCloseCaption(&frm);
    EXPECT_EQ(close->text(), "Close");
    EXPECT_EQ(help->text(), "h");
    ModFunLang::SetLanguage(3);
    ModFunLang::SetCloseHelpCaption(&frm);
    EXPECT_EQ(close->text(), "關閉");
    EXPECT_EQ(help->text(), "說明");
    QWidget bare; // no such buttons: nothing happens
    ModFunLang::SetCloseHelpCaption(&bare);
}

namespace {
// Records what reaches the text box instead of opening a real menu.
template <class Base>
class ProbeBox : public Base
{
public:
    // Counters of events that reached the box; the overrides below do not pass events on to Base,
    // so no real menu opens.
    int menus = 0, rightPresses = 0, leftPresses = 0;

protected:
    void contextMenuEvent(QContextMenuEvent*) override { ++menus; }
    void mousePressEvent(QMouseEvent* e) override
    {
        (e->button() == Qt::RightButton ? rightPresses : leftPresses)++;
    }
};

// Once hooked, right presses and context-menu events sent to target must not reach the box, while
// left presses still do; unhooking lets both through again. target is the widget the events go to,
// and box is the one hooked.
template <class Box>
void exerciseHook(Box& box, QWidget* target)
{
    auto contextMenu = [&] {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2));
        QApplication::sendEvent(target, &e);
    };
    ModRidTextMenu::HookRightClick(&box);
    QTest::mousePress(target, Qt::RightButton, {}, QPoint(2, 2));
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(2, 2));
    contextMenu();
    EXPECT_EQ(box.rightPresses, 0);
    EXPECT_EQ(box.leftPresses, 1);
    EXPECT_EQ(box.menus, 0);

    ModRidTextMenu::UnhookRightClick(&box);
    QTest::mousePress(target, Qt::RightButton, {}, QPoint(2, 2));
    contextMenu();
    EXPECT_EQ(box.rightPresses, 1);
    // The counts carry on from before the unhook, so 1 means exactly one event arrived after it.
    EXPECT_EQ(box.menus, 1);
}
} // namespace

TEST(RightClickHook, HookedTextBoxOpensNoContextMenu)
{
    ProbeBox<QLineEdit> line;
    line.show();
    // A single-line box takes mouse events itself.
    exerciseHook(line, &line);

    // Multi-line boxes take their mouse events on the viewport.
    ProbeBox<QPlainTextEdit> multi;
    multi.show();
    exerciseHook(multi, multi.viewport());
}
