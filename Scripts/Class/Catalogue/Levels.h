#pragma once

#include <map>
#include <string>
#include <vector>

#include "Level.h"

namespace pigment {

// The catalogue of built-in levels. Nothing changes it once it is built: play works on copies.
class Levels {
 public:
  Levels();

  // By set key. Level n of a set is element n - 1.
  std::map<std::string, std::vector<Level>> levels;
};

}  // namespace pigment
