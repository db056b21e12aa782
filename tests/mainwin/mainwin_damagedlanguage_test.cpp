// A damaged language file never stops the program: the whole start (with the window rules, as the
// program installs them) shows the main window over captions that are odd, missing or too long.
#include "../core/StartupFixture.h"

#include "codeplug/ModInitData.h"
#include "core/ModFunLang.h"
#include "core/ui/StartupDialogs.h"
#include "core/ui/WindowRules.h"
#include "mainwin/ui/frmMain.h"
#include "platform/Prompt.h"

#include <QAction>
#include <QApplication>
#include <functional>
#include <memory>

namespace {

// Built once, before any test runs, this global points XDG_CONFIG_HOME at a temporary folder.
// Anything the start writes under that location therefore lands there, and the folder lives until
// the test program exits.
struct IsolatedConfigHome
{
    QTemporaryDir dir;
    IsolatedConfigHome() { setenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit().constData(), 1); }
} gConfigHome;

class DamagedLanguage : public StartupFixture
{
protected:
    // Gives the build's English language file, or an empty array if it cannot be opened; the
    // second test asserts it is not empty before building its cases from it.
    QByteArray english() const
    {
        QFile f(programDir() + "/language/english.ini");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Starts the program over the English file with content, as main() does; the main window
    // stays open until the fixture ends.
    void start(const QByteArray& content)
    {
        writeProgramFile("language/english.ini", content);
        writeProgramFile("CountryData.ini", "Soft_English\r\n");
        // Both files are rewritten on every call, so the ini cache is cleared to make the start
        // read the new content rather than values cached by an earlier case.
        platform::ini::clearCache();
        // The rules, start-up dialogs and hooks are installed in the program's order before
        // Startup runs; only showMainWindow is then replaced.
        WindowRules::Install();
        CoreUi::InstallStartupDialogs();
        ModInitData::InstallHooks();
        // The hook keeps the window owned by the fixture so the test can inspect it afterwards;
        // returning true lets the start go on.
        StartupHooks::hooks().showMainWindow = [this] {
            window = std::make_unique<frmMain>();
            window->show();
            return true;
        };
        // Prompts raised during the start go to the recording prompter until this function
        // returns.
        platform::ScopedPrompter scope(prompter);
        ASSERT_TRUE(ModMain::Startup());
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture tears down its own state.
        window.reset();
        StartupFixture::TearDown();
    }

    platform::RecordingPrompter prompter;
    std::unique_ptr<frmMain> window;
};

// Every "key=value" line of content with its value passed through f.
QByteArray mapValues(const QByteArray& content, const std::function<QByteArray(const QByteArray&)>& f)
{
    QList<QByteArray> lines = content.split('\n');
    for (QByteArray& line : lines) {
        const qsizetype eq = line.indexOf('=');
        // Section headers and lines without a key before '=' are kept; because the split is on
        // '\n' and the value is trimmed, "1001=New\r" becomes "1001=" + f("New") with the '\r'
        // dropped.
        if (eq > 0 && !line.startsWith('['))
            line = line.left(eq + 1) + f(line.mid(eq + 1).trimmed());
    }
    return lines.join('\n');
}

TEST_F(DamagedLanguage, NewFileCaptionOfMarkersOnlyStartsTheProgram)
{
    // Only the value of key 1001, the caption the File New action shows, is replaced by four
    // ampersands.
    QList<QByteArray> lines = english().split('\n');
    for (QByteArray& line : lines)
        if (line.startsWith("1001="))
            line = "1001=&&&&";
    start(lines.join('\n'));
    ASSERT_TRUE(window && window->isVisible());
    QAction* fileNew = window->findChild<QAction*>("mnuFileNew");
    ASSERT_NE(fileNew, nullptr);
    EXPECT_EQ(fileNew->text(), "&&&&");
    // Cleaned once: the menu shows "&&", so does the tooltip; a later pass leaves it alone.
    EXPECT_EQ(fileNew->toolTip(), "&&");
    // The toolbar button's tooltip is taken before the reload, and both tooltips must be unchanged
    // after it.
    const QString toolTip = window->findChild<QAction*>("TNewFile")->toolTip();
    window->Form_ReLoad();
    QApplication::processEvents();
    EXPECT_EQ(fileNew->toolTip(), "&&");
    EXPECT_EQ(window->findChild<QAction*>("TNewFile")->toolTip(), toolTip);
}

TEST_F(DamagedLanguage, OddMissingAndLongTextsStartTheProgram)
{
    struct Case
    {
        const char* name;
        std::function<QByteArray(const QByteArray&)> content;
    };
    const Case cases[] = {
        {"empty file", [](const QByteArray&) { return QByteArray(); }},
        {"no sections", [](const QByteArray& en) { return QByteArray(en).replace('[', ';'); }},
        {"every text a marker", [](const QByteArray& en) { return mapValues(en, [](auto&) { return "&"; }); }},
        {"every text markers and ellipsis",
         [](const QByteArray& en) { return mapValues(en, [](auto&) { return "&&&...&(&&)"; }); }},
        {"every text very long",
         [](const QByteArray& en) { return mapValues(en, [](const QByteArray& v) { return v.repeated(500) + "&"; }); }},
        {"control characters, format markers, bad bytes",
         [](const QByteArray& en) {
             // Appends a tab, format markers, control bytes and bytes that are never valid UTF-8
             // to each value.
             return mapValues(en, [](const QByteArray& v) { return v + "\t%1%n%s\x01\x7f\xff\xfe"; });
         }},
        {"number texts out of range", [](const QByteArray& en) {
             // Every value becomes a number far outside the 64-bit range.
             return mapValues(en, [](auto&) { return "-99999999999999999999"; });
         }},
    };
    const QByteArray en = english();
    ASSERT_FALSE(en.isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's window is destroyed first, so the hook builds a fresh one for this
        // start.
        window.reset();
        start(c.content(en));
        ASSERT_TRUE(window && window->isVisible());
        platform::ScopedPrompter scope(prompter);
        // Closing runs under the prompter as well, and the window must accept the close.
        EXPECT_TRUE(window->close());
    }
}

} // namespace
