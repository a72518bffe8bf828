#pragma once

#include "Drawing/Picture.h"
#include "Drawing/Viewport.h"
#include "Objects/Node.h"
#include "Ports/Canvas.h"

namespace pigment {

// Turns a tree of nodes into a picture. Components get the painter that stands on their node.
class Painter {
 public:
  // Appends to `picture`.
  static void Paint(const Node& root, Canvas& canvas, const Viewport& viewport, Picture& picture);

  // What a `Style` hook changes here holds for everything under the node as well.
  Vec2 origin;  // The node's centre on the canvas.
  Color tint = kWhite;
  PixelRect clip;

  // The pixels of a rectangle of this size around the origin.
  PixelRect Box(Vec2 size, Pins pins = {}) const { return viewport.ToPixels({origin, size}, pins); }

  // Leaves out what cannot be seen.
  void Add(PixelRect box, Color color, decltype(Stroke::shape) shape = Fill());

  Canvas& canvas;
  const Viewport& viewport;

 private:
  Painter(Canvas& canvas, const Viewport& viewport, Picture& picture)
      : clip(viewport.Window()), canvas(canvas), viewport(viewport), picture_(picture) {}

  void PaintChild(const Node& node) const;

  Picture& picture_;
};

}  // namespace pigment
