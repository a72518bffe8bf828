#pragma once

#include "Drawing/Picture.h"
#include "Geometry.h"

namespace pigment {

// Where a host shows the game.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual PixelSize Size() const = 0;

  // How far a character moves the pen, as a fraction of the font size.
  virtual float Advance(char32_t code, bool bold) = 0;

  // Shows `picture`. Outside `changed`, which is never empty, it equals the picture before.
  virtual void Show(const Picture& picture, PixelRect changed) = 0;
};

}  // namespace pigment
