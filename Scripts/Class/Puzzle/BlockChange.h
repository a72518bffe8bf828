#pragma once

namespace pigment {

// A recolouring that the model has already made and that the screen has yet to show.
struct BlockChange {
  BlockChange(int x, int y, int toColorId, float waitTime)
      : x(x), y(y), toColorId(toColorId), waitTime(waitTime) {}

  bool operator==(const BlockChange&) const = default;

  int x;  // Row.
  int y;  // Column.
  int toColorId;
  float waitTime;  // Seconds, before the player's animation-time factor.
};

}  // namespace pigment
