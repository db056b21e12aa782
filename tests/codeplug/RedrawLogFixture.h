// Shared fixture of the upkeep and row-operation tests: a fresh codeplug and a main window that
// only records which grids it was asked to redraw.
#pragma once

#include "codeplug/Tables.h"
#include "core/MainWindowService.h"

#include <gtest/gtest.h>
#include <vector>

// Records which grids were asked to redraw.
class RedrawLog : public MainWindowService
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

// Empties the codeplug and installs the recording main window for one test.
class RedrawLogTest : public ::testing::Test
{
protected:
    RedrawLog log;
    void SetUp() override
    {
        ResetCodeplugState();
        MainWindow::setService(&log);
    }
    void TearDown() override { MainWindow::setService(nullptr); }
};
