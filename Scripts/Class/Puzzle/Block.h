#pragma once

namespace pigment {

class Chunk;

inline constexpr int kNoColor = -1;
inline constexpr int kNoChunk = -1;

// One cell of the board. Only `colorId` changes once the level is built.
struct Block {
  Block(int belong, int colorId) : colorId(colorId), belong(belong) {}

  void SetPosition(int row, int column) {
    x = row;
    y = column;
  }

  int colorId;                   // Index into the palette, or kNoColor.
  int belong;                    // Index of the cell's region, or kNoChunk.
  Chunk* belongChunk = nullptr;  // That region; the level owns both.
  int x = 0;                     // Row, from the top.
  int y = 0;                     // Column, from the left.
};

}  // namespace pigment
