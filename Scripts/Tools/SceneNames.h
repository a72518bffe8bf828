#pragma once

namespace pigment {

// The scenes that scripts load by name.
inline constexpr const char* kMainScene = "Main";
inline constexpr const char* kLevelsScene = "Levels";
inline constexpr const char* kGameScene = "Game";

}  // namespace pigment
