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
    a b b b | R . . .
    c c c c | . . . .
    d e e e | B R Y Y
    d f g g | B B . .
  )"},
  // 7
  {7, R"(
    a b b b | R B B Y
    a c c c | R . . .
    d d e e | . . . .
    f f f g | . . . B
  )"},
  // 8
  {8, R"(
    a a b c | R . B R
    d a c c | Y . . .
    e e f g | . . . Y
    e h f f | R Y . B
  )"},
  // 9
  {5, R"(
    a a a a | R R B Y
    b b c c | Y . B Y
    d d c c | Y . R R
    d d e e | B B . .
  )"},
  // 10
  {8, R"(
    a a b c | . Y R B
    a d b b | . Y R .
    e e f g | . B B .
    h e g g | R B Y .
  )"},
  // 11
  {6, R"(
    a b b c | Y B B R
    a d d c | Y . . R
    e d d f | R . . B
    e e f f | R . Y Y
  )"},
  // 12, pinwheel
  {9, R"(
    a a b c | R R Y .
    d e b c | R B Y .
    f g g h | B B B Y
    f i i h | B . . R
  )"},
  // 13
  {6, R"(
    a b c d | B . . B
    a b c d | B . . B
    a e f d | Y R R Y
    a e f d | Y R R Y
  )"},
  // 14
  {8, R"(
    a b b b c | R R R R .
    a a a d c | . . . Y .
    e e f d c | . B Y Y .
    e e f d c | . B Y Y .
    g g g g h | . . . . B
  )"},
  // 15
  {8, R"(
    a a b c c | R . . . Y
    a a b c c | R . . . Y
    a d e f c | R B . B Y
    g d e f h | R B . B Y
    g g e h h | R Y . B B
  )"},
  // 16
  {9, R"(
    a b b b c | Y . . R B
    a b b b c | Y . . R B
    a b d b c | Y B Y R Y
    e f g h i | . B . R .
    e f g h i | . B . R .
  )"},
  // 17
  {8, R"(
    a b b b c | R Y Y . .
    a d b e c | R R Y B .
    f d b e g | B R Y B B
    f d h e g | B R R B B
    f f h g g | . . R . .
  )"},
  // 18, stairs
  {8, R"(
    a a b c d | B Y Y . R
    a a b c d | . Y Y . R
    b b b c d | . . R . R
    e e e f d | . . . R R
    g g g g h | R R B B Y
  )"},
  // 19, rings
  {10, R"(
    a a b c c | . B Y R .
    a d d d c | . . . . .
    e d f d g | R Y Y R B
    h d d d i | B Y Y R R
    h h j i i | . . Y . .
  )"},
  // 20
  {6, R"(
    a b b b c | R B B B R
    b b c c c | . . . . Y
    b d e e c | . . . . Y
    b d e e f | . . . . R
    d d d f f | R Y Y R R
  )"},
  // 21, rings
  {11, R"(
    a b b b b c | R B Y Y Y Y
    d e e e e f | . R . . B .
    d e g g e f | . R . . B .
    d h g g h f | . R . . B .
    d h h h h f | . . . . B .
    i j j j j k | B R R Y Y B
  )"},
  // 22
  {11, R"(
    a a b b b c | . R . . . Y
    a d b b e c | . R R Y B Y
    a d d d e f | . . . . B R
    g h d d d i | B . . . B .
    j h k k d i | B . R R Y .
    j k k k i i | Y . . . Y .
  )"},
  // 23
  {11, R"(
    a b b b c c | . . . . . B
    d e e e c c | . B B . . Y
    d e e e c c | . B B . . Y
    d e e f f c | . R R R R Y
    g g g f h i | . . . Y B Y
    g g g g j k | B B R R B B
  )"},
  // 24, pinwheel
  {12, R"(
    a a a b c d | B B . R B B
    e e a b c c | R R . R B B
    f e a b b b | Y R . R . .
    g g g h i j | . . B . Y Y
    k k g h i i | R R Y . . .
    l k g h h h | Y Y Y . R R
  )"},
  // 25
  {12, R"(
    a a b c c d | R R R B B Y
    a a b b b e | . . R . . B
    f f g b b e | Y Y Y . . R
    h f f i b b | Y . . R Y Y
    h f f f j j | Y . . R . .
    k l l f j j | Y R R B B B
  )"},
  // 26
  {10, R"(
    a a a b b b | R R R R R Y
    a a a c d e | Y Y Y . B B
    f a a c d e | B . . . B B
    f a a c d e | B . . . B Y
    f a a g g e | B . . R R Y
    h i i i j j | Y Y Y Y Y Y
  )"},
  // 27
  {11, R"(
    a a b b c c | R R B B Y .
    a a a a d c | R . B B Y .
    e a f f g h | Y . . . . Y
    e a f f g h | Y . . . . Y
    i j g g g g | . R B B . Y
    i i k k g g | R R R R R R
  )"},
  // 28
  {12, R"(
    a a a a b b | . . . . Y B
    a c a d b e | . Y B R Y .
    a a f d d e | Y Y B R R .
    a g g h d d | R R B B B .
    i i g g j k | R R B B Y Y
    i l l g k k | B Y Y . . Y
  )"},
  // 29
  {13, R"(
    a a a b b c | Y Y Y B . R
    a d d d b c | . R B Y . R
    a d e f g g | . R B Y B B
    h d i j j k | B R Y B Y Y
    h h l j k k | . R Y B . .
    m m l k k k | R R Y R . .
  )"},
  // 30
  {10, R"(
    a b b c d d | B R . Y Y .
    e b b c d d | . R . Y Y .
    e b b f d d | . R . B R .
    e g g f d d | . R R B R .
    e g g f f f | . B B Y Y Y
    h h h i i j | B B B Y Y Y
  )"},
  // 31, cross
  {13, R"(
    a a b b c c | R R B B Y .
    a d e e f c | . Y B B Y .
    g e e e e h | R R R R R R
    g e e e e h | R R Y Y Y R
    i j e e k l | B R . . R B
    i i m m l l | B Y . . R B
  )"},
  // 32
  {13, R"(
    a b b c d d | B Y Y Y R R
    e f f c d d | . Y Y Y Y Y
    e f f f g g | . R R R Y Y
    h h f f f i | B B B . . .
    j j k f f i | B B R . . .
    j j k l l m | R R R B B R
  )"},
  // 33
  {12, R"(
    a a b c d e | R R R B . .
    f a b c e e | Y . R B Y .
    b b b c c c | . . B R R R
    g g g h h h | R R B B . .
    i i g h j k | . R B B . Y
    i l g h j j | . . B Y B B
  )"},
  // 34, stairs
  {9, R"(
    a a b b c c | . Y B B B B
    a b b c c d | . Y Y . B B
    b b e e d d | . Y Y . Y B
    b f e e g g | . Y Y . Y B
    f f h g g i | Y Y Y . R R
    f h h g i i | . R R . . .
  )"},
  // 35
  {21, R"(
    a a b b c d | R Y Y Y B R
    e f g g h d | R B Y Y B R
    i j k k l m | B Y R . B .
    i j k k l m | . . . . B B
    n o p p q r | R B Y . R R
    n s t t u u | R Y B . Y .
  )"},
  // 36, stairs
  {15, R"(
    a b b b c c c | . R R R B B B
    d e f f f f f | B . . . R Y B
    d e g h h h h | B . R R R Y Y
    d e g i j j j | B . B . . . .
    k e g i l m m | B Y . . . B B
    k e g i l n o | B Y . . . . Y
    k e g i l n o | B Y . . . . .
  )"},
  // 37
  {15, R"(
    a b c d c e f | Y Y R B B Y R
    a b c c c e f | Y Y R R . Y B
    a a c g c f f | . . R R . . .
    h i g g g j k | B R . R Y Y Y
    h l l l l l k | B B B B B B Y
    m m n n n o o | R R R R B R Y
    m m n n n o o | . . . . B . .
  )"},
  // 38
  {16, R"(
    a a b b c c d | R R Y Y . . .
    e f f g c c d | B Y . R . . .
    e f f g h h d | B R . B R B B
    e f f i i j j | B R . Y R B Y
    e k k i l l l | B R Y . R . .
    m m n o o l l | . . Y B . . .
    p p n o o l l | B B Y B . . .
  )"},
  // 39, stairs
  {15, R"(
    a b b b b b b | B B B . . . .
    c c d d d d d | Y Y Y Y Y . .
    e e e f f f f | Y R R R Y B B
    g g g g h h h | B B Y Y R R B
    i i i i i j j | R R R R R B B
    k k k k k k l | Y Y . . . . R
    m m m n o o o | B B B R B . .
  )"},
  // 40
  {16, R"(
    a b c d e f g | . R R Y Y Y .
    a b c d e f g | . R R Y Y B .
    a b h d i f g | . R Y Y Y . .
    j k h d i l m | R B Y . . . .
    j k h d i l m | R B Y . . . .
    j n h o i p m | R R Y R B . .
    j n h o i p m | R Y Y R R . .
  )"},
  // 41
  {15, R"(
    a a b b c d d | Y Y B B R . .
    a a b b c e e | . . . . Y R B
    f f g h c i i | R R R Y . . .
    f f g h c i i | R R R Y . . .
    j j k k k k k | R R R R R R R
    l l k k k m n | . . . . B Y R
    l l o o o m n | . . Y Y Y Y R
  )"},
  // 42
  {15, R"(
    a a b c d e e | . . R R Y . .
    a a b c d e e | . . B R Y . .
    f f b c d g g | . . . R . R R
    h h c c c i i | R Y . . . B B
    h h c c c i i | B Y . . . B B
    j j c c c k k | B B . Y . Y Y
    l l m c n o o | B B B Y R Y Y
  )"},
  // 43
  {17, R"(
    a a a b c d d | B B . B B Y Y
    a e a b c c d | R B . B Y R .
    a a f g g c c | R R B Y R R R
    h h i j g k k | R R B . R R B
    l l i i m n n | R . Y Y R R R
    o l l p n q n | . . Y B . R B
    o o l p n n n | Y Y B B . B B
  )"},
  // 44, weave
  {17, R"(
    a b c c c d e | B R . . B R R
    f f f f f d g | B Y Y . . . R
    h i j j j d k | R Y Y . . . Y
    h i j j j d k | R Y B . . . Y
    h i j j j d k | R . B . . . Y
    l i m m m m m | R . . . R R B
    n i o o o p q | Y R B B Y Y B
  )"},
  // 45
  {16, R"(
    a a a b b c d | . . . R R Y R
    e f f b b g d | . B B B B Y R
    e f f h i j d | . Y . . Y B R
    k f f h l j m | R Y . . Y B Y
    k f n h l j m | R Y . Y Y B Y
    k f n h o o m | R Y . R R Y .
    p p n h o o m | B Y . B . Y .
  )"},
  // 46, rings
  {11, R"(
    a a b b c c | R Y B B B B
    a d d d e c | R Y . . R R
    f d g g e h | Y Y R R R B
    f d g g e h | Y Y . . R B
    i d e e e j | R Y . . R B
    i i k k j j | B B Y Y Y B
  )"},
  // 47
  {7, R"(
    a a a b b b | . . . . . .
    c c d e f f | B B Y R Y B
    c c d e f f | B B Y R Y B
    g c d e f g | R Y Y R Y B
    g d d e e g | Y . Y R . B
    g g g g g g | Y . . . . .
  )"},
  // 48, spiral
  {11, R"(
    a a a a a a | . . . R R B
    b c c c c d | R R R Y Y B
    b e f f g d | R R . . B B
    b e h i g d | B R Y R B B
    b j j j g d | B R R R B R
    k k k k k d | . . . Y Y R
  )"},
  // 49, rings
  {8, R"(
    a a a b b b | B B B B B B
    a c c c c b | B . . . . Y
    a c d e c b | B B . . Y Y
    f c d e c g | . B . . Y R
    f c c c c g | . B R R R R
    f f h h g g | . B R R B .
  )"},
  // 50
  {12, R"(
    a b c d d e | . . R R Y .
    b b c d d e | B B R R Y .
    f f g h d e | B B R R . .
    i i h h j j | Y Y B B B R
    i i i j j k | Y Y . . . .
    l l l j k k | . . . . . .
  )"},
  // 51
  {12, R"(
    a a a b b c | . . R Y Y .
    a a d d d e | . . R . . B
    a f g d d e | B B R . . B
    h f f i d j | B . . R B B
    h f f f j j | B . . R . .
    k l l j j j | Y Y Y R . .
  )"},
  // 52
  {12, R"(
    a b b c d e | Y Y Y . Y R
    b b b c d e | B B . . Y R
    b b f g g h | R R B B Y R
    i i g g j h | . . R R B R
    k k g j j h | R R . . . R
    l l h h h h | B B B B B B
  )"},
  // 53, arch
  {11, R"(
    a a b b c c | B R Y Y B B
    a d d d d c | B . . B B B
    e d f f d g | Y . R R B R
    e d f f d g | Y . Y Y B R
    e h h h h g | Y Y Y Y Y R
    i i j j k k | B B . . R R
  )"},
  // 54
  {7, R"(
    a a b b c c | R R Y Y Y Y
    a a b b d e | R R Y Y . Y
    a a f f d e | R R B B . Y
    a a f f d e | . . B B . Y
    g g f f d e | . . B B B R
    g g f f d e | . . B B B R
  )"},
  // 55
  {11, R"(
    a b b c c d | B . . B . R
    a b b c c d | B . . Y . R
    e b f f c g | R Y . . . R
    e h f f i g | R B . . R B
    j h h i i k | R R R Y R B
    j h h i i k | R R R Y R B
  )"},
  // 56
  {10, R"(
    a b b b b c | B . . . R R
    a b d e b c | B Y B R R R
    a b d e b c | B Y B R R Y
    a f g g h c | Y B Y Y B Y
    i i g g j j | R R B B B B
    i i i j j j | . . . . . .
  )"},
  // 57, stairs
  {11, R"(
    a a a a a a | R . . . . .
    b c c c c c | B Y . . . .
    b d e e e e | B B R R R R
    b d f g g g | Y Y R . . .
    b d f h i i | . . Y B Y Y
    b d f h j k | . . Y B R B
  )"},
  // 58, cross
  {13, R"(
    a a b b c c | B B B B Y Y
    a d b b e c | . Y B B R .
    f f g g h h | Y Y B B R R
    f f g g h h | Y Y R R R R
    i j k k l m | B Y R R B R
    i i k k m m | . . Y Y . .
  )"},
  // 59
  {17, R"(
    a b b b c c | B Y B B B .
    d e f f g c | R Y B B Y .
    d h i i j k | R Y R R Y .
    d h i i j k | . Y Y . Y R
    l m n n o k | . Y B B Y R
    l l p p p q | . B R R R B
  )"},
  // 60, heart
  {10, R"(
    a b c c d e | R B . . B R
    b b b d d d | R Y Y B B R
    b b b d d d | R Y Y B B R
    f b b d d g | R Y Y B B R
    f f b d g g | Y Y . . Y Y
    h h i i j j | B B . . R R
  )"},
  // 61
  {13, R"(
    a a b b c d | Y Y Y B . Y
    e e b b c f | R R Y B . R
    e e b g g f | R R Y B B R
    h h i i i f | Y . B B B R
    j j i i i f | B B . . . R
    k k l l l m | R R B Y Y Y
  )"},
  // 62
  {11, R"(
    a b b b b b | R B B Y Y Y
    c d d e e e | . B R R Y Y
    c d d f f g | . B R B Y Y
    c h i j f g | . B R B Y Y
    c h i i g g | . B R R B .
    c h g g g k | . B R R R Y
  )"},
  // 63
  {10, R"(
    a a a b b c | B R R . . Y
    d a a c c c | . R R B B Y
    d d e f g g | Y Y B R Y Y
    d d e f g g | Y Y B R Y Y
    h h h i i g | B B B B B .
    h j j i i i | R . . R R R
  )"},
};
// clang-format on

}  // namespace

std::vector<Level> ClassicLevels() {
  std::vector<Level> levels;
  for (const LevelTable& table : kTables) levels.push_back(table.ToLevel());
  return levels;
}

}  // namespace pigment
