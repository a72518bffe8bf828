/*
 * Works backwards from a finished picture to a puzzle. Each attempt draws several layouts whose
 * regions can be filled whole with the commissioned paint, keeps the calmest, and lets Anneal look
 * for a starting position on it that the Critic rates well. The first draft without a shortfall
 * becomes the level. One random generator runs through all of this, so the order of the draws is
 * part of what a seed stands for.
 */
#include "Designer.h"

#include <stdexcept>

#include "Annealer.h"

namespace pigment::lab {
namespace {

constexpr int kCanvasTries = 20'000;
constexpr int kFillTries = 200;
constexpr int kCanvasesToCompare = 5;

// A layout with a finished picture on it. The search scrambles that into a puzzle.
struct Canvas {
  Layout layout;
  Position solved;
};

// One try at using up the paint on whole regions.
std::optional<Position> TryFill(Position position, Paint paint, Random& random) {
  for (int colorId = 0; colorId < kMaxColors; ++colorId) {
    while (paint[colorId] > 0) {
      std::vector<Region*> fitting;
      for (Region& region : position) {
        // Regions are filled to the brim, so any with room left is still blank. The choice is
        // never undone: with 5 cells of paint and blank regions of 3 and 4, either pick leaves a
        // remainder that fits nowhere, and the try fails.
        if (region.Room() > 0 && region.size <= paint[colorId]) fitting.push_back(&region);
      }
      if (fitting.empty()) return std::nullopt;
      Region& region = *random.OneOf(fitting);
      region.paint[colorId] = region.size;
      paint[colorId] -= region.size;
    }
  }
  return position;
}

Canvas AnyCanvas(const Commission& c, Random& random) {
  for (int i = 0; i < kCanvasTries; ++i) {
    // A layout drawn by hand is the same in every round, so only the filling varies.
    const auto layout = c.layout ? c.layout : TryLayout(c.side, c.regions, c.style, random);
    if (!layout) continue;
    const Position blank = BlankPosition(*layout);
    for (int j = 0; j < kFillTries; ++j) {
      if (const auto solved = TryFill(blank, c.paint, random)) return {*layout, *solved};
    }
  }
  throw std::runtime_error("found no such layout whose regions take up the paint exactly");
}

// Single cells and thin strips make a picture busy; broad blocks make it calm.
int Busyness(const Layout& layout) {
  const Shape board = Rectangle({0, 0}, layout.side, layout.side);
  int borders = 0;
  // Cells next to a region count once for every region they adjoin, so long outlines cost more.
  // The mask drops what lies beyond the edge of the board.
  for (const Shape& region : layout.regions) borders += Area(Around(region) & board);
  return borders + 3 * layout.CountSingleCells();
}

Canvas CalmCanvas(const Commission& commission, Random& random) {
  Canvas best = AnyCanvas(commission, random);
  for (int i = 1; i < kCanvasesToCompare; ++i) {
    const Canvas other = AnyCanvas(commission, random);
    // Only a strictly calmer canvas replaces the best, so the first one stays when all share a
    // hand-drawn layout.
    if (Busyness(other.layout) < Busyness(best.layout)) best = other;
  }
  return best;
}

}  // namespace

Level Design(const Commission& commission, std::ostream& progress) {
  // Created once, outside the loop. Seeding it anew for each attempt would repeat the first
  // attempt every time.
  Random random(commission.seed);
  for (int attempt = 1; attempt <= commission.attempts; ++attempt) {
    const auto [layout, solved] = CalmCanvas(commission, random);
    Critic critic(commission, layout);
    const Draft draft = Anneal(solved, critic, random);
    // The line is flushed at once, so it can be seen while the next attempt runs.
    progress << "attempt " << attempt << ": " << draft.moves << " moves, " << draft.touched
             << " regions touched, " << draft.states << " states, " << draft.blemishes
             << " blemishes" << std::endl;
    // Blemishes do not matter here. Only the moves and the touched regions decide.
    if (draft.shortfall == 0) {
      return {layout.ToGrid(), draft.picture.ToGrid(layout.side), commission.regions};
    }
  }
  throw std::runtime_error("found no such level; try more attempts, or another seed or style");
}

}  // namespace pigment::lab
