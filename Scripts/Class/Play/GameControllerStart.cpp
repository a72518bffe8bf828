// Opens the stored level and fills in what stands around the board.

#include <array>

#include "Class/Achievements/Achievement.h"
#include "Class/Achievements/AchievementIds.h"
#include "Class/Play/GameController.h"
#include "Services.h"
#include "Sets.h"
#include "Tools/Enter.h"
#include "Tools/Settings.h"
#include "Tools/StoredKeys.h"

namespace pigment {

// clang-format off
constexpr std::array kClassicTips{
    "<b>挥动画笔</b>\n试着用你的画笔触碰“颜料”，然后点击相邻的区域！（这将使“颜料”进行移动）",
    "画布上已经描上了不同的画域。画域要么<b>留白</b>，要么<b>填满</b>某一种“颜料”，这就是你的<b>目标</b>。",
    "要记住，你的画笔只能将“颜料”带到相邻的画域。只要足够多，“颜料”总会尽可能的填满你想要带到的画域。",
    "“颜料”有着它自己的想法：你每次挥动画笔，要么<b>填满</b>“颜料”带到的画域，要么让原有的画域<b>“留白”</b>。",
    "在挥动画笔时，“颜料”总不希望与其他“颜料”<b>混匀</b>。因此，在挥动画笔时，“颜料”不能带到有其他“颜料”的画域。",
};
// clang-format on
constexpr const char* kEgg58Tip = "里里外外?";

constexpr std::array kEggAchievements{kEgg1Achievement, kEgg2Achievement, kEgg3Achievement};

// The catalogue, the set and the number must be in place before FindPlayableLevel reads them.
// Without a playable level no board is built, but the last two calls still run.
void GameController::OnStart() {
  Enter::SetAnimSpeed(0);
  if (!levels) levels.emplace();
  gameController = this;

  // These defaults open nothing, since FindPlayableLevel refuses a number below 1.
  set = Storage().GetString(kSetKey, "wrong");
  num = Storage().GetInt(kLevelNumKey, -1);
  Log("level number " + std::to_string(num));

  if (const Level* original = FindPlayableLevel()) Open(*original);
  GrantEntryAchievement();
  ShowMinSteps();
}

// Levels count from 1, so number 1 is entry 0. Null means an unknown set, a number out of range or
// a classic level still locked; other sets have no lock. The result points into the catalogue.
const Level* GameController::FindPlayableLevel() const {
  const auto list = levels->levels.find(set);
  if (list == levels->levels.end() || num < 1 || num > std::ssize(list->second)) return nullptr;
  if (set == kClassicSet && num > Storage().GetInt(UnlockKey(set), 1)) return nullptr;
  return &list->second[num - 1];
}

void GameController::Open(const Level& original) {
  animTime = AnimTimeStep();
  // The copy has cells of its own, so play leaves the catalogue's level as it was.
  level.emplace(original);
  levelnumModel->text = set == kClassicSet ? std::to_string(num) : "?";
  // Must come before AddChange, whose records are painted on the cells built here.
  BuildBlocks();
  Tutorials();
  AddChange();
  ReFresh();
}

void GameController::Tutorials() {
  const bool isLesson = set == kClassicSet && num >= 1 && num <= std::ssize(kClassicTips);
  if (!isLesson && set != kEgg58Set) return;
  tutorialObject->active = true;
  tutorialText->text = isLesson ? kClassicTips[num - 1] : kEgg58Tip;
}

// Goes by the stored set and number alone, whether or not a level was opened.
void GameController::GrantEntryAchievement() const {
  if (set == kEggSet && num >= 1 && num <= std::ssize(kEggAchievements)) {
    Achievement::SetAchieved(kEggAchievements[num - 1], 1);
  }
  if (set == kEgg58Set) Achievement::SetAchieved(kEgg58Achievement, 1);
}

void GameController::ShowMinSteps() {
  const bool isScored = set != kClassicSet || num > std::ssize(kClassicTips);
  const std::optional<int> best = Storage().FindInt(MinStepsKey(set, num));
  // The label's own text serves as the prefix, so a second call would append the number twice.
  minStepText->text = isScored && best ? minStepText->text + std::to_string(*best) : "";
}

}  // namespace pigment
