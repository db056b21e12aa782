// Shared fixture of the signalling dialog tests: an empty codeplug with English texts, a main
// window that records the grids it is asked to redraw, a recording prompter, and a language file
// whose every text is "T" followed by its key.
#pragma once

#include "codeplug/ModInitData.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/ModTestData.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

class SignalRedrawRecorder : public MainWindowService
{
public:
    std::vector<int> grids;
    void Form_ReLoad() override {}
    void LoadShowTree() override {}
    void ShowListByData() override {}
    void ReShow_GridData(int listKind) override { grids.push_back(listKind); }
    QString caption() const override { return {}; }
    void setCaption(const QString&) override {}
};

class SignalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetCodeplugState();
        gFeatureFlags.fill(0);
        ModFunLang::SetLanguage(1);
        MainWindow::setService(&redraw);
    }
    void TearDown() override
    {
        MainWindow::setService(nullptr);
        ModFunLang::SetLanguage(1);
        QFile::remove(platform::paths::asset(TnLanguagePath()));
    }

    // One file per test process: tests running side by side must not rewrite each other's.
    static QString TnLanguagePath()
    {
        return QStringLiteral("language/tn_signal_%1.ini").arg(QCoreApplication::applicationPid());
    }

    // A new codeplug of the first band that the file commands can save and open.
    static void NewFileCodeplug()
    {
        gEditionText = QStringLiteral("Soft_English");
        gRadioModelCode = QStringLiteral("MR47K");
        ASSERT_TRUE(ModModel::ApplyBandCode(0));
        ModInitData::InitAllTables();
    }

    // Shows dlg as the active window, as a user meets it.
    static void Show(QDialog& dlg)
    {
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }

    // Saves a picture of w as screens/<name>.png in the program folder (for looking at the windows).
    static void Grab(QWidget& w, const QString& name)
    {
        const QString shots = platform::paths::asset(QStringLiteral("screens"));
        QDir().mkpath(shots);
        w.grab().save(shots + u'/' + name + QStringLiteral(".png"));
    }

    QStringList messages() const
    {
        return prompter.texts();
    }
    static QString text(int id, const QString& section = QStringLiteral("OTHER"))
    {
        return ModFunLang::GetLangText(id, section);
    }

    // Switches to a language file in which key k of the given sections reads "Tk".
    static void UseTnLanguage(std::initializer_list<std::pair<const char*, std::pair<int, int>>> ranges)
    {
        QDir().mkpath(platform::paths::asset(QStringLiteral("language")));
        QFile f(platform::paths::asset(TnLanguagePath()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray out;
        for (const char* section : {"OTHER", "OPTION", "MSG"}) {
            out += QByteArray("[") + section + "]\n";
            for (const auto& [s, range] : ranges)
                if (qstrcmp(s, section) == 0)
                    for (int k = range.first; k <= range.second; ++k)
                        out += QByteArray::number(k) + "=T" + QByteArray::number(k) + "\n";
        }
        f.write(out);
        f.close();
        gLangFilePath = TnLanguagePath();
    }

    SignalRedrawRecorder redraw;
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped{prompter};
};
