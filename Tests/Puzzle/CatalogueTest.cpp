/*
 * Checks the built-in levels against kPlans, a table of the shape, paint and difficulty expected
 * of each. The solver finds a solution, and Board replays it with the game's own Chunk::MoveTo, so
 * that an error in the solver's idea of the rules shows up. On the small boards FewestMovesByTrial
 * also searches without the solver and has to arrive at the same length. The remaining tests hold
 * the layouts to rules of composition, such as symmetry, region sizes and no repeats. A new level
 * needs a row in kPlans, or the first test fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Class/Play/GameController.h"
#include "Layout.h"
#include "Levels.h"
#include "Levels/TutorialLevels.h"
#include "Sets.h"
#include "Solver.h"

namespace pigment::lab {
namespace {

// One row per level. Classic 3, for example, has a side of 3, 4 regions and cells {4, 1, 0, 4}:
// four cells without paint, one of colour 0, none of colour 1 and four of colour 2, which adds up
// to its 9 cells.
struct Plan {
  std::string set;
  int number;
  int side;
  int regions;
  std::vector<int> cells;  // Empty ones, then those of each colour id.
  int minMoves;            // The range for the fewest moves.
  int maxMoves;
};

// clang-format off
const std::vector<Plan> kPlans = {
  {"classic",    1, 3,  2, { 8,  1,  0,  0},  1,  1},
  {"classic",    2, 3,  2, { 5,  0,  4,  0},  1,  1},
  {"classic",    3, 3,  4, { 4,  1,  0,  4},  3,  3},
  {"classic",    4, 3,  3, { 4,  2,  3,  0},  3,  3},
  {"classic",    5, 4,  4, { 7,  2,  0,  7},  5,  5},
  {"classic",    6, 4,  7, { 9,  2,  3,  2},  6,  6},
  {"classic",    7, 4,  7, {10,  2,  3,  1},  9,  9},
  {"classic",    8, 4,  8, { 8,  3,  2,  3},  7,  7},
  {"classic",    9, 4,  5, { 4,  4,  4,  4},  8,  8},
  {"classic",   10, 4,  8, { 6,  3,  4,  3},  6,  6},
  {"classic",   11, 4,  6, { 5,  4,  3,  4},  6,  6},
  {"classic",   12, 4,  9, { 4,  4,  5,  3},  9,  9},
  {"classic",   13, 4,  6, { 4,  4,  4,  4},  8,  8},
  {"classic",   14, 5,  8, {13,  4,  3,  5},  5,  5},
  {"classic",   15, 5,  8, { 9,  5,  6,  5},  7,  7},
  {"classic",   16, 5,  9, {10,  5,  5,  5}, 10, 10},
  {"classic",   17, 5,  8, { 7,  7,  7,  4}, 10, 10},
  {"classic",   18, 5,  8, { 9,  8,  3,  5}, 30, 30},
  {"classic",   19, 5, 10, {11,  5,  3,  6}, 10, 10},
  {"classic",   20, 5,  6, {12,  6,  3,  4}, 10, 10},
  {"classic",   21, 6, 11, {17,  6,  7,  6}, 18, 18},
  {"classic",   22, 6, 11, {19,  6,  5,  6}, 18, 18},
  {"classic",   23, 6, 11, {15,  6, 10,  5}, 16, 16},
  {"classic",   24, 6, 12, {12, 10,  7,  7}, 13, 13},
  {"classic",   25, 6, 12, {12,  9,  6,  9}, 20, 20},
  {"classic",   26, 6, 10, { 9,  7,  8, 12}, 12, 12},
  {"classic",   27, 6, 11, {13, 10,  6,  7}, 14, 14},
  {"classic",   28, 6, 12, {10,  7,  9, 10}, 17, 17},
  {"classic",   29, 6, 13, { 9,  9,  8, 10}, 22, 22},
  {"classic",   30, 6, 10, {11,  7,  8, 10}, 12, 12},
  {"classic",   31, 6, 13, { 7, 14,  8,  7}, 26, 26},
  {"classic",   32, 6, 13, { 8, 10,  8, 10}, 13, 13},
  {"classic",   33, 6, 12, {12, 10, 10,  4}, 18, 18},
  {"classic",   34, 6,  9, {12,  4,  8, 12}, 21, 21},
  {"classic",   35, 6, 21, { 9,  9,  9,  9}, 13, 17},
  {"classic",   36, 7, 15, {22,  7, 13,  7}, 15, 18},
  {"classic",   37, 7, 15, {13, 13, 12, 11}, 17, 24},
  {"classic",   38, 7, 16, {20,  9, 12,  8}, 19, 19},
  {"classic",   39, 7, 15, {12, 12, 14, 11}, 29, 35},
  {"classic",   40, 7, 16, {19, 13,  4, 13}, 17, 17},
  {"classic",   41, 7, 15, {18, 17,  4, 10}, 18, 22},
  {"classic",   42, 7, 15, {20,  8, 11, 10}, 30, 34},
  {"classic",   43, 7, 17, { 9, 16, 15,  9}, 20, 20},
  {"classic",   44, 7, 17, {18, 11,  9, 11}, 19, 19},
  {"classic",   45, 7, 16, {15, 10,  9, 15}, 18, 18},
  {"classic",   46, 6, 11, { 6, 10, 10, 10}, 18, 18},
  {"classic",   47, 6,  7, {13,  5,  8, 10}, 10, 10},
  {"classic",   48, 6, 11, { 8, 14,  9,  5}, 22, 22},
  {"classic",   49, 6,  8, {12,  7, 13,  4}, 39, 39},
  {"classic",   50, 6, 12, {16,  7,  7,  6}, 12, 12},
  {"classic",   51, 6, 12, {17,  6,  8,  5}, 17, 17},
  {"classic",   52, 6, 12, { 8, 11, 11,  6}, 17, 17},
  {"classic",   53, 6, 11, { 6,  8, 11, 11}, 19, 19},
  {"classic",   54, 6,  7, { 9,  8, 10,  9}, 13, 13},
  {"classic",   55, 6, 11, {11, 14,  7,  4}, 21, 21},
  {"classic",   56, 6, 10, { 9,  9, 11,  7}, 23, 23},
  {"classic",   57, 6, 11, {16,  7,  6,  7}, 27, 27},
  {"classic",   58, 6, 13, { 6, 10, 10, 10}, 17, 17},
  {"classic",   59, 6, 17, { 7,  9, 10, 10}, 15, 15},
  {"classic",   60, 6, 10, { 6, 10, 10, 10}, 16, 16},
  {"classic",   61, 6, 13, { 6, 10, 10, 10}, 20, 20},
  {"classic",   62, 6, 11, { 6, 10, 10, 10}, 19, 19},
  {"classic",   63, 6, 10, { 6, 10, 10, 10}, 19, 19},
  {"Tutorials",  1, 3,  2, { 8,  1,  0,  0},  1,  1},
  {"egg",        1, 9, 22, {33, 20, 12, 16}, 30, 34},  // Too large to prove: as the beam solves it.
  {"egg",        2, 8,  8, {36, 16,  9,  3}, 14, 14},
  {"egg",        3, 9, 10, {35, 8, 7, 4, 13, 5, 6, 3}, 11, 11},
  {"Egg_58",     1, 9,  6, {35, 27,  8, 11}, 22, 22},
};
// clang-format on

// The levels before these teach the rules, and the 4 by 4 boards have no room to be choosy.
constexpr int kFirstComposedLevel = 6;
constexpr int kFirstRoomyLevel = 14;

const Levels kCatalogue;

// Numbers count from 1, as the player sees them. An unknown set or number throws from at().
const Level& LevelOf(std::string_view set, int number) {
  return kCatalogue.levels.at(std::string(set)).at(number - 1);
}

Layout LayoutOf(const Level& level) { return Layout::FromGrid(*level.chunksLocation); }

std::string NameOf(const Plan& plan) { return plan.set + " " + std::to_string(plan.number); }

// Gives an empty shape when the region holds none of that colour. With kNoColor it gives the cells
// without paint.
Shape CellsHolding(const Chunk& chunk, int colorId) {
  Shape cells;
  for (const Block* block : chunk.blocks) {
    if (block->colorId == colorId) cells.set(BitOf({block->x, block->y}));
  }
  return cells;
}

// A level in play under the game's own rule, with nothing of the solver in it.
class Board {
 public:
  // A copied level starts without neighbours, so they are linked here from the cells that touch
  // above and to the left. Link works in both directions, which covers the cells below and to the
  // right. Each cell must belong to a region, because Link follows belongChunk without a check.
  explicit Board(const Level& original) : level(original) {
    for (size_t i = 0; i < level.blocks.size(); ++i) {
      for (size_t j = 0; j < level.blocks.size(); ++j) {
        if (i > 0) Link(level.blocks[i][j], level.blocks[i - 1][j]);
        if (j > 0) Link(level.blocks[i][j], level.blocks[i][j - 1]);
      }
    }
  }

  bool Play(Move move) {
    Chunk& source = level.chunks.at(move.from);
    // A move within one region, or of a colour that the source lacks, is turned down here and does
    // not reach MoveTo.
    if (move.from == move.to || CellsHolding(source, move.colorId).none()) return false;
    // The records of the previous move are of no use here and would pile up over a long search.
    game.changes.clear();
    return source.MoveTo(game, level.chunks.at(move.to), move.colorId);
  }

  // A region is full when its cells all hold one value, and no paint counts as a value too. A
  // solved board may therefore have regions that are wholly unpainted.
  bool IsSolved() const { return std::ranges::all_of(level.chunks, &Chunk::isFull); }

  // The colours of each region, sorted, since their places in it make no difference.
  Grid Save() const {
    Grid saved;
    for (const Chunk& chunk : level.chunks) {
      std::ranges::sort(saved.emplace_back(chunk.GetColorList()));
    }
    return saved;
  }

  // Puts the sorted colours back in the order of each region's cells. The paint may land on other
  // cells than before, but the count of each colour in a region is the same, and that is what Save
  // compares.
  void Restore(const Grid& saved) {
    for (size_t id = 0; id < saved.size(); ++id) {
      for (size_t i = 0; i < saved[id].size(); ++i) {
        level.chunks[id].blocks[i]->colorId = saved[id][i];
      }
    }
  }

 private:
  static void Link(Block& a, Block& b) {
    a.belongChunk->AddNeighbour(*b.belongChunk);
    b.belongChunk->AddNeighbour(*a.belongChunk);
  }

  Level level;
  GameController game;
};

// Offers Chunk::MoveTo every move in every position. Slow, but it cannot overlook a legal move.
int FewestMovesByTrial(const Level& level) {
  // Searches breadth first: `layer` holds the positions first reached with moves - 1 moves, so the
  // first solved board gives the smallest number. The start itself is not tested, so it must not
  // be solved already.
  Board board(level);
  std::set<Grid> seen = {board.Save()};
  std::vector<Grid> layer = {board.Save()};
  for (int moves = 1; !layer.empty(); ++moves) {
    // The exchange takes the current layer out and leaves an empty one, so new positions can be
    // added while the old ones are walked through.
    for (const Grid& position : std::exchange(layer, {})) {
      board.Restore(position);
      for (int from = 0; from < level.chunksNum; ++from) {
        for (int to = 0; to < level.chunksNum; ++to) {
          for (int colorId = 0; colorId < std::ssize(*level.palett); ++colorId) {
            // A refused move leaves the paint untouched, so the position needs no restoring before
            // the next try.
            if (!board.Play({from, to, colorId})) continue;
            if (board.IsSolved()) return moves;
            // A legal move can change nothing, as when the target is already full of that colour.
            // Such a result is in `seen` already and is dropped here, which also keeps the search
            // from going round in circles.
            if (seen.insert(board.Save()).second) layer.push_back(board.Save());
            board.Restore(position);
          }
        }
      }
    }
  }
  // The positions ran out without a solved one.
  return -1;
}

TEST(Catalogue, HoldsFourSetsAndAgreesWithTheChooser) {
  std::map<std::string, size_t> sizes;
  for (const auto& [key, levels] : kCatalogue.levels) sizes[key] = levels.size();
  const std::map<std::string, size_t> expected = {
      {"classic", 63}, {"Tutorials", 1}, {"egg", 3}, {"Egg_58", 1}};
  EXPECT_EQ(sizes, expected);

  std::map<std::string, size_t> planned;
  for (const Plan& plan : kPlans) ++planned[plan.set];
  EXPECT_EQ(planned, sizes) << "each level needs its row in kPlans";
  EXPECT_EQ(TutorialLevels().levels.size(), expected.size());
  // The chooser keeps its own count of the classic levels, which has to follow the catalogue.
  EXPECT_EQ(Sets().sets.at("classic").maxCount, std::ssize(kCatalogue.levels.at("classic")));
}

TEST(Catalogue, EveryLevelHasItsPlannedShapeAndPaint) {
  for (const Plan& plan : kPlans) {
    SCOPED_TRACE(NameOf(plan));
    const Level& level = LevelOf(plan.set, plan.number);
    // Level refuses grids that are too small but ignores surplus cells, so the exact size is
    // checked here. The loops further down rely on it, hence ASSERT.
    for (const Grid& grid : {*level.chunksLocation, *level.colorLocation}) {
      ASSERT_EQ(std::ssize(grid), plan.side);
      for (const auto& row : grid) ASSERT_EQ(std::ssize(row), plan.side);
    }

    // The count of cells takes its length from the palette, and so checks that too.
    std::vector<int> cells(1 + level.palett->size());
    for (const Chunk& chunk : level.chunks) {
      // kNoColor is -1, so the shift by one puts cells without paint in slot 0 and colour 0 in
      // slot 1.
      for (const int colorId : chunk.GetColorList()) ++cells.at(1 + colorId);
    }
    EXPECT_EQ(cells, plan.cells);
    // Egg 3 alone has a palette other than red, blue and yellow.
    EXPECT_EQ((*level.palett != Palette{kRed, kBlue, kYellow}), NameOf(plan) == "egg 3");

    const Layout layout = LayoutOf(level);
    EXPECT_EQ(level.chunksNum, plan.regions);
    ASSERT_EQ(std::ssize(layout.regions), plan.regions);
    for (int id = 0; id < plan.regions; ++id) {
      // Region 0 of Egg_58 is meant to lie in several pieces; all other regions must hang
      // together.
      const bool isSplit = plan.set == "Egg_58" && id == 0;
      // Asked separately, because IsOnePiece accepts an empty shape, as the test of composed
      // levels needs it to.
      EXPECT_TRUE(layout.regions[id].any()) << "region " << id;
      EXPECT_EQ(IsOnePiece(layout.regions[id]), !isSplit) << "region " << id;
    }
  }
}

TEST(Catalogue, EveryLevelIsAsHardAsPlannedAndYieldsToTheRealRule) {
  for (const Plan& plan : kPlans) {
    SCOPED_TRACE(NameOf(plan));
    const Level& level = LevelOf(plan.set, plan.number);
    const Position start = StartingPosition(level);
    // The full search is too much for egg 1, so its solution need not be the shortest, and its
    // range in kPlans is that of the guided search.
    const auto solution = NameOf(plan) == "egg 1" ? FindGuided(start) : FindShortest(start);
    ASSERT_TRUE(solution);
    EXPECT_GE(std::ssize(solution->moves), plan.minMoves);
    EXPECT_LE(std::ssize(solution->moves), plan.maxMoves);
    if (plan.set == "classic" && plan.number >= kFirstRoomyLevel) {
      // At least three quarters of the regions must take part in the solution, written without
      // fractions. With 8 regions, 4 * 6 = 24 reaches 3 * 8 = 24, so 6 are enough and 5 are not.
      EXPECT_GE(4 * CountTouchedRegions(solution->moves), 3 * plan.regions);
    }

    Board board(level);
    for (const Move& move : solution->moves) {
      // A board that is solved before the last move would mean that the solution is longer than it
      // needs to be.
      ASSERT_FALSE(board.IsSolved());
      ASSERT_TRUE(board.Play(move));
    }
    EXPECT_TRUE(board.IsSolved());
  }
}

// A replay shows that the solver's moves are legal, but not that it knows all the legal ones.
TEST(Catalogue, TheRealRuleAllowsNoShortcutOnTheSmallBoards) {
  // Stops before the 5 by 5 boards, since trying every move in every position grows quickly with
  // the board.
  for (int number = 1; number < kFirstRoomyLevel; ++number) {
    const Level& level = LevelOf("classic", number);
    EXPECT_EQ(FewestMovesByTrial(level), std::ssize(Solve(level))) << "classic " << number;
  }
}

TEST(Catalogue, TheClassicLevelsAreComposedAndUnlikeEachOther) {
  std::vector<Layout> earlier;
  for (const Level& level : kCatalogue.levels.at("classic")) {
    // Taken before the layout is added to `earlier`, so the first level gets number 1.
    const int number = static_cast<int>(earlier.size()) + 1;
    SCOPED_TRACE("classic " + std::to_string(number));
    const Layout layout = LayoutOf(level);
    for (size_t i = 0; i < earlier.size(); ++i) {
      // A layout that is a turned copy of an earlier one counts as a repeat. The message gives the
      // number of that earlier level.
      for (const Turn turn : kTurns) EXPECT_FALSE(layout.TurnsInto(earlier[i], turn)) << i + 1;
    }
    earlier.push_back(layout);

    if (number < kFirstComposedLevel) continue;
    // A layout without symmetry passes if at least three quarters of its regions are rectangles,
    // for instance 9 of 12.
    EXPECT_TRUE(layout.Symmetry() || 4 * layout.CountRectangles() >= 3 * level.chunksNum);
    for (const Chunk& chunk : level.chunks) {
      // Within a region the cells of one colour must touch each other, and so must the unpainted
      // ones. A colour that the region lacks gives an empty shape, which passes.
      for (const int colorId : {kNoColor, 0, 1, 2}) {
        EXPECT_TRUE(IsOnePiece(CellsHolding(chunk, colorId))) << "colour " << colorId;
      }
    }

    if (number < kFirstRoomyLevel) continue;
    // No region may cover more than a third of the board: on 5 by 5 cells that allows 8, since 3 *
    // 9 = 27 is more than 25.
    EXPECT_LE(3 * layout.LargestArea(), layout.side * layout.side);
    // At most half of the regions may be single cells, so 5 of 11 pass and 6 do not.
    EXPECT_LE(2 * layout.CountSingleCells(), level.chunksNum);
  }
}

TEST(Catalogue, TheFirstEggIsAMirroredFlowerOnAStand) {
  const Level& level = LevelOf("egg", 1);
  const Layout layout = LayoutOf(level);
  for (const Turn turn : kTurns) EXPECT_TRUE(layout.TurnsInto(layout, turn));
  for (const int corner : {0, 4, 15, 19}) EXPECT_TRUE(level.chunks[corner].isEmpty());
  // These regions are single cells of colour 2, since the whole list has to equal {2}.
  for (const int dot : {1, 3, 5, 8, 12, 14, 16, 18, 20}) {
    EXPECT_EQ(level.chunks[dot].GetColorList(), std::vector{2});
  }

  Grid colors = *level.colorLocation;
  // The paint of each row reads the same from both ends.
  for (const auto& row : colors) EXPECT_TRUE(std::equal(row.begin(), row.end(), row.rbegin()));
  for (const int column : {3, 4, 5}) {
    // The stand is the one part without a counterpart at the top. The exchange checks its three
    // cells in the bottom row and wipes them from the copy, so that the rows can then be compared
    // from top to bottom.
    EXPECT_EQ(std::exchange(colors.back()[column], kNoColor), 2) << "the stand";
  }
  EXPECT_TRUE(std::equal(colors.begin(), colors.end(), colors.rbegin()));
}

}  // namespace
}  // namespace pigment::lab
