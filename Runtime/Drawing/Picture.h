#pragma once

#include <string>
#include <variant>
#include <vector>

#include "Color.h"
#include "Geometry.h"

namespace pigment {

struct Fill {
  bool operator==(const Fill&) const = default;
};

// A picture from the game's resources, stretched over its box and tinted.
struct Sprite {
  bool operator==(const Sprite&) const = default;

  std::string path;  // Under Assets/Sprites, without ".svg". An unknown one draws nothing.
};

struct Glyph {
  bool operator==(const Glyph&) const = default;

  char32_t code = 0;
  int size = 0;  // In pixels, like the pen's place.
  bool bold = false;
  bool italic = false;
  int penX = 0;
  int baseline = 0;
};

// One thing for a host to draw.
struct Stroke {
  // All the pixels that it can touch.
  PixelRect Area() const { return box.Intersection(clip); }
  bool operator==(const Stroke&) const = default;

  PixelRect box;
  PixelRect clip;
  Color color;
  std::variant<Fill, Sprite, Glyph> shape;
};

// A whole frame, from the back to the front.
using Picture = std::vector<Stroke>;

// A rectangle outside which the two pictures look the same. Empty if they are equal.
PixelRect Difference(const Picture& before, const Picture& after);

}  // namespace pigment
