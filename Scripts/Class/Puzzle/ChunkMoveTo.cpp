// The move rule. It reports to the play screen, so this one file is built with the screens.

#include <algorithm>
#include <string>

#include "Chunk.h"
#include "Class/Play/GameController.h"

namespace pigment {
namespace {

using Cells = std::vector<Block*>;

constexpr float kMoveSeconds = 0.15f;  // For each of a move's two halves, however large it is.
constexpr float kLongestCellSeconds = 0.05f;

Cells CellsOf(const Chunk& chunk, int colorId) {
  Cells cells;
  for (Block* block : chunk.blocks) {
    if (block->colorId == colorId) cells.push_back(block);
  }
  return cells;
}

bool HoldsOnly(const Chunk& chunk, int colorId) {
  const std::vector<int> colors = chunk.GetColorList();
  return std::all_of(colors.begin(), colors.end(),
                     [&](int color) { return color == colorId || color == kNoColor; });
}

void Recolor(GameController& game, const Cells& cells, int colorId) {
  for (Block* cell : cells) {
    const float wait = kMoveSeconds / static_cast<float>(cells.size());
    cell->colorId = colorId;
    game.changes.emplace_back(cell->x, cell->y, colorId, std::min(wait, kLongestCellSeconds));
  }
}

bool Refuse(const std::string& reason) {
  if (GameController::gameController) GameController::gameController->WarningMsg(reason);
  return false;
}

}  // namespace

bool Chunk::MoveTo(GameController& game, Chunk& target, int colorId) {
  if (!neighbours.contains(&target)) return Refuse("起始区域和目标区域并非*相邻*！");
  if (!HoldsOnly(target, colorId)) return Refuse("目标区域只能有一种颜色！");

  Cells paint = CellsOf(*this, colorId);
  Cells room = CellsOf(target, kNoColor);
  if (paint.size() >= room.size()) {
    // Fills the target, taking the paint from the last cell backwards.
    std::reverse(paint.begin(), paint.end());
    paint.resize(room.size());
  } else if (HoldsOnly(*this, colorId)) {
    // Empties this region into the target's first free cells.
    room.resize(paint.size());
  } else {
    return Refuse("需要保证每次移动使起始区域*清空*，或*填满*目标区域！");
  }
  Recolor(game, paint, kNoColor);
  Recolor(game, room, colorId);
  return true;
}

}  // namespace pigment
