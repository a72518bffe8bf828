/*
 * Pairs scene names with their builders; the order must agree with kMainIndex and kLevelsIndex.
 */
#include "Scenes.h"

#include "Tools/SceneNames.h"

namespace pigment {

std::vector<Scene> GameScenes() {
  return {
      {"Boot", BuildBoot},
      {kMainScene, BuildMain},
      {kLevelsScene, BuildLevels},
      {kGameScene, BuildGame},
      {kAchievementsScene, BuildAchievements},
      {kSettingsScene, BuildSettings},
  };
}

}  // namespace pigment
