#pragma once

#include <array>
#include <bitset>
#include <vector>

namespace pigment::lab {

inline constexpr int kMaxSide = 9;

struct Cell {
  int row;
  int column;
};

// A set of cells, one bit each. The rows are a bit longer than any board, so that a shift sideways
// never carries a cell into the next row.
using Shape = std::bitset<128>;
inline constexpr int kRowBits = kMaxSide + 1;

inline int BitOf(Cell cell) { return cell.row * kRowBits + cell.column; }
inline int Area(const Shape& shape) { return static_cast<int>(shape.count()); }

Shape Rectangle(Cell topLeft, int height, int width);
// In row-major order.
std::vector<Cell> CellsOf(const Shape& shape);
// The cells that share a side with the shape, whether or not they are on the board.
Shape Around(const Shape& shape);
bool IsOnePiece(const Shape& shape);
// A rectangle has 4, an L has 6, a T or a ring 8, a cross 12.
int Corners(const Shape& shape);
inline bool IsRectangle(const Shape& shape) { return Corners(shape) == 4 && IsOnePiece(shape); }

// The eight ways to lay a square board onto itself.
enum class Turn {
  None,
  LeftRight,
  Half,
  TopBottom,
  Diagonal,
  AntiDiagonal,
  Quarter,
  ThreeQuarters
};
inline constexpr std::array kTurns = {Turn::None,      Turn::LeftRight,    Turn::Half,
                                      Turn::TopBottom, Turn::Diagonal,     Turn::AntiDiagonal,
                                      Turn::Quarter,   Turn::ThreeQuarters};

Cell Turned(Cell cell, Turn turn, int side);
Shape Turned(const Shape& shape, Turn turn, int side);

}  // namespace pigment::lab
