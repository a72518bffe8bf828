#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace pigment::lab {

// Carries out one command line, given without the program's name, and returns the exit status.
// Results go to `out`; progress and complaints go to `err`.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pigment::lab
