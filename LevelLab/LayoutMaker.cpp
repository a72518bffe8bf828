// Tiles the board with rectangles, then joins neighbours into Ls, Ts and rings until the count is
// right. Whatever is done to one place is done to its images as well.

#include "LayoutMaker.h"

#include <algorithm>

namespace pigment::lab {
namespace {

constexpr int kJoinTries = 40;

bool IsSmallEnough(const Shape& shape, int side) { return 3 * Area(shape) <= side * side; }

// Whether the eye takes the shape in at once: a rectangle, an L, or something with an axis.
bool IsPlain(const Shape& shape, int side) {
  if (Corners(shape) <= 6) return true;
  const auto atOrigin = [](const Shape& s) { return s >> BitOf(CellsOf(s).front()); };
  return Corners(shape) <= 12 && std::ranges::any_of(kTurns, [&](Turn turn) {
           return turn != Turn::None && atOrigin(Turned(shape, turn, side)) == atOrigin(shape);
         });
}

// The tile and its distinct images, or nothing if they would overlap.
std::vector<Shape> WithImages(const Shape& tile, int side, const Style& style) {
  std::vector<Shape> tiles = {tile};
  for (const Turn turn : style.symmetries) {
    const Shape image = Turned(tile, turn, side);
    if (std::ranges::count(tiles, image) > 0) continue;
    if ((image & tile).any()) return {};
    tiles.push_back(image);
  }
  return tiles;
}

Layout Tile(int side, int largestTile, const Style& style, Random& random) {
  Layout layout{side, {}};
  Shape bare = Rectangle({0, 0}, side, side);
  while (bare.any()) {
    const Cell corner = CellsOf(bare).front();
    const int height = 1 + random.Below(side - corner.row);
    const int width = 1 + random.Below(side - corner.column);
    const Shape tile = Rectangle(corner, height, width);
    if ((tile & ~bare).any() || Area(tile) > largestTile) continue;
    for (const Shape& image : WithImages(tile, side, style)) {
      layout.regions.push_back(image);
      bare &= ~image;
    }
  }
  return layout;
}

// Makes one region of all those that `bridge` covers a part of.
void Join(Layout& layout, const Shape& bridge) {
  const auto isBridged = [&](const Shape& region) { return (region & bridge).any(); };
  Shape joined;
  for (const Shape& region : layout.regions) {
    if (isBridged(region)) joined |= region;
  }
  std::erase_if(layout.regions, isBridged);
  layout.regions.push_back(joined);
}

Layout WithRandomJoin(Layout layout, const Style& style, Random& random) {
  // The smaller of two draws, so that crumbs are swept up first.
  Shape region = random.OneOf(layout.regions);
  if (const Shape other = random.OneOf(layout.regions); Area(other) < Area(region)) region = other;

  const Shape board = Rectangle({0, 0}, layout.side, layout.side);
  const Shape bridge = region | Rectangle(random.OneOf(CellsOf(Around(region) & board)), 1, 1);
  Join(layout, bridge);
  for (const Turn turn : style.symmetries) Join(layout, Turned(bridge, turn, layout.side));
  return layout;
}

bool IsComposed(const Layout& layout, const Style& style) {
  const int irregular = static_cast<int>(layout.regions.size()) - layout.CountRectangles();
  if (style.symmetries.empty() && 8 * irregular > std::ssize(layout.regions)) return false;
  return std::ranges::all_of(layout.regions, [&](const Shape& region) {
    return IsSmallEnough(region, layout.side) && IsPlain(region, layout.side);
  });
}

}  // namespace

const std::vector<Style>& Styles() {
  using enum Turn;
  static const std::vector<Style> styles = {
      {"rectangles", {}},
      {"mirror", {LeftRight}},
      {"diagonal", {Diagonal}},
      {"half-turn", {Half}},
      {"two-mirrors", {LeftRight, TopBottom, Half}},
      {"two-diagonals", {Diagonal, AntiDiagonal, Half}},
      {"quarter-turn", {Quarter, Half, ThreeQuarters}},
  };
  return styles;
}

std::optional<Layout> TryLayout(int side, int regionCount, const Style& style, Random& random) {
  Layout layout = Tile(side, 2 + random.Below(side * side / 3 - 1), style, random);
  for (int i = 0; i < kJoinTries && std::ssize(layout.regions) > regionCount; ++i) {
    const Layout joined = WithRandomJoin(layout, style, random);
    if (std::ssize(joined.regions) >= regionCount && IsComposed(joined, style)) layout = joined;
  }
  if (std::ssize(layout.regions) != regionCount) return std::nullopt;
  if (2 * layout.CountSingleCells() > regionCount) return std::nullopt;

  // Letters in reading order make the printed table easy to follow.
  std::ranges::sort(layout.regions, {}, [](const Shape& s) { return BitOf(CellsOf(s).front()); });
  return layout;
}

}  // namespace pigment::lab
