/*
 * Builds the rows of the achievements screen. The shared list is filled first, then walked in
 * order, and each record becomes a full row, a placeholder row or nothing, by whether it is
 * achieved and by its flags. The running row count sets where the next row goes and, after the
 * walk, how tall the content panel must be.
 */
#include "Class/Achievements/AchievementController.h"

#include "Services.h"
#include "Widgets/Image.h"
#include "Widgets/Label.h"

namespace pigment {

constexpr Color kGold = Color::Rgb(246, 228, 40);
constexpr Color kUnachievedIcon = Color::Grey(180);
constexpr Color kUnachievedBack = Color::Grey(125, 0.6f);

void AchievementController::OnStart() {
  LoadAchievements();
  CreateAchivementObjects();
}

void AchievementController::CreateAchivementObjects() {
  for (const Achievement& achievement : achievements) {
    // Being achieved outranks both flags, so a record with isShown off still gets its row once it
    // is earned.
    if (achievement.HasAchieved() || (achievement.isShown && !achievement.isHidden)) {
      CreateAchivementObject(achievement);
    } else if (achievement.isShown) {
      HiddenAchievement placeholder;
      if (!achievement.isHiddenName) placeholder.name = achievement.GetName();
      CreateAchivementObject(placeholder);
    }
  }
  // The panel already has room for one row, hence the minus one: fourteen rows add 13 * 200 =
  // 2600.
  panelContent->size.y += kRowPitch * static_cast<float>(cnt - 1);
}

void AchievementController::CreateAchivementObject(const Achievement& achievement) {
  // Counted before it is placed, so the first row has y = 100 - 200 = -100 and the second y = 100
  // - 400 = -300.
  ++cnt;
  Node& row = achievementObject->Clone(*panelContentTransform);
  row.position = {kRowX, kRowPitch / 2 - kRowPitch * static_cast<float>(cnt)};
  row.GetInChild<Label>("Name")->text = achievement.GetName();
  row.GetInChild<Label>("Description")->text = achievement.GetDescription();

  Image& icon = *row.GetInChild<Image>("Icon");
  Image& back = *row.GetInChild<Image>("Back");
  if (achievement.HasAchieved()) {
    icon.sprite = LoadSprite("Achievements/" + achievement.icon);
    // Gold is given only here, so an unachieved golden record looks like the other unachieved
    // ones.
    if (achievement.isGolden) icon.color = back.color = kGold;
  } else {
    icon.color = kUnachievedIcon;
    back.color = kUnachievedBack;
    icon.sprite = LoadSprite("Achievements/hidden");
  }
}

}  // namespace pigment
