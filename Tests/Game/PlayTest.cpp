/*
 * Plays single levels through taps and checks the picture, the store and the sounds against the
 * level's model. An accepted move changes the model at once and queues records that are drawn over
 * the next frames, so the number of frames that a test lets pass matters. A single Tap leaves
 * records waiting, while Settle runs until they are drawn. The later tests cover wins, level
 * changes and counters, including a store that refuses writes for a while and has to end up with
 * the better values.
 */
#include <gmock/gmock.h>

#include <climits>

#include "Class/Play/GameController.h"
#include "Headless/Player.h"

namespace pigment {
namespace {

using namespace places;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// Level 3 is   a a b | Y Y R
//              a a b | Y . .
//              c c d | . . Y

TEST(Opening, ShowsTheNumberTheTipAndTheBestCount) {
  // Level 5 has a stored best of 5 but shows none, while level 6 shows its 12. A string under a
  // best-count key is treated as no record.
  const struct {
    const char* set;
    int num;
    const char *title, *tip, *best;
  } cases[] = {
      {"classic", 1, "1",
       "挥动画笔试着用你的画笔触碰“颜料”，然后点击相邻的区域！（这将使“颜料”进行移动）", ""},
      {"classic", 2, "2",
       "画布上已经描上了不同的画域。画域要么留白，要么填满某一种“颜料”，这就是你的目标。", ""},
      {"classic", 3, "3",
       "要记住，你的画笔只能将“颜料”带到相邻的画域。只要足够多，“颜料”总会尽可能的填满你想要带到的"
       "画域。",
       ""},
      {"classic", 4, "4",
       "“颜料”有着它自己的想法：你每次挥动画笔，要么填满“颜料”带到的画域，要么让原有的画域“留白”。",
       ""},
      {"classic", 5, "5",
       "在挥动画笔时，“颜料”总不希望与其他“颜料”混匀。因此，在挥动画笔时，“颜料”不能带到有其他“颜料"
       "”的画域。",
       ""},
      {"classic", 6, "6", "", "最少步数：12"},
      {"classic", 7, "7", "", ""},
      {"Tutorials", 1, "?", "", ""},
      {"Egg_58", 1, "?", "里里外外?", "最少步数：24"},
  };
  for (const auto& c : cases) {
    const Player player(c.set, c.num,
                        {{"GameMinSteps_classic_5", 5},
                         {"GameMinSteps_classic_6", 12},
                         {"GameMinSteps_classic_7", "junk"},
                         {"GameMinSteps_Egg_58_1", 24}});
    EXPECT_EQ(player.TextIn(kTitleText), c.title);
    EXPECT_EQ(player.TextIn(kTipText), c.tip);
    EXPECT_EQ(player.TextIn(kBestText), c.best);
    EXPECT_EQ(player.SeenColors(), *player.Model().colorLocation);
  }
}

TEST(Opening, AMissingOrLockedLevelHasNoBoardButAWayBack) {
  const int beyond = LastLevel() + 1;
  // Level 7 is locked by an unlock of 6. The number after the last level stays missing even when
  // the unlock reaches it, and numbers such as 0 and INT_MIN must not be used as an index.
  const struct {
    const char* set;
    int num, unlock;
  } cases[] = {{"classic", 7, 6}, {"classic", beyond, beyond},
               {"classic", 0, 1}, {"egg", INT_MIN, 1},
               {"egg", 4, 1},     {"Egg_58", 2, 1},
               {"tutorial", 1, 1}};
  for (const auto& c : cases) {
    Player player(c.set, c.num, {{"Level_Unlock_classic", c.unlock}});
    EXPECT_EQ(player.ColorAt({0, 0}), kWhite) << c.set << c.num;
    // Opening the Egg_58 set is enough for its achievement, even at number 2, which has no board.
    EXPECT_EQ(player.Stored("Achievement_Egg_58"), c.set == std::string("Egg_58"));
    // With no level loaded, taps on the board and on undo must do nothing, and the way back must
    // still work.
    player.Press({0, 0});
    player.Press(kUndo);
    player.Press(kBack);
    EXPECT_EQ(player.SceneName(), "Levels");
  }
}

TEST(Queue, ARecordCostsItsScaledWaitInWholeFramesAndOneMore) {
  // Level 2 reveals four cells, each after a ninth of a second times the factor.
  for (const auto& [setting, frames] :
       {std::pair(1, 1), {2, 4}, {3, 7}, {4, 10}, {5, 12}, {0, 7}, {INT_MAX, 7}}) {
    Player player(Saved{{"Setting_AnimTime", setting}, {"Level_Unlock_classic", 2}});
    player.BeginLevel("classic", 2);
    // At setting 3 a ninth of a second is 6.67 frames, so 7 whole ones pass, plus one more: 4 * (7
    // + 1) = 32 frames. Settings 0 and INT_MAX behave like 3.
    EXPECT_NEAR(player.Settle() / kFrame, 4 * (frames + 1), 0.01) << setting;
    EXPECT_EQ(player.Heard("dab.wav"), 4);
  }
}

TEST(Queue, ShowsAMoveCellByCellAndIgnoresTapsMeanwhile) {
  Player player("classic", 3);
  player.TapCells({0, 0}, {2, 0});
  // This tap would select the paint that stays at {0, 0}, and the next would take the move back.
  // Both arrive while records wait, so the final board and the missing select sprite show that
  // they were dropped.
  player.Tap(player.CentreOf({0, 0}));
  player.Tap(kUndo);
  player.Frame();
  EXPECT_EQ(player.SeenColors(), (Grid{{2, 2, 0}, {-1, -1, -1}, {-1, -1, 2}}));
  player.Pass(4 * kFrame);
  EXPECT_EQ(player.SeenColors(), (Grid{{2, -1, 0}, {-1, -1, -1}, {-1, -1, 2}}));
  player.Settle();
  // Region a gives up paint from its last cell backwards: first {1, 0}, then {0, 1}. Region c has
  // room for two, so the third Y stays at {0, 0}.
  EXPECT_EQ(player.SeenColors(), (Grid{{2, -1, 0}, {-1, -1, -1}, {2, 2, 2}}));
  EXPECT_EQ(player.SpriteAt(player.CentreOf({0, 0})), "");
}

TEST(Input, SelectsOnlyPaintAndDeselectsOnASecondTap) {
  Player player("classic", 3);
  // This cell is blank although its region holds paint, so selection depends on the tapped cell
  // and not on its region.
  const Vec2 empty = player.CentreOf({1, 1});
  const Vec2 painted = player.CentreOf({0, 2});
  player.Tap(empty);
  EXPECT_EQ(player.SpriteAt(empty), "");
  player.Tap(painted);
  EXPECT_EQ(player.SpriteAt(painted), "select");
  player.Tap(painted);
  EXPECT_EQ(player.SpriteAt(painted), "");
  // Selecting and deselecting queue no records, so nothing is left to draw.
  EXPECT_TRUE(player.IsAtRest());
  EXPECT_THAT(player.speaker.effects, IsEmpty());
}

TEST(Input, SwapsAndEmptyMovesAreStepsButRefusalsAndUndoneMovesAreNot) {
  Player player("classic", 4);
  player.Move({0, 1}, {0, 2});
  EXPECT_EQ(player.SeenColors(), (Grid{{-1, 0, 1}, {-1, 1, 0}, {-1, -1, 1}}));
  player.Move({2, 2}, {0, 1});  // Refused.
  player.Move({2, 2}, {2, 0});
  player.Press(kUndo);
  player.Move({1, 1}, {2, 1});
  player.Move({0, 2}, {2, 1});  // Accepted, but the target is already full.
  EXPECT_EQ(player.Heard("refusal.wav"), 1);
  // Takes back the two moves into {2, 1}, of which the second changed nothing on the board. If
  // that one were not a step, the second undo would reach the swap and the board below would
  // differ.
  player.Press(kUndo, 2);
  EXPECT_EQ(player.SeenColors(), (Grid{{-1, 0, 1}, {-1, 1, 0}, {-1, -1, 1}}));
  player.Solve();
  // Only the swap still counts when the solver starts, and its three moves bring the total to 4.
  // The refusal and the three undone moves add nothing.
  EXPECT_EQ(player.TextIn(kWinText), "W I Nsteps used: 4");
}

TEST(Refusal, IsExplainedByTheFirstRuleThatItBreaks) {
  // The rules are tried in this order: the regions touch, the target would hold one colour, and
  // the move empties the source or fills the target.
  Player player("classic", 5);
  player.TapCells({0, 0}, {3, 2});
  EXPECT_EQ(player.TextIn(kWarningText), "起始区域和目标区域并非*相邻*！");
  player.TapCells({0, 0}, {0, 2});
  EXPECT_EQ(player.TextIn(kWarningText), "目标区域只能有一种颜色！");
  // A refused move must leave the board as the level defines it.
  EXPECT_EQ(player.SeenColors(), *player.Model().colorLocation);

  player.BeginLevel("classic", 4);
  player.Settle();
  player.TapCells({0, 1}, {0, 0});
  EXPECT_EQ(player.TextIn(kWarningText), "需要保证每次移动使起始区域*清空*，或*填满*目标区域！");
}

TEST(Refusal, ASecondOneRestartsTheMarkerAndTheWarning) {
  Player player("classic", 3);
  const Vec2 target = player.CentreOf({0, 2});
  player.TapCells({0, 0}, {0, 2});
  player.Pass(2 * kFrame);
  // Comes two frames after the first refusal. If the marker kept its old timer, it would vanish
  // before the five frames checked below are over.
  player.TapCells({0, 0}, {0, 2});
  // The marker is placed near the centre of the target cell and not exactly on it, hence a range
  // for each axis.
  const Vec2 slip = GameController::gameController->wrongInput->position - target;
  EXPECT_TRUE(slip.x >= -7 && slip.x <= 12 && slip.y >= -13 && slip.y <= 6);

  player.Pass(5 * kFrame);
  EXPECT_EQ(player.SpriteAt(target), "wrong");
  player.Pass(kFrame);
  EXPECT_EQ(player.SpriteAt(target), "");
  // The marker's six frames are the 0.1 s added here, so the warning is gone 3.95 s after the
  // second refusal. The tolerance of one and a half frames covers the rounding to whole frames.
  EXPECT_NEAR(0.1 + player.Settle(), 3.95, 1.5 * kFrame);
  EXPECT_EQ(player.TextIn(kWarningText), "");
}

TEST(Refusal, IsExplainedOnlyOnTheFirstNineLevels) {
  for (const auto& [set, num, shown] :
       {std::tuple("classic", 9, "色"), {"classic", 10, ""}, {"egg", 1, ""}}) {
    Player player(set, num);
    // Called directly, so that the result depends on the set and number alone and not on finding a
    // refused move in each level.
    GameController::gameController->WarningMsg("色");
    player.Frame();
    EXPECT_EQ(player.TextIn(kWarningText), shown) << set << num;
  }
}

TEST(Undo, RestoresTheBoardAtOnceAndDropsTheSelection) {
  Player player("classic", 3);
  const Grid before = player.SeenColors();
  EXPECT_LT(player.ColorAt(kUndo).a, 1);
  player.Move({2, 2}, {2, 0});
  ASSERT_NE(player.SeenColors(), before);
  EXPECT_EQ(player.ColorAt(kUndo).a, 1);

  player.Tap(player.CentreOf({0, 0}));
  // Runs a single frame, so the old board has to be back without waiting for queued records. The
  // selection made just before must go too.
  player.Tap(kUndo);
  EXPECT_EQ(player.SeenColors(), before);
  EXPECT_EQ(player.SpriteAt(player.CentreOf({0, 0})), "");
  EXPECT_LT(player.ColorAt(kUndo).a, 1);
}

TEST(Undo, DoesNothingWhileRecordsWaitThoughTapsAreAccepted) {
  Player player("classic", 3);
  // Both cells lie in region b, so this move only shifts the R within its region.
  player.Move({0, 2}, {1, 2});
  for (const Cell cell : {Cell{2, 2}, {2, 0}}) player.PushTap(player.CentreOf(cell));
  // All five taps are handled in one frame, so this undo meets the records of the move from {2, 2}
  // to {2, 0} and is ignored. Had it worked, that Y would be back at {2, 2}. The two taps after it
  // still make a move within region a.
  player.PushTap(kUndo);
  for (const Cell cell : {Cell{0, 0}, {1, 1}}) player.PushTap(player.CentreOf(cell));
  player.Settle();
  EXPECT_EQ(player.SeenColors(), (Grid{{-1, 2, -1}, {2, 2, 0}, {2, -1, -1}}));
  EXPECT_EQ(player.SeenColors(), player.Model().GetBlocksColors());
}

TEST(Win, IsStoredAtOnceAndShownAfterTheLastRecord) {
  Player player("classic", 1);
  player.TapCells({2, 1}, {1, 1});
  // The best count and the unlock go into one commit, so the store cannot end up with only one of
  // them. It happens before the win is shown.
  EXPECT_THAT(player.store.commits,
              ElementsAre(ElementsAre(Key("GameMinSteps_classic_1"), Key("Level_Unlock_classic"))));
  // Eight frames and 0.3 s make 26 frames at 60 Hz. This stops one short, and the next Pass brings
  // the frame that shows the count.
  player.Pass(8 * kFrame + 0.3 - kFrame);
  EXPECT_THAT(player.TextIn(kWinText), testing::Not(testing::HasSubstr("steps")));
  player.Pass(kFrame);
  EXPECT_EQ(player.TextIn(kWinText), "W I Nsteps used: 1");
  EXPECT_EQ(player.TextIn(kPlayAgain), "重来");

  player.Press(kBack);  // It lies under the panel.
  // A solved board must no longer accept moves.
  player.Move({1, 1}, {0, 0});
  EXPECT_EQ(player.SeenColors(), (Grid{{-1, -1, -1}, {-1, 0, -1}, {-1, -1, -1}}));
  player.Press(kChooseLevel);
  EXPECT_EQ(player.SceneName(), "Levels");
}

TEST(Win, OnlyEverImprovesTheRecords) {
  // Solving takes one step after the wasted ones. So 48 gives 49, just short of the fifty-step
  // achievement, and 49 reaches it. In the same way 98 gives 99, and 99 gives 100 for the other. A
  // best of 7 and an unlock of 9 survive a worse result.
  const struct {
    int unlock, best, wasted, newUnlock, newBest, fifty, hundred;
  } cases[] = {{2, 60, 48, 3, 49, 0, 0},
               {9, 7, 49, 9, 7, 1, 0},
               {2, 99, 98, 3, 99, 1, 0},
               {2, 101, 99, 3, 100, 1, 1}};
  for (const auto& c : cases) {
    Player player("classic", 2,
                  {{"Level_Unlock_classic", c.unlock}, {"GameMinSteps_classic_2", c.best}});
    player.WasteSteps(c.wasted);
    player.Solve();
    EXPECT_EQ(player.Stored("Level_Unlock_classic"), c.newUnlock);
    EXPECT_EQ(player.Stored("GameMinSteps_classic_2"), c.newBest);
    EXPECT_EQ(player.Stored("Achievement_halfhundredstep"), c.fifty);
    EXPECT_EQ(player.Stored("Achievement_hundredstep"), c.hundred);
  }
}

// On level 1. While its writes are refused, the game never comes to rest.
void WinInTwoStepsAndRestoreTheStore(Player& player) {
  for (const Cell cell : {Cell{2, 1}, {0, 0}, {0, 0}, {1, 1}}) {
    // One second is enough for the records of the last move to be drawn. Settle would not do here:
    // it waits for a rest that cannot come, and fails the test.
    player.Pass(1);
    player.Tap(player.CentreOf(cell));
  }
  player.store.isOutOfReach = false;
  player.Settle();
  EXPECT_EQ(player.TextIn(kWinText), "W I Nsteps used: 2");
}

TEST(Win, WhileTheStoreIsOutOfReachCannotUndoEarlierProgress) {
  Player player(Saved{{"Level_Unlock_classic", 40}, {"GameMinSteps_classic_1", 1}});
  player.Press(kStart);
  // Cut off before the level opens. The win in two steps on level 1 must not replace the best of 1
  // or the unlock of 40 when the delayed writes go through.
  player.store.isOutOfReach = true;
  player.Tap(LevelButton(1));
  WinInTwoStepsAndRestoreTheStore(player);
  EXPECT_EQ(player.Stored("Level_Unlock_classic"), 40);
  EXPECT_EQ(player.Stored("GameMinSteps_classic_1"), 1);
}

TEST(Win, WhileTheStoreRefusesWritesKeepsTheBestOfSeveral) {
  Player player("classic", 1);
  player.store.isOutOfReach = true;
  player.TapCells({2, 1}, {1, 1});
  // Gives the win panel time to appear, since its button is tapped next.
  player.Pass(1);
  player.Tap(kPlayAgain.centre);
  WinInTwoStepsAndRestoreTheStore(player);
  // Both wins were waiting to be written. The later one, with two steps, must not displace the
  // earlier one with a single step.
  EXPECT_EQ(player.Stored("GameMinSteps_classic_1"), 1);
}

TEST(NextLevel, GoesOnThroughTheSetAndThenToTheChooser) {
  const int last = LastLevel();
  // The last level of a set leads to the chooser and leaves the stored number as it was. An
  // unknown set leads to the main scene.
  const struct {
    const char* set;
    int num;
    const char* scene;
    int stored;
  } cases[] = {{"classic", 12, "Game", 13}, {"classic", last, "Levels", last},
               {"egg", 2, "Game", 3},       {"egg", 3, "Levels", 3},
               {"Egg_58", 1, "Levels", 1},  {"wrong", 1, "Main", 1}};
  for (const auto& c : cases) {
    Player player(c.set, c.num);
    GameController::gameController->NextLevel();
    player.Settle();
    EXPECT_EQ(player.SceneName(), c.scene) << c.set << c.num;
    EXPECT_EQ(player.Stored("Level_Num"), c.stored);
  }
}

TEST(NextLevel, AndRestartStayInTheirSetWhateverAnotherCopyChose) {
  Player player("classic", 1);
  const auto pressAfterAnotherCopy = [&](Vec2 button) {
    // Stands in for a second running copy that shares the store. Were the set read back from
    // there, the title would be the question mark of the egg levels.
    player.store.values["Set"] = "egg";
    player.store.values["Level_Num"] = 3;
    player.Press(button);
    return player.TextIn(kTitleText);
  };
  EXPECT_EQ(pressAfterAnotherCopy(kRestart), "1");
  player.Solve();
  EXPECT_EQ(pressAfterAnotherCopy(kNextLevel), "2");
}

TEST(Counters, ARestartWhileTheStoreIsOutOfReachDoesNotLowerTheCount) {
  Player player("classic", 1, {{"Achievement_replay_classic_1", 9}});
  player.store.isOutOfReach = true;
  // A Tap and not a longer wait, because the game cannot rest while the count is unsaved.
  player.Tap(kRestart);
  ASSERT_TRUE(player.engine.IsUnsaved());
  player.store.isOutOfReach = false;
  player.Settle();
  // The pending count must not push the stored 9 down. The restart made in the meantime is not
  // added either.
  EXPECT_EQ(player.Stored("Achievement_replay_classic_1"), 9);
}

TEST(Counters, UndosCountWithinOneVisit) {
  Player player("classic", 2);
  player.WasteSteps(10);
  // Only ten of these have a step to take back, and the other two do not count. The restart begins
  // a new count, so it is the eleventh undo of the second visit that earns the achievement.
  player.Press(kUndo, 12);
  player.Press(kRestart);
  player.WasteSteps(11);
  player.Press(kUndo, 10);
  EXPECT_EQ(player.Stored("Achievement_withdraw"), 0);
  player.Press(kUndo);
  EXPECT_EQ(player.Stored("Achievement_withdraw"), 1);
}

TEST(Counters, RestartsCountForEachLevelUntilTheAchievement) {
  // Ten restarts are not enough, and the eleventh grants the achievement. After that the count
  // stays put: 9 and five restarts end at 11. INT_MAX therefore cannot overflow, and INT_MIN just
  // rises by one. The 10 stored for level 3 must not help level 4.
  const struct {
    int before, restarts, after, granted;
  } cases[] = {
      {0, 10, 10, 0}, {9, 5, 11, 1}, {INT_MAX, 1, INT_MAX, 1}, {INT_MIN, 1, INT_MIN + 1, 0}};
  for (const auto& c : cases) {
    Player player(
        "classic", 4,
        {{"Achievement_replay_classic_4", c.before}, {"Achievement_replay_classic_3", 10}});
    player.Press(kRestart, c.restarts);
    EXPECT_EQ(player.Stored("Achievement_replay_classic_4"), c.after);
    EXPECT_EQ(player.Stored("Achievement_replay"), c.granted);
  }
}

}  // namespace
}  // namespace pigment
