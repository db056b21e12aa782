/*
 * Shows the 18 production kinds as disabled check boxes with only kind 0 ticked, and exports an
 * EPM file. Opening the dialog sets gFactoryImageMode and clears gWriteAllMode. done and the
 * destructor put both back, so any way of leaving restores the normal marking. On export,
 * GetKindSel copies the boxes into gFactoryKindSel, the prompter asks for a path, and
 * Mod_AutoTest::ExportEpm encodes and writes it. Install registers the channel test hook and a
 * start-up hook that runs ModTestData::CheckTestMode.
 */
#include "link/ui/Frm_AutoTest.h"

#include "core/ModFunLang.h"
#include "core/ModTestData.h"
#include "core/RunGlobals.h"
#include "core/StartupHooks.h"
#include "link/Mod_AutoTest_Export.h"
#include "platform/Prompt.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// Captions of the 18 kinds, in gFactoryKindSel order, are the texts from here on.
constexpr long long kKindTexts = 29610;

QString T(long long id)
{
    return ModFunLang::GetLangText(id);
}

QString saveFilter()
{
    return T(29602) + QStringLiteral(" (*.EPM)");
}

} // namespace

Frm_AutoTest::Frm_AutoTest(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_AutoTest"));
    setWindowTitle(T(29600));
    setFixedSize(480, 300);
    // Three columns; the two kinds that are never shown keep their slots empty.
    int shown = 0;
    // Each of the 18 kinds gets a box and a slot in Check1, so GetKindSel can index every kind,
    // including the hidden ones.
    for (int i = 0; i < 18; ++i) {
        auto* box = new QCheckBox(T(kKindTexts + i), this);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        box->setChecked(i == 0);
        box->setEnabled(false); // every export takes the channels only
        if (i == 11 || i == 14) {
            box->setVisible(false);
        } else {
            // Only visible boxes advance shown, so the grid has no gaps. Box 12 comes after the
            // hidden 11, gets shown index 11 and lands at column 2, row 3: x = 20 + 300 = 320, y =
            // 20 + 108 = 128.
            box->setGeometry(20 + (shown % 3) * 150, 20 + (shown / 3) * 36, 145, 28);
            ++shown;
        }
        Check1[size_t(i)] = box;
    }
    Command1 = new QPushButton(T(29601), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(250, 252, 100, 30);
    Command1->setDefault(true);
    Command2 = new QPushButton(T(90001), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(360, 252, 100, 30);
    connect(Command1, &QPushButton::clicked, this, &Frm_AutoTest::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Frm_AutoTest::Command2_Click);

    // These flags stay set only while the dialog exists. restoreModes reverses them.
    gFactoryImageMode = true;
    gWriteAllMode = false;
}

Frm_AutoTest::~Frm_AutoTest()
{
    // The destructor restores the modes as well, covering destruction without going through done.
    restoreModes();
}

void Frm_AutoTest::restoreModes()
{
    gWriteAllMode = true;
    gFactoryImageMode = false;
}

void Frm_AutoTest::done(int result)
{
    // accept, reject and closing the window all pass through done, so the flags are restored
    // before the dialog hides.
    restoreModes();
    QDialog::done(result);
}

void Frm_AutoTest::GetKindSel()
{
    for (size_t i = 0; i < Check1.size(); ++i)
        gFactoryKindSel[i] = Check1[i]->isChecked() ? 1 : 0;
}

void Frm_AutoTest::Command1_Click()
{
    GetKindSel();
    // An empty path means the save dialog was cancelled.
    const QString path = platform::prompt().saveFileName(QString(), QString(), saveFilter());
    if (path.isEmpty())
        return; // cancelled: nothing encoded, nothing written, the dialog stays
    switch (Mod_AutoTest::ExportEpm(path)) {
    case Mod_AutoTest::ExportResult::EncodeFailed:
        return; // the encoders have said what failed; no file, the dialog stays
    case Mod_AutoTest::ExportResult::WriteFailed:
        // A write failure shows a message and still falls through to accept, so the dialog closes
        // in this case too.
        platform::msgBox(QString::fromUtf8("错误！文件无法操作！"), QString(), platform::Buttons::Ok);
        break;
    case Mod_AutoTest::ExportResult::Written:
        break;
    }
    accept();
}

void Frm_AutoTest::Command2_Click()
{
    reject();
}

void Frm_AutoTest::ShowModal()
{
    Frm_AutoTest dlg(nullptr);
    // The dialog lives on the stack, so its destructor restores the modes as soon as exec returns.
    platform::prompt().exec(dlg);
}

void Frm_AutoTest::Install()
{
    Mod_AutoTest::InstallChannelTestHook();
    StartupHooks::hooks().checkTestMode = [] { ModTestData::CheckTestMode(); };
}
