// Alt and a letter reach one control only: in every window of the program, under each language
// file, no two controls shown at the same time (on a window's current page) share a mnemonic. The
// controls that take one: buttons, check and option boxes, labels with a buddy, group boxes, the
// pages' tabs and the menus of a menu bar.
#include "FixtureLanguage.h"
#include "appdb/ui/frm_dataExport.h"
#include "codeplug/ModInitData.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModFunLang.h"
#include "core/ModModel.h"
#include "core/ModTestData.h"
#include "core/RunGlobals.h"
#include "core/ui/FrmLanguage.h"
#include "core/ui/FrmModel.h"
#include "core/ui/Frm_Annex.h"
#include "core/ui/Frm_Extended.h"
#include "core/ui/Frm_Normal.h"
#include "core/ui/Frm_ShowProgress.h"
#include "core/ui/Frm_ToolMode.h"
#include "core/ui/frmAbout.h"
#include "editors/channel/ui/Frm_CH_ScanList.h"
#include "editors/channel/ui/Frm_Contact_Sel.h"
#include "editors/channel/ui/Frm_X_AutoRepFreq.h"
#include "editors/channel/ui/Frm_X_CH.h"
#include "editors/lists/ui/Frm_X_CB.h"
#include "editors/lists/ui/Frm_X_Contact.h"
#include "editors/lists/ui/Frm_X_EMG_Code.h"
#include "editors/lists/ui/Frm_X_EMG_Code1.h"
#include "editors/lists/ui/Frm_X_GCall.h"
#include "editors/lists/ui/Frm_X_Person.h"
#include "editors/lists/ui/Frm_X_RomaZone.h"
#include "editors/lists/ui/Frm_X_SMS.h"
#include "editors/lists/ui/Frm_X_Scan.h"
#include "editors/lists/ui/Frm_X_WanderCH.h"
#include "editors/lists/ui/Frm_X_ZONE_BARS.h"
#include "editors/lists/ui/Frm_X_Zone.h"
#include "link/ui/FrmComSet.h"
#include "link/ui/FrmEMG.h"
#include "link/ui/FrmPassWord.h"
#include "link/ui/FrmProgress.h"
#include "link/ui/Frm_AutoTest.h"
#include "link/ui/Frm_Opt_Record.h"
#include "link/ui/Frm_Pic.h"
#include "link/ui/Frm_ShowLog.h"
#include "link/ui/Frm_TimeCheck.h"
#include "link/ui/Frm_X_Record.h"
#include "listio/Mod_ListPort.h"
#include "listio/ui/Frm_ListFiles.h"
#include "mainwin/ui/frmMain.h"
#include "platform/Prompt.h"
#include "settings/ui/FrmAlert.h"
#include "settings/ui/Frm_APRS.h"
#include "settings/ui/Frm_AlertVoice.h"
#include "settings/ui/Frm_OneKey.h"
#include "settings/ui/Frm_Opt.h"
#include "signalling/Frm5Tone_Logic.h"
#include "signalling/ui/Frm2Tone.h"
#include "signalling/ui/Frm5Tone.h"
#include "signalling/ui/Frm5ToneDefTS.h"
#include "signalling/ui/FrmDTMF.h"
#include "signalling/ui/FrmDTMFSpecial.h"
#include "signalling/ui/FrmSpecial.h"
#include "signalling/ui/Frm_MDC.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Every mnemonic the user can reach in window as it stands, with the texts that carry it.
QMap<QKeySequence, QStringList> shownMnemonics(QWidget* window)
{
    QMap<QKeySequence, QStringList> found;
    const auto add = [&](const QString& text) {
        if (const QKeySequence key = QKeySequence::mnemonic(text); !key.isEmpty())
            found[key] << text;
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            add(b->text());
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            add(l->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            add(g->title());
        else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int t = 0; t < bar->count(); ++t)
                if (bar->isTabVisible(t))
                    add(bar->tabText(t));
        } else if (auto* menus = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : menus->actions())
                if (a->isVisible() && !a->isSeparator())
                    add(a->text());
        }
    }
    return found;
}

// The letters used twice in window, on each page of each of its tab widgets.
QStringList clashes(QWidget* window)
{
    QStringList out;
    const auto check = [&](const QString& where) {
        const QMap<QKeySequence, QStringList> found = shownMnemonics(window);
        for (auto it = found.cbegin(); it != found.cend(); ++it)
            if (it.value().size() > 1)
                out << where + QStringLiteral(": ") + it.key().toString() + QStringLiteral(" on ")
                           + it.value().join(QStringLiteral(" / "));
    };
    check(QStringLiteral("as opened"));
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int was = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            check(QStringLiteral("page %1 of %2").arg(page).arg(tabs->objectName()));
        }
        tabs->setCurrentIndex(was);
    }
    out.removeDuplicates();
    return out;
}

// A window as the program opens it: built and loaded, not shown.
struct Window
{
    const char* name;
    std::function<std::unique_ptr<QWidget>()> open;
};

template <class W>
Window plain(const char* name)
{
    return {name, [] { return std::unique_ptr<QWidget>(new W); }};
}

// The record editors load the record of their grid's current row.
template <class W>
Window loaded(const char* name)
{
    return {name, [] {
                auto w = std::make_unique<W>();
                w->Form_Load();
                return std::unique_ptr<QWidget>(std::move(w));
            }};
}

std::vector<Window> everyWindow()
{
    static Frm5Tone_Logic fiveTone;
    return {
        plain<frmMain>("frmMain"),
        plain<FrmLanguage>("FrmLanguage"),
        plain<FrmModel>("FrmModel"),
        plain<Frm_Annex>("Frm_Annex"),
        plain<Frm_Extended>("Frm_Extended"),
        plain<Frm_Normal>("Frm_Normal"),
        plain<Frm_ShowProgress>("Frm_ShowProgress"),
        plain<Frm_ToolMode>("Frm_ToolMode"),
        plain<frmAbout>("frmAbout"),
        loaded<Frm_X_CH>("Frm_X_CH"),
        plain<Frm_Contact_Sel>("Frm_Contact_Sel"),
        plain<Frm_CH_ScanList>("Frm_CH_ScanList"),
        loaded<Frm_X_AutoRepFreq>("Frm_X_AutoRepFreq"),
        loaded<Frm_X_Person>("Frm_X_Person"),
        loaded<Frm_X_Zone>("Frm_X_Zone"),
        loaded<Frm_X_RomaZone>("Frm_X_RomaZone"),
        loaded<Frm_X_Contact>("Frm_X_Contact"),
        loaded<Frm_X_GCall>("Frm_X_GCall"),
        loaded<Frm_X_SMS>("Frm_X_SMS"),
        loaded<Frm_X_WanderCH>("Frm_X_WanderCH"),
        loaded<Frm_X_Scan>("Frm_X_Scan"),
        loaded<Frm_X_EMG_Code>("Frm_X_EMG_Code"),
        loaded<Frm_X_EMG_Code1>("Frm_X_EMG_Code1"),
        loaded<Frm_X_CB>("Frm_X_CB"),
        loaded<Frm_X_ZONE_BARS>("Frm_X_ZONE_BARS"),
        loaded<Frm_Opt>("Frm_Opt"),
        plain<Frm_OneKey>("Frm_OneKey"),
        plain<FrmAlert>("FrmAlert"),
        plain<Frm_AlertVoice>("Frm_AlertVoice"),
        plain<Frm_APRS>("Frm_APRS"),
        plain<Frm2Tone>("Frm2Tone"),
        plain<FrmDTMF>("FrmDTMF"),
        {"FrmDTMFSpecial",
         [] {
             return std::make_unique<FrmDTMFSpecial>(QStringLiteral("*"), QStringLiteral("123"), nullptr);
         }},
        plain<Frm_MDC>("Frm_MDC"),
        plain<Frm5Tone>("Frm5Tone"),
        {"Frm5ToneDefTS", [] { return std::make_unique<Frm5ToneDefTS>(nullptr); }},
        {"FrmSpecial", [] { return std::make_unique<FrmSpecial>(fiveTone, nullptr); }},
        plain<FrmComSet>("FrmComSet"),
        plain<FrmPassWord>("FrmPassWord"),
        plain<FrmEMG>("FrmEMG"),
        plain<Frm_ShowLog>("Frm_ShowLog"),
        plain<Frm_Pic>("Frm_Pic"),
        plain<Frm_AutoTest>("Frm_AutoTest"),
        {"FrmProgress", [] { return std::make_unique<FrmProgress>(1); }},
        plain<Frm_X_Record>("Frm_X_Record"),
        plain<Frm_Opt_Record>("Frm_Opt_Record"),
        plain<Frm_TimeCheck>("Frm_TimeCheck"),
        plain<Frm_Import>("Frm_Import"),
        plain<Frm_Export>("Frm_Export"),
        plain<Frm_Conflict>("Frm_Conflict"),
        plain<frm_dataExport>("frm_dataExport"),
    };
}

class WindowMnemonics : public ::testing::Test
{
protected:
    // A fresh default codeplug of the English edition with every feature flag set to flag (some
    // controls show only with a feature on).
    static void prepare(uint8_t flag)
    {
        ResetRunGlobals();
        ResetCodeplugState();
        gFeatureFlags.fill(flag);
        gEditionText = QStringLiteral("Soft_English");
        gChinaEdition = false;
        ASSERT_TRUE(ModModel::ApplyBandCode(0));
        ModInitData::InitAllTables();
    }
    void TearDown() override
    {
        gFeatureFlags.fill(0);
        ModFunLang::SetLanguage(1);
    }

    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scopedPrompter{prompter};
};

TEST_F(WindowMnemonics, DistinctInEveryWindowAndLanguage)
{
    const std::pair<int, const char*> languages[] = {
        {1, "English"}, {2, "Simplified Chinese"}, {3, "Traditional Chinese"}};
    for (const uint8_t features : {0, 1})
        for (const auto& [language, languageName] : languages) {
            prepare(features);
            ModFunLang::SetLanguage(language);
            for (const Window& w : everyWindow()) {
                SCOPED_TRACE(testing::Message()
                             << languageName << ", features " << (features ? "on" : "off") << ", " << w.name);
                const std::unique_ptr<QWidget> window = w.open();
                ASSERT_TRUE(window);
                EXPECT_EQ(clashes(window.get()), QStringList());
            }
        }
}

// Every button of the list windows, each kind's and the whole set's among them, is reached by Alt
// and a letter of its own in every language, and the letter presses it.
TEST_F(WindowMnemonics, ListFileWindowsButtonsHaveLetters)
{
    for (const int language : {1, 2, 3}) {
        prepare(0);
        ModFunLang::SetLanguage(language);
        Frm_Import import;
        Frm_Export exportWindow;
        for (QWidget* window : {static_cast<QWidget*>(&import), static_cast<QWidget*>(&exportWindow)}) {
            int shown = 0;
            for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
                if (!b->isVisibleTo(window))
                    continue;
                ++shown;
                SCOPED_TRACE(testing::Message() << "language " << language << ", " << window->objectName().toStdString()
                                                << ", " << b->objectName().toStdString());
                const QKeySequence key = QKeySequence::mnemonic(b->text());
                EXPECT_FALSE(key.isEmpty()) << b->text().toStdString();
                if (window == &import && b->objectName().startsWith(QLatin1String("CommandIn")) && !key.isEmpty()) {
                    // Alt and the letter press the button: its file dialog opens (answered with nothing);
                    // the export window's buttons are the same.
                    prompter.fileChoices.clear();
                    window->show();
                    QApplication::setActiveWindow(window);
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, key[0].key(),
                                    key[0].keyboardModifiers());
                    // The letter holds the button down a moment, as a click does, then presses it.
                    EXPECT_TRUE(QTest::qWaitFor([this] { return !prompter.fileChoices.isEmpty(); }, 30000));
                    EXPECT_EQ(prompter.fileChoices.size(), 1);
                    window->hide();
                }
            }
            EXPECT_EQ(shown, 20) << window->objectName().toStdString();  // 17 kinds and 3 commands
            EXPECT_EQ(clashes(window), QStringList());
        }
    }
    // The letters leave the file names of a set as they were.
    struct Name
    {
        int language, kind;
        const char* file;
    };
    for (const Name& n : {Name{1, 9, "5ToneCode.CSV"}, Name{1, 13, "StatusMessage.CSV"}, Name{2, 0, "信道(C).CSV"},
                          Name{2, 9, "五音编码.CSV"}, Name{2, 18, "电子围栏.CSV"}, Name{3, 19, "ZDC1200編碼.CSV"}}) {
        ModFunLang::SetLanguage(n.language);
        EXPECT_EQ(Mod_ListPort::DefaultFileName(n.kind), QString::fromUtf8(n.file)) << n.language << " " << n.kind;
    }
}

} // namespace
