/*
 * Defines the grid-position globals, which start at zero, and the reset that puts them all back to
 * 0.
 */
#include "core/GridPosition.h"

int16_t gCurGrid = 0;
int16_t gCurSubList = 0;
std::array<int16_t, 20> gGridRow{};
std::array<int16_t, 20> gGridCol{};

namespace Mod_Edit {

void ResetGridPosition()
{
    gCurGrid = 0;
    gCurSubList = 0;
    gGridRow.fill(0);
    gGridCol.fill(0);
}

} // namespace Mod_Edit
