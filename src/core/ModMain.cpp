/*
 * Holds the run's global state (radio identity, band limits, stored settings, view flags) and the
 * start-up steps that fill it. Startup calls the steps in a fixed order, each reading or writing
 * the setup file's "language" section or the binary settings file, then shows the main window;
 * Main enters the event loop only when that succeeded. Band text such as "UHF{400 - 480 MHz}" is
 * parsed into two slots of receive and transmit limits in the gBand* arrays. At the end,
 * UnloadMainWindow closes the port, stores the window frame in twips and writes the four view
 * flags back.
 */
#include "core/ModMain.h"

int32_t gUserLcid = 0;
QString gDecimalSep;
QString gSysLcidHex;
int16_t gLangIndex = 1;
QString gLangFilePath;
int16_t gIsVista = 0;
int16_t gOsMajor = 0;
bool gIsFirstRun = false;
QString gCommPortNo;
int16_t gSameName = 0;
int32_t gCommHandle = 0;
// LoadStartIdentity sets these same defaults again at start-up, so a change here must be made
// there too.
QString gRadioModelCode = QStringLiteral("MR47K");
QString gBandText = QStringLiteral("UHF{400 - 480 MHz}");
int16_t gBandCode = 0;
QString gRadioVerCode = QStringLiteral("V100");
QString gRadioFwVer = QStringLiteral("1.03");
QString gPassWordInput;

// Slot 0 comes from the UHF{...} part of gBandText, slot 1 from a VHF, LHF or MHF part; each array
// is written only through applySlot.
std::array<QString, 2> gBandRxText;
std::array<QString, 2> gBandTxText;
std::array<double, 2> gBandRxLow{};
std::array<double, 2> gBandRxHigh{};
std::array<double, 2> gBandTxLow{};
std::array<double, 2> gBandTxHigh{};

// Each stays 1 unless LoadViewFlags reads the settings file; SaveViewFlags writes them as four
// 16-bit values in this order.
int16_t gShow5ToneMenu = 1;
int16_t gShow2ToneMenu = 1;
int16_t gShowDTMFMenu = 1;
int16_t gViewSettingSpare = 1;

#include "core/FeatureFlags.h"
#include "core/GridPosition.h"
#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "core/ModTestData.h"
#include "core/RunGlobals.h"
#include "core/StartupHooks.h"
#include "platform/BinaryIO.h"
#include "platform/Files.h"
#include "platform/Ini.h"
#include "platform/Locale.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/UserSettings.h"

#include <QCoreApplication>
#include <cmath>

namespace ModMain {

namespace {

// Every key of the setup file is kept in this one section, the port and first-run keys included.
const QString kSetupSection = QStringLiteral("language");
// Window positions are stored in twips and held in pixels; dividing or multiplying by this
// converts between the two.
constexpr int kTwipsPerPixel = ModPubFun::TwipsPerPixel;

QString mySetupPath()
{
    return platform::paths::userFile(platform::paths::UserFile::MySetup);
}

QString readSetup(const QString& key)
{
    return platform::ini::read(mySetupPath(), kSetupSection, key).trimmed();
}

// Silent: a settings file that cannot be written leaves the run's values as they are.
void writeSetup(const QString& key, const QString& value)
{
    platform::ini::write(mySetupPath(), kSetupSection, key, value);
}

// A 16-bit integer setting; nullopt for an empty, non-numeric or out-of-range value.
std::optional<int16_t> setupInt16(const QString& text)
{
    // The text is read as a number first and only then narrowed, so toInt16 decides whether it
    // fits.
    const auto v = platform::num::toDouble(text);
    if (!v)
        return std::nullopt;
    return platform::num::toInt16(*v);
}

// Text between the marker and the next closing character after it; nullopt when the marker is absent.
std::optional<QString> between(const QString& text, const QString& marker, QChar close)
{
    const qsizetype p = text.indexOf(marker);
    if (p < 0)
        return std::nullopt;
    const qsizetype start = p + marker.size();
    const qsizetype end = text.indexOf(close, start);
    // Without a closing character the rest of the text is taken; between("UHF{400 - 480 MHz}",
    // "UHF{", '}') gives "400 - 480 MHz".
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

// "low - high MHz": low before the first "-", high up to the next "MHz" after it.
bool parseRange(const QString& text, double& low, double& high)
{
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return false;
    // In "400 - 480 MHz" the dash is at 4 and "MHz" at 10, so low is "400" and high is the trimmed
    // mid(5, 5), "480".
    const qsizetype mhz = text.indexOf(QLatin1String("MHz"), dash + 1);
    if (mhz < 0)
        return false;
    const auto lo = platform::num::toDouble(text.left(dash).trimmed());
    const auto hi = platform::num::toDouble(text.mid(dash + 1, mhz - dash - 1).trimmed());
    if (!lo || !hi)
        return false;
    low = *lo;
    high = *hi;
    return true;
}

// slot must be 0 or 1: SetBandLimit checks it, and InitBandLimit passes only those two.
void applySlot(const BandSlot& s, int slot)
{
    gBandRxText[slot] = s.rxText;
    gBandTxText[slot] = s.txText;
    gBandRxLow[slot] = s.rxLow;
    gBandRxHigh[slot] = s.rxHigh;
    gBandTxLow[slot] = s.txLow;
    gBandTxHigh[slot] = s.txHigh;
}

} // namespace

// ---- band limits ----

std::optional<BandSlot> ParseBandSlot(const QString& text)
{
    BandSlot s;
    // The "Rx(...)" and "Tx(...)" form gives separate ranges, and both parts must be present; any
    // other text serves as both ranges. Either range failing to parse rejects the whole slot.
    if (text.contains(QLatin1String("Rx("))) {
        const auto rx = between(text, QStringLiteral("Rx("), QLatin1Char(')'));
        const auto tx = between(text, QStringLiteral("Tx("), QLatin1Char(')'));
        if (!rx || !tx)
            return std::nullopt;
        s.rxText = *rx;
        s.txText = *tx;
    } else {
        s.rxText = text;
        s.txText = text;
    }
    if (!parseRange(s.rxText, s.rxLow, s.rxHigh) || !parseRange(s.txText, s.txLow, s.txHigh))
        return std::nullopt;
    return s;
}

std::optional<std::array<BandSlot, 2>> ParseBandText(const QString& bandText)
{
    std::optional<QString> text0 = between(bandText, QStringLiteral("UHF{"), QLatin1Char('}'));
    std::optional<QString> text1;
    // For the default "UHF{400 - 480 MHz}" no other family is found, so both slots get 400 to 480
    // for receive and transmit alike.
    for (const char* family : {"VHF{", "LHF{", "MHF{"}) {
        if (auto t = between(bandText, QString::fromLatin1(family), QLatin1Char('}')))
            text1 = t; // the last family found wins
    }
    if (!text0 && !text1)
        return std::nullopt;
    // A single-family radio has the same limits in both slots.
    if (!text0)
        text0 = text1;
    if (!text1)
        text1 = text0;
    const auto s0 = ParseBandSlot(*text0);
    const auto s1 = ParseBandSlot(*text1);
    if (!s0 || !s1)
        return std::nullopt;
    return std::array<BandSlot, 2>{*s0, *s1};
}

// On failure the message is shown and the gBand* arrays keep their earlier values.
bool InitBandLimit()
{
    const auto parsed = ParseBandText(gBandText);
    if (!parsed) {
        platform::msgBox(QStringLiteral("Band Error!"));
        return false;
    }
    applySlot((*parsed)[0], 0);
    applySlot((*parsed)[1], 1);
    return true;
}

// A slot outside 0..1 or a text that does not parse returns false and changes nothing.
bool SetBandLimit(const QString& text, int slot)
{
    if (slot < 0 || slot > 1)
        return false;
    const auto s = ParseBandSlot(text);
    if (!s)
        return false;
    applySlot(*s, slot);
    return true;
}

// ---- start-up steps ----

void LoadEditionAndFlags()
{
    ModTestData::LoadCountryData();
    StartupHooks::hooks().initKindSel();
    Mod_Check_List::LoadExtFile();
    gCommLogOn = 0;
    gCommObjSel = {0, 1};
}

// "804" with edition "Soft_TChina" gives 3, and with "Soft_English" gives 1; "404" gives 3 in any
// edition, and any other system id gives 1.
int ChooseLanguageIndex(const QString& sysLcidHex, bool chinaEdition, const QString& editionText)
{
    int index = 1;
    if (sysLcidHex == QLatin1String("804"))
        index = 2;
    else if (sysLcidHex == QLatin1String("404"))
        index = 3;
    // On a Simplified Chinese system the English and Traditional editions keep their own language.
    if (!chinaEdition && index == 2) {
        if (editionText == QLatin1String("Soft_English"))
            index = 1;
        else if (editionText == QLatin1String("Soft_TChina"))
            index = 3;
    }
    return index;
}

void LoadLocaleAndLanguage()
{
    // The user's settings are only recorded: every conversion of the program uses "." anyway.
    gUserLcid = platform::locale::userLcid();
    // Only the separator's first character is kept.
    gDecimalSep = platform::locale::userDecimalSeparator().left(1);
    gSysLcidHex = platform::locale::systemLcidHex();
    ModFunLang::SetLanguage(ChooseLanguageIndex(gSysLcidHex, gChinaEdition, gEditionText));
}

void LoadStartIdentity()
{
    gPassWordInput.clear();
    gRadioModelCode = QStringLiteral("MR47K");
    gBandText = QStringLiteral("UHF{400 - 480 MHz}");
    gBandCode = 0;
    gRadioVerCode = QStringLiteral("V100");
    gRadioFwVer = QStringLiteral("1.03");
    // The default band text parses, so both slots hold limits before any radio is read.
    InitBandLimit();
}

void LoadOsVersion()
{
    const int major = platform::locale::osMajor();
    if (major <= 0) {
        platform::msgBox(QStringLiteral("未知操作系统"));
        gIsVista = 0;
        gOsMajor = 0;
        return;
    }
    gOsMajor = static_cast<int16_t>(major);
    gIsVista = platform::locale::isVista() ? 1 : 0;
}

void ReadMySetup()
{
    // Read in the file's key order; anything missing or unusable takes its default.
    const auto firstRun = platform::num::toDouble(readSetup(QStringLiteral("IsFirstRun")));
    // A missing or non-numeric value counts as a first run, and so does any non-zero number.
    gIsFirstRun = firstRun ? *firstRun != 0 : true;
    readSetup(QStringLiteral("Skin"));
    gCommPortNo = readSetup(QStringLiteral("comPort"));
    readSetup(QStringLiteral("Handshaking"));
    readSetup(QStringLiteral("StopBit"));
    gSameName = setupInt16(readSetup(QStringLiteral("SameName"))).value_or(0);
    // The value is read as a 16-bit number, and ClearStoredCommHandle resets it right after.
    gCommHandle = setupInt16(readSetup(QStringLiteral("CommHandle"))).value_or(0);
}

void ClearStoredCommHandle()
{
    // A handle stored by an earlier run may be one of this process's own descriptors: never close it.
    if (gCommHandle != 0 || readSetup(QStringLiteral("CommHandle")) != QLatin1String("0")) {
        gCommHandle = 0;
        writeSetup(QStringLiteral("CommHandle"), QStringLiteral("0"));
    }
}

void SettleCommPort()
{
    auto& h = StartupHooks::hooks();
    // A port the hooks no longer report is replaced by the first one they give; when gIsVista is
    // non-zero the stored port is kept unchecked.
    if (gIsVista == 0 && !h.isComPortPresent(gCommPortNo))
        gCommPortNo = h.getFirstComPort();
}

void RunFirstRun()
{
    if (!gIsFirstRun)
        return;
    gSameName = 0; // for this run only; the file's "SameName" stays
    auto& h = StartupHooks::hooks();
    if (!gChinaEdition)
        h.showToolMode();
    h.showAnnex();
    // IsFirstRun is written only after the dialogs were shown, so a run that stops in them shows
    // them again next time.
    writeSetup(QStringLiteral("IsFirstRun"), QStringLiteral("0"));
}

void WriteComPort()
{
    writeSetup(QStringLiteral("comPort"), gCommPortNo);
}

void InitCodeplugState()
{
    auto& h = StartupHooks::hooks();
    Mod_Edit::ResetGridPosition();
    h.initAllTables();
    h.initEmbeddedInfo();
    h.checkTestMode();
}

void LoadViewFlags()
{
    const auto data = platform::files::readAll(platform::paths::userFile(platform::paths::UserFile::Setting));
    // A missing file, or one shorter than the eight bytes of four 16-bit values, sets all four
    // flags back to 1; in a longer file, only the first eight bytes are read.
    if (!data || data->size() < 8) {
        gShow5ToneMenu = gShow2ToneMenu = gShowDTMFMenu = gViewSettingSpare = 1;
        return;
    }
    platform::LeReader r(*data);
    gShow5ToneMenu = r.i16();
    gShow2ToneMenu = r.i16();
    gShowDTMFMenu = r.i16();
    gViewSettingSpare = r.i16();
}

bool Startup()
{
    LoadEditionAndFlags();      // 1-4: the language depends on the edition
    LoadLocaleAndLanguage();    // 5-6
    LoadStartIdentity();        // 7-8
    LoadOsVersion();            // 9
    ReadMySetup();              // 10
    ClearStoredCommHandle();    // 11
    SettleCommPort();           // 12
    RunFirstRun();              // 13: before "comPort" is written
    WriteComPort();             // 14
    InitCodeplugState();        // 15
    LoadViewFlags();            // 16
    // False here makes Main return 1 without entering the event loop.
    return StartupHooks::hooks().showMainWindow(); // 17
}

int Main()
{
    if (!Startup())
        return 1;
    return QCoreApplication::exec();
}

// ---- settings written during the run and at its end ----

void WriteSameName(int16_t value)
{
    writeSetup(QStringLiteral("SameName"), QString::number(value));
}

WindowFit::Stored LoadStoredWindowPosition()
{
    // The stored value is twips written as text; a missing, non-numeric or infinite value yields
    // nullopt, and WindowFit::Fit decides what to use instead.
    auto px = [](const QString& key) -> std::optional<double> {
        const QVariant v = platform::usersettings::value(QStringLiteral("Settings"), key);
        if (!v.isValid())
            return std::nullopt;
        const auto twips = platform::num::toDouble(v.toString().trimmed());
        if (!twips || !std::isfinite(*twips))
            return std::nullopt;
        return *twips / kTwipsPerPixel;
    };
    return {px(QStringLiteral("MainLeft")), px(QStringLiteral("MainTop")), px(QStringLiteral("MainWidth")),
            px(QStringLiteral("MainHeight"))};
}

QRect LoadWindowPosition(const QRect& available, const QSize& minimum)
{
    return WindowFit::Fit(LoadStoredWindowPosition(), available, minimum);
}

void StoreWindowPosition(const QRect& frame)
{
    auto store = [](const QString& key, int pixels) {
        // Pixels are stored multiplied by kTwipsPerPixel, which LoadStoredWindowPosition divides
        // out again.
        platform::usersettings::setValue(QStringLiteral("Settings"), key, QString::number(pixels * kTwipsPerPixel));
    };
    store(QStringLiteral("MainLeft"), frame.x());
    store(QStringLiteral("MainTop"), frame.y());
    store(QStringLiteral("MainWidth"), frame.width());
    store(QStringLiteral("MainHeight"), frame.height());
}

bool SaveViewFlags()
{
    platform::LeWriter w;
    w.i16(gShow5ToneMenu);
    w.i16(gShow2ToneMenu);
    w.i16(gShowDTMFMenu);
    w.i16(gViewSettingSpare);
    return platform::files::writeAtomic(platform::paths::userFile(platform::paths::UserFile::Setting), w.data());
}

void UnloadMainWindow(const std::function<void()>& closeOtherWindows, const QRect& geometry, bool minimized)
{
    // The port is closed first, before the other windows are closed and the settings are written.
    StartupHooks::hooks().closePort();
    if (closeOtherWindows)
        closeOtherWindows();
    // A minimized window's geometry is not stored, so the position saved earlier stays.
    if (!minimized)
        StoreWindowPosition(geometry);
    SaveViewFlags(); // a failed write is not reported and stops nothing
}

} // namespace ModMain
