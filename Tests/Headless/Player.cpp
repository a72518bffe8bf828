/*
 * Drives the game through taps on the canvas and reads the results from the level model, the drawn
 * picture, the store and the speaker. Cells are turned into canvas points by CentreOf, which both
 * the taps and the colour checks go through. The methods that use Model() need a play screen that
 * is already open.
 */
#include "Headless/Player.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Class/Play/GameController.h"
#include "Levels.h"
#include "Scenes.h"
#include "Solver.h"

namespace pigment {

int LastLevel() { return static_cast<int>(Levels().levels.at("classic").size()); }

Player::Player(Saved saved) : Headless(GameScenes(), std::move(saved)) { Settle(); }

Player::Player(const std::string& set, int num, Saved saved) : Player(std::move(saved)) {
  // Emplace leaves an unlock that came with `saved` as it is.
  if (set == "classic") store.values.emplace("Level_Unlock_classic", num);
  BeginLevel(set, num);
  Settle();
  // Drops the sounds of the launch and the reveal, so that Heard counts from the first move on.
  speaker.effects.clear();
}

void Player::BeginLevel(const std::string& set, int num) {
  // The choice goes straight into the stored values and has to be there before the frame that
  // opens the play screen.
  store.values["Set"] = set;
  store.values["Level_Num"] = num;
  engine.stage.Request("Game");
  Frame();
}

void Player::Press(Vec2 place, int times) {
  for (int i = 0; i < times; ++i) {
    Tap(place);
    Settle();
  }
}

void Player::TapCells(Cell from, Cell to) {
  Tap(CentreOf(from));
  Tap(CentreOf(to));
}

void Player::Move(Cell from, Cell to) {
  TapCells(from, to);
  Settle();
}

void Player::WasteSteps(int steps) {
  for (const Chunk& chunk : Model().chunks) {
    // Looks for two neighbours in the region's list of cells with the same paint. Swapping them
    // leaves the colours as they were, so the same pair serves for all the steps.
    const auto pair = std::ranges::adjacent_find(chunk.blocks, [](const Block* a, const Block* b) {
      return a->colorId != kNoColor && a->colorId == b->colorId;
    });
    if (pair == chunk.blocks.end()) continue;
    for (int i = 0; i < steps; ++i) Move({pair[0]->x, pair[0]->y}, {pair[1]->x, pair[1]->y});
    return;
  }
  FAIL() << "this level has no two cells to swap";
}

int Player::Solve() {
  const std::vector<lab::Move> moves = lab::Solve(Model());
  for (const lab::Move& move : moves) {
    // The plan is made in full beforehand, but it names regions and colours, not cells. The cell
    // to tap is looked up again before each move, since the earlier moves have shifted the paint.
    const Block* from =
        *std::ranges::find(Model().chunks[move.from].blocks, move.colorId, &Block::colorId);
    const Block* to = Model().chunks[move.to].blocks.front();
    Move({from->x, from->y}, {to->x, to->y});
  }
  return static_cast<int>(moves.size());
}

const Level& Player::Model() const { return GameController::gameController->level.value(); }

Vec2 Player::CentreOf(Cell cell) const {
  // The board is 900 units wide whatever its size. With 3 rows a cell is 300 wide, and cell (0, 0)
  // has its centre at (-300, 300).
  const float width = 900 / static_cast<float>(Model().blocks.size());
  return {-450 + width * (static_cast<float>(cell.column) + 0.5f),
          450 - width * (static_cast<float>(cell.row) + 0.5f)};
}

Grid Player::SeenColors() const {
  const Palette& palette = *Model().palett;
  Grid seen;
  for (const auto& row : Model().blocks) {
    seen.emplace_back();
    for (const Block& block : row) {
      const Color color = ColorAt(CentreOf({block.x, block.y}));
      const auto paint = std::ranges::find(palette, color);
      // Grey 229 is how a cell without paint looks; another colour outside the palette becomes -2
      // and so matches no id in the model.
      const int noPaint = color == Color::Grey(229) ? kNoColor : -2;
      seen.back().push_back(paint == palette.end() ? noPaint
                                                   : static_cast<int>(paint - palette.begin()));
    }
  }
  return seen;
}

int Player::Stored(const std::string& key, int fallback) {
  const StoredValue value = store.Read(key);
  return std::holds_alternative<int>(value) ? std::get<int>(value) : fallback;
}

int Player::Heard(const std::string& clip) const {
  return static_cast<int>(std::ranges::count(speaker.effects, clip));
}

}  // namespace pigment
