#pragma once

#include <string>

#include "Sdl.h"

namespace pigment {

// A built-in SVG sprite, stretched to exactly this size, as ARGB. Null for an unknown path.
Surface RenderSprite(const std::string& path, PixelSize size);

}  // namespace pigment
