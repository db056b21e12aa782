#pragma once
// A fresh default codeplug (UHF 400-480 MHz), English texts, a recording prompter and the channel
// grid as the current grid, for the channel editor's tests.
#include "codeplug/ModInitData.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/GridPosition.h"
#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/RunGlobals.h"
#include "editors/channel/Frm_X_CH_Logic.h"
#include "platform/Ini.h"
#include "platform/Prompt.h"
#include "platform/QtPrompter.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

// Real dialogs, message boxes answered at once with their first button and recorded.
class QuietPrompter : public platform::QtPrompter
{
public:
    QStringList messages;
    platform::Answer message(const QString& text, const QString&, platform::Buttons buttons, platform::Icon) override
    {
        messages << text;
        return platform::defaultAnswer(buttons);
    }
};

// Records the grid rows and grids the editor asks the main window to redraw.
class RowLog : public MainWindowService
{
public:
    QList<std::pair<int, int>> rows;
    QList<int> grids;
    void Form_ReLoad() override {}
    void LoadShowTree() override {}
    void ShowListByData() override {}
    void ReShow_GridData(int listKind) override { grids << listKind; }
    void ShowGridRowByData(int listKind, int row) override { rows << std::pair{listKind, row}; }
    QString caption() const override { return {}; }
    void setCaption(const QString&) override {}
};

// Runs action on the modal dialog once one is up (from a timer, while its exec runs).
inline void onModal(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, [action] {
        if (QWidget* w = QApplication::activeModalWidget())
            action(w);
        else
            onModal(action);
    });
}

class ChannelEditorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        setenv("T410_USER_DIR", user.path().toLocal8Bit().constData(), 1);
        platform::ini::clearCache();
        MainWindow::setService(nullptr);
        ResetRunGlobals();
        ResetCodeplugState();
        Mod_Edit::ResetGridPosition();
        gFeatureFlags.fill(0);
        ModFunLang::SetLanguage(1);
        ASSERT_TRUE(ModModel::ApplyBandCode(0));
        ModInitData::InitAllTables();
        gFileName = QStringLiteral("new.rdt");
        gSameName = 0;
        gOsMajor = 10;  // a current system: codeplug files save in either language
        gDefaultChannelMode = 0;
        gCurGrid = ListKind::Channel;
    }
    void TearDown() override
    {
        gDefaultChannelMode = 0;
        unsetenv("T410_USER_DIR");
    }

    // Channel row r (1-based) of the table.
    static ChannelRec& channel(int r) { return gChannelList[static_cast<std::size_t>(r - 1)]; }
    // A used channel at row r made from channel 1, with its own name.
    static ChannelRec& useChannel(int r, const QString& name)
    {
        ChannelRec& c = channel(r);
        c = channel(1);
        c.ID = static_cast<int16_t>(r);
        c.Name = name + QChar(u'\0');
        c.Valid = 1;
        return c;
    }
    static void addContact(int slot, const QString& name, int32_t code)
    {
        ContactRec& c = gContactList[static_cast<std::size_t>(slot)];
        c.Valid = 1;
        c.Name = name + QChar(u'\0');
        c.Code = code;
    }
    static void addScanList(int index, const QString& name)
    {
        ScanListRec& s = gScanListTable[static_cast<std::size_t>(index)];
        s.Valid = 1;
        s.name = name + QChar(u'\0');
    }
    static QString text(long long id) { return ModFunLang::GetLangText(id); }

    QTemporaryDir user;
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped{prompter};
};

// The presenter opened on a row.
class ChannelLogicFixture : public ChannelEditorFixture
{
protected:
    void open(int row)
    {
        gGridRow[ListKind::Channel] = static_cast<int16_t>(row);
        logic.Form_Load();
    }
    const ChoiceList& combo(int i) const { return logic.Combo1[static_cast<std::size_t>(i)]; }
    bool enabled(int i) const { return combo(i).enabled; }
    bool checkEnabled(int k) const { return logic.Check1[static_cast<std::size_t>(k)].enabled; }

    Frm_X_CH_Logic logic;
};
