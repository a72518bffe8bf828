// Shows the queued recolourings one by one and, after the last of a solved level, the win.

#include "Class/Play/GameController.h"
#include "Tools/AudioController.h"

namespace pigment {

constexpr double kPauseBeforeWin = 0.3;

// The reveal of a new level.
void GameController::AddChange() {
  const float wait = 1 / static_cast<float>(Rows() * Columns());
  for (const auto& row : level->blocks) {
    for (const Block& block : row) {
      if (block.colorId != kNoColor) changes.emplace_back(block.x, block.y, block.colorId, wait);
    }
  }
}

void GameController::ReFresh() { withdraw->interactable = !withdrawdata.empty(); }

void GameController::OnFrame() {
  if (isPlaying || (changes.empty() && !finish)) return;
  isPlaying = true;
  Run(changes.empty() ? FinishAnim() : change());
}

Routine GameController::change() {
  const BlockChange record = changes.front();
  AudioController::PlaySE(kRecolorEffect);
  co_await Seconds(timerset[animTime - 1] * record.waitTime);

  Paint(record.x, record.y, record.toColorId);
  co_await EndOfFrame();

  changes.pop_front();
  co_await NextFrame();

  isPlaying = false;
  if (changes.empty()) ReFresh();
}

// Leaves `isPlaying` set, so that nothing starts after it.
Routine GameController::FinishAnim() {
  co_await Seconds(kPauseBeforeWin);
  uiFinished->active = true;
  uiFinishedPanel->active = true;
  winText->text = "W I N\n<size=100>steps used: " + std::to_string(withdrawdata.size()) + "</size>";
  co_await NextFrame();
}

void GameController::Paint(int i, int j, int colorId) {
  blocksInGame[i][j]->Get<Image>()->color =
      colorId == kNoColor ? kEmptyCell : (*level->palett)[colorId];
}

}  // namespace pigment
