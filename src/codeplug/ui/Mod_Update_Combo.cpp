/*
 * Refills a channel-name combo with its signals blocked: an optional leading entry with item data
 * 0, then each name and ID pair from ChannelNameEntries as text and item data.
 */
#include "codeplug/ui/Mod_Update_Combo.h"

#include "codeplug/Mod_Update.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace Mod_Update {

void FillChannelNameCombo(QComboBox& combo, int16_t filter, const QString& first)
{
    const QSignalBlocker block(combo);
    combo.clear();
    if (!first.isEmpty())
        combo.addItem(first, 0);
    for (const auto& [name, id] : ChannelNameEntries(filter))
        combo.addItem(name, id);
}

} // namespace Mod_Update
