#pragma once

#include <optional>
#include <span>
#include <string>

#include "Layout.h"
#include "LayoutMaker.h"
#include "Position.h"

namespace pigment::lab {

// What a level is to be like, and how hard to look for it.
struct Commission {
  int side = 0;
  int regions = 0;
  Paint paint{};
  int minMoves = 0;  // The range for the length of a shortest solution.
  int maxMoves = 0;
  int minTouched = 0;  // Regions that this solution must use.
  Style style;
  std::optional<Layout> layout;  // Drawn by hand. It takes the place of the style.

  int seed = 0;
  int stateLimit = 0;  // For the proof of the fewest moves.
  int attempts = 0;
};

// Reads the options of `levellab design`. Like ParseNumber, it throws std::invalid_argument with a
// message for the user.
Commission ParseCommission(std::span<const std::string> args);

int ParseNumber(const std::string& name, const std::string& text, int least, int most);

}  // namespace pigment::lab
