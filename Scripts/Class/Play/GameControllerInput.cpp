// What a tap on the board does: select, swap, move, and win.

#include <algorithm>
#include <utility>

#include "Class/Achievements/Achievement.h"
#include "Class/Achievements/AchievementIds.h"
#include "Class/Play/GameController.h"
#include "Services.h"
#include "Sets.h"
#include "Tools/AudioController.h"
#include "Tools/StoredKeys.h"

namespace pigment {

constexpr float kSwapSeconds = 0.05f;
constexpr double kWrongInputSeconds = 0.1;

// Taps are ignored while a recolouring or the win is being shown. The first tap chooses a cell and
// the second acts on it, then always clears the choice, even after a refusal.
void GameController::Input(int x, int y) {
  if (isPlaying || finish) return;

  Block& tapped = level->blocks[x][y];
  if (!chosen) {
    Choose(tapped);
  } else {
    if (chosen != &tapped) Step(tapped);
    UnChosen();
  }
  if (Finished()) RecordWin();
}

void GameController::Choose(Block& tapped) {
  // An empty cell is never chosen, so Step always has paint to carry.
  if (tapped.colorId == kNoColor) return;
  chosen = &tapped;
  chosenX = tapped.x;
  chosenY = tapped.y;
  select->position = CellCentre(chosenX, chosenY);
}

void GameController::UnChosen() {
  chosen = nullptr;
  select->position = kParkingPosition;
}

void GameController::Step(Block& tapped) {
  // The snapshot must precede the change: undo restores it, and the number of snapshots is the
  // step count.
  withdrawdata.push_back(level->GetBlocksColors());
  if (tapped.belong == chosen->belong) {
    Swap(tapped);
  } else if (!chosen->belongChunk->MoveTo(*this, *tapped.belongChunk, chosen->colorId)) {
    withdrawdata.pop_back();  // A refused move is no step.
    ShowWrongInput(tapped.x, tapped.y);
  }
}

void GameController::Swap(Block& tapped) {
  // After the exchange each cell already holds its new colour, so the records below queue what the
  // cells now hold.
  std::swap(chosen->colorId, tapped.colorId);
  changes.emplace_back(chosenX, chosenY, chosen->colorId, kSwapSeconds);
  changes.emplace_back(tapped.x, tapped.y, tapped.colorId, kSwapSeconds);
}

void GameController::ShowWrongInput(int x, int y) {
  // A little off the cell's centre, and elsewhere each time, so that it looks like a slip.
  const auto slip = [this](int index) {
    // With maxLen 5, index 0 drifts by 3 * (0 - 2) = -6, so its offset lies around -16 to 4; index
    // 4 gives -4 to 16.
    const int drift = 3 * (index - maxLen / 2);
    return static_cast<float>(RandomInt(drift - 10, drift + 10));
  };
  wrongInput->position = CellCentre(x, y) + Vec2{slip(y), slip(x)};

  // Without this, the timer of an earlier refusal would park the new mark too soon.
  if (hasWrongInput) Stop(wrongCoroutine);
  wrongCoroutine = Run(WrongInputReturnBack());
  hasWrongInput = true;
  AudioController::PlaySE(kRefusalEffect);
}

Routine GameController::WrongInputReturnBack() {
  co_await Seconds(kWrongInputSeconds);
  wrongInput->position = kParkingPosition;
  hasWrongInput = false;
}

bool GameController::Finished() const {
  // This reads the model, so a win is known before the queued colours are on screen.
  return std::all_of(level->chunks.begin(), level->chunks.end(),
                     [](const Chunk& chunk) { return chunk.isFull() || chunk.isEmpty(); });
}

void GameController::RecordWin() {
  const int steps = static_cast<int>(withdrawdata.size());
  // Only the newest unlocked level opens another: with 7 stored, winning 7 stores 8, while winning
  // 3 again leaves it alone.
  if (set == kClassicSet && Storage().GetInt(UnlockKey(set), 1) == num) {
    Storage().SetInt(UnlockKey(set), num + 1, Keep::Highest);
  }
  if (steps >= 100) Achievement::SetAchieved(kHundredStepsAchievement, 1);
  if (steps >= 50) Achievement::SetAchieved(kFiftyStepsAchievement, 1);
  Storage().SetInt(MinStepsKey(set, num), steps, Keep::Lowest);
  // Blocks further taps and undo, and lets OnFrame start the win once the queue is empty.
  finish = true;
}

}  // namespace pigment
