// Shared fixture of the list editor tests: an empty codeplug with English texts, a main window
// that records the rows and grids it is asked to redraw, and a recording prompter.
#pragma once

#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/GridPosition.h"
#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "platform/Prompt.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

class RedrawRecorder : public MainWindowService
{
public:
    std::vector<std::pair<int, int>> rows; // (kind, row) of every single-row redraw
    std::vector<int> grids;
    void Form_ReLoad() override {}
    void LoadShowTree() override {}
    void ShowListByData() override {}
    void ReShow_GridData(int listKind) override { grids.push_back(listKind); }
    void ShowGridRowByData(int listKind, int row) override { rows.emplace_back(listKind, row); }
    QString caption() const override { return {}; }
    void setCaption(const QString&) override {}
};

class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetCodeplugState();
        Mod_Edit::ResetGridPosition();
        gFeatureFlags.fill(0);
        gSameName = 0;
        ModFunLang::SetLanguage(1);
        MainWindow::setService(&redraw);
    }
    void TearDown() override { MainWindow::setService(nullptr); }

    // The texts of the messages shown so far, as their language ids where they are one.
    QStringList messages() const
    {
        return prompter.texts();
    }
    static QString text(int id) { return ModFunLang::GetLangText(id); }

    static void addChannel(int index, const QString& name)
    {
        ChannelRec& c = gChannelList[static_cast<std::size_t>(index)];
        c.Valid = 1;
        c.Name = name + QChar(u'\0');
    }
    static void addRadioId(int index, int32_t code, const QString& name, int16_t cc = 0)
    {
        RadioIdRec& r = gRadioIdList[static_cast<std::size_t>(index)];
        r.Valid = 1;
        r.Code = code;
        r.CC = cc;
        r.Name = name + QChar(u'\0');
    }
    static void addContact(int index, int16_t type, int32_t code, const QString& name)
    {
        ContactRec& c = gContactList[static_cast<std::size_t>(index)];
        c.Valid = 1;
        c.Call_Type = type;
        c.Code = code;
        c.Name = name + QChar(u'\0');
    }
    static QString clean(QStringView s) { return ModShowFreFun::RTrimNul(s); }

    RedrawRecorder redraw;
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped{prompter};
};
