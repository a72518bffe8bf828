#pragma once

#include <memory>
#include <vector>

#include "Block.h"
#include "Chunk.h"
#include "Color.h"

namespace pigment {

using Grid = std::vector<std::vector<int>>;  // Rows from the top, each from the left.
using Palette = std::vector<Color>;

inline constexpr Color kRed = Color::Rgb(229, 11, 33);
inline constexpr Color kBlue = Color::Rgb(9, 145, 229);
inline constexpr Color kYellow = Color::Rgb(229, 229, 9);

// One puzzle: its regions, its cells and the paint that it starts with.
class Level {
 public:
  // Malformed data throws std::invalid_argument, with a message that says what is wrong.
  Level(Grid chunksLocation, Grid colorLocation, int chunksNum);
  Level(Grid chunksLocation, Grid colorLocation, int chunksNum, Palette palett);

  // A fresh level to play: it shares the grids and the palette of `level`, and its own cells hold
  // the starting paint, whatever those of `level` hold. Its regions have no neighbours yet.
  Level(const Level& level);
  Level(Level&&) noexcept = default;
  Level& operator=(const Level&) = delete;

  // A snapshot of what every cell holds now.
  Grid GetBlocksColors() const;

  std::vector<Chunk> chunks;                   // By region id.
  std::vector<std::vector<Block>> blocks;      // By row and column.
  std::shared_ptr<const Grid> chunksLocation;  // The region id of each cell.
  std::shared_ptr<const Grid> colorLocation;   // The colour id that each cell starts with.
  int chunksNum;
  std::shared_ptr<const Palette> palett;

 private:
  void Validate() const;
  void Build();
};

}  // namespace pigment
