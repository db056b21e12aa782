#pragma once
// The codeplug tree without widgets: which nodes exist (keys, texts, parents, expansion) under the
// feature flags and the language texts, and what a click on a node asks the window to do.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace frmMain_Tree {

// One node as the window adds it: key ("NR", "NP", "N15"), text, parent key ("" for the root).
struct TreeNode
{
    QString key;
    QString text;
    QString parent;
    bool expanded = false;
};

// Text of section OTHER by number (the language file in the application).
using TextLookup = std::function<QString(int id)>;

// The tree in the order its nodes are added: root, the three groups, grid leaves 0..18, then the
// settings leaves 20..39 (24 never; the others only with a text; 29 also needs an APRS flag).
std::vector<TreeNode> BuildTree(const TextLookup& text, const std::array<uint8_t, 100>& flags);
// The same from the current language file and gFeatureFlags.
std::vector<TreeNode> BuildTree();

// The file dialog filter set with the tree: text 99116 and " (*.rdt)".
QString FileDialogFilter();

// The leaf number of a key: the key less its first character when that is one or two digits;
// -1 otherwise (the root and the groups).
int NodeNumber(const QString& key);

// What a click on a node does.
enum class ClickKind {
    Nothing,          // root, groups, leaves 24 and 31..39
    SelectGrid,       // grid leaf: select grid, then redraw it
    EncryptKeyGrid,   // leaf 30: select grid 19, rewrite its labels, redraw it
    Dialog,           // a settings dialog (or the ZDC1200 dialog of N10), shown modally
    EmbeddedInfoRead, // leaf 28
};
struct ClickAction
{
    ClickKind kind = ClickKind::Nothing;
    int grid = -1;          // SelectGrid / EncryptKeyGrid
    const char* dialog = nullptr; // Dialog: the launcher name
};
// The action of a click on the node with this key.
ClickAction ActionOf(const QString& key);

} // namespace frmMain_Tree
