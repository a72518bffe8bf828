#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Color.h"
#include "Objects/Component.h"
#include "Text/TextLayout.h"

namespace pigment {

// Rich text that stays inside its node's rectangle.
class Label : public Component {
 public:
  Label(std::string text, float size, Color color, Align align = Align::Centre)
      : text(std::move(text)), color(color), size_(size), align_(align) {}

  std::string text;
  Color color;

 private:
  struct Layout {
    std::string text;
    Vec2 box;
    std::vector<PlacedLetter> letters;
  };

  void Draw(Painter& painter) const override;

  float size_;
  Align align_;
  mutable Layout layout_;  // The last one made.
};

}  // namespace pigment
