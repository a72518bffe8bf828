/*
 * Treats a set of cells as bits, so that moving a whole shape is one shift. Rectangle builds
 * shapes, Around finds their border, and IsOnePiece and Corners answer questions by combining
 * shifted copies. CellsOf goes back to single cells, which Turned maps one at a time.
 */
#include "Shape.h"

namespace pigment::lab {

Shape Rectangle(Cell topLeft, int height, int width) {
  // A width of 3 gives 0b111, one row's pattern, which the loop shifts to each row's first cell.
  const Shape line((1u << width) - 1);
  Shape shape;
  for (int i = 0; i < height; ++i) shape |= line << BitOf({topLeft.row + i, topLeft.column});
  return shape;
}

std::vector<Cell> CellsOf(const Shape& shape) {
  std::vector<Cell> cells;
  const size_t area = shape.count();
  cells.reserve(area);
  for (int bit = 0; cells.size() < area; ++bit) {
    if (shape[bit]) cells.push_back({bit / kRowBits, bit % kRowBits});
  }
  return cells;
}

Shape Around(const Shape& shape) {
  return (shape << 1 | shape >> 1 | shape << kRowBits | shape >> kRowBits) & ~shape;
}

bool IsOnePiece(const Shape& shape) {
  if (shape.none()) return true;
  Shape reached;
  Shape fresh = Rectangle(CellsOf(shape).front(), 1, 1);
  while (fresh.any()) {
    reached |= fresh;
    // Around leaves out what is already reached, so this holds only new cells and the loop ends
    // once none are left.
    fresh = Around(reached) & shape;
  }
  return reached == shape;
}

int Corners(const Shape& shape) {
  // The outline turns wherever an odd number of the four cells around a point are inside.
  return Area(shape ^ shape << 1 ^ shape << kRowBits ^ shape << (kRowBits + 1));
}

Cell Turned(Cell cell, Turn turn, int side) {
  const auto [top, left] = cell;
  const int bottom = side - 1 - top;
  const int right = side - 1 - left;
  // clang-format off
  switch (turn) {
    case Turn::None:          break;
    case Turn::LeftRight:     return {top, right};
    case Turn::Half:          return {bottom, right};
    case Turn::TopBottom:     return {bottom, left};
    case Turn::Diagonal:      return {left, top};
    case Turn::AntiDiagonal:  return {right, bottom};
    // On a side of 5, cell (0, 1) goes to (1, 4), a clockwise turn.
    case Turn::Quarter:       return {left, bottom};
    case Turn::ThreeQuarters: return {right, top};
  }
  // clang-format on
  return cell;
}

Shape Turned(const Shape& shape, Turn turn, int side) {
  Shape image;
  for (const Cell cell : CellsOf(shape)) image.set(BitOf(Turned(cell, turn, side)));
  return image;
}

}  // namespace pigment::lab
