#pragma once
// The form localiser: translates a whole window from the text IDs kept on its widgets and actions.
//
// Where the IDs live (the Tag, Caption and ToolTipText of the original controls):
//  - the window and every widget: dynamic property "tag" (a number as text or integer);
//  - menu items (QAction in a QMenu or QMenuBar, a submenu's menuAction() included): the property
//    "tag", or a numeric text, which the first pass moves into "tag";
//  - tabs of a QTabWidget/QTabBar: tabData(i) is the tab's tag, a numeric tabToolTip(i) its tooltip;
//  - toolbar actions and other widgets: a numeric toolTip is a tooltip ID.
class QWidget;

namespace Module1 {

inline constexpr char kTagProperty[] = "tag";

// Translates frm: caption, font (texts 20 and 21), labels, menus, tabs, toolbars and other
// controls. Whatever cannot be translated keeps its design text. Window titles and tooltips show
// the texts without "&" markers and a trailing "..." (WindowRules::SetPlainTitle, SetPlainToolTip:
// cleaned once); menus keep both.
void SetFormLangText(QWidget* frm);

} // namespace Module1
