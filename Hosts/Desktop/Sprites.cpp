#include "Sprites.h"

#include <SDL_image.h>

#include "EmbeddedAssets.h"

namespace pigment {

Surface RenderSprite(const std::string& path, PixelSize size) {
  constexpr std::string_view kTag = "<svg";
  std::string svg(EmbeddedAsset(path + ".svg"));
  if (!svg.starts_with(kTag)) return nullptr;

  // Given only a size, the loader keeps the proportions and may fall a pixel short of it.
  svg.insert(kTag.size(), " preserveAspectRatio='none' width='" + std::to_string(size.width) +
                              "' height='" + std::to_string(size.height) + "'");
  const Surface loaded(IMG_LoadTyped_RW(ReadFrom(svg), SDL_TRUE, "SVG"));
  if (!loaded) return nullptr;
  return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

}  // namespace pigment
