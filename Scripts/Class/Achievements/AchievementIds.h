#pragma once

namespace pigment {

// The achievements that the play screen grants. Save files depend on these ids.
inline constexpr const char* kWithdrawAchievement = "withdraw";
inline constexpr const char* kReplayAchievement = "replay";
inline constexpr const char* kFiftyStepsAchievement = "halfhundredstep";
inline constexpr const char* kHundredStepsAchievement = "hundredstep";
inline constexpr const char* kEgg1Achievement = "egg_i";
inline constexpr const char* kEgg2Achievement = "threecolor";
inline constexpr const char* kEgg3Achievement = "egg_long";
inline constexpr const char* kEgg58Achievement = "Egg_58";

}  // namespace pigment
