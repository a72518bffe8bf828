/*
 * Keeps a region's list of cells in step with each cell's pointer back to it, and judges from
 * their colours whether the region is empty or uniform.
 */
#include "Chunk.h"

#include <algorithm>

namespace pigment {

void Chunk::AddBlock(Block& block) {
  blocks.push_back(&block);
  block.belongChunk = this;
}

std::vector<int> Chunk::GetColorList() const {
  std::vector<int> colors;
  colors.reserve(blocks.size());
  for (const Block* block : blocks) colors.push_back(block->colorId);
  return colors;
}

bool Chunk::isEmpty() const {
  return std::all_of(blocks.begin(), blocks.end(),
                     [](const Block* block) { return block->colorId == kNoColor; });
}

bool Chunk::isFull() const {
  return std::all_of(blocks.begin(), blocks.end(), [this](const Block* block) {
    // A region without cells never gets here, so front() has a cell to return.
    return block->colorId == blocks.front()->colorId;
  });
}

}  // namespace pigment
