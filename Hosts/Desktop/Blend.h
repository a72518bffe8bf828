#pragma once

// Drawing into a 32-bit RGB surface. A few plain loops start sooner than OpenGL, need a fifth of
// its memory, and are fast enough for flat colours. `area` must lie inside `target`.

#include "Color.h"
#include "Sdl.h"

namespace pigment {

void BlendFill(SDL_Surface& target, PixelRect area, Color color);

// Draws what lies within `area` of an ARGB `image` whose top left corner is at `left`, `top`.
void BlendImage(SDL_Surface& target, PixelRect area, const SDL_Surface& image, int left, int top,
                Color tint);

}  // namespace pigment
