// The one-touch dialog against the codeplug file: Cancel then save gives the same bytes, OK
// without edits changes only the tidied key fields, and a key switched from a quick call to a
// contact is saved without a target.
#include "../codeplug/CodeplugFileFixture.h"
#include "support/OneTouchFixture.h"

#include "codeplug/ModInitData.h"
#include "codeplug/ModPreFile.h"
#include "core/ModMain.h"
#include "platform/Prompt.h"
#include "settings/ui/Frm_OneKey.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using ModPreFile::OpenCodeplugFile;
using ModPreFile::SaveCodeplugFile;

class OneTouchFile : public CodeplugFileFixture, public OneTouchData
{
protected:
    void SetUp() override
    {
        CodeplugFileFixture::SetUp();
        numberStatusMessages();
        // A fixture with keys the dialog tidies: Kind 1 everywhere, stale call kinds on contacts.
        defineDtmf(2);
        gOneTouch.QuickCalls[1] = {1, 2};
        setStatus(3, "On my way");
        addContact(0, 1, 100, "Base");  // call type 1: call kind 1
        addContact(1, 2, 101, "All");   // call type 2: call kind 3
        for (OneKeyRec& k : gOneTouch.OneKeys)
            k.Kind = 1;
        setContactKey(0, 1, 2);
        setContactKey(1, 2, 1);
        setContactKey(2, 9, 3);  // no valid contact there: call kind 0
        gOneTouch.OneKeys[3].CallAttr = 1;
        gOneTouch.OneKeys[3].CallList = 2;
        setContactKey(10, 1, 2);  // key 11: never shown
        ASSERT_TRUE(SaveCodeplugFile(path("fixture.rdt")));
    }

    QString path(const char* name) const { return CodeplugFileFixture::path(QString::fromLatin1(name)); }
    static QByteArray bytes(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Opens the fixture, runs the dialog through act, saves to name and reads that file back.
    void roundTrip(const char* name, const std::function<void(Frm_OneKey&)>& act)
    {
        ModInitData::InitAllTables();
        ASSERT_TRUE(OpenCodeplugFile(path("fixture.rdt")));
        {
            Frm_OneKey dlg;
            dlg.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
            act(dlg);
        }
        ASSERT_TRUE(SaveCodeplugFile(path(name)));
        ModInitData::InitAllTables();
        ASSERT_TRUE(OpenCodeplugFile(path(name)));
    }

};

TEST_F(OneTouchFile, CancelSavesTheSameBytes)
{
    roundTrip("cancel.rdt", [](Frm_OneKey& dlg) { QTest::mouseClick(dlg.CommandCANCEL, Qt::LeftButton); });
    EXPECT_EQ(bytes(path("cancel.rdt")), bytes(path("fixture.rdt")));
}

TEST_F(OneTouchFile, OkWithoutEditsChangesOnlyTheTidiedKeyFields)
{
    ModInitData::InitAllTables();
    ASSERT_TRUE(OpenCodeplugFile(path("fixture.rdt")));
    OneTouchRec expected = gOneTouch;
    for (int k = 0; k < 6; ++k)
        expected.OneKeys[static_cast<std::size_t>(k)].Kind = 0;
    expected.OneKeys[0].CallKind = 1;
    expected.OneKeys[1].CallKind = 3;
    expected.OneKeys[2].CallKind = 0;
    const auto before = std::make_unique<CodeplugData>(gCodeplug.work);  // too large for the stack

    roundTrip("ok.rdt", [](Frm_OneKey& dlg) { QTest::mouseClick(dlg.CommandOK, Qt::LeftButton); });
    EXPECT_EQ(gOneTouch, expected);
    EXPECT_EQ(gOneTouch.OneKeys[10].Kind, 1) << "keys without a row keep everything";
    const auto now = std::make_unique<CodeplugData>(gCodeplug.work);
    now->GeneralSettings.OneTouch = before->GeneralSettings.OneTouch;
    EXPECT_TRUE(*now == *before) << "nothing outside the one-touch record changes";
}

TEST_F(OneTouchFile, KeySwitchedFromQuickCallToContactIsSavedWithoutATarget)
{
    roundTrip("switched.rdt", [](Frm_OneKey& dlg) {
        dlg.SSTab1->setCurrentIndex(2);
        QTableWidget* grid = dlg.MSFlexGrid1[2];
        const QPoint at = grid->visualRect(grid->model()->index(3, 2)).center();  // key 4, attribute
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        ASSERT_EQ(dlg.editorWidget(), dlg.ComboAttr);
        dlg.ComboAttr->setCurrentIndex(dlg.ComboAttr->findData(2));
        dlg.CommandOK->click();
    });
    EXPECT_EQ(gOneTouch.OneKeys[3].CallAttr, 2);
    EXPECT_EQ(gOneTouch.OneKeys[3].CallList, 0) << "quick call 2 is not contact 2";
}

} // namespace
