#pragma once

#include "Services.h"

namespace pigment {

// A stored setting. Nothing is cached, so a change is seen by the next read.
struct Setting {
  int Value() const { return Storage().GetInt(key, fallback); }
  void Set(int value) const { Storage().SetInt(key, value); }

  // For switches: whatever else a file holds counts as off.
  bool IsOn() const { return Value() == 1; }
  void Flip() const { Set(IsOn() ? 0 : 1); }

  const char* key;
  int fallback;
};

inline constexpr Setting kAnimTimeSetting{"Setting_AnimTime", 3};
inline constexpr Setting kGreyLineSetting{"Setting_GreyLine", 0};
inline constexpr Setting kEffectsSetting{"Setting_SE", 1};
inline constexpr Setting kMusicSetting{"Setting_BGM", 1};
inline constexpr Setting kDarkSetting{"Setting_Dark", 0};

inline constexpr int kAnimTimeSteps = 5;

// From 1, the shortest, to kAnimTimeSteps. Any other stored value counts as the default.
inline int AnimTimeStep() {
  const int step = kAnimTimeSetting.Value();
  return step >= 1 && step <= kAnimTimeSteps ? step : kAnimTimeSetting.fallback;
}

}  // namespace pigment
