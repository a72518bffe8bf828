/*
 * Gives the points that the tests tap and the areas that they look at, in canvas units, with the
 * origin in the middle and y growing upwards. A Rect holds the centre of an area and then its
 * size. Places in different groups overlap, as kStart and kLevelButtons do, so a place means
 * something just while its own screen is open.
 */
#pragma once

// Where a player finds things on the canvas. They are written down again here on purpose: a test
// that asked the scenes would not notice when something moves.

#include "Geometry.h"

namespace pigment::places {

inline constexpr Vec2 kBack{-420, 840};
inline constexpr Vec2 kTopRight{420, 840};
inline constexpr Vec2 kMargin{-535, 0};
inline constexpr Rect kTitleText{{0, 840}, {240, 140}};

inline constexpr Vec2 kLogo{0, 470};
inline constexpr Vec2 kGameName{0, 60};
inline constexpr Vec2 kHeart{390, 60};
inline constexpr Vec2 kStart{0, -200};
inline constexpr Vec2 kAchievements{0, -410};
inline constexpr Vec2 kSettings{0, -600};

inline constexpr Vec2 kPageLeft{-300, -660};
inline constexpr Vec2 kPageRight{300, -660};
inline constexpr Rect kPageText{{0, -660}, {250, 150}};
inline constexpr Rect kLevelButtons{{0, 0}, {900, 900}};
// Levels count from 1 and fill pages of nine, three to a row from the top left. Level 1 gives row
// 0 and column 0, so (-300, 300); level 9 gives (300, -300); level 10 is back at (-300, 300), so
// its page must be open before the tap.
inline Vec2 LevelButton(int level) {
  const int row = (level - 1) % 9 / 3;
  const int column = (level - 1) % 3;
  return Vec2{static_cast<float>(column - 1), static_cast<float>(1 - row)} * 300;
}

inline constexpr Vec2 kUndo{-245, -800};
inline constexpr Vec2 kRestart{245, -800};
inline constexpr Vec2 kNextLevel{0, -630};
inline constexpr Vec2 kChooseLevel{-245, -820};
inline constexpr Rect kPlayAgain{{245, -820}, {450, 150}};
inline constexpr Rect kBestText{{320, 840}, {400, 140}};
inline constexpr Rect kTipText{{0, 640}, {1020, 210}};
inline constexpr Rect kWarningText{{0, -615}, {1020, 150}};
inline constexpr Rect kWinText{{0, 730}, {1020, 390}};

inline constexpr Rect kList{{0, -90}, {1020, 1620}};

inline constexpr Vec2 kMinus{-400, 440};
inline constexpr Vec2 kPlus{400, 440};
inline constexpr Rect kAnimTime{{0, 440}, {560, 150}};
inline constexpr Rect kGridSwitch{{0, 220}, {950, 150}};
inline constexpr Rect kEffectsSwitch{{0, 0}, {950, 150}};
inline constexpr Rect kMusicSwitch{{0, -220}, {950, 150}};

}  // namespace pigment::places
