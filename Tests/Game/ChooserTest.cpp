/*
 * Checks what the menus open and what they store. Each test seeds a store, drives a Player by
 * presses at named places, and compares the drawn scene with the values left behind. Stored
 * numbers may lie far outside the set, and the secrets depend on taps counted within one visit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "GM/Skipper.h"
#include "Headless/Player.h"

namespace pigment {
namespace {

using namespace places;

TEST(Chooser, OpensCompletedAndOpenLevelsButNoLockedOne) {
  // Leaves level 10 completed, 11 open and 12 locked. Pages hold nine levels, so all three are on
  // page two.
  Player player(Saved{{"Level_Unlock_classic", 11}});
  player.Press(kStart);
  player.Press(kPageRight);
  EXPECT_EQ(player.ColorAt(LevelButton(10)), Color::Rgb(254, 255, 0));
  EXPECT_EQ(player.ColorAt(LevelButton(11)), Color::Grey(241));
  player.Press(LevelButton(12));
  EXPECT_EQ(player.SceneName(), "Levels");

  for (const int level : {10, 11}) {
    player.Press(LevelButton(level));
    EXPECT_EQ(player.TextIn(kTitleText), std::to_string(level));
    player.Press(kBack);
  }
}

TEST(Chooser, PagesWithinTheSetFromAnyStoredPage) {
  // Rounds up to whole pages: 20 levels would give (20 + 8) / 9 = 3, and 9 * 3 - 8 = 19 as the
  // first number there.
  const int lastPage = (LastLevel() + 8) / 9;
  std::string lastNumbers;
  for (int num = 9 * lastPage - 8; num <= LastLevel(); ++num) lastNumbers += std::to_string(num);

  // A page past the set has no buttons but can still be paged back from, one at a time. INT_MAX
  // must not overflow, and INT_MIN counts as page 1, so it goes right to 2.
  const struct {
    int stored;
    Vec2 button;
    int page;
    std::string numbers;
  } cases[] = {
      {1, kPageLeft, 1, "123456789"},
      {2, kPageLeft, 1, "123456789"},
      {lastPage, kPageRight, lastPage, lastNumbers},
      {lastPage + 2, kPageLeft, lastPage + 1, ""},
      {INT_MAX, kPageRight, INT_MAX, ""},
      {INT_MIN, kPageRight, 2, "101112131415161718"},
  };
  for (const auto& c : cases) {
    Player player(Saved{{"Level_Page_classic", c.stored}});
    player.Press(kStart);
    EXPECT_EQ(player.TextIn(kPageText), std::to_string(std::max(1, c.stored)));
    player.Press(c.button);
    EXPECT_EQ(player.TextIn(kLevelButtons), c.numbers);
    EXPECT_EQ(player.TextIn(kPageText), std::to_string(c.page));
    EXPECT_EQ(player.Stored("Level_Page_classic"), c.page);
  }
}

TEST(Secrets, OpenAtTheirLastTapAndNotBefore) {
  Player player;
  player.Press(kGameName, 2);
  player.Press(kHeart);
  player.Press(kLogo, 2);
  player.Press(kSettings);
  player.Press(kBack);
  player.Press(kLogo, 2);
  EXPECT_EQ(player.SceneName(), "Main") << "each visit counts from nothing";

  player.speaker.effects.clear();
  player.Press(kGameName, 3);
  EXPECT_EQ(player.SpriteAt(kHeart), "heart");
  // The third logo tap since the return from the settings; the two before that detour no longer
  // count.
  player.Tap(kLogo);
  EXPECT_TRUE(player.speaker.effects.empty());
  player.Settle();
  EXPECT_EQ(player.Stored("Achievement_threecolor"), 1);
}

TEST(Secrets, TheAnimationLabelCountsOnlyAtTheMiddleSetting) {
  Player player;
  player.Press(kSettings);
  player.Press(kAnimTime.centre, 4);
  player.Press(kPlus);
  player.Press(kAnimTime.centre, 9);
  player.Press(kMinus);
  // The fifth tap at the starting setting, after the earlier four. The nine made one step up
  // opened nothing.
  player.Press(kAnimTime.centre);
  player.Press(kPlus);
  EXPECT_EQ(player.SceneName(), "Settings");
  player.Press(kAnimTime.centre);
  EXPECT_EQ(player.TextIn(kTipText), "里里外外?");
}

TEST(Skipper, SetsTheUnlockButPlayersHaveNoButtonForIt) {
  Player player(Saved{{"Level_Unlock_classic", 60}});
  player.Press(kSettings);
  player.Press({0, -600});
  EXPECT_EQ(player.Stored("Level_Unlock_classic"), 60);
  // Lowers 60 to 54, whereas a win leaves a higher unlock alone.
  Skipper().Skip();
  player.Frame();
  EXPECT_EQ(player.Stored("Level_Unlock_classic"), 54);
}

}  // namespace
}  // namespace pigment
