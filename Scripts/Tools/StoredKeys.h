#pragma once

// The names under which progress is stored. Save files depend on them, so they never change.

#include <string>

namespace pigment {

// Which level the play screen opens.
inline constexpr const char* kSetKey = "Set";
inline constexpr const char* kLevelNumKey = "Level_Num";

// The highest level of the set that can be played.
inline std::string UnlockKey(const std::string& set) { return "Level_Unlock_" + set; }

// The page that the level chooser showed last.
inline std::string PageKey(const std::string& set) { return "Level_Page_" + set; }

// The fewest steps in which the level has been solved.
inline std::string MinStepsKey(const std::string& set, int num) {
  return "GameMinSteps_" + set + "_" + std::to_string(num);
}

inline std::string AchievementKey(const std::string& id) { return "Achievement_" + id; }

}  // namespace pigment
