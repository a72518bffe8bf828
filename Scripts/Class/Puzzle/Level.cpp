/*
 * Turns a grid of region ids and a grid of colour ids into cells and regions that point at each
 * other. The public constructors store the grids, validate them and then build; the copy
 * constructor shares the stored data and only builds. Because of the pointers, neither the cells
 * nor the regions may move in memory after Build.
 */
#include "Level.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace pigment {
namespace {

[[noreturn]] void Reject(const std::string& fault) {
  throw std::invalid_argument("malformed level: " + fault);
}

// An id is -1 for "none", or an index into a list of `count` things.
void ValidateId(const std::string& kind, int id, size_t count, size_t row, size_t column) {
  if (id == -1 || (id >= 0 && static_cast<size_t>(id) < count)) return;
  Reject(kind + " id " + std::to_string(id) + " in row " + std::to_string(row) + ", column " +
         std::to_string(column) + ", but there are " + std::to_string(count) + " " + kind + "s");
}

}  // namespace

// With these three colours, the valid colour ids are 0 to 2, and -1 for none.
Level::Level(Grid chunksLocation, Grid colorLocation, int chunksNum)
    : Level(std::move(chunksLocation), std::move(colorLocation), chunksNum,
            {kRed, kBlue, kYellow}) {}

Level::Level(Grid chunksLocation, Grid colorLocation, int chunksNum, Palette palett)
    : chunksLocation(std::make_shared<const Grid>(std::move(chunksLocation))),
      colorLocation(std::make_shared<const Grid>(std::move(colorLocation))),
      chunksNum(chunksNum),
      palett(std::make_shared<const Palette>(std::move(palett))) {
  // Build indexes the grids and the regions unchecked, so validation has to come first.
  Validate();
  Build();
}

// Copying the cells would leave them pointing at the other level's regions, so they are built
// anew. The shared data is const and has already passed Validate.
Level::Level(const Level& level)
    : chunksLocation(level.chunksLocation),
      colorLocation(level.colorLocation),
      chunksNum(level.chunksNum),
      palett(level.palett) {
  Build();
}

Grid Level::GetBlocksColors() const {
  Grid colors;
  for (const auto& row : blocks) {
    auto& rowColors = colors.emplace_back();
    for (const Block& block : row) rowColors.push_back(block.colorId);
  }
  return colors;
}

void Level::Validate() const {
  const Grid& regions = *chunksLocation;
  const Grid& colors = *colorLocation;
  // Checked first because the count is converted to an unsigned type below, where a negative one
  // would turn huge.
  if (chunksNum < 0) Reject("the region count is negative");
  if (regions.empty()) Reject("the region grid is missing");
  // A larger colour grid is accepted, and its surplus is ignored.
  if (colors.size() < regions.size()) Reject("the colour grid has fewer rows than the region grid");
  for (size_t i = 0; i < regions.size(); ++i) {
    if (colors[i].size() < regions[i].size()) {
      Reject("colour row " + std::to_string(i) + " is shorter than its region row");
    }
    for (size_t j = 0; j < regions[i].size(); ++j) {
      ValidateId("region", regions[i][j], chunksNum, i, j);
      ValidateId("colour", colors[i][j], palett->size(), i, j);
    }
  }
}

void Level::Build() {
  // The regions get their final number before any cell is added, since AddBlock stores their
  // addresses in the cells.
  chunks.resize(chunksNum);
  blocks.resize(chunksLocation->size());
  for (int i = 0; i < std::ssize(blocks); ++i) {
    const std::vector<int>& regionRow = (*chunksLocation)[i];
    blocks[i].reserve(regionRow.size());  // Regions point at the cells, which must never move.
    for (int j = 0; j < std::ssize(regionRow); ++j) {
      Block& block = blocks[i].emplace_back(regionRow[j], (*colorLocation)[i][j]);
      block.SetPosition(i, j);
      if (block.belong != kNoChunk) chunks[block.belong].AddBlock(block);
    }
  }
}

}  // namespace pigment
