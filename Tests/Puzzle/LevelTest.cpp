/*
 * Covers how a Level is built from its two grids, what a copy shares with its original, which data
 * the constructor refuses and when a Chunk counts as full or empty. Blocks and chunks point at
 * each other inside one level, so several checks compare addresses and not just values.
 */
#include "Level.h"

#include <gmock/gmock.h>

#include "LevelTable.h"

namespace pigment {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Level, TakesItsShapeFromTheRegionGrid) {
  // The colour 99 lies beyond the two columns of the region grid and is ignored. Region id -1
  // leaves a cell without a region, and region 2 exists through the count alone.
  const Level level({{0, 1}, {-1, 0}}, {{2, -1, 99}, {0, 1}}, 3);
  EXPECT_EQ(level.GetBlocksColors(), (Grid{{2, -1}, {0, 1}}));
  EXPECT_THAT(level.chunks[0].blocks,
              testing::ElementsAre(&level.blocks[0][0], &level.blocks[1][1]));
  EXPECT_EQ(level.blocks[0][1].belongChunk, &level.chunks[1]);
  EXPECT_EQ(level.blocks[1][0].belongChunk, nullptr);
  EXPECT_TRUE(level.chunks[2].isFull() && level.chunks[2].isEmpty()) << "a region without cells";
}

TEST(Level, CopyStartsAfreshAndSharesTheGrids) {
  Level played({{0, 1}}, {{0, -1}}, 2, {kBlack});
  // Paint and neighbours are changed first, to show that the copy is built from the starting grids
  // and not from the state of play.
  played.blocks[0][0].colorId = kNoColor;
  played.chunks[0].AddNeighbour(played.chunks[1]);

  const Level copy(played);
  EXPECT_EQ(copy.GetBlocksColors(), (Grid{{0, -1}}));
  EXPECT_TRUE(copy.chunks[0].neighbours.empty());
  // The copy's chunks must point at its own blocks, or playing it would change the original.
  EXPECT_EQ(copy.chunks[0].blocks.front(), &copy.blocks[0][0]);
  // These three compare pointers: the copy uses the same grids and palette and does not duplicate
  // them.
  EXPECT_EQ(copy.chunksLocation, played.chunksLocation);
  EXPECT_EQ(copy.colorLocation, played.colorLocation);
  EXPECT_EQ(copy.palett, played.palett);
}

TEST(Level, RefusesMalformedDataAndSaysWhy) {
  const struct {
    Grid regions, colors;
    int count;
    const char* message;
  } cases[] = {
      {{}, {}, 1, "region grid is missing"},
      {{{0}}, {{0}}, -1, "count is negative"},
      {{{0}, {0}}, {{0}}, 1, "fewer rows"},
      {{{0, 0}}, {{0}}, 1, "colour row 0 is shorter"},
      {{{0, 2}}, {{0, 0}}, 2, "region id 2 in row 0, column 1"},
      {{{-2}}, {{0}}, 1, "region id -2"},
      {{{0}}, {{3}}, 1, "colour id 3"},
  };
  // Ids have to stay below their count: region 2 is too high for a count of 2, and colour 3 for
  // the three colours of the default palette.
  for (const auto& c : cases) {
    EXPECT_THAT([&] { Level(c.regions, c.colors, c.count); },
                ThrowsMessage<std::invalid_argument>(HasSubstr(c.message)));
  }
  EXPECT_THROW((LevelTable{1, "a a | R X"}.ToLevel()), std::invalid_argument);
}

TEST(Chunk, IsFullOfOneValueAndEmptyOfPaint) {
  const Level level = LevelTable{4, "aa bb cc dd | .. YY R. RB"}.ToLevel();
  // In the order of the regions: no paint at all, all yellow, half painted, two colours.
  const std::pair<bool, bool> fullAndEmpty[] = {
      {true, true}, {true, false}, {false, false}, {false, false}};
  for (int i = 0; i < level.chunksNum; ++i) {
    EXPECT_EQ(std::pair(level.chunks[i].isFull(), level.chunks[i].isEmpty()), fullAndEmpty[i]) << i;
  }
}

}  // namespace
}  // namespace pigment
