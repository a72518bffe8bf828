/*
 * Turns a position, which gives the amount of each colour in every region, into a picture that
 * says which cells they cover. For each region, ChoicesFor finds and remembers the least cluttered
 * coats, which Lay builds recursively from patches grown by Brush. Depict starts from the first
 * coat of each region, then swaps among the equals to calm the whole, and counts what remains as
 * blemishes.
 */
#include "Brushwork.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace pigment::lab {
namespace {

constexpr int kHarmonyPasses = 3;
constexpr int kRestlessnessPerBlemish = 3;

enum class Stroke { Rows, Squares };

// Grows one patch from a corner of `bare`, which `turn` picks. Smaller than asked if it is stuck.
Shape Brush(const Shape& bare, int area, Stroke stroke, Turn turn) {
  std::vector<Cell> cells = CellsOf(bare);
  const auto seen = [&](Cell cell) { return Turned(cell, turn, kMaxSide); };
  // The keys see the board turned while `cells` keeps the real positions, so one sweep serves
  // every turn.
  const Cell origin = seen(std::ranges::min(cells, {}, [&](Cell c) { return BitOf(seen(c)); }));
  std::ranges::sort(cells, {}, [&](Cell cell) {
    const auto [row, column] = seen(cell);
    // The ring around the origin in which the cell lies: from row 2, column 3, a cell at row 3,
    // column 5 gives max(1, 2) = 2. Squares fills ring by ring, Rows simply row by row.
    const int square = std::max(row - origin.row, std::abs(column - origin.column));
    return std::tuple(stroke == Stroke::Squares ? square : 0, row, column);
  });

  Shape patch = Rectangle(cells.front(), 1, 1);
  while (Area(patch) < area) {
    const Shape edge = Around(patch);
    // Searches from the start each time, so an early cell that was out of reach is taken as soon
    // as the patch gets to it.
    const auto next = std::ranges::find_if(cells, [&](Cell cell) { return edge[BitOf(cell)]; });
    if (next == cells.end()) break;
    patch.set(BitOf(*next));
  }
  return patch;
}

std::vector<Shape> PatchesIn(const Shape& bare, int area) {
  std::vector<Shape> patches;
  for (const Stroke stroke : {Stroke::Rows, Stroke::Squares}) {
    for (const Turn turn : kTurns) {
      const Shape patch = Brush(bare, area, stroke, turn);
      // Turns often agree on a patch, and each duplicate would repeat a whole branch of Lay.
      if (Area(patch) == area && std::ranges::count(patches, patch) == 0) patches.push_back(patch);
    }
  }
  return patches;
}

// A rectangle counts 1, an L 3, a T 5. A lone cell is a speck, and counts 2.
int ClutterOf(const Shape& patch) {
  // Lay also asks about the bare remainder, which is empty when paint fills the region.
  if (patch.none()) return 0;
  return Area(patch) == 1 ? 2 : Corners(patch) - 3;
}

}  // namespace

Grid Picture::ToGrid(int side) const {
  Grid grid(side, std::vector<int>(side, kNoColor));
  for (int colorId = 0; colorId < kMaxColors; ++colorId) {
    for (const Cell cell : CellsOf(colors[colorId])) grid[cell.row][cell.column] = colorId;
  }
  return grid;
}

std::optional<Picture> Brushwork::Depict(const Position& position) {
  std::vector<const Choices*> choices;
  std::vector<Coat> chosen;
  Coat whole;
  int clutter = 0;
  for (int id = 0; id < std::ssize(position); ++id) {
    const Choices& tidiest = ChoicesFor(id, position[id].paint);
    // No order of the colours fitted, so the position has no picture.
    if (tidiest.coats.empty()) return std::nullopt;
    choices.push_back(&tidiest);
    chosen.push_back(tidiest.coats.front());
    whole = whole ^ chosen.back();
    // Only clutter beyond the region's own shape counts: an L filled with one colour has 3 - 3 =
    // 0.
    clutter += std::max(0, tidiest.clutter - ClutterOf(layout.regions[id]));
  }

  // Each region in turn takes the coat that best suits the rest of the picture.
  for (int pass = 0; pass < kHarmonyPasses; ++pass) {
    for (size_t id = 0; id < position.size(); ++id) {
      if (choices[id]->coats.size() == 1) continue;
      const Coat rest = whole ^ chosen[id];
      // The current coat is among the candidates, so restlessness cannot rise. A region's coats
      // all have equal clutter, so the sum above stays right.
      chosen[id] = std::ranges::min(choices[id]->coats, {},
                                    [&](const Coat& coat) { return Restlessness(rest ^ coat); });
      whole = rest ^ chosen[id];
    }
  }
  // The division drops the remainder: a restlessness of 8 adds 2.
  return Picture{whole.patches, clutter + Restlessness(whole) / kRestlessnessPerBlemish};
}

// Serves both to add and to remove: applying the same coat twice cancels it, which is how Depict
// lifts one region out of the whole.
Brushwork::Coat Brushwork::Coat::operator^(const Coat& other) const {
  Coat sum = *this;
  for (int colorId = 0; colorId < kMaxColors; ++colorId) {
    sum.patches[colorId] ^= other.patches[colorId];
    sum.images[colorId] ^= other.images[colorId];
  }
  return sum;
}

const Brushwork::Choices& Brushwork::ChoicesFor(int region, const Paint& paint) {
  // A region that cannot be laid is remembered too, as an empty list. Depict holds pointers to
  // entries while it adds others, so `known` must not move them.
  const auto [entry, isNew] = known.try_emplace({region, paint});
  if (isNew) Lay(layout.regions[region], paint, {}, 0, entry->second);
  return entry->second;
}

// Tries every order of the colours that are still to be laid, and every patch for each.
void Brushwork::Lay(const Shape& bare, const Paint& paint, const Coat& laid, int clutter,
                    Choices& best) {
  // Clutter only grows on the way down, so a worse branch cannot recover. Equal ones go on,
  // because ties are kept.
  if (!best.coats.empty() && clutter > best.clutter) return;
  if (Total(paint) == 0) {
    if (!IsOnePiece(bare)) return;
    clutter += ClutterOf(bare);
    if (best.coats.empty() || clutter < best.clutter) best = {clutter, {}};
    // Different orders can end in the same patches. The images follow from the patches, so
    // comparing those is enough.
    const bool isNew = std::ranges::count(best.coats, laid.patches, &Coat::patches) == 0;
    if (clutter == best.clutter && isNew) best.coats.push_back(laid);
    return;
  }
  for (int colorId = 0; colorId < kMaxColors; ++colorId) {
    if (paint[colorId] == 0) continue;
    Paint rest = paint;
    rest[colorId] = 0;
    Coat more = laid;
    for (const Shape& patch : PatchesIn(bare, paint[colorId])) {
      more.patches[colorId] = patch;
      if (symmetry) more.images[colorId] = Turned(patch, *symmetry, layout.side);
      Lay(bare & ~patch, rest, more, clutter + ClutterOf(patch), best);
    }
  }
}

// Low when the colours gather in a few plain masses, and each is answered across the layout's
// symmetry by a mass of the same shape, in whatever colour.
int Brushwork::Restlessness(const Coat& whole) const {
  int restlessness = 0;
  Shape painted;
  Shape paintedImage;
  for (int colorId = 0; colorId < kMaxColors; ++colorId) {
    const Shape& color = whole.patches[colorId];
    if (color.none()) continue;
    painted |= color;
    paintedImage |= whole.images[colorId];
    restlessness += Corners(color);
    if (!symmetry) continue;

    // The cells by which the colour differs from its nearest image. Two masses of 4 cells that
    // share 3 differ by 2; the cap of 8 is what they would give if they shared none.
    int unanswered = 2 * Area(color);
    for (const Shape& image : whole.images) {
      if (image.any()) unanswered = std::min(unanswered, Area(color ^ image));
    }
    restlessness += unanswered;
  }
  // Counts cells where paint lies opposite bare board, whatever the colours.
  if (symmetry) restlessness += Area(painted ^ paintedImage);
  return restlessness + Corners(painted);
}

}  // namespace pigment::lab
