// Enter in the import's questions, as the window asks them (the real message boxes, offscreen), in
// the message box on a screen of 1366x768 and in the scrolling form a screen too small for it opens:
// from every focus each question offers (as opened, Tabs either way, clicks into its texts, a line
// selected and copied) Enter answers the focused button, else the question's default: import
// nothing where Yes changes data (what the import changes beyond its files, both questions on a
// repeated name, the encoding of a file), go on where it does not (the import of a list index
// file, the report). The import then does what that answer says. The encoding question's answers
// have a letter each in every language, Alt and that letter answering so.
#include "ImportFixture.h"

#include "../support/EnterRoutes.h"
#include "../support/OffscreenScreens.h"
#include "core/ModFunLang.h"
#include "core/ui/WindowRules.h"
#include "listio/Frm_ListFiles_Logic.h"
#include "platform/QtPrompter.h"

#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>
#include <map>

namespace {

using platform::Answer;

// The main window's screen, where questions fit as message boxes, and one too small for any.
const OffscreenScreens kScreens({QSize(1366, 768), QSize(400, 64)});

// The caption a message box gives a standard button.
QString caption(QMessageBox::StandardButton b)
{
    QMessageBox box(QMessageBox::NoIcon, {}, {}, b);
    return box.button(b)->text();
}

// The import's questions.
enum class Q { Confirm, Changes, SameName, Rename, Encoding, Report, Other };

const char* name(Q q)
{
    switch (q) {
    case Q::Confirm: return "import of a list index file";
    case Q::Changes: return "changes beyond the files";
    case Q::SameName: return "a repeated name: go on?";
    case Q::Rename: return "a repeated name: rename?";
    case Q::Encoding: return "the encoding of a file";
    case Q::Report: return "show the report?";
    case Q::Other: return "a message";
    }
    return "";
}

// Which question a text is (every text reads "L<id> ..." in the list tests' language file).
Q which(const QString& text)
{
    if (text == QLatin1String("L29101"))
        return Q::Confirm;
    if (text.startsWith(QLatin1String("L99700")))
        return Q::Changes;
    if (text.startsWith(QLatin1String("L99924")))
        return Q::SameName;
    if (text.startsWith(QLatin1String("L98404")))
        return Q::Rename;
    if (text.contains(QLatin1String("L99910")))
        return Q::Encoding;
    if (text == QLatin1String("L99011"))
        return Q::Report;
    return Q::Other;
}

// The real prompter, made active over the main window as the window manager makes it: each
// question opens over the main window, and a hand works it once its modal loop runs.
class DrivenPrompter : public platform::QtPrompter
{
public:
    explicit DrivenPrompter(QWidget& main) : main_(main) {}
    std::function<void(QWidget* question, Q q)> hand;

    Answer message(const QString& text, const QString& title, platform::Buttons buttons, platform::Icon icon) override
    {
        arm(which(text));
        return QtPrompter::message(text, title, buttons, icon);
    }
    int choose(const QString& text, const QString& title, const QStringList& buttons, int defaultIndex,
               platform::Icon icon) override
    {
        arm(which(text));
        return QtPrompter::choose(text, title, buttons, defaultIndex, icon);
    }

private:
    void arm(Q q)
    {
        QApplication::setActiveWindow(&main_);
        QTimer::singleShot(0, [this, q] {
            QWidget* w = QApplication::activeModalWidget();
            hand(w, q);
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                d->done(QDialog::Rejected); // a hand that failed
        });
    }
    QWidget& main_;
};

// Clicks the button of w captioned text.
bool click(QWidget* w, const QString& text)
{
    for (QPushButton* b : EnterRoutes::Buttons(w))
        if (b->text() == text) {
            b->click();
            return true;
        }
    return false;
}

class ImportEnter : public ImportFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kScreens.inPlace());
        ImportFixture::SetUp();
        // The program's window rules, as the application installs them.
        WindowRules::Install();
        yes = caption(QMessageBox::Yes);
        no = caption(QMessageBox::No);
    }
    void TearDown() override
    {
        Frm_Import_Logic::conflictReport() = nullptr;
        ImportFixture::TearDown();
    }
    // The main window on screen s (0: questions fit, 1: they scroll).
    void mainOn(int s)
    {
        const QRect area = QGuiApplication::screens().at(s)->availableGeometry();
        main.setGeometry(QRect(area.topLeft() + QPoint(10, 10), QSize(200, 80)));
        main.show();
        ASSERT_EQ(main.screen(), QGuiApplication::screens().at(s));
    }
    // The caption of the encoding question's button that reads as (0 the code page, 1 UTF-8) or
    // imports nothing (2).
    static QString encodingButton(int i)
    {
        if (i == 2)
            return ModFunLang::GetLangText(99912);
        return ModFunLang::GetLangText(i == 0 ? 99911 : 98200).arg(i == 0 ? QStringLiteral("GBK") : QStringLiteral("UTF-8"));
    }
    // A radio-ID file with these titles, in UTF-8 but for one name typed in the code page beside
    // it: asked about in every edition and language.
    QString mixedFile(const QString& titles)
    {
        const QString p = path(QStringLiteral("RadioID.CSV"));
        // "A猫" in GBK reads "Aè" as UTF-8: asked about; "张三" reads only in GBK.
        writeFile(p, ModShowFreFun::ToGbkBytes(titles + "\r\n\"1\",\"1234567\",\"Own\"\r\n\"2\",\"7\",\"A猫\"\r\n"
                                               "\"3\",\"8\",\"张三\"\r\n"));
        return p;
    }
    QString yes, no;
    QWidget main;
};

// One question to press Enter in: how to get there, what answers the questions before and after,
// and what the import does with each answer.
struct Scenario
{
    Q target;
    QString safe;                           // Enter's answer from every focus but a button
    std::function<bool()> run;              // the import; what it returns
    std::map<Q, QString> others;            // the button clicked in the other questions (Enter in a message)
    std::function<void(const QString& pressed, bool returned)> check;
};

TEST_F(ImportEnter, EnterAnswersTheFocusedButtonElseNothingIsImported)
{
    FillTravelling();
    const QString set = exportSet(QStringLiteral("set"));
    const QString zones = csv(QStringLiteral("z.CSV"), {"\"L10200\",\"L20211\",\"L20202\"", "\"1\",\"Zone A\",\"Alpha|CH0O2\""});
    const QString channels = csv(QStringLiteral("ch.CSV"), {"\"L10000\",\"L20001\"", "\"1\",\"CH\"", "\"2\",\"Other\"", "\"3\",\"CH\""});
    const QString radioIds = mixedFile(QStringLiteral("\"L10100\",\"L10101\",\"L10103\""));
    const CodeplugData before = gCodeplug.work;
    int reports = 0;
    Frm_Import_Logic::conflictReport() = [&reports] { ++reports; };
    const auto importOne = [](int kind, const QString& p) {
        std::array<QString, 20> paths;
        paths[static_cast<size_t>(kind)] = p;
        return Frm_Import_Logic::ImportPaths(paths);
    };
    const auto unchanged = [&](const QString& pressed, bool returned) {
        EXPECT_FALSE(returned) << pressed.toStdString();
        EXPECT_TRUE(gCodeplug.work == before) << pressed.toStdString() << ": nothing is imported";
    };
    const QString nothing = encodingButton(2);
    const auto channelName = [](int i) { return ModShowFreFun::RTrimNul(gChannelList[static_cast<size_t>(i)].Name); };
    const Scenario scenarios[] = {
        {Q::Confirm, yes, [&] { return Frm_Import_Logic::ImportList(set); }, {{Q::Changes, yes}},
         [&](const QString& pressed, bool returned) {
             EXPECT_EQ(returned, pressed == yes);
             EXPECT_TRUE(pressed == yes || gCodeplug.work == before) << "nothing is imported";
         }},
        {Q::Changes, no, [&] { return importOne(2, zones); }, {},
         [&](const QString& pressed, bool returned) {
             if (pressed == yes)
                 EXPECT_TRUE(returned);
             else
                 unchanged(pressed, returned);
         }},
        {Q::SameName, no, [&] { return importOne(0, channels); }, {{Q::Rename, no}, {Q::Changes, yes}, {Q::Report, no}},
         [&](const QString& pressed, bool returned) {
             if (pressed == yes)
                 EXPECT_TRUE(returned && channelName(2) == "CH");
             else
                 unchanged(pressed, returned);
         }},
        {Q::Rename, no, [&] { return importOne(0, channels); }, {{Q::SameName, yes}, {Q::Changes, yes}, {Q::Report, no}},
         [&](const QString& pressed, bool returned) {
             EXPECT_TRUE(returned);
             EXPECT_EQ(channelName(2), pressed == yes ? "CH1" : "CH") << pressed.toStdString();
         }},
        {Q::Encoding, nothing, [&] { return importOne(1, radioIds); }, {{Q::Changes, yes}},
         [&](const QString& pressed, bool returned) {
             const QString stored = ModShowFreFun::RTrimNul(gRadioIdList[1].Name);
             if (pressed == encodingButton(0))
                 EXPECT_TRUE(returned && stored == "A猫") << stored.toStdString();
             else if (pressed == encodingButton(1))
                 EXPECT_TRUE(returned && stored == "Aè") << stored.toStdString();
             else
                 unchanged(pressed, returned);
         }},
        {Q::Report, yes, [&] { return importOne(0, channels); }, {{Q::SameName, yes}, {Q::Rename, yes}, {Q::Changes, yes}},
         [&](const QString& pressed, bool returned) {
             EXPECT_TRUE(returned);
             EXPECT_EQ(reports, pressed == yes ? 1 : 0) << pressed.toStdString();
         }},
    };

    DrivenPrompter driven(main);
    platform::ScopedPrompter scope(driven);
    const std::vector<EnterRoutes::Route> routes = EnterRoutes::All();
    for (const int screen : {0, 1}) {
        ASSERT_NO_FATAL_FAILURE(mainOn(screen));
        for (const Scenario& s : scenarios) {
            for (size_t i = 0; i < routes.size(); ++i) {
                const EnterRoutes::Route& route = routes[i];
                const Qt::Key key = i % 2 ? Qt::Key_Enter : Qt::Key_Return;
                const std::string where = std::string(name(s.target)) + (screen ? ", scrolling, " : ", message box, ")
                    + route.name() + (key == Qt::Key_Enter ? ", keypad Enter" : ", Return");
                gCodeplug.work = before;
                Mod_List_Fun::ResetImport();
                reports = 0;
                EnterRoutes::Result r;
                int asked = 0;
                driven.hand = [&](QWidget* w, Q q) {
                    ASSERT_NE(w, nullptr) << where;
                    if (q == s.target) {
                        ++asked;
                        EXPECT_EQ(qobject_cast<QMessageBox*>(w) == nullptr, screen == 1) << where << ": the form";
                        r = EnterRoutes::Drive(w, route, key, s.safe);
                    } else if (const auto it = s.others.find(q); it != s.others.end()) {
                        EXPECT_TRUE(click(w, it->second)) << where << ": " << name(q) << " has no " << it->second.toStdString();
                    } else {
                        EXPECT_EQ(q, Q::Other) << where << ": " << name(q) << " unexpected";
                        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Return);
                    }
                };
                const bool returned = s.run();
                EXPECT_EQ(asked, 1) << where;
                if (!r.taken)
                    continue;
                EXPECT_TRUE(r.ok()) << where << ": " << r;
                SCOPED_TRACE(where);
                s.check(r.pressed, returned);
            }
        }
    }
}

// The question on a file of many cells that read two ways lists the first 100 of them, both ways,
// then how many more, in the scrolling form: the file described on top, the question and the
// answers in sight, the cells between, a title read one way whatever the answer ("时隙", a title
// in GBK only) among them. Enter from the list imports nothing; "Read in the code page" stores
// every cell, listed or not, as the question showed it in that reading.
TEST_F(ImportEnter, ManyCellsThatReadTwoWaysAreListedInTheScrollingForm)
{
    const QByteArray ini = readFile(prog() + "/language/english.ini");
    writeFile(prog() + "/language/english.ini", QByteArray(ini).replace("\n10101=L10101\n", "\n10101=时隙\n"));
    platform::ini::clearCache();
    QString text = QStringLiteral("\"L10100\",\"时隙\",\"L10103\"\r\n");
    for (int i = 1; i <= 240; ++i)
        text += QStringLiteral("\"%1\",\"%2\",\"A猫%1\"\r\n").arg(i).arg(100 + i);
    const QString p = path(QStringLiteral("RadioID.CSV"));
    writeFile(p, ModShowFreFun::ToGbkBytes(text));
    const CodeplugData before = gCodeplug.work;
    DrivenPrompter driven(main);
    platform::ScopedPrompter scope(driven);
    ASSERT_NO_FATAL_FAILURE(mainOn(0));
    for (const bool enter : {true, false}) {
        gCodeplug.work = before;
        Mod_List_Fun::ResetImport();
        int asked = 0;
        driven.hand = [&](QWidget* w, Q q) {
            ASSERT_NE(w, nullptr);
            if (q != Q::Encoding) {
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Return);
                return;
            }
            ++asked;
            EXPECT_EQ(qobject_cast<QMessageBox*>(w), nullptr) << "the scrolling form";
            auto* body = w->findChild<QPlainTextEdit*>(QStringLiteral("body"));
            auto* head = w->findChild<QLabel*>(QStringLiteral("head"));
            auto* tail = w->findChild<QLabel*>(QStringLiteral("tail"));
            ASSERT_TRUE(body && head && tail);
            EXPECT_TRUE(head->text().startsWith(QStringLiteral("L98303 RadioID.CSV GBK %3 %4 L98307 240 GBK"))) << head->text().toStdString();
            EXPECT_TRUE(tail->text().startsWith(QStringLiteral("L99910"))) << tail->text().toStdString();
            const QString lines = body->toPlainText();
            for (int i = 1; i <= 240; ++i)
                EXPECT_EQ(lines.contains(QStringLiteral("L99810 A猫%1 L99815 GBK %2 %3 %4 Aè%1 ").arg(i)), i <= 100) << i;
            EXPECT_TRUE(lines.contains(QStringLiteral("\nL98318 140 "))) << lines.right(400).toStdString();
            EXPECT_TRUE(lines.contains(QStringLiteral("L98310 时隙 GBK ʱ϶"))) << lines.left(400).toStdString();
            if (enter) {
                body->setFocus();
                QTest::keyClick(body, Qt::Key_Return);
            } else {
                EXPECT_TRUE(click(w, encodingButton(0)));
            }
        };
        std::array<QString, 20> paths;
        paths[1] = p;
        const bool returned = Frm_Import_Logic::ImportPaths(paths);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(returned, !enter);
        if (enter) {
            EXPECT_TRUE(gCodeplug.work == before) << "nothing is imported";
        } else {
            EXPECT_EQ(ModShowFreFun::RTrimNul(gRadioIdList[0].Name), QStringLiteral("A猫1"));
            EXPECT_EQ(ModShowFreFun::RTrimNul(gRadioIdList[239].Name), QStringLiteral("A猫240"));
            EXPECT_EQ(gRadioIdList[239].Code, 340) << "the column titled 时隙";
        }
    }
    writeFile(prog() + "/language/english.ini", ini);
    platform::ini::clearCache();
}

// The encoding question's three answers carry a letter each in every language, no two alike, and
// Alt with that letter answers so, in the message box and in the scrolling form. (Which answer the
// import takes from each button: above.)
TEST_F(ImportEnter, TheEncodingAnswersHaveALetterEachInEveryLanguage)
{
    // The program's own English texts (the list tests' file names every text by its number).
    QString built;
    for (const auto& [variable, value] : saved)
        if (variable == "T410_PROGRAM_DIR" && value)
            built = QString::fromLocal8Bit(*value);
    ASSERT_FALSE(built.isEmpty());
    writeFile(prog() + "/language/english.ini", readFile(built + "/language/english.ini"));
    platform::ini::clearCache();
    DrivenPrompter driven(main);
    platform::ScopedPrompter scope(driven);
    for (const int language : {1, 2, 3}) {
        ModFunLang::SetLanguage(language);
        const QString text = ModFunLang::GetLangText(98307).arg(1).arg(QStringLiteral("GBK")) + QStringLiteral("\n\n")
            + ModFunLang::GetLangText(99910);
        QStringList captions;
        QList<QKeySequence> letters;
        for (int i = 0; i < 3; ++i) {
            captions << encodingButton(i);
            letters << QKeySequence::mnemonic(captions.last());
            EXPECT_FALSE(letters.last().isEmpty()) << language << ": " << captions.last().toStdString();
        }
        EXPECT_NE(letters[0], letters[1]) << language;
        EXPECT_NE(letters[0], letters[2]) << language;
        EXPECT_NE(letters[1], letters[2]) << language;
        for (const int screen : {0, 1}) {
            ASSERT_NO_FATAL_FAILURE(mainOn(screen));
            for (int i = 0; i < 3; ++i) {
                const std::string where = QStringLiteral("language %1, screen %2, %3")
                                              .arg(language).arg(screen).arg(letters[i].toString()).toStdString();
                bool asked = false;
                driven.hand = [&](QWidget* w, Q) {
                    ASSERT_NE(w, nullptr);
                    asked = true;
                    EXPECT_EQ(qobject_cast<QMessageBox*>(w) == nullptr, screen == 1) << where << ": the form";
                    QApplication::setActiveWindow(w);
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w,
                                    letters[i][0].key(), Qt::AltModifier);
                    // The letter holds its button down a moment, as a click does, then lets go.
                    QStringList down;
                    for (QPushButton* b : EnterRoutes::Buttons(w))
                        if (b->isDown())
                            down << b->text();
                    EXPECT_EQ(down, QStringList{captions[i]}) << where;
                    QPointer<QWidget> question(w);
                    EXPECT_TRUE(QTest::qWaitFor([&question] { return !question || !question->isVisible(); }, 30000))
                        << where;
                };
                EXPECT_EQ(platform::choiceBox(text, captions, 2), i) << where;
                EXPECT_TRUE(asked) << where;
            }
        }
    }
    ModFunLang::SetLanguage(1);
}

} // namespace
