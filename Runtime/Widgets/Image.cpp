/*
 * Paints a node's rectangle as an optional black edge with a sprite or plain colour inside. Draw
 * goes on with the box that DrawOutline returns, so the fill begins where the edge ends.
 */
#include "Widgets/Image.h"

#include "Drawing/Painter.h"

namespace pigment {
namespace {

// Returns what is left inside. Nothing overlaps, so a faded image fades evenly.
PixelRect DrawOutline(Painter& painter, PixelRect outer, int thickness) {
  const PixelRect inner{outer.left + thickness, outer.top + thickness, outer.right - thickness,
                        outer.bottom - thickness};
  const Color color = kBlack * painter.tint;
  // Top and bottom take the full width, the sides only the height between them: a 100 by 60 box
  // with thickness 6 gets two 100 by 6 strips and two 6 by 48 ones.
  painter.Add({outer.left, outer.top, outer.right, inner.top}, color);
  painter.Add({outer.left, inner.bottom, outer.right, outer.bottom}, color);
  painter.Add({outer.left, inner.top, inner.left, inner.bottom}, color);
  painter.Add({inner.right, inner.top, outer.right, inner.bottom}, color);
  return inner;
}

}  // namespace

void Image::Draw(Painter& painter) const {
  PixelRect box = painter.Box(Owner().size, pins);
  if (outline > 0) box = DrawOutline(painter, box, painter.viewport.PixelLength(outline));
  if (sprite.path.empty()) {
    painter.Add(box, color * painter.tint);
  } else {
    painter.Add(box, color * painter.tint, sprite);
  }
}

}  // namespace pigment
