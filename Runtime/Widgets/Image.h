#pragma once

#include <utility>

#include "Drawing/Picture.h"
#include "Drawing/Viewport.h"
#include "Objects/Component.h"

namespace pigment {

// Covers its node with a sprite tinted by `color`, or, without a sprite, with plain `color`.
class Image : public Component {
 public:
  explicit Image(Color color, Sprite sprite = {}) : color(color), sprite(std::move(sprite)) {}

  Color color;
  Sprite sprite;
  float outline = 0;  // The thickness of a black edge, inside the rectangle.
  Pins pins;

 private:
  void Draw(Painter& painter) const override;
};

}  // namespace pigment
