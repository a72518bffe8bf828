#pragma once

#include <string>

#include "Services.h"
#include "Tools/SceneNames.h"
#include "Tools/StoredKeys.h"

namespace pigment {

// The play screen takes its level from the store, and decides whether it can be played.
inline void OpenLevel(const std::string& set, int num) {
  Storage().SetString(kSetKey, set);
  Storage().SetInt(kLevelNumKey, num);
  RequestScene(kGameScene);
}

}  // namespace pigment
