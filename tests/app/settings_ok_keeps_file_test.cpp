// Every settings and signalling window, opened on a codeplug whose settings hold values no list or
// box of the program offers (as a file or radio of other firmware may) and closed by OK without an
// edit, leaves the file it saves byte for byte as it was. The signalling windows, whose OK may move
// channels off entries that are not defined, ask first and keep them on No. A check box over a
// value other than 0 and 1 shows partly ticked and keeps it; the user's click stores the tick.
#include "FixtureLanguage.h"
#include "codeplug/ModInitData.h"
#include "codeplug/ModPreFile.h"
#include "codeplug/RecordFields.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModPubFun.h"
#include "core/ModModel.h"
#include "core/ModTestData.h"
#include "core/RunGlobals.h"
#include "mainwin/frmMain_Launchers.h"
#include "platform/Prompt.h"
#include "settings/ui/FrmAlert.h"
#include "settings/ui/Frm_APRS.h"
#include "settings/ui/Frm_AlertVoice.h"
#include "settings/ui/Frm_OneKey.h"
#include "settings/ui/Frm_Opt.h"
#include "signalling/ui/Frm2Tone.h"
#include "signalling/ui/Frm5Tone.h"
#include "signalling/ui/Frm5ToneDefTS.h"
#include "signalling/ui/FrmDTMF.h"
#include "signalling/ui/Frm_MDC.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <tuple>
#include <type_traits>

namespace {

// Numbers outside the lists (2 and 255 beside a check box's 0 and 1), varied from field to field;
// each field meets every one of them over the runs.
constexpr long long kOdd[] = {251, -3, 7777, 41, 99, 1, 200, -1, 65, 123456, 2, 255};

// Gives every field of v a value no window offers: numbers from kOdd in turn (k is where the turn
// starts), texts that hold a NUL inside and characters after it.
template <class T>
void Scramble(T& v, int& k)
{
    if constexpr (requires { rec::fields(v, [](auto&) {}); }) {
        rec::fields(v, [&k](auto& f) { Scramble(f, k); });
    } else if constexpr (std::is_floating_point_v<T>) {
        v = T(kOdd[k++ % std::size(kOdd)]) + 0.0625;
    } else if constexpr (std::is_arithmetic_v<T>) {
        v = T(kOdd[k++ % std::size(kOdd)]);
    } else if constexpr (requires { T::Size; v.ch; }) {
        v.ch.fill(u' ');
        v.ch[0] = char16_t(u'A' + k++ % 26);
        if (T::Size > 2) {
            v.ch[1] = 0;
            v.ch[2] = u'z';
        }
    } else if constexpr (requires { v.size(); v[0]; }) {
        for (auto& e : v)
            Scramble(e, k);
    }
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The OK button of a settings or signalling window.
QPushButton* OkOf(QDialog& d)
{
    if (auto* w = qobject_cast<Frm_Opt*>(&d))
        return w->CommandOK;
    if (auto* w = qobject_cast<Frm_OneKey*>(&d))
        return w->CommandOK;
    if (auto* w = qobject_cast<FrmAlert*>(&d))
        return w->CommandOK;
    if (auto* w = qobject_cast<Frm_AlertVoice*>(&d))
        return w->CommandOK;
    if (auto* w = qobject_cast<Frm_APRS*>(&d))
        return w->CommandOK;
    if (auto* w = qobject_cast<Frm2Tone*>(&d))
        return w->CommandOK;
    if (auto* w = qobject_cast<FrmDTMF*>(&d))
        return w->CommandOK;
    if (auto* w = qobject_cast<Frm_MDC*>(&d))
        return w->CommandOK;
    if (auto* w = qobject_cast<Frm5Tone*>(&d))
        return w->CommandOK;
    if (auto* w = qobject_cast<Frm5ToneDefTS*>(&d))
        return w->CommandOK;
    return nullptr;
}

// A window, as the main window opens it, and the button of a window it opens in turn (pressed
// before its OK; the inner window is closed by OK too).
struct Window
{
    const char* launcher;
    bool asks;  // its OK asks before moving channels off undefined entries
    std::function<QPushButton*(QDialog&)> inner = {};
};

// The settings and signalling windows installed as the main window opens them, over a new
// codeplug of the English edition with the feature flags given.
class WindowsOverAFile : public ::testing::Test
{
protected:
    void setUpWindows(uint8_t flags)
    {
        ResetRunGlobals();
        ResetCodeplugState();
        gFeatureFlags.fill(flags);
        gEditionText = QStringLiteral("Soft_English");
        gChinaEdition = false;
        ASSERT_TRUE(ModModel::ApplyBandCode(0));
        ModInitData::InitAllTables();
        for (auto install : {&Frm_Opt::Install, &Frm_OneKey::Install, &FrmAlert::Install, &Frm_APRS::Install,
                             &Frm2Tone::Install, &FrmDTMF::Install, &Frm_MDC::Install, &Frm5Tone::Install})
            install();
    }
    void TearDown() override
    {
        frmMain_Launchers::clear();
        gFeatureFlags.fill(0);
        gChinaEdition = true;
    }
    // Saves the codeplug as file and opens it again, as a technician's file is opened.
    void saveAndOpen()
    {
        file = dir.filePath(QStringLiteral("odd.rdt"));
        ASSERT_TRUE(ModPreFile::SaveCodeplugFile(file));
        ASSERT_TRUE(ModPreFile::OpenCodeplugFile(file));
        const QString again = dir.filePath(QStringLiteral("again.rdt"));
        ASSERT_TRUE(ModPreFile::SaveCodeplugFile(again));
        ASSERT_EQ(Bytes(again), Bytes(file)) << "the file must reopen as it was saved";
    }
    // The bytes a save of the codeplug writes now.
    QByteArray savedNow()
    {
        const QString saved = dir.filePath(QStringLiteral("saved.rdt"));
        return ModPreFile::SaveCodeplugFile(saved) ? Bytes(saved) : QByteArray();
    }

    ScopedFixtureLanguage language;
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scopedPrompter{prompter};
    QTemporaryDir dir;
    QString file;
};

// Flags off and on; where the scramble starts in kOdd, so that each field meets every odd value.
class SettingsOkKeepsFile : public WindowsOverAFile, public ::testing::WithParamInterface<std::tuple<uint8_t, int>>
{
protected:
    void SetUp() override
    {
        setUpWindows(std::get<0>(GetParam()));
        int k = std::get<1>(GetParam());
        Scramble(gGeneralSettings.Tone5, k);
        Scramble(gGeneralSettings.Dtmf, k);
        Scramble(gGeneralSettings.Tone2, k);
        Scramble(gGeneralSettings.Option, k);
        Scramble(gGeneralSettings.Alarm, k);
        Scramble(gGeneralSettings.OneTouch, k);
        Scramble(gAlertTones, k);
        Scramble(gAprs, k);
        Scramble(gMdc, k);
        Scramble(gTone2DecodeList, k);
        // What the windows' OK checks before it stores anything: a five-digit own ID, and DTMF kill
        // and stun codes that differ. Five-tone information codes that break their rules (a kill
        // and a stun code without wake-up, a stun code as another code) stay, untouched.
        gTone5.UncodeTones = QStringLiteral("12345");
        for (Tone5InfoRec& c : gTone5.InfoCodes)
            c.CodeType = 9;
        gTone5.InfoCodes[0].CodeType = 3;
        gTone5.InfoCodes[1].CodeType = 4;
        gTone5.InfoCodes[2].CodeType = 0;
        gTone5.InfoCodes[2].Tones = gTone5.InfoCodes[1].Tones;
        gTone5.InfoCodes[2].ToneCount = gTone5.InfoCodes[1].ToneCount;
        gDtmf.ExtraCodes[2] = {QStringLiteral("12"), 2};
        gDtmf.ExtraCodes[3] = {QStringLiteral("34"), 2};
        // A channel on a DTMF entry that is not defined.
        gDtmf.Codes[15].Length = 0;
        gChannelList[0].Valid = 1;
        gChannelList[0].DTMFCode = 15;
        saveAndOpen();
    }
};

TEST_P(SettingsOkKeepsFile, OkWithoutEditsSavesTheFileItOpened)
{
    const Window windows[] = {
        {"Frm_Opt", false},
        {"Frm_OneKey", false},
        {"FrmAlert", false},
        {"FrmAlert", false, [](QDialog& d) { return qobject_cast<FrmAlert*>(&d)->Command_RB; }},
        {"Frm_APRS", false},
        {"Frm2Tone", true},
        {"FrmDTMF", true},
        {"Frm_MDC", false},
        {"Frm5Tone", true},
        {"Frm5Tone", true, [](QDialog& d) { return qobject_cast<Frm5Tone*>(&d)->Command4; }},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(testing::Message() << w.launcher << (w.inner ? " with its inner window" : ""));
        ASSERT_TRUE(ModPreFile::OpenCodeplugFile(file));
        prompter.shown.clear();
        QStringList ran;
        bool inner = bool(w.inner);
        prompter.onExec = [&](QDialog& d) {
            ran << d.metaObject()->className();
            EXPECT_TRUE(ShowAndActivate(d));
            if (inner) {
                inner = false;
                QTest::mouseClick(w.inner(d), Qt::LeftButton);
            }
            QPushButton* ok = OkOf(d);
            EXPECT_TRUE(ok);
            if (ok)
                QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_EQ(d.result(), QDialog::Accepted) << d.metaObject()->className();
            return d.result();
        };
        ASSERT_TRUE(frmMain_Launchers::run(QString::fromLatin1(w.launcher)));
        EXPECT_EQ(ran.size(), w.inner ? 2 : 1) << ran.join(QLatin1Char(' ')).toStdString();

        if (w.asks) {
            EXPECT_EQ(prompter.shown.size(), 1);
            if (!prompter.shown.isEmpty()) {
                EXPECT_EQ(prompter.shown[0].buttons, platform::Buttons::YesNoDefaultNo);
            }
        } else {
            EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.texts().join(QLatin1Char('|')).toStdString();
        }
        EXPECT_EQ(savedNow(), Bytes(file));
    }
}

INSTANTIATE_TEST_SUITE_P(FeaturesOffAndOn, SettingsOkKeepsFile,
                         ::testing::Combine(::testing::Values(uint8_t(0), uint8_t(1)), ::testing::Range(0, int(std::size(kOdd)))));

// Every check box of the settings and signalling windows over a stored value neither tick stands
// for: partly ticked, the value in its tool tip, kept by OK untouched; a click ticks it and OK
// stores 1.
class CheckBoxesOverOtherValues : public WindowsOverAFile
{
protected:
    void SetUp() override { setUpWindows(1); }

    using BoxOf = std::function<QCheckBox*(QDialog&)>;
    // The check box member of window W.
    template <class W>
    static BoxOf boxOf(QCheckBox* W::*member)
    {
        return [member](QDialog& d) {
            W* w = qobject_cast<W*>(&d);
            return w ? w->*member : nullptr;
        };
    }

    // Opens the window and runs drive over the check box, then presses OK.
    void run(const char* launcher, const BoxOf& boxOfWindow, const std::function<void(QCheckBox&)>& drive)
    {
        prompter.shown.clear();
        prompter.onExec = [&](QDialog& d) {
            EXPECT_TRUE(ShowAndActivate(d));
            QCheckBox* box = boxOfWindow(d);
            EXPECT_TRUE(box) << d.metaObject()->className();
            if (box)
                drive(*box);
            if (QPushButton* ok = OkOf(d))
                QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_EQ(d.result(), QDialog::Accepted) << d.metaObject()->className();
            return d.result();
        };
        ASSERT_TRUE(frmMain_Launchers::run(QString::fromLatin1(launcher)));
        EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.texts().join(QLatin1Char('|')).toStdString();
    }
};

TEST_F(CheckBoxesOverOtherValues, ShowPartlyTickedKeepAndTickOnAClick)
{
    // The field behind each box, read and written whatever its type.
    struct Field
    {
        std::function<void(long long)> set;
        std::function<long long()> get;
    };
    const auto field = [](auto& f) {
        return Field{[&f](long long v) { f = static_cast<std::remove_reference_t<decltype(f)>>(v); },
                     [&f] { return static_cast<long long>(f); }};
    };
    const struct
    {
        const char* launcher;
        const char* name;
        BoxOf box;
        Field field;
    } boxes[] = {
        {"FrmDTMF", "side tone", boxOf(&FrmDTMF::SideTone), field(gDtmf.DTMF_Beep)},
        {"FrmDTMF", "PTT ID", boxOf(&FrmDTMF::PttId), field(gDtmf.PTTID)},
        {"Frm2Tone", "decode beep", boxOf(&Frm2Tone::Check1), field(gTone2.Beep)},
        {"Frm5Tone", "decode beep", boxOf(&Frm5Tone::Check1), field(gTone5.Beep)},
        {"FrmAlert", "tilt alarm", boxOf(&FrmAlert::Check1), field(gOption.FailAlarm)},
        {"FrmAlert", "alarm reception", boxOf(&FrmAlert::Check2), field(gAlarm.DigiAlarmRevEn)},
        {"Frm_MDC", "switch 1", boxOf(&Frm_MDC::Check1), field(gMdc.Option1)},
        {"Frm_MDC", "switch 2", boxOf(&Frm_MDC::Check2), field(gMdc.Flag1)},
        {"Frm_MDC", "switch 3", boxOf(&Frm_MDC::Check3), field(gMdc.Flag2)},
    };
    for (const auto& b : boxes) {
        for (const long long stored : {2LL, 10LL}) {
            SCOPED_TRACE(testing::Message() << b.launcher << " " << b.name << " over " << stored);
            setUpWindows(1);
            gTone5.UncodeTones = QStringLiteral("12345");  // the five-tone OK needs an own ID
            b.field.set(stored);
            saveAndOpen();
            run(b.launcher, b.box, [&](QCheckBox& box) {
                EXPECT_EQ(box.checkState(), Qt::PartiallyChecked);
                EXPECT_EQ(box.toolTip(), ModPubFun::KeptEntryText(stored));
            });
            EXPECT_EQ(savedNow(), Bytes(file));
            EXPECT_EQ(b.field.get(), stored);
            run(b.launcher, b.box, [](QCheckBox& box) {
                box.click();
                EXPECT_EQ(box.checkState(), Qt::Checked);
            });
            EXPECT_EQ(b.field.get(), 1);
        }
    }
}

} // namespace
