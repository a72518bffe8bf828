/*
 * Builds the whole catalogue when it is constructed, filing each set's list of levels under its
 * key.
 */
#include "Levels.h"

#include "LevelLists.h"
#include "Sets.h"

namespace pigment {

Levels::Levels() {
  levels.emplace(kClassicSet, ClassicLevels());
  levels.emplace("Tutorials", TutorialsLevels());
  levels.emplace(kEggSet, EggLevels());
  levels.emplace(kEgg58Set, Egg58Levels());
}

}  // namespace pigment
