#include "Widgets/Label.h"

#include <algorithm>

#include "Drawing/Painter.h"

namespace pigment {
namespace {

// Generous, so that it holds any character, slanted or not.
PixelRect Bounds(const Glyph& glyph) {
  const int margin = glyph.size / 3 + 2;
  return {glyph.penX - margin, glyph.baseline - glyph.size - 2, glyph.penX + glyph.size + margin,
          glyph.baseline + margin};
}

// Text fades by turning pale: see-through ink could not be read over a black background.
Color Faded(Color ink) {
  constexpr float kDarkest = 0.6f;
  return {std::max(ink.r, kDarkest), std::max(ink.g, kDarkest), std::max(ink.b, kDarkest), ink.a};
}

}  // namespace

void Label::Draw(Painter& painter) const {
  const Vec2 box = Owner().size;
  if (layout_.text != text || layout_.box != box) {
    layout_ = {text, box, LayOutText(ParseRichText(text, size_), box, align_, painter.canvas)};
  }

  const Color ink = painter.tint.a < 1 ? Faded(color) : color * painter.tint;

  // The label moves by whole pixels, so that its lines do not jitter against each other.
  const Viewport& viewport = painter.viewport;
  const int shiftX = viewport.PixelX(painter.origin.x) - viewport.PixelX(0);
  const int shiftY = viewport.PixelY(painter.origin.y) - viewport.PixelY(0);
  for (const auto& [letter, pen] : layout_.letters) {
    const Glyph glyph{.code = letter.code,
                      .size = viewport.PixelLength(letter.size),
                      .bold = letter.bold,
                      .italic = letter.italic,
                      .penX = viewport.PixelX(pen.x) + shiftX,
                      .baseline = viewport.PixelY(pen.y) + shiftY};
    painter.Add(Bounds(glyph), ink, glyph);
  }
}

}  // namespace pigment
