/*
 * Checks the settings scene and the dark theme by what is drawn, heard and stored after each
 * press. The stored values include ones that the game does not write itself, so the tests also fix
 * how those are read. The last test uses a bare Headless host to look at each frame as it is
 * drawn.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Headless/Player.h"
#include "Scenes.h"
#include "Tools/DarkSetter.h"

namespace pigment {
namespace {

using namespace places;

TEST(Settings, EachSwitchFlipsFromItsDefaultOrFromAnyStoredValue) {
  // Without a stored value the grid is off, and effects and music are on. Only 1 means on: 3 and
  // INT_MIN are shown as off and flip to 1.
  const struct {
    Rect button;
    const char* key;
    StoredValue before;
    int after;
    const char *labelBefore, *labelAfter;
  } cases[] = {
      {kGridSwitch, "Setting_GreyLine", {}, 1, "边界启用：关", "边界启用：开"},
      {kGridSwitch, "Setting_GreyLine", 1, 0, "边界启用：开", "边界启用：关"},
      {kEffectsSwitch, "Setting_SE", {}, 0, "音效：开", "音效：关"},
      {kEffectsSwitch, "Setting_SE", 3, 1, "音效：关", "音效：开"},
      {kMusicSwitch, "Setting_BGM", {}, 0, "音乐：开", "音乐：关"},
      {kMusicSwitch, "Setting_BGM", INT_MIN, 1, "音乐：关", "音乐：开"},
  };
  for (const auto& c : cases) {
    Player player(Saved{{c.key, c.before}});
    player.Press(kSettings);
    EXPECT_EQ(player.TextIn(c.button), c.labelBefore);
    player.Press(c.button.centre);
    // The fallback of -1 keeps a missing write from passing as a stored 0.
    EXPECT_EQ(player.Stored(c.key, -1), c.after) << c.key;
    EXPECT_EQ(player.TextIn(c.button), c.labelAfter);
  }
}

TEST(Settings, TheAnimationTimeStepsBetweenItsEnds) {
  // A value outside 1 to 5 is read as the middle one, 3. The presses then go 4, 5, 5, 4, 3, 2, 1,
  // 1, so each end is pressed once more than needed.
  Player player(Saved{{"Setting_AnimTime", INT_MAX}});
  player.Press(kSettings);
  EXPECT_EQ(player.TextIn(kAnimTime), "动画时长：中");
  const std::pair<Vec2, std::string> steps[] = {{kPlus, "较长"},  {kPlus, "长"},  {kPlus, "长"},
                                                {kMinus, "较长"}, {kMinus, "中"}, {kMinus, "较短"},
                                                {kMinus, "短"},   {kMinus, "短"}};
  for (const auto& [button, word] : steps) {
    player.Press(button);
    EXPECT_EQ(player.TextIn(kAnimTime), "动画时长：" + word);
  }
  EXPECT_EQ(player.Stored("Setting_AnimTime"), 1);
}

TEST(Settings, MusicAndEffectsFollowTheirOwnSwitchesAtOnce) {
  Player player(Saved{{"Setting_BGM", 0}});
  player.Press(kSettings);
  EXPECT_EQ(player.speaker.musicStarts, 0);
  player.Tap(kEffectsSwitch.centre);
  // The press that opened the settings and the tap on the switch itself both sound. The count
  // stays at 2 afterwards, as the music switch is tapped with effects off.
  EXPECT_EQ(player.Heard("button.wav"), 2);

  player.Tap(kMusicSwitch.centre);
  EXPECT_TRUE(player.speaker.isPlayingMusic);
  player.Tap(kMusicSwitch.centre);
  EXPECT_FALSE(player.speaker.isPlayingMusic);
  EXPECT_EQ(player.Heard("button.wav"), 2);
}

TEST(Theme, TheSwitchRecoloursEachListAndSwapsTheIcon) {
  Player player(Saved{{"Setting_Dark", 3}});
  Image& veil = player.engine.stage.Root().AddChild("Veil").Add<Image>(Color{1, 0, 0, 0.5f});
  DarkSetter& theme = *DarkSetter::darkSetter;
  // Puts a null entry before the veil, so recolouring has to skip it and carry on.
  theme.UIs.insert(theme.UIs.begin(), {nullptr, veil});
  theme.images2.emplace_back(veil);

  const struct {
    const char* icon;
    float face, background, card, text;
  } themes[] = {{"moon", 138, 0, 174, 106}, {"sun", 241, 238, 255, 22}};
  // A stored 3 counts as light, so the first tap goes dark and the second returns to light. The
  // veil takes the card's grey but keeps its own alpha of 0.5.
  for (const auto& t : themes) {
    player.Tap(kTopRight);
    EXPECT_EQ(player.SpriteAt(kTopRight), t.icon);
    EXPECT_EQ(player.ColorAt(kSettings), Color::Grey(t.face));
    EXPECT_EQ(player.ColorAt(kMargin), Color::Grey(t.background));
    EXPECT_EQ(player.ColorAt(kLogo), Color::Grey(t.card));
    EXPECT_EQ(theme.Texts.front()->color, Color::Grey(t.text));
    EXPECT_EQ(veil.color, Color::Grey(t.card, 0.5f));
  }
}

TEST(Theme, NoLightFrameFlashesInTheDarkTheme) {
  Headless host(GameScenes(), {{"Setting_Dark", 1}});
  for (const Vec2 place :
       {kMargin, kSettings, kBack, kAchievements, kBack, kStart, LevelButton(1)}) {
    host.PushTap(place);
    while (!host.IsAtRest()) {
      // Steps one frame at a time, because Settle would only show the last picture and miss a
      // light frame during a scene change.
      host.Frame();
      ASSERT_EQ(host.ColorAt(kMargin), kBlack) << host.SceneName();
    }
  }
  EXPECT_EQ(host.SceneName(), "Game");
}

}  // namespace
}  // namespace pigment
