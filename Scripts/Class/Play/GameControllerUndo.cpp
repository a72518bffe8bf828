// The buttons under the board: undo, start again, and go on to the next level.

#include <limits>

#include "Class/Achievements/Achievement.h"
#include "Class/Achievements/AchievementIds.h"
#include "Class/Play/GameController.h"
#include "Levels/OpenLevel.h"
#include "Services.h"
#include "Sets.h"
#include "Tools/SceneNames.h"

namespace pigment {

// Both achievements ask for "more than ten".
constexpr int kTimesForAchievement = 11;

void GameController::WithdrawLeft() {
  // Records still queued would paint over the restored board.
  if (isPlaying || finish || !changes.empty() || withdrawdata.empty()) return;

  for (auto& row : level->blocks) {
    for (Block& block : row) block.colorId = withdrawdata.back()[block.x][block.y];
  }
  withdrawdata.pop_back();
  ReFreshBlocks();
  ReFresh();
  UnChosen();
  if (++withdrawcnt >= kTimesForAchievement) Achievement::SetAchieved(kWithdrawAchievement, 1);
}

void GameController::ReFreshBlocks() {
  for (const auto& row : level->blocks) {
    for (const Block& block : row) Paint(block.x, block.y, block.colorId);
  }
}

void GameController::ReplayTrigger() {
  if (Achievement::GetAchieved(kReplayAchievement)) return;

  const std::string counter = "replay_" + set + "_" + std::to_string(num);
  int tries = Achievement::GetAchievedCnt(counter);
  if (tries < std::numeric_limits<int>::max()) ++tries;  // A file can hold any count.
  Achievement::SetAchieved(counter, tries, Keep::Highest);
  if (tries >= kTimesForAchievement) Achievement::SetAchieved(kReplayAchievement, 1);
}

// Like NextLevel, this stores the set again: another copy of the game may have chosen its own.
void GameController::Reopen() { OpenLevel(set, num); }

void GameController::NextLevel() {
  // The last request wins, so this one counts only for a set that the catalogue lacks.
  if (set != kClassicSet) RequestScene(kMainScene);

  const auto list = levels->levels.find(set);
  if (list == levels->levels.end()) return;
  if (num >= std::ssize(list->second)) return RequestScene(kLevelsScene);
  OpenLevel(set, num + 1);
}

}  // namespace pigment
