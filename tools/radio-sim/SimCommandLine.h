// Command line of the radio-sim program.
#pragma once

#include "RadioSim.h"

#include <string>
#include <vector>

namespace radiosim {

// Parses the arguments (without the program name); help is set for --help.
bool parseCommandLine(const std::vector<std::string>& args, Options* opt, bool* help, std::string* err);
// The --help text.
std::string helpText();

} // namespace radiosim
