/*
 * Starts the whole game headless and checks what lasts from scene to scene, such as the music and
 * the ribbon. Tests that use Headless directly begin at the boot scene and tap places, while
 * Player offers presses on a running game. Other tests leave out the animator and the sound
 * service, or ask for clips that do not exist, and expect the game to carry on.
 */
#include <gmock/gmock.h>

#include "Animator/BackgroundAnim.h"
#include "DIY/DIY.h"
#include "Headless/Player.h"
#include "Mini/AddHomeScreenWidget.h"
#include "Scenes.h"
#include "Tools/AudioController.h"
#include "Tools/Enter.h"
#include "Tutorials/Interact.h"

namespace pigment {
namespace {

using namespace places;

TEST(Boot, OpensTheMainScreenWithMusicAndComesToRest) {
  Headless host(GameScenes());
  EXPECT_LT(host.Settle(), 1);
  EXPECT_EQ(host.SceneName(), "Main");
  EXPECT_EQ(host.TextIn({{0, 0}, kCanvasSize}), "瓦萝诺茵开始成就设置");
  EXPECT_TRUE(host.speaker.isPlayingMusic);
  // Starting stores nothing: a setting that is absent is read as its fallback and not written.
  EXPECT_TRUE(host.store.values.empty());
}

TEST(Boot, KeepsTheMusicAndTheRibbonAcrossScenes) {
  Player player;
  for (const auto& [button, scene] :
       {std::pair(kStart, "Levels"), {kAchievements, "Achievements"}, {kSettings, "Settings"}}) {
    player.Press(button);
    EXPECT_EQ(player.SceneName(), scene);
    EXPECT_THAT(player.ColorAt({0, -948}), testing::AnyOf(kRed, kBlue, kYellow));
    player.Press(kBack);
    EXPECT_EQ(player.SceneName(), "Main");
  }
  EXPECT_EQ(player.speaker.musicStarts, 1);
  // Three presses to leave the main screen and three to come back.
  EXPECT_EQ(player.Heard("button.wav"), 6);
}

TEST(Boot, ThePlayScreenFreezesTheRibbon) {
  Player player("classic", 1);
  const Vec2 frozen = Enter::anim->Owner().position;
  player.Press(kRestart);
  EXPECT_EQ(Enter::anim->Owner().position, frozen);
  player.Press(kBack);
  EXPECT_NE(Enter::anim->Owner().position, frozen);
}

TEST(Boot, TheGameRunsWithoutAnAnimatorOrASoundService) {
  std::vector<Scene> scenes = GameScenes();
  // With only a null node in the list and no animator set, Enter has nothing to keep and publishes
  // an empty handle, which SetAnimSpeed must tolerate.
  scenes[0].build = [](Node& root) { root.Add<Enter>().DontDestroyList = {nullptr}; };
  Headless host(scenes);
  host.Settle();
  for (const Vec2 place : {kStart, LevelButton(1), Vec2{0, -300}, Vec2{0, 0}}) {
    host.Tap(place);
    host.Settle();
  }
  EXPECT_EQ(host.TextIn(kWinText), "W I Nsteps used: 1");
  EXPECT_TRUE(host.speaker.effects.empty());
}

TEST(Sound, AClipThatTheListLacksIsSilent) {
  const Player player;
  // Index 3 is just past the end and -1 lies before the start, so only 2 is heard.
  for (const int index : {-1, 3, 2}) AudioController::PlaySE(index);
  EXPECT_THAT(player.speaker.effects, testing::ElementsAre("refusal.wav"));
}

TEST(SmallBehaviours, OnlyTheWidgetHidesItsObject) {
  Player player;
  Node& idle = player.engine.stage.Root().AddChild("Idle");
  idle.Add<BackgroundAnim>();
  idle.Add<DIY>();
  idle.Add<Interact>();
  const Node& widget = idle.AddChild("Widget").Add<AddHomeScreenWidget>().Owner();
  player.Settle();
  EXPECT_TRUE(idle.IsShown());
  EXPECT_FALSE(widget.IsShown());
}

}  // namespace
}  // namespace pigment
