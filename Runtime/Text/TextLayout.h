#pragma once

#include <vector>

#include "Geometry.h"
#include "Ports/Canvas.h"
#include "Text/RichText.h"

namespace pigment {

enum class Align {
  Centre,
  Right,
  TopLeft,
  Paragraph,  // The lines start under each other, and are centred as a block.
};

struct PlacedLetter {
  Letter letter;
  Vec2 pen;  // The left end of its baseline, relative to the centre of the box.
};

// Wraps `letters` into a box, and shrinks them if that is the only way to stay inside.
// It works in canvas units, so lines break at the same places in every window.
std::vector<PlacedLetter> LayOutText(std::vector<Letter> letters, Vec2 box, Align align,
                                     Canvas& canvas);

}  // namespace pigment
