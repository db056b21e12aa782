/*
 * Compares two codeplugs part by part and returns what differs as space-separated labels, such as
 * "General (Dtmf) Channel[3] Aprs ". An empty string means every compared part is equal.
 */
#pragma once
#include "codeplug/Tables.h"
#include <string>
inline std::string DiffCodeplug(const CodeplugData& a, const CodeplugData& b)
{
    std::string out;
    auto tab = [&](const char* name, const auto& x, const auto& y) {
        /* Indexes y with x's indices, so y must hold at least as many records as x. */
        for (size_t i = 0; i < x.size(); ++i)
            if (!(x[i] == y[i])) { out += std::string(name) + "[" + std::to_string(i) + "] "; }
    };
    /* Differences in general-setting fields outside the six named parts still add "General" but no
       parenthesized label. */
    if (!(a.GeneralSettings == b.GeneralSettings)) {
        out += "General ";
        if (!(a.GeneralSettings.Tone5 == b.GeneralSettings.Tone5)) out += "(Tone5) ";
        if (!(a.GeneralSettings.Dtmf == b.GeneralSettings.Dtmf)) out += "(Dtmf) ";
        if (!(a.GeneralSettings.Tone2 == b.GeneralSettings.Tone2)) out += "(Tone2) ";
        if (!(a.GeneralSettings.Option == b.GeneralSettings.Option)) out += "(Option) ";
        if (!(a.GeneralSettings.Alarm == b.GeneralSettings.Alarm)) out += "(Alarm) ";
        if (!(a.GeneralSettings.OneTouch == b.GeneralSettings.OneTouch)) out += "(OneTouch) ";
    }
    /* Indices are 0-based, so a difference in the first channel gives "Channel[0] ". */
    tab("Channel", a.ChannelList, b.ChannelList);
    tab("RadioId", a.RadioIdList, b.RadioIdList);
    tab("Zone", a.ZoneList, b.ZoneList);
    tab("Scan", a.ScanListTable, b.ScanListTable);
    tab("Contact", a.ContactList, b.ContactList);
    tab("GCall", a.GCallList, b.GCallList);
    tab("RoamCh", a.RoamChannelList, b.RoamChannelList);
    tab("RoamZone", a.RoamZoneList, b.RoamZoneList);
    tab("ZoneBars", a.ZoneBarsList, b.ZoneBarsList);
    if (!(a.Aprs == b.Aprs)) out += "Aprs ";
    if (!(a.Mdc == b.Mdc)) out += "Mdc ";
    return out;
}
