#pragma once
// Channels for the dialog tests that offer channel lists.
#include "codeplug/Tables.h"

#include <QString>

// Marks channel index used, digital (Type bit 0) or analog, with this name.
inline void AddUsedChannel(int index, const QString& name, bool digital)
{
    ChannelRec& c = gChannelList[size_t(index)];
    c.Valid = 1;
    c.ID = int16_t(index + 1);
    c.Type = digital ? 1 : 0;
    c.Name = name + QChar(u'\0');
}
