#include "Widgets/Label.h"

#include "Drawing/Painter.h"

namespace pigment {
namespace {

// Generous, so that it holds any character, slanted or not.
PixelRect Bounds(const Glyph& glyph) {
  const int margin = glyph.size / 3 + 2;
  return {glyph.penX - margin, glyph.baseline - glyph.size - 2, glyph.penX + glyph.size + margin,
          glyph.baseline + margin};
}

}  // namespace

void Label::Draw(Painter& painter) const {
  const Vec2 box = Owner().size;
  if (layout_.text != text || layout_.box != box) {
    layout_ = {text, box, LayOutText(ParseRichText(text, size_), box, align_, painter.canvas)};
  }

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
    painter.Add(Bounds(glyph), takesTint ? color * painter.tint : color, glyph);
  }
}

}  // namespace pigment
