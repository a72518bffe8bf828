#pragma once

#include <vector>

#include "Class/Achievements/Achievement.h"
#include "Objects/Behaviour.h"

namespace pigment {

// The achievements screen. It makes its rows once, when its scene starts.
class AchievementController : public Behaviour {
 public:
  static constexpr float kRowPitch = 200;
  static constexpr float kRowX = 19.5f;

  static inline std::vector<Achievement> achievements;

  // The row template, with the labels "Name" and "Description" and the images "Icon" and "Back".
  Handle<Node> achievementObject;
  Handle<Node> panelContent;           // One row high in the scene; grows to hold them all.
  Handle<Node> panelContentTransform;  // The parent of the rows.
  int cnt = 0;                         // Rows made so far.

 private:
  void OnStart() override;

  static void LoadAchievements();
  void CreateAchivementObjects();
  void CreateAchivementObject(const Achievement& achievement);
};

}  // namespace pigment
