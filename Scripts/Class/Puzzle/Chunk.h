#pragma once

#include <map>
#include <vector>

#include "Block.h"

namespace pigment {

class GameController;

// A region of the board. Its cells need not touch. The level owns every cell and region named here.
class Chunk {
 public:
  void AddBlock(Block& block);
  void AddNeighbour(const Chunk& chunk) { neighbours[&chunk] = true; }

  std::vector<int> GetColorList() const;
  bool isEmpty() const;
  // Whether all cells hold the same value, so an empty region is full as well.
  bool isFull() const;

  // Carries paint of `colorId` into an adjacent region that holds no other colour. The move must
  // fill `target` or leave this region empty. The cells change at once, and each is queued on
  // `game` to be shown. A refusal changes nothing and is explained on the current play screen.
  bool MoveTo(GameController& game, Chunk& target, int colorId);

  std::vector<Block*> blocks;               // In row-major order.
  std::map<const Chunk*, bool> neighbours;  // May hold this region itself.
};

}  // namespace pigment
