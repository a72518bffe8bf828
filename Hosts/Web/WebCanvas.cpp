/*
 * Replays pictures as calls on a JavaScript screen object. Show walks the strokes in order, skips
 * those outside the changed area, and passes the others to Draw, which sends a glyph, a sprite or
 * a plain fill.
 */
#include "WebCanvas.h"

namespace pigment {
namespace {

// As 0xRRGGBB.
int Rgb(Color color) { return static_cast<int>(color.Packed() & 0xFFFFFF); }

}  // namespace

PixelSize WebCanvas::Size() const {
  return {screen_["width"].as<int>(), screen_["height"].as<int>()};
}

float WebCanvas::Advance(char32_t code, bool bold) {
  // Each pair of character and weight crosses into JavaScript once; repeats are answered from the
  // map.
  const auto [entry, isNew] = advances_.try_emplace({code, bold});
  if (isNew) entry->second = screen_.call<float>("advance", static_cast<int>(code), bold);
  return entry->second;
}

void WebCanvas::Show(const Picture& picture, PixelRect changed) {
  // Every picture begins with the theme's background, which goes on behind notches and bars.
  if (!picture.empty()) screen_.call<void>("surround", Rgb(picture.front().color));

  // The clip last sent in this call, so that consecutive strokes with the same one share a single
  // call.
  PixelRect clip;
  for (const Stroke& stroke : picture) {
    if (stroke.Area().Intersection(changed).IsEmpty()) continue;
    if (const PixelRect wanted = stroke.clip.Intersection(changed); wanted != clip) {
      clip = wanted;
      screen_.call<void>("clip", clip.left, clip.top, clip.Width(), clip.Height());
    }
    Draw(stroke);
  }
}

void WebCanvas::Draw(const Stroke& stroke) {
  const PixelRect box = stroke.box;
  const int rgb = Rgb(stroke.color);
  // Sent apart from the colour, because Rgb masks the alpha off.
  const float alpha = stroke.color.a;
  if (const auto* glyph = std::get_if<Glyph>(&stroke.shape)) {
    screen_.call<void>("glyph", rgb, alpha, static_cast<int>(glyph->code), glyph->size, glyph->bold,
                       glyph->italic, glyph->penX, glyph->baseline);
  } else if (const auto* sprite = std::get_if<Sprite>(&stroke.shape)) {
    screen_.call<void>("sprite", rgb, alpha, sprite->path, box.left, box.top, box.Width(),
                       box.Height());
  } else {
    // A shape that is neither glyph nor sprite fills its whole box.
    screen_.call<void>("fill", rgb, alpha, box.left, box.top, box.Width(), box.Height());
  }
}

}  // namespace pigment
