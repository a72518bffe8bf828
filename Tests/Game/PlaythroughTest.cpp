/*
 * Plays the whole game from an empty store by taps alone. Win solves the level on screen and moves
 * on to the next, so calls have to follow the order in which the game opens levels. CountAchieved
 * walks to the achievements and stays there, which is why the next step begins with a press on the
 * way back or on the corner button.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Class/Achievements/AchievementController.h"
#include "Headless/Player.h"

namespace pigment {
namespace {

using namespace places;

// Expects the level to be open already. Its ASSERT lines only leave this function, so the loop
// over the classic set wraps the call to stop at the first failure.
void Win(Player& player, const std::string& set, int num) {
  SCOPED_TRACE(set + " " + std::to_string(num));
  ASSERT_EQ(player.TextIn(kTitleText), set == "classic" ? std::to_string(num) : "?");
  const int moves = player.Solve();
  ASSERT_EQ(player.TextIn(kWinText), "W I Nsteps used: " + std::to_string(moves));
  EXPECT_EQ(player.SeenColors(), player.Model().GetBlocksColors());
  EXPECT_EQ(player.Stored("GameMinSteps_" + set + "_" + std::to_string(num)), moves);
  player.Press(kNextLevel);
}

// Visits the achievements from the chooser, and stays there.
int CountAchieved(Player& player) {
  player.Press(kBack);
  player.Press(kAchievements);
  return static_cast<int>(
      std::ranges::count_if(AchievementController::achievements, &Achievement::HasAchieved));
}

TEST(Playthrough, EveryLevelAndEveryAchievementByTapsAlone) {
  Player player;
  player.Press(kStart);
  player.Press(LevelButton(1));
  const int last = LastLevel();
  for (int num = 1; num <= last; ++num) ASSERT_NO_FATAL_FAILURE(Win(player, "classic", num));
  EXPECT_EQ(player.Stored("Level_Unlock_classic"), last + 1);
  EXPECT_EQ(CountAchieved(player), 5);

  // A long struggle with an easy level.
  player.Press(kBack);
  player.Press(kStart);
  player.Press(LevelButton(2));
  player.Press(kRestart, 11);
  // 110 wasted steps less 11 undone leave 99, and the solving move makes 100. The eleven restarts
  // and eleven undos each reach their own achievement, and the best of 1 must survive.
  player.WasteSteps(110);
  player.Press(kUndo, 11);
  player.Solve();
  EXPECT_EQ(player.TextIn(kWinText), "W I Nsteps used: 100");
  EXPECT_EQ(player.Stored("GameMinSteps_classic_2"), 1);
  player.Press(kChooseLevel);

  player.Press(kBack);
  player.Press(kLogo, 3);
  Win(player, "egg", 2);
  Win(player, "egg", 3);

  player.Press(kBack);
  player.Press(kGameName, 3);
  player.Press(kHeart);
  Win(player, "egg", 1);
  player.Press(kBack);
  EXPECT_EQ(CountAchieved(player), 12);

  player.Press(kTopRight);
  Win(player, "Egg_58", 1);
  EXPECT_EQ(CountAchieved(player), 14);
  // Scrolls much further than the list is long to bring its end into view, since TextIn only finds
  // text inside the clip.
  player.Push(PointerEvent::Kind::Wheel, kList.centre, 0, 9999);
  player.Frame();
  EXPECT_NE(player.TextIn(kList).find("圆满之色"), std::string::npos);
}

}  // namespace
}  // namespace pigment
