/*
 * Marks every factory kind flag as selected at start-up.
 */
#include "link/Mod_AutoTest.h"

#include "core/RunGlobals.h"

void Mod_AutoTest::InitKindSel()
{
    gFactoryKindSel.fill(1);
}
