#pragma once

#include <vector>

#include "Stage.h"

namespace pigment {

inline constexpr const char* kGameTitle = "瓦萝诺茵";

inline constexpr const char* kAchievementsScene = "Achievements";
inline constexpr const char* kSettingsScene = "Settings";

inline constexpr int kMainIndex = 1;
inline constexpr int kLevelsIndex = 2;

// By build index. The game starts in the first.
std::vector<Scene> GameScenes();

void BuildBoot(Node& root);
void BuildMain(Node& root);
void BuildLevels(Node& root);
void BuildGame(Node& root);
void BuildAchievements(Node& root);
void BuildSettings(Node& root);

}  // namespace pigment
