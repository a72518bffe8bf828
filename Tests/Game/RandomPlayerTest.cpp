// For a long run, set PIGMENT_INPUTS (and PIGMENT_SEED).

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <set>

#include "Class/Play/GameController.h"
#include "Environment.h"
#include "Headless/Player.h"

namespace pigment {
namespace {

using namespace places;
using enum PointerEvent::Kind;

// A launch is one Player with its own store, and one run makes as many launches as fit into the
// wanted number of inputs.
constexpr int kInputsPerLaunch = 500;

// Counts the cells of each value, blanks included, and ignores where they are. Two grids compare
// equal if paint was only moved about.
std::multiset<int> Paint(const Grid& colors) {
  std::multiset<int> paint;
  for (const auto& row : colors) paint.insert(row.begin(), row.end());
  return paint;
}

// Sends random input to the game and checks after the frames that it kept its rules. Act picks an
// input and runs a few frames, Check compares picture, model and store, and recorded_ holds the
// store as last seen, so that any change can be judged against it.
class RandomPlayer : public testing::Test {
 protected:
  // The count must not be zero. A plain remainder gives the same sequence with every standard
  // library, which the distributions in <random> do not promise.
  int Below(size_t count) { return static_cast<int>(random_() % count); }

  template <class T>
  T OneOf(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }

  Vec2 Within(Vec2 size) {
    const auto offset = [&](float length) {
      // Goes from minus half the length to plus half, both included: 900 gives -450 to 450.
      return length * (static_cast<float>(Below(1001)) / 1000 - 0.5f);
    };
    return {offset(size.x), offset(size.y)};
  }

  Saved HostileStore() {
    Saved saved;
    for (const char* key :
         {"Set", "Level_Num", "Level_Unlock_classic", "Level_Page_classic",
          "GameMinSteps_classic_1", "GameMinSteps_classic_2", "GameMinSteps_egg_2",
          "Achievement_replay", "Achievement_replay_classic_1", "Achievement_replay_egg_2",
          "Achievement_hundredstep", "Setting_AnimTime", "Setting_GreyLine", "Setting_SE",
          "Setting_BGM", "Setting_Dark"}) {
      // Any key may get any of these, so number keys also meet strings and no value at all.
      // INT_MAX / 9 + 1 is the smallest number that overflows an int when multiplied by the nine
      // levels of a page.
      saved[key] = OneOf<StoredValue>({{},
                                       INT_MIN,
                                       -1,
                                       0,
                                       1,
                                       2,
                                       Below(70),
                                       46341,
                                       INT_MAX / 9 + 1,
                                       INT_MAX,
                                       "",
                                       "7",
                                       "egg",
                                       "classic"});
    }
    return saved;
  }

  Vec2 Somewhere() {
    // Three quarters of the places fall on the central square, where the board is, a tenth on a
    // wider area and the rest on named buttons. Undo is listed twice to double its share.
    const int luck = Below(100);
    if (luck < 75) return Within({900, 900});
    if (luck < 85) return Within({1300, 2100});
    return OneOf({kBack, kTopRight, kLogo, kHeart, kGameName, kStart, kAchievements, kSettings,
                  kPageLeft, kPageRight, LevelButton(1), LevelButton(2), kUndo, kUndo, kRestart,
                  kNextLevel, kMinus, kPlus});
  }

  void Act(Player& player) {
    const int luck = Below(200);
    if (luck < 150) {
      player.PushTap(Somewhere());
    } else if (luck < 170) {
      // A step and an undo, all before the next frame.
      const Vec2 first = Within({900, 900});
      for (const Vec2 place : {first, first + Within({600, 600}), kUndo}) player.PushTap(place);
    } else if (luck < 198) {
      // Kinds are drawn one by one, so an Up may come without a Down. The integer division gives
      // finger 1 for one value in eight and finger 0 otherwise.
      player.Push(OneOf({Down, Move, Move, Up, Cancel, Wheel}), Somewhere(), Below(8) / 7,
                  Within({4000, 0}).x);
    } else if (luck < 199) {
      player.canvas.size = {200 + Below(1500), 350 + Below(2000)};
      player.engine.RepaintAll();
    } else {
      player.engine.stage.Request("Game");  // With whatever the store holds.
    }
    // May run no frame at all, so that inputs pile up for a later one. The steps range from no
    // time to five seconds.
    for (int frames = Below(4); frames > 0; --frames) {
      player.Frame(OneOf({0.0, 0.001, kFrame, 0.06, 0.4, 5.0}));
      Check(player);
    }
    // Taps are ignored while the queue is drawn, so the player mostly lets it run out.
    if (Below(4) == 0) {
      player.Settle();
      Check(player);
    }
  }

  void Check(Player& player) {
    scenesSeen_.insert(player.SceneName());
    // Comparing the records is only needed when something was written.
    if (player.store.values != recorded_) CheckRecords(player);

    const Handle<GameController> game = GameController::gameController;
    // Other scenes have no controller, and a missing or locked level has no board to check.
    if (!game || !game->level) return;
    const Grid model = game->level->GetBlocksColors();
    // Moves and undos may only shift paint, so the model must hold the same cells as at the start
    // of the level.
    ASSERT_EQ(Paint(model), Paint(*game->level->colorLocation));
    // While records wait, the picture lags behind the model, so the two are compared only when the
    // queue is empty.
    if (game->changes.empty()) {
      ASSERT_EQ(player.SeenColors(), model);
    }
  }

  void CheckRecords(Player& player) {
    for (const auto& [key, value] : recorded_) {
      // Null for strings and empty values, which set no limit for what the game writes later.
      const int* before = std::get_if<int>(&value);
      if (before && key == "Level_Unlock_classic") {
        // The fallback is the worst possible value, so a record that disappears fails as well.
        // Best counts use INT_MAX for the same reason.
        ASSERT_GE(player.Stored(key, INT_MIN), *before);
        unlocks_ += player.Stored(key) > *before;
      } else if (before && key.starts_with("GameMinSteps_")) {
        ASSERT_LE(player.Stored(key, INT_MAX), *before);
      }
    }
    recorded_ = player.store.values;
  }

  std::mt19937 random_{static_cast<unsigned>(NumberFromEnvironment("PIGMENT_SEED", 1))};
  Saved recorded_;
  std::set<std::string> scenesSeen_;
  int unlocks_ = 0;
};

TEST_F(RandomPlayer, BreaksNothing) {
  // The division drops a remainder: 15000 inputs make 30 launches of 500.
  const int launches = NumberFromEnvironment("PIGMENT_INPUTS", 15000) / kInputsPerLaunch;
  for (int launch = 0; launch < launches; ++launch) {
    // Sets the baseline to the very store that the Player starts with, so that records of the
    // previous launch are not compared with this one. Even launches start empty, odd ones hostile.
    Player player(recorded_ = launch % 2 == 0 ? Saved() : HostileStore());
    for (int input = 0; input < kInputsPerLaunch; ++input) {
      Act(player);
      // A failed ASSERT in Check leaves only that function, so the run is stopped here, with the
      // numbers needed to find the input again.
      ASSERT_FALSE(HasFailure()) << "launch " << launch << ", input " << input;
    }
  }
  // Guards the test itself: random input that stayed in one scene or did not win would prove
  // little.
  EXPECT_EQ(scenesSeen_.size(), 5) << "the player must get everywhere";
  EXPECT_GT(unlocks_, 0) << "the player must win now and then";
}

}  // namespace
}  // namespace pigment
