#pragma once

#include <SDL_ttf.h>

#include <map>

#include "Drawing/Picture.h"
#include "Sdl.h"

namespace pigment {

// A picture ready to be blended, and where its top left corner lies relative to its anchor.
struct Stamp {
  Surface image;  // Null if there is nothing to draw.
  int left = 0;
  int top = 0;
};

// One weight of the game's font.
class Typeface {
 public:
  explicit Typeface(std::string_view asset);
  Typeface(const Typeface&) = delete;
  ~Typeface();

  // As a fraction of the font size.
  float Advance(char32_t code);
  // In white, anchored at the pen.
  Stamp Render(const Glyph& glyph);

 private:
  Owned<TTF_Font, TTF_CloseFont> font_;
  std::map<char32_t, float> advances_;
};

}  // namespace pigment
