/*
 * Checks the board of the play screen both by the nodes that a level builds and by the strokes
 * that reach the headless canvas. A Player opens a level, and Game then gives the controller
 * behind it, so a test that calls Game makes its Player first. The pixel test redraws several
 * levels at many window sizes and compares the edges of the strokes, while the others look at
 * single places, settings or sprites.
 */
#include <gmock/gmock.h>

#include <set>

#include "Class/Play/GameController.h"
#include "Headless/Player.h"

namespace pigment {
namespace {

GameController& Game() { return *GameController::gameController; }

// Each child as its x, y, width and height.
std::vector<std::array<float, 4>> PlacesUnder(const Node& parent) {
  std::vector<std::array<float, 4>> places;
  parent.ForEachActiveChild([&](const Node& child) {
    places.push_back({child.position.x, child.position.y, child.size.x, child.size.y});
  });
  return places;
}

TEST(Board, HasAFrameBarsAndCornerPieces) {
  using Place = std::array<float, 4>;
  Player player("classic", 1);
  const auto bars = PlacesUnder(*Game().borderTransform);
  // The frame makes 4, and the other bars lie inside the edges of cells. The top left cell is 300
  // wide and reaches up to 450, so its bar of 15 is centred at 450 - 7.5 = 442.5.
  ASSERT_EQ(bars.size(), 4 + 20);
  EXPECT_THAT(std::vector(bars.begin(), bars.begin() + 6),
              testing::ElementsAre(Place{0, 482.5, 900, 15}, Place{0, -482.5, 900, 15},
                                   Place{-482.5, 0, 15, 900}, Place{482.5, 0, 15, 900},
                                   Place{-300, 442.5, 300, 15}, Place{-442.5, 300, 15, 300}));
  EXPECT_EQ(PlacesUnder(*Game().littleblocks).size(), 4);
  EXPECT_EQ(Game().select->size, (Vec2{300, 300}));
  EXPECT_EQ(Game().wrongInput->size, (Vec2{270, 270}));

  const auto& regions = player.Model().chunks;
  // Region 0 counts itself among its neighbours, region 1 does not.
  EXPECT_THAT(regions[0].neighbours,
              testing::ElementsAre(testing::Key(&regions[0]), testing::Key(&regions[1])));
  EXPECT_THAT(regions[1].neighbours, testing::ElementsAre(testing::Key(&regions[0])));

  player.store.values["Level_Unlock_classic"] = 2;
  player.BeginLevel("classic", 2);
  EXPECT_THAT(PlacesUnder(*Game().littleblocks),
              testing::ElementsAre(Place{150, 150, 30, 30}, Place{150, -150, 30, 30}));
}

TEST(Board, IsCrispAtEverySize) {
  Player player(Saved{{"Level_Unlock_classic", LastLevel()}});
  const std::pair<const char*, int> levels[] = {{"classic", 3},  {"classic", 5},  {"classic", 14},
                                                {"classic", 21}, {"classic", 36}, {"egg", 2},
                                                {"egg", 1}};
  std::vector<int> widths;
  for (int width = 301; width < 1300; width += 37) widths.push_back(width);
  // Multiples of 21 put the edges of seven cells exactly between two pixels.
  for (int width = 315; width < 1300; width += 21) widths.push_back(width);

  for (const auto& [set, num] : levels) {
    player.BeginLevel(set, num);  // Until the reveal, all cells are the same grey.
    const int side = static_cast<int>(player.Model().blocks.size());
    for (const int width : widths) {
      SCOPED_TRACE(testing::Message() << side << " cells, " << width << " pixels");
      player.canvas.size = {width, width * 2 + width % 5};
      player.engine.RepaintAll();
      player.Frame(0);

      const PixelRect card = Viewport(player.canvas.size).ToPixels({{0, 0}, {1020, 1020}});
      std::set<int> xEdges, yEdges, thicknesses, cornerSides;
      for (const Stroke& stroke : player.canvas.picture) {
        const PixelRect box = stroke.box;
        // The union equals the card only for a box that lies wholly on it, so strokes elsewhere on
        // the screen are left out.
        if (box.Union(card) != card) continue;
        if (stroke.color == kEmptyCell) {
          // Cells that meet exactly share an edge, so 3 cells give 4 values in each direction. A
          // gap or an overlap of one pixel would add another.
          xEdges.insert({box.left, box.right});
          yEdges.insert({box.top, box.bottom});
        } else if (stroke.color == kBlack && box.Width() == box.Height()) {
          cornerSides.insert(box.Width());
        } else if (stroke.color == kBlack) {
          thicknesses.insert(std::min(box.Width(), box.Height()));
        }
      }
      ASSERT_EQ(xEdges.size(), side + 1);
      ASSERT_EQ(yEdges.size(), side + 1);
      ASSERT_EQ(thicknesses.size(), 1);
      // Each also holds for an empty set, so a level without corner pieces passes.
      ASSERT_THAT(cornerSides, testing::Each(2 * *thicknesses.begin()));
    }
  }
}

TEST(Board, ShowsGridLinesOnlyWhenTheyAreSwitchedOn) {
  // Only 1 switches the lines on; 2 stands for a stray stored value and counts as off.
  for (const int setting : {0, 1, 2}) {
    const Player player("classic", 1, {{"Setting_GreyLine", setting}});
    const Stroke* lines = player.SpriteStrokeAt({0, 0});
    EXPECT_EQ(lines ? lines->color : kTransparent,
              setting == 1 ? Color::Grey(255, 20 / 255.f) : kTransparent);
  }
}

TEST(Board, PicksSpritesByTheSidesOfACell) {
  const Player player("classic", 1);
  // Each sprite is named after its number, so the path that comes back tells which mask from 0 to
  // 15 was looked up.
  for (int mask = 0; mask < 16; ++mask) Game().BlockBorderImage.push_back({std::to_string(mask)});
  EXPECT_EQ(Game().GetBlockBorderImage(0, 0).path, "12");
  EXPECT_EQ(Game().GetBlockBorderImage(0, 1).path, "5");
  EXPECT_EQ(Game().GetBlockBorderImage(1, 1).path, "3");
  EXPECT_EQ(Game().GetBlockImage(2, 0), Sprite()) << "the scene has no such sprite";
}

}  // namespace
}  // namespace pigment
