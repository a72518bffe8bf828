/*
 * Holds the puzzles of the classic set as drawn tables and turns them into levels. Each table
 * gives its number of regions, then a picture with the regions left of the bar and the starting
 * paints right of it. A puzzle's place in the array is its number; the comments above the tables
 * only repeat it. The chooser, the stored progress and the achievement milestones go by that
 * number, so inserting, removing or swapping tables puts other puzzles under existing progress.
 * The boards are square, from 3 by 3 to 7 by 7.
 */
#include "LevelLists.h"
#include "LevelTable.h"

namespace pigment {
namespace {

// clang-format off
constexpr LevelTable kTables[] = {
  // 1
  {2, R"(
    a a a | . . .
    a b a | . . .
    a a a | . R .
  )"},
  // 2
  {2, R"(
    a a a | B B B
    a a b | B . .
    b b b | . . .
  )"},
  // 3
  {4, R"(
    a a b | Y Y R
    a a b | Y . .
    c c d | . . Y
  )"},
  // 4
  {3, R"(
    a b b | . B R
    a b b | . B R
    a c c | . . B
  )"},
  // 5
  {4, R"(
    a a b b | Y Y . .
    d d b b | R . . R
    d d b b | Y Y . Y
    d d c b | Y Y . .
  )"},
  // 6
  {7, R"(
    a b b c | . . . .
    a b b c | . . . .
    d d d d | B R R .
    e f f g | Y B B Y
  )"},
  // 7
  {7, R"(
    a a b b | B Y . .
    c c d e | B R . .
    c c f e | B R . .
    g g g e | . . . .
  )"},
  // 8
  {8, R"(
    a a b b | . . . .
    a c d d | B R R R
    e e f g | Y Y Y B
    h h g g | . . . .
  )"},
  // 9
  {5, R"(
    a a b b | B B R Y
    a a b b | B B R Y
    c c d e | R R . .
    c c e e | Y Y . .
  )"},
  // 10
  {8, R"(
    a a b b | B B B B
    a c c b | R . . Y
    d e f g | R . . Y
    d h h g | R . . Y
  )"},
  // 11
  {6, R"(
    a b b b | . B B B
    a c b d | . R R .
    a e f d | . R R .
    e e e d | Y Y Y Y
  )"},
  // 12
  {9, R"(
    a b c d | . B B .
    a b c d | . B B .
    e f f g | R R R R
    e h i g | Y Y Y B
  )"},
  // 13
  {6, R"(
    a a a a | . . . .
    b c c d | B B Y R
    b c c d | B B Y R
    b e f f | Y Y R R
  )"},
  // 14, cross
  {8, R"(
    a a b c c | . . . . .
    a a b c c | . . . . .
    d d e f f | R R . R R
    g g e h h | Y Y Y Y Y
    g e e e h | . B B B .
  )"},
  // 15, spiral
  {8, R"(
    a a a a a | . . . . .
    b c c c d | Y B B B B
    b e e f d | Y . . . B
    b g g f d | Y Y Y . B
    h h h h d | R R R R R
  )"},
  // 16, pinwheel
  {9, R"(
    a a a b c | R R R Y .
    d d e b c | B R R Y .
    f e e e c | . . . Y .
    f g e h h | . Y B . .
    f g i i i | . Y B B B
  )"},
  // 17
  {8, R"(
    a a b c d | . . . . R
    a a b e d | . . . Y R
    f g g e d | B B B Y R
    f g g e d | R B B Y R
    h g g e e | R B B Y R
  )"},
  // 18
  {8, R"(
    a b c d e | Y Y R Y .
    b b c d d | R R R Y R
    b b c d d | R R B Y R
    b b c d d | . . B . .
    f f g h h | . . B . .
  )"},
  // 19, rings
  {10, R"(
    a a b c c | . R R R .
    a d d d c | . . . . .
    e d f d g | B Y Y Y B
    h d d d i | B Y Y Y R
    h h j i i | . . R . .
  )"},
  // 20
  {6, R"(
    a a b c c | R R R R R
    a a b c c | Y Y R Y Y
    d d e f f | . . B . .
    d d e f f | . . B . .
    d d e f f | . . B . .
  )"},
  // 21
  {11, R"(
    a a b b c c | . . R R . .
    a a d d e c | B Y . . . B
    f d d d d g | B Y . . B Y
    f d d d d g | B R . . B Y
    h i d d j j | Y R . . B Y
    h h k k j j | . . R R . .
  )"},
  // 22
  {11, R"(
    a b b b b c | . R R R R .
    a a d d c c | . B B B B .
    a a e e c c | Y Y Y Y Y .
    f f e e g g | . R Y B R .
    f h i i j g | . . . . . .
    f h k k j g | . . . . . .
  )"},
  // 23, spiral
  {11, R"(
    a a a a a a | . . . . . Y
    b c c c c d | R R . . . B
    b e f f g d | R R B B Y .
    b e h i g d | B R B B Y .
    b j j j g d | B B B B Y .
    k k k k k d | . . . R Y .
  )"},
  // 24
  {12, R"(
    a b c c d d | . R B . . .
    a b c c e e | . R B Y Y Y
    f f c g g g | R R B B R R
    f f f h g g | R R Y B R R
    i i h h j k | Y Y Y B . .
    l l h h j k | . . . B . .
  )"},
  // 25, weave
  {12, R"(
    a a a b c d | . . R R Y .
    e e e b c d | Y Y . B R .
    f f f b c d | B B B B R .
    g h i j j j | . Y Y B R R
    g h i k k k | . Y Y R R R
    g h i l l l | . Y Y . . .
  )"},
  // 26
  {10, R"(
    a a a b b b | . R R R R R
    a a c c b b | Y Y B B Y Y
    d d e f g g | Y Y B B Y Y
    d d e f g g | Y Y B B Y Y
    h h i i j j | . . B B . .
    h h h j j j | . . R R . .
  )"},
  // 27, rings
  {11, R"(
    a b b b b c | . . . . . R
    d e e e e f | R . . . . R
    d e g g e f | R B B B Y R
    d h g g h f | R B B B Y R
    d h h h h f | R . . . . R
    i j j j j k | Y Y Y Y Y R
  )"},
  // 28
  {12, R"(
    a b b b b c | . B B B B .
    a a b b c c | . R R R B .
    a a b b c c | . R . . R .
    d d e e f f | Y Y R R . .
    g g h h i i | Y Y B B Y Y
    j j k k l l | Y Y B B Y Y
  )"},
  // 29, cross
  {13, R"(
    a a b b c c | . Y . . R .
    a d b b e c | . R B B R .
    f f g g h h | B B R R B B
    f f g g h h | Y Y Y Y Y Y
    i j k k l m | R R B B R R
    i i k k m m | . . Y Y Y .
  )"},
  // 30
  {10, R"(
    a a a b c c | . . B B B .
    a a a b c c | . . B B B .
    d d b b c c | Y B R R Y .
    d d b b c c | Y B R R Y .
    e f b b g h | . Y Y Y R .
    e f i i j j | . Y Y Y R R
  )"},
  // 31
  {13, R"(
    a a b b c c | B R R R B Y
    a a b b c c | . . . . . .
    d e e e e f | Y R R R B B
    d g g g g f | Y R R R R B
    d h h i i f | Y R R R R B
    j j k l m m | B B . Y Y Y
  )"},
  // 32
  {13, R"(
    a b c c d d | Y Y Y Y . .
    a b e f f f | Y Y R R R R
    g b e e e h | Y Y . . . R
    g e e e i h | Y Y . B B R
    j j j e i k | B B B B B R
    l l m m i k | . . R R B R
  )"},
  // 33
  {12, R"(
    a b c c c c | B B . . . .
    a b c c c c | B B B R R R
    d e e f f g | B B Y R R R
    d h h i j g | B B B Y R R
    h h h i j k | . . . Y R .
    h h h i l k | . . . Y R .
  )"},
  // 34, stairs
  {9, R"(
    a a b b c c | Y Y Y R R R
    a b b c c d | Y . . . Y Y
    b b e e d d | B . . . Y Y
    b f e e g g | B . . . Y Y
    f f h g g i | Y B B B R .
    f h h g i i | Y B B B . .
  )"},
  // 35
  {21, R"(
    a a b b c d | B R R R R .
    e f g g h d | B Y . Y R B
    i j k k l m | B Y . . Y R
    i j k k l m | B Y B . Y R
    n o p p q r | R B Y . R B
    n s t t u u | . Y B . Y .
  )"},
  // 36, stairs
  {15, R"(
    a b b b c c c | . . . . . . .
    d e f f f f f | . R R R Y . .
    d e g h h h h | . B R R R Y Y
    d e g i j j j | . B R B B Y Y
    k e g i l m m | . . B B B Y Y
    k e g i l n o | . . B B B . .
    k e g i l n o | . . B B B . .
  )"},
  // 37
  {15, R"(
    a a a b b c c | . . . . R R R
    a a a b b d e | . . . . R B Y
    a a a f g d e | Y B B B R B Y
    h h i i g j e | . B B B R B Y
    h h i i g j k | . R R R R B Y
    h h i i l j m | . R Y Y B B Y
    n n n n o o m | . . R R Y Y Y
  )"},
  // 38
  {16, R"(
    a a b b b c c | R R . . Y R R
    d d e e e f f | . B R R R Y .
    d d e e e f f | . . R R . . .
    g h e i e j k | B B B B . B B
    l l e e e m m | Y Y . . . Y Y
    l l e e e m m | . . . . . . .
    n n o o o p p | B B B Y Y B B
  )"},
  // 39
  {15, R"(
    a b b b c c c | B B B B Y Y .
    d b b b e e f | B . . . Y Y .
    d b b b e e f | B . . . Y Y .
    d b b b g h f | B . . . Y Y B
    d i j k g h l | R R B R Y Y R
    d i j k m m l | R R B R R R R
    n i j k m m o | R R Y B B B B
  )"},
  // 40
  {16, R"(
    a a b b b c c | R R . . B R R
    d d e e e f f | Y Y R R R B B
    g g e h e i i | R R Y R B R R
    g g e j e i i | . . Y R . . .
    g g e k e i i | . . Y Y . . .
    l l e e e m m | . . . . . . .
    n n o o o p p | Y Y Y Y Y Y Y
  )"},
  // 41
  {15, R"(
    a a a b c c c | . . R Y R . .
    a a a b c c c | . . R Y R . .
    a a a b c c c | . . R Y R . .
    a a a d c c c | . . R Y R . .
    e e e d f f f | B B B Y Y Y Y
    g h h i j j k | . Y Y R B . R
    l m m i n n o | R R R R R R R
  )"},
  // 42
  {15, R"(
    a a b c d e e | . . . . . . .
    a a b c d e e | . . . . . . B
    f f b c d g g | B Y Y . Y R .
    h h c c c i i | . Y Y . B B B
    h h c c c i i | . Y Y . B B B
    j j c c c k k | B Y Y . B B Y
    l l m c n o o | R R R R R R R
  )"},
  // 43, cross
  {17, R"(
    a a b c d e e | . B B R B R .
    a f b c d g e | . . B R B . .
    b b b c d d d | Y Y Y R Y Y Y
    h h h i j j j | R R R B R R R
    k k k l m m m | R R B B B R R
    n o k l m p q | Y Y B B B . R
    n n k l m q q | Y . B B B . R
  )"},
  // 44
  {17, R"(
    a b c d c e f | B R . Y . R B
    g b c d c e h | R R . Y . R Y
    i j c c c k l | Y R . . . B R
    i j c c c k l | Y B Y Y Y B R
    m n n c o o p | Y B B R R R Y
    m m q q q p p | . . Y B B . .
    q q q q q q q | . . . . . . .
  )"},
  // 45
  {16, R"(
    a a b b b c c | B B B Y Y B B
    a a b b b c c | . . . . . . .
    d d e e e f f | Y Y R R R Y Y
    g h e i e j k | B Y R R R R B
    l l e e e m m | B Y . . . R B
    n n o o o p p | . . . . . R R
    n n o o o p p | Y Y Y Y Y Y Y
  )"},
  // 46, stairs
  {11, R"(
    a b b b b b | R R Y Y Y Y
    c c d d d d | B B Y Y Y Y
    e e e f f f | B B B R R R
    g g g g h h | R R R R Y Y
    i i i i i j | B B B B B R
    k k k k k k | . . . . . .
  )"},
  // 47
  {7, R"(
    a a a b b b | . R R R R .
    a a c c b b | . R B B Y .
    a d c c e b | . Y B B Y .
    f d c c e g | . Y B B Y .
    f d c c e g | . Y B B Y .
    d d c c e e | . Y Y Y . .
  )"},
  // 48
  {11, R"(
    a b b c c d | . . . . . .
    a b b c c d | . Y B R R .
    a b b e f d | B Y B R R B
    a g b e f h | B Y B R R B
    i g j j f h | Y R R R R B
    i k j j f h | Y R R R R B
  )"},
  // 49
  {8, R"(
    a a a a a a | . B B B B Y
    a a a a a a | . B B B B R
    b b c d e e | . R R Y R .
    b b f g e e | . R R Y R .
    h h h h h h | B B B B B Y
    h h h h h h | . . . . . .
  )"},
  // 50
  {12, R"(
    a a b c d d | . . . . . .
    a a b c d d | . . . . . .
    a a a d d d | Y Y Y R R R
    e e f g h h | Y R B B R R
    i j f g k l | . R B B Y .
    i j f g k l | . B B B Y .
  )"},
  // 51
  {12, R"(
    a b c c d e | . R R R B Y
    a b f g d e | . B B Y . Y
    h i j j j j | . B B . . Y
    h i j j j j | . B B . . R
    h i j j j k | . Y B . . R
    h l l l l k | . . . . . R
  )"},
  // 52, rings
  {12, R"(
    a a a b b b | R Y Y R R B
    a c c d d b | R B . Y Y B
    a c e f d b | R B . Y R B
    g h i j k l | R B B Y R B
    g h h k k l | R B B R R B
    g g g l l l | . . . . . .
  )"},
  // 53
  {11, R"(
    a a a b b c | . . . B B .
    a a a d d c | R Y Y Y B .
    a a a d d c | R Y Y Y B .
    e f f g h c | R B B B B R
    e i i g h j | R Y Y B B R
    e k k k h j | R Y Y Y B R
  )"},
  // 54
  {7, R"(
    a a a a b b | . B B B B B
    a a a a b b | . B B B B B
    c d d e b b | . Y Y Y R R
    c d d e b b | . Y Y Y R R
    c d d e b b | . Y Y Y R R
    c f f f g g | . . . . R R
  )"},
  // 55
  {11, R"(
    a b c c d e | B B R R R R
    a a c c e e | R R Y Y B B
    f f c c g g | R R Y Y B B
    h i c c j k | R R . . R .
    h i c c j k | . R . . R .
    h i c c j k | . B . . R .
  )"},
  // 56, stairs
  {10, R"(
    a a a b c d | . . . B R R
    a a a b c d | . . . B R R
    a a a b c d | . . . B Y R
    e e e f c d | R R R B Y R
    g g g g h d | B Y Y Y B Y
    i i i i i j | B B B B B Y
  )"},
  // 57, stairs
  {11, R"(
    a a a a a a | . . . . . .
    b c c c c c | . R Y Y Y Y
    b d e e e e | . R Y R R R
    b d f g g g | . R Y R B B
    b d f h i i | . Y B B . .
    b d f h j k | . . B B . .
  )"},
  // 58
  {13, R"(
    a b c c d e | . R R R R .
    a b c c d e | . R R R . .
    f f g g h h | . Y Y Y B B
    f f g g h h | B Y Y Y B B
    i j k k l m | Y B R R R Y
    i j k k l m | Y B B B B Y
  )"},
  // 59, weave
  {17, R"(
    a b c c d e | . R R R R R
    f f f f d g | . . B B B .
    h i j j d k | R Y Y Y Y B
    h i j j d k | R Y Y Y Y B
    l i m m m m | Y Y R R . .
    n i o o p q | B B B B B .
  )"},
  // 60
  {10, R"(
    a a b b c d | Y Y R R R .
    e f c c c d | R R Y Y R .
    e f g g c d | R R Y Y B .
    e f g g h d | R R Y Y B .
    i i j j j j | B B B B Y .
    i i j j j j | B B B B Y .
  )"},
  // 61
  {13, R"(
    a a b b c c | . . B B B R
    a a d d c c | R B . . B R
    e f g g h i | R Y B B Y R
    e f g g h i | R Y R R Y R
    j j k k l l | Y R Y Y B Y
    j j m m l l | Y . B B . Y
  )"},
  // 62
  {11, R"(
    a a b b b b | B B Y Y Y .
    c c d e e b | B B . Y Y .
    f d d d d g | . R R Y Y B
    f d d d d g | . R R Y Y B
    h i i d j j | . R R Y B B
    h h h h k k | R R R R B B
  )"},
  // 63, arch
  {10, R"(
    a a b b c c | Y . . . R B
    a d d d d c | Y Y R R B B
    e d f f d g | Y Y R R B B
    e d f f d g | Y Y R R B B
    h d f f d i | Y Y R R B B
    h h j j i i | Y R . . . B
  )"},
};
// clang-format on

}  // namespace

// Parses the tables afresh at each call and hands the caller a list of its own; the catalogue
// calls it while it is being built and keeps the result. For example, the second row of level 2, a
// a b | B . . in the table, becomes the regions 0 0 1 and the colours 1 -1 -1, since B is the
// second letter of the default RBY and a dot means no paint.
std::vector<Level> ClassicLevels() {
  // Element n - 1 has to be level n, so the list starts empty and grows only at its end.
  std::vector<Level> levels;
  // A letter outside the legend or a row without a bar makes ToLevel throw, and nothing here
  // catches it, so one bad table stops the whole list. The reader does not compare the rest, so
  // whoever edits a table must keep it right by hand: both sides of the bar equally wide, the rows
  // of one length, the regions lettered from a without gaps, and the first number equal to the
  // count of those letters. Level 14 uses a to h, hence its 8; level 35 runs to u, hence its 21.
  for (const LevelTable& table : kTables) levels.push_back(table.ToLevel());
  // The 63 entries must match the maxCount of Set_Classic, which is written by hand. The chooser
  // numbers its buttons from that count, nine to a page, so 63 levels fill exactly seven pages. A
  // table added here without raising the count gets no button; a count raised without a table
  // offers a number with no level behind it.
  return levels;
}

}  // namespace pigment
