/*
 * Maps POSIX locale names and environment variables to Windows-style locale IDs, ANSI code pages
 * and the decimal separator, and installs Qt's own translations. systemLcid decides from an
 * override variable, then from the usual locale variables. userLcid, userDecimalSeparator and
 * ansiCodePage build on systemLcid, so its overrides reach them too. Every ansiCodePage call is
 * counted in an atomic counter that ansiCodePageReads returns. useQtTranslations keeps a single
 * installed translator in a function-local static and swaps it on each call.
 */
#include "platform/Locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <atomic>
#include <memory>

#include <cstdlib>
#include <optional>
#include <cstring>

namespace platform::locale {

namespace {

// One table row; name points at a string literal, so rows compare by content through QByteArray's
// operator==.
struct NameLcid
{
    const char* name;
    int lcid;
};

// POSIX "language_TERRITORY" to Windows locale ID.
constexpr NameLcid kByTerritory[] = {
    {"zh_CN", 0x804},  {"zh_SG", 0x1004}, {"zh_TW", 0x404},  {"zh_HK", 0xC04},  {"zh_MO", 0x1404},
    {"en_US", 0x409},  {"en_GB", 0x809},  {"en_AU", 0xC09},  {"en_CA", 0x1009}, {"en_NZ", 0x1409},
    {"en_IE", 0x1809}, {"en_ZA", 0x1C09}, {"en_IN", 0x4009}, {"en_SG", 0x4809}, {"en_PH", 0x3409},
    {"de_DE", 0x407},  {"de_AT", 0xC07},  {"de_CH", 0x807},  {"de_LU", 0x1007}, {"de_LI", 0x1407},
    {"fr_FR", 0x40C},  {"fr_BE", 0x80C},  {"fr_CA", 0xC0C},  {"fr_CH", 0x100C}, {"fr_LU", 0x140C},
    {"it_IT", 0x410},  {"it_CH", 0x810},  {"es_ES", 0xC0A},  {"es_MX", 0x80A},  {"es_AR", 0x2C0A},
    {"es_CO", 0x240A}, {"es_CL", 0x340A}, {"es_US", 0x540A}, {"pt_BR", 0x416},  {"pt_PT", 0x816},
    {"nl_NL", 0x413},  {"nl_BE", 0x813},  {"sv_SE", 0x41D},  {"sv_FI", 0x81D},  {"ru_RU", 0x419},
    {"ru_UA", 0x819},  {"uk_UA", 0x422},  {"be_BY", 0x423},  {"bg_BG", 0x402},  {"sr_RS", 0x281A},
    {"hr_HR", 0x41A},  {"sl_SI", 0x424},  {"sk_SK", 0x41B},  {"cs_CZ", 0x405},  {"pl_PL", 0x415},
    {"hu_HU", 0x40E},  {"ro_RO", 0x418},  {"el_GR", 0x408},  {"tr_TR", 0x41F},  {"he_IL", 0x40D},
    {"ar_SA", 0x401},  {"ar_EG", 0xC01},  {"ar_AE", 0x3801}, {"fa_IR", 0x429},  {"ja_JP", 0x411},
    {"ko_KR", 0x412},  {"th_TH", 0x41E},  {"vi_VN", 0x42A},  {"id_ID", 0x421},  {"ms_MY", 0x43E},
    {"hi_IN", 0x439},  {"da_DK", 0x406},  {"nb_NO", 0x414},  {"nn_NO", 0x814},  {"fi_FI", 0x40B},
    {"et_EE", 0x425},  {"lv_LV", 0x426},  {"lt_LT", 0x427},  {"kk_KZ", 0x43F},  {"mk_MK", 0x42F},
};

// Language only ("de", or a territory not in the table) to the language's main locale.
constexpr NameLcid kByLanguage[] = {
    {"zh", 0x804}, {"en", 0x409}, {"de", 0x407}, {"fr", 0x40C}, {"it", 0x410}, {"es", 0xC0A},
    {"pt", 0x816}, {"nl", 0x413}, {"sv", 0x41D}, {"ru", 0x419}, {"uk", 0x422}, {"be", 0x423},
    {"bg", 0x402}, {"sr", 0x281A}, {"hr", 0x41A}, {"sl", 0x424}, {"sk", 0x41B}, {"cs", 0x405},
    {"pl", 0x415}, {"hu", 0x40E}, {"ro", 0x418}, {"el", 0x408}, {"tr", 0x41F}, {"he", 0x40D},
    {"ar", 0x401}, {"fa", 0x429}, {"ja", 0x411}, {"ko", 0x412}, {"th", 0x41E}, {"vi", 0x42A},
    {"id", 0x421}, {"ms", 0x43E}, {"hi", 0x439}, {"da", 0x406}, {"nb", 0x414}, {"nn", 0x814},
    {"no", 0x414}, {"fi", 0x40B}, {"et", 0x425}, {"lv", 0x426}, {"lt", 0x427}, {"kk", 0x43F},
    {"mk", 0x42F},
};

// Result for an empty language, "C", "POSIX" and any name found in neither table.
constexpr int kDefaultLcid = 0x409;

// An unset variable and one holding only blanks both give an empty string, which the callers treat
// as absent.
QString env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? QString::fromLocal8Bit(v).trimmed() : QString();
}

// A value that does not parse in base gives nullopt, so callers fall back as if the variable were
// unset; in base 16, "804" gives 0x804.
std::optional<int> envInt(const char* name, int base)
{
    const QString v = env(name);
    if (v.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int n = v.toInt(&ok, base);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Primary language of a locale ID.
int primary(int lcid)
{
    // Keeps the low ten bits: 0xC07 & 0x3FF = 0x007, so every variant of a language lands on the
    // same case in the switches below.
    return lcid & 0x3FF;
}

} // namespace

// Worked case: "de-at.UTF-8" becomes "de_at", then lang "de" and terr "AT"; "de_AT" is in the
// territory table, giving 0xC07.
int lcidFromLocaleName(const QString& name)
{
    // "zh_CN.UTF-8@euro" -> "zh_CN"; "zh-CN" is accepted as well.
    QString base = name.trimmed();
    for (qsizetype i = 0; i < base.size(); ++i) {
        if (base[i] == u'.' || base[i] == u'@') {
            base.truncate(i);
            break;
        }
    }
    base.replace(u'-', u'_');
    const qsizetype us = base.indexOf(u'_');
    const QString lang = (us < 0 ? base : base.left(us)).toLower();
    // Upper-casing the territory lets "zh_cn" match the "zh_CN" row.
    const QString terr = us < 0 ? QString() : base.mid(us + 1).toUpper();
    if (lang.isEmpty())
        return kDefaultLcid;
    // A territory missing from the table falls through to the language table, so "en_XX" gives
    // 0x409.
    if (!terr.isEmpty()) {
        const QByteArray key = (lang + u'_' + terr).toLatin1();
        for (const auto& e : kByTerritory)
            if (key == e.name)
                return e.lcid;
    }
    const QByteArray l = lang.toLatin1();
    for (const auto& e : kByLanguage)
        if (l == e.name)
            return e.lcid;
    return kDefaultLcid; // "C", "POSIX" and every unknown name
}

int systemLcid()
{
    if (const auto v = envInt("T410_LCID", 16))
        return *v;
    // The first non-empty variable decides even when its name is unknown; later variables are not
    // consulted then, and the result is the default.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString v = env(var);
        if (!v.isEmpty())
            return lcidFromLocaleName(v);
    }
    return kDefaultLcid;
}

QString systemLcidHex()
{
    // Upper-case hex without a prefix: 0x804 gives "804".
    return QString::number(systemLcid(), 16).toUpper();
}

int userLcid()
{
    if (const auto v = envInt("T410_USER_LCID", 16))
        return *v;
    return systemLcid();
}

QString userDecimalSeparator()
{
    // The override is returned exactly as set, whatever its length.
    const QString over = env("T410_DECIMAL_SEP");
    if (!over.isEmpty())
        return over;
    const int lcid = userLcid();
    // Swiss German and Swiss Italian write a point; English-speaking and East Asian locales too.
    if (lcid == 0x807 || lcid == 0x810 || lcid == 0x1407)
        return QStringLiteral(".");
    switch (primary(lcid)) {
    case 0x07: case 0x19: case 0x0C: case 0x10: case 0x0A: case 0x15: case 0x22: case 0x16:
    case 0x13: case 0x1D: case 0x0B: case 0x06: case 0x14: case 0x05: case 0x1B: case 0x0E:
    case 0x18: case 0x02: case 0x1F: case 0x08: case 0x21: case 0x2A: case 0x23: case 0x1A:
    case 0x24: case 0x25: case 0x26: case 0x27: case 0x2F: case 0x3F:
        return QStringLiteral(",");
    default:
        return QStringLiteral(".");
    }
}

int ansiCodePageForLcid(int lcid)
{
    // Whole IDs are tested first so that a variant can differ from its language: 0x281A has
    // primary 0x01A, which the second switch maps to 1250, but it returns 1251 here.
    switch (lcid) {
    case 0x804: case 0x1004: return 936;
    case 0x404: case 0xC04: case 0x1404: return 950;
    // Serbian and Bosnian: Cyrillic script variants.
    case 0xC1A: case 0x1C1A: case 0x201A: case 0x281A: case 0x301A: return 1251;
    case 0x843: return 1251; // Uzbek (Cyrillic)
    default: break;
    }
    switch (primary(lcid)) {
    case 0x04: return 936;
    case 0x19: case 0x22: case 0x23: case 0x02: case 0x2F: case 0x3F: case 0x40: case 0x44:
    case 0x50: case 0x28: case 0x6D:
        return 1251;
    case 0x15: case 0x05: case 0x1B: case 0x0E: case 0x18: case 0x1A: case 0x24: case 0x1C:
        return 1250;
    case 0x08: return 1253;
    case 0x1F: case 0x2C: case 0x43: return 1254;
    case 0x0D: return 1255;
    case 0x01: case 0x29: case 0x20: case 0x8C: return 1256;
    case 0x25: case 0x26: case 0x27: return 1257;
    case 0x11: return 932;
    case 0x12: return 949;
    case 0x1E: return 874;
    case 0x2A: return 1258;
    default: return 1252;
    }
}

namespace {
std::atomic<unsigned long long> gAnsiCodePageReads{0};
}

unsigned long long ansiCodePageReads() { return gAnsiCodePageReads.load(std::memory_order_relaxed); }

int ansiCodePage()
{
    // Counted before the override check, so calls answered by the override count as well.
    gAnsiCodePageReads.fetch_add(1, std::memory_order_relaxed);
    // This override is decimal, unlike the hexadecimal locale ID overrides.
    if (const auto v = envInt("T410_ANSI_CP", 10))
        return *v;
    return ansiCodePageForLcid(systemLcid());
}

int osMajor()
{
    // Gives 10 when the variable is unset or does not parse.
    return envInt("T410_OS_MAJOR", 10).value_or(10);
}

bool isVista()
{
    // Only the exact value "1", after trimming, counts as true.
    return env("T410_IS_VISTA") == QLatin1String("1");
}

bool useQtTranslations(const QString& qtLocale)
{
    // One translator for the run, replaced on every language change.
    static QTranslator* current = nullptr;
    // Without an application object nothing is removed or installed.
    if (!QCoreApplication::instance())
        return false;
    // The old translator is uninstalled before it is deleted, so the application never holds a
    // dangling pointer.
    if (current) {
        QCoreApplication::removeTranslator(current);
        delete current;
        current = nullptr;
    }
    // An empty locale only removes the previous translator.
    if (qtLocale.isEmpty())
        return true;
    auto tr = std::make_unique<QTranslator>();
    // On a failed load the unique_ptr frees the new translator; the old one is already gone, so no
    // Qt translation stays installed.
    if (!tr->load(QStringLiteral("qtbase_") + qtLocale, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    current = tr.release();
    QCoreApplication::installTranslator(current);
    return true;
}

} // namespace platform::locale
