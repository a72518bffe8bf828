#pragma once

#include <map>
#include <string>

namespace pigment {

// The keys of the sets that a player can open.
inline constexpr const char* kClassicSet = "classic";
inline constexpr const char* kEggSet = "egg";
inline constexpr const char* kEgg58Set = "Egg_58";

// What the level chooser knows of a set.
struct Set {
  std::string name;
  int maxCount = 0;  // The chooser offers the levels 1 to maxCount.
};

// The count must agree with the length of the catalogue's list.
struct Set_Classic : Set {
  Set_Classic() : Set{kClassicSet, 63} {}
};

struct Set_Tutorial : Set {
  Set_Tutorial() : Set{"tutorial", 3} {}
};

struct Sets {
  std::map<std::string, Set> sets{{kClassicSet, Set_Classic()}, {"tutorial", Set_Tutorial()}};
};

}  // namespace pigment
