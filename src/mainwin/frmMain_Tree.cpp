/*
 * Builds the codeplug tree's node list from language texts and feature flags, and maps a clicked
 * node's key to what the window should do. BuildTree first adds the root and the three groups,
 * then grid leaves placed by gridLeafGroup, then settings leaves placed by settingsLeafGroup. The
 * overload without arguments feeds it the language file and gFeatureFlags. NodeNumber turns a key
 * such as "N15" back into 15, and ActionOf uses that number to pick a grid, a dialog launcher name
 * or nothing.
 */
#include "mainwin/frmMain_Tree.h"

#include "core/FeatureFlags.h"
#include "core/ModFunLang.h"

namespace frmMain_Tree {

namespace {

// The group of grid leaf n, or nullptr when n is never a grid leaf (9 is conditional).
const char* gridLeafGroup(int n)
{
    // The numbers of 0..18 not listed here (4, 8, 11 to 14, 17 and 18) return nullptr, so
    // BuildTree's grid loop skips them.
    switch (n) {
    case 0: case 2: case 3: case 6: case 7: case 9:
        return "NP";
    case 1: case 5: case 15: case 16:
        return "ND";
    case 10:
        return "NA";
    default:
        return nullptr;
    }
}

// Group of settings leaf n: 21 to 23 go under NA, 30 and every number from 32 up go under ND, and
// all other numbers go under NP.
const char* settingsLeafGroup(int n)
{
    switch (n) {
    case 21: case 22: case 23:
        return "NA";
    case 30:
        return "ND";
    default:
        return n >= 32 ? "ND" : "NP";
    }
}

} // namespace

std::vector<TreeNode> BuildTree(const TextLookup& text, const std::array<uint8_t, 100>& flags)
{
    std::vector<TreeNode> nodes;
    nodes.reserve(40);
    // The root is the only node with an empty parent; the groups come before any leaf so that a
    // caller adding nodes in this order always finds a leaf's parent already present.
    nodes.push_back({QStringLiteral("NR"), QStringLiteral("T410"), QString(), true});
    nodes.push_back({QStringLiteral("NP"), text(13000), QStringLiteral("NR"), true});
    nodes.push_back({QStringLiteral("ND"), text(13001), QStringLiteral("NR"), false});
    nodes.push_back({QStringLiteral("NA"), text(13002), QStringLiteral("NR"), false});
    const auto leafKey = [](int n) { return QStringLiteral("N%1").arg(n); };
    for (int n = 0; n <= 18; ++n) {
        const char* group = gridLeafGroup(n);
        // Leaf 9 is the only grid leaf that depends on a flag, and it needs the GPS flag byte to
        // be nonzero.
        if (!group || (n == 9 && !flags[FeatureFlag::Gps]))
            continue;
        // A grid leaf is added even without a text.
        nodes.push_back({leafKey(n), text(12000 + n), QString::fromLatin1(group), false});
    }
    for (int n = 20; n <= 39; ++n) {
        if (n == 24)
            continue;
        const QString t = text(12000 + n);
        // Unlike grid leaves, a settings leaf with an empty text is left out; for example, a
        // language file with no text for 12027 hides N27.
        if (t.isEmpty())
            continue;
        // Leaf 29 stays when either of the two APRS flags is set.
        if (n == 29 && !flags[FeatureFlag::AnaAprs] && !flags[FeatureFlag::DigiAnaAprs])
            continue;
        nodes.push_back({leafKey(n), t, QString::fromLatin1(settingsLeafGroup(n)), false});
    }
    return nodes;
}

std::vector<TreeNode> BuildTree()
{
    return BuildTree([](int id) { return ModFunLang::GetLangText(id); }, gFeatureFlags);
}

QString FileDialogFilter()
{
    return ModFunLang::GetLangText(99116) + QStringLiteral(" (*.rdt)");
}

int NodeNumber(const QString& key)
{
    // Drops the first character: "N15" gives "15", "NR" gives "R", which fails the digit check,
    // and a one-character key gives an empty view.
    const QStringView s = QStringView(key).mid(1);
    if (s.isEmpty() || s.size() > 2)
        return -1;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    return s.toInt();
}

ClickAction ActionOf(const QString& key)
{
    const int n = NodeNumber(key);
    if (n < 0)
        return {};
    // Tested before the n < 20 rule, so N10 opens a dialog instead of selecting grid 10.
    if (n == 10)
        return {ClickKind::Dialog, -1, "Frm_MDC"};
    if (n < 20)
        return {ClickKind::SelectGrid, n, nullptr};
    switch (n) {
    case 20: return {ClickKind::Dialog, -1, "Frm_Opt"};
    case 21: return {ClickKind::Dialog, -1, "Frm5Tone"};
    case 22: return {ClickKind::Dialog, -1, "Frm2Tone"};
    case 23: return {ClickKind::Dialog, -1, "FrmDTMF"};
    case 25: return {ClickKind::Dialog, -1, "FrmAlert"};
    case 26: return {ClickKind::Dialog, -1, "Frm_OneKey"};
    case 27: return {ClickKind::Dialog, -1, "Frm_Normal"};
    case 28: return {ClickKind::EmbeddedInfoRead, -1, nullptr};
    case 29: return {ClickKind::Dialog, -1, "Frm_APRS"};
    // Leaf 30 selects grid 19, a number outside the 0..18 range of the grid leaves.
    case 30: return {ClickKind::EncryptKeyGrid, 19, nullptr};
    // Covers 24, 31 to 39 and any other number; these return the default action, which is Nothing.
    default: return {};
    }
}

} // namespace frmMain_Tree
