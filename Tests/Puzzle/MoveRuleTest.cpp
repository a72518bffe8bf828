/*
 * Plays single moves with Chunk::MoveTo and compares the verdict, the paint afterwards and the
 * BlockChange records left in the controller. A move may leave paint behind if it fills the
 * target, or leave room if it empties the source.
 */
#include <gtest/gtest.h>

#include "Class/Play/GameController.h"
#include "LevelTable.h"

namespace pigment {
namespace {

// Each case is one row of cells, in which red is moved from region a to region b.
TEST(MoveRule, FillsTheTargetOrEmptiesTheSource) {
  const struct {
    const char* before;
    const char* after;  // Null for a refusal.
    // The source cells come first, then the target cells. The wait belongs to each record and is
    // shorter for larger moves: with four cells moved it is 0.15 / 4 = 0.0375 instead of 0.05.
    std::vector<int> columnsInOrder;
    float wait = 0.05f;
  } cases[] = {
      {"aaa bb | RRR ..", "aaa bb | R.. RR", {2, 1, 3, 4}},
      {"aaa bbb | RYR R..", "aaa bbb | .Y. RRR", {2, 0, 4, 5}},
      {"aaa bbbb | R.R .R..", "aaa bbbb | ... RRR.", {0, 2, 3, 5}},
      {"aaaa bbbb | RRRR ....", "aaaa bbbb | .... RRRR", {3, 2, 1, 0, 4, 5, 6, 7}, 0.15f / 4},
      {"aa b | R. R", "aa b | R. R", {}},
      {"aa bb | RR .B", nullptr, {}},
      {"aa bbb | RY ...", nullptr, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    Level level = LevelTable{2, c.before}.ToLevel();
    // Linking from a to b is enough for a move in that direction.
    level.chunks[0].AddNeighbour(level.chunks[1]);
    GameController game;

    EXPECT_EQ(level.chunks[0].MoveTo(game, level.chunks[1], 0), c.after != nullptr);
    // A refused move must leave the paint as it was.
    const Grid after = LevelTable{2, c.after ? c.after : c.before}.Colors();
    EXPECT_EQ(level.GetBlocksColors(), after);
    std::deque<BlockChange> records;
    for (const int column : c.columnsInOrder)
      records.emplace_back(0, column, after[0][column], c.wait);
    EXPECT_EQ(game.changes, records);
  }
}

}  // namespace
}  // namespace pigment
