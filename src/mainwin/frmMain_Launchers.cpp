/*
 * Keeps one process-wide hash from names to launchers, created on first use. set replaces an
 * entry, setDefault only fills an empty one, and run calls a copy of the stored function.
 * EditorName maps list kinds to the names under which record editors are run.
 */
#include "mainwin/frmMain_Launchers.h"

#include <QHash>

namespace frmMain_Launchers {

namespace {
QHash<QString, Launcher>& registry()
{
    static QHash<QString, Launcher> r;
    return r;
}
} // namespace

// operator[] inserts an empty launcher when the name is absent, so even a lookup creates an entry;
// run treats such an empty entry as unregistered.
Launcher& entry(const QString& name)
{
    return registry()[name];
}

void set(const QString& name, Launcher launcher)
{
    registry()[name] = std::move(launcher);
}

void setDefault(const QString& name, Launcher launcher)
{
    Launcher& l = registry()[name];
    // An entry left empty by entry() counts as unset, so a default can still fill it.
    if (!l)
        l = std::move(launcher);
}

bool run(const QString& name)
{
    const auto it = registry().constFind(name);
    if (it == registry().cend() || !*it)
        return false;
    const Launcher l = *it; // a copy: the dialog may re-register entries while it runs
    l();
    return true;
}

void clear()
{
    registry().clear();
}

// Kinds not listed here, such as 4 or 8, give an empty name.
QString EditorName(int listKind)
{
    switch (listKind) {
    case 0: return QStringLiteral("Frm_X_CH");
    case 1: return QStringLiteral("Frm_X_Person");
    case 2: return QStringLiteral("Frm_X_Zone");
    case 3: return QStringLiteral("Frm_X_Scan");
    case 5: return QStringLiteral("Frm_X_Contact");
    case 6: return QStringLiteral("Frm_X_RomaZone");
    case 7: return QStringLiteral("Frm_X_WanderCH");
    case 9: return QStringLiteral("Frm_X_ZONE_BARS");
    case 14: return QStringLiteral("Frm_X_Record");
    case 15: return QStringLiteral("Frm_X_GCall");
    case 16: return QStringLiteral("Frm_X_EMG_Code");
    case 19: return QStringLiteral("Frm_X_EMG_Code1");
    default: return {};
    }
}

} // namespace frmMain_Launchers
