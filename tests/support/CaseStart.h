#pragma once
// Every test case starts from the state its program has when it starts, as it does when ctest runs
// it in a process of its own: a case that changes the edition, the language, the feature flags,
// the system's locale and code page, the environment, the codeplug or the per-user files leaves
// them to no case after it. A case sets what it needs in its own SetUp (or body); it need not put
// back what it changed for the next one, though a helper that restores on leaving scope still may.
#include <gtest/gtest.h>

namespace casestart {

// Takes the program's state as it stands (call once, after main's own set-up) and puts it back
// before every case; the per-user folder of each case is its own and starts empty.
void Install(const char* userRoot, bool ownUserDir);

} // namespace casestart
