/*
 * Holds the puzzles outside the classic set, drawn as the same kind of table, and builds three
 * lists from them for the catalogue, where the place in a list is the level's number. All but one
 * use the default palette; the third egg level has its own letters and its own colours, which must
 * stay in step. The tutorial has the same board as the first classic level but is a separate
 * table, so a change to one does not reach the other.
 */
#include "LevelLists.h"
#include "LevelTable.h"

namespace pigment {
namespace {

// clang-format off
constexpr LevelTable kTutorial{2, R"(
  a a a | . . .
  a b a | . . .
  a a a | . R .
)"};

// The picture mirrors about its middle column, in regions and paints alike, with the single cell m
// at the centre ringed by l. An edit to one half needs its match in the other.
constexpr LevelTable kEgg1{22, R"(
  a a b c c c d e e | . . Y . . . Y . .
  a h h h c g g g e | . . . B B B . . .
  i h h h c g g g f | Y . . R R R . . Y
  j h h l l l g g k | Y B R R R R R B Y
  j j j l m l k k k | . B R R Y R R B .
  j v v l l l n n k | Y B R R R R R B Y
  u v v v r n n n o | Y . . R R R . . Y
  t v v v r n n n p | . . . B B B . . .
  t t s r r r q p p | . . Y Y Y Y Y . .
)"};

// Regions and paints are independent: region a alone, the top left block, starts with an unpainted
// row, a yellow one and a red one.
constexpr LevelTable kEgg2{8, R"(
  a a a b b b b b | . . . . . . . .
  a a a b b b b b | Y Y Y R R R R R
  a a a b b b b b | R R R R R R R R
  f f f e e e e c | R R R . . . . B
  f f f e e e e c | . . . . . . . B
  f f f e e e e d | . . . . . . . .
  f f f e e e e d | . . . . . . . .
  f f f g g g h d | B B B B B B B .
)"};

// The last string replaces the default RBY, so the ids differ from those of the other tables: here
// Y is 3 and B is 6, not 2 and 1.
constexpr LevelTable kEgg3{10, R"(
  b c d e f g h i j | . . . . . . . . .
  b c d e f g h i j | A . . . . . . . .
  b c d e f g h i j | A . . . . . . . .
  b c d e f g h a j | A G . . . P . P .
  b c a e f g h a j | A G . . . P . P B
  b c a e a g h a j | A G A S Y P . P B
  a c a e a a h a j | Y G A S Y Y S Y B
  a a a e a a h a a | Y Y Y S Y Y S Y Y
  a a a a a a a a a | Y R R R R R R R R
)", "RAGYSPB"};

// Region a is in two pieces, so paint crosses from the border to the centre in one move.
constexpr LevelTable kEgg58{6, R"(
  a a a a a a a a a | R . R R R B B B B
  b b b b b b b b a | R . R . . . . . B
  b c d d d d d b a | R . R . . . . . B
  b c e f f f d b a | R . R . R R R . B
  b c e f a f d b a | R . R . . . R . B
  b c e f f f d b a | R . R . . . R . Y
  b c e e e e d b a | R . R R R R R . Y
  b c c c c c c b a | R . . . . . . . Y
  b b b b b b b b a | R Y Y Y Y Y Y Y Y
)"};
// clang-format on

Palette Egg3Palette() {
  // Entry n is the colour of id n, so the order follows the letters RAGYSPB and must change with
  // them.
  return {
      kRed,                       // R
      Color::Rgb(229, 192, 33),   // A, amber
      Color::Rgb(169, 208, 129),  // G, green
      kYellow,                    // Y
      Color::Rgb(155, 194, 230),  // S, sky
      Color::Rgb(163, 101, 209),  // P, purple
      Color::Rgb(47, 117, 181),   // B, a deeper blue than the default one
  };
}

}  // namespace

std::vector<Level> TutorialsLevels() { return {kTutorial.ToLevel()}; }

std::vector<Level> EggLevels() {
  // The third level is put together by hand because ToLevel would give it the default palette,
  // whereas its colour ids run up to 6.
  return {kEgg1.ToLevel(), kEgg2.ToLevel(),
          Level(kEgg3.Regions(), kEgg3.Colors(), kEgg3.chunksNum, Egg3Palette())};
}

// In a set of its own, so it is level 1 there and leaves the numbering of the other eggs alone.
std::vector<Level> Egg58Levels() { return {kEgg58.ToLevel()}; }

}  // namespace pigment
