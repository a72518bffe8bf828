/*
 * Draws flat fills and tinted images into 32-bit surfaces with integer arithmetic. The colour is
 * packed once for each call. An image's pixel is multiplied by the tint and then laid over the
 * target by the alpha that results, while an opaque fill is left to SDL.
 */
#include "Blend.h"

#include <cstdint>
#include <span>

namespace pigment {
namespace {

using Pixel = uint32_t;  // 0xAARRGGBB

constexpr Pixel kOpaque = 0xFF;

Pixel* PixelAt(const SDL_Surface& surface, int x, int y) {
  // The pitch counts bytes, padding included, so it is divided by four to step in pixels.
  return static_cast<Pixel*>(surface.pixels) + ptrdiff_t{y} * (surface.pitch / 4) + x;
}

Pixel Multiply(Pixel pixel, Pixel tint) {
  const auto channel = [&](int shift) {
    // The added 1 lets a tint of 255 keep a channel exactly: 200 * 256 >> 8 is 200.
    return ((pixel >> shift & 0xFF) * ((tint >> shift & 0xFF) + 1)) >> 8 << shift;
  };
  return channel(24) | channel(16) | channel(8) | channel(0);
}

Pixel Over(Pixel below, Pixel above) {
  // The top bit adds 1 from alpha 128 upwards, so 255 becomes 256 and hides what is below, while 0
  // stays 0.
  const Pixel weight = (above >> 24) + (above >> 31);  // From 0 to 256.
  const auto mix = [&](Pixel channels) {
    // Red and blue are mixed in one go: the empty byte above each takes the overflow of its
    // product. The alpha of the result is 0.
    return ((above & channels) * weight + (below & channels) * (256 - weight)) >> 8 & channels;
  };
  return mix(0xFF00FF) | mix(0x00FF00);
}

}  // namespace

void BlendFill(SDL_Surface& target, PixelRect area, Color color) {
  const Pixel paint = color.Packed();
  if (paint >> 24 == kOpaque) {
    const SDL_Rect rect = ToSdl(area);
    SDL_FillRect(&target, &rect, paint);
    return;
  }
  for (int y = area.top; y < area.bottom; ++y) {
    for (Pixel& pixel : std::span(PixelAt(target, area.left, y), area.Width())) {
      pixel = Over(pixel, paint);
    }
  }
}

void BlendImage(SDL_Surface& target, PixelRect area, const SDL_Surface& image, int left, int top,
                Color tint) {
  // Keeps the reads below within the image.
  area = area.Intersection({left, top, left + image.w, top + image.h});
  if (area.IsEmpty()) return;
  const Pixel packedTint = tint.Packed();
  for (int y = area.top; y < area.bottom; ++y) {
    const Pixel* from = PixelAt(image, area.left - left, y - top);
    Pixel* to = PixelAt(target, area.left, y);
    for (int x = 0; x < area.Width(); ++x) {
      if (from[x] >> 24 != 0) to[x] = Over(to[x], Multiply(from[x], packedTint));
    }
  }
}

}  // namespace pigment
