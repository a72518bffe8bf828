#pragma once

#include <vector>

#include "Level.h"

namespace pigment {

// Each call builds the levels of one set anew, in their order.
std::vector<Level> ClassicLevels();
std::vector<Level> TutorialsLevels();
std::vector<Level> EggLevels();
std::vector<Level> Egg58Levels();

}  // namespace pigment
