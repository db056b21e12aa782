#pragma once
// Full tables for tests and benchmarks: every channel used and 10,000 contacts whose texts fill
// their fields. Call after ModInitData::InitAllTables().
#include "codeplug/Tables.h"

#include <QString>

namespace fullcodeplug {

// All 256 channels used: the default template, numbered and named with the 8 bytes the radio
// keeps of a channel's name.
inline void FillChannels()
{
    for (int i = 0; i < kChannelSlots; ++i) {
        gChannelList[i] = gDefaultChannel;
        gChannelList[i].ID = static_cast<int16_t>(i + 1);
        gChannelList[i].Valid = 1;
        gChannelList[i].Name = QStringLiteral("Chan %1").arg(i, 3, 10, QLatin1Char('0'));
    }
}

// All 10,000 contacts used, every text full; remarks only when asked for (under GBK they overflow
// the codeplug file's contact stream).
inline void FillContacts(bool remarks)
{
    for (int i = 0; i < kContactSlots; ++i) {
        ContactRec& c = gContactList[i];
        c.ID = i + 1;
        c.Valid = 1;
        c.Code = 1000000 + i;
        c.Call_Type = 1;
        c.Name = QStringLiteral("Contact %1 name").arg(i, 5, 10, QLatin1Char('0'));
        c.City = QStringLiteral("City %1 place").arg(i, 5, 10, QLatin1Char('0'));
        c.CallSign = QStringLiteral("CS%1").arg(i, 6, 10, QLatin1Char('0'));
        c.Prov = QStringLiteral("Province %1 x").arg(i, 5, 10, QLatin1Char('0'));
        c.Country = QStringLiteral("Country %1 yy").arg(i, 5, 10, QLatin1Char('0'));
        c.Remarks = remarks ? QStringLiteral("Remarks %1 zz").arg(i, 5, 10, QLatin1Char('0')) : QString();
    }
}

} // namespace fullcodeplug
