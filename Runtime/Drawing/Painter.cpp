/*
 * Walks the node tree and appends strokes from back to front, parents before their children.
 */
#include "Drawing/Painter.h"

#include <utility>

namespace pigment {

void Painter::Paint(const Node& root, Canvas& canvas, const Viewport& viewport, Picture& picture) {
  Painter(canvas, viewport, picture).PaintChild(root);
}

void Painter::Add(PixelRect box, Color color, decltype(Stroke::shape) shape) {
  if (color.a <= 0 || box.Intersection(clip).IsEmpty()) return;
  picture_.push_back({box, clip, color, std::move(shape)});
}

void Painter::PaintChild(const Node& node) const {
  // The copy keeps a node's changes from reaching its siblings.
  Painter painter = *this;
  painter.origin = origin + node.position;
  // All Style hooks run before any Draw, so the order of components does not decide which tint
  // applies.
  node.ForEachComponent([&](const Component& component) { component.Style(painter); });
  node.ForEachComponent([&](const Component& component) { component.Draw(painter); });
  node.ForEachActiveChild([&](const Node& child) { painter.PaintChild(child); });
}

}  // namespace pigment
