/*
 * Turns a press into a tap or a scroll. Route converts the position to canvas units, and a single
 * Press carries the state from Begin through Follow to Lift or Cancel. Once the finger strays past
 * the threshold on a panel, that press scrolls until it ends and can no longer tap its button.
 */
#include "Pointer.h"

#include <cmath>

namespace pigment {
namespace {

// How far a finger may tremble in a list and still tap.
constexpr float kScrollThreshold = 16;

struct Hit {
  Button* button = nullptr;  // Only one that can be pressed.
  ScrollPanel* panel = nullptr;
};

// Walks in drawing order, so the last node to write `hit` is the topmost one.
void FindHit(const Node& node, Vec2 point, ScrollPanel* panel, Hit& hit) {
  const bool inside = Rect{node.position, node.size}.Contains(point);
  auto* ownPanel = node.Get<ScrollPanel>();
  if (ownPanel) {
    // A panel hides what reaches past its edge, so its children are not searched. Other nodes'
    // children are, even when the point is outside the parent.
    if (!inside) return;
    panel = ownPanel;
  }
  if (inside) {
    auto* button = node.Get<Button>();
    if (button || ownPanel || node.stopsTaps) {
      // A disabled button or a plain panel also overwrites the hit, with no button, and so shields
      // what lies beneath it.
      hit = {button && button->interactable ? button : nullptr, panel};
    }
  }
  node.ForEachActiveChild(
      [&](const Node& child) { FindHit(child, point - node.position, panel, hit); });
}

Hit HitAt(Vec2 point, const Node& root) {
  Hit hit;
  FindHit(root, point, nullptr, hit);
  return hit;
}

}  // namespace

void Pointer::Route(const PointerEvent& event, const Node& root, const Viewport& viewport) {
  using Kind = PointerEvent::Kind;
  const Vec2 point = viewport.ToCanvas(event.x, event.y);
  if (event.kind == Kind::Wheel) {
    if (ScrollPanel* panel = HitAt(point, root).panel) panel->Wheel(viewport.ToCanvas(event.wheel));
    return;
  }
  // During a press only its own finger counts; otherwise only a Down gets through.
  if (press_ ? event.finger != press_->finger : event.kind != Kind::Down) return;

  if (event.kind == Kind::Cancel) return Cancel();
  if (event.kind == Kind::Down) Begin(event.finger, point, root);
  Follow(point, root);
  if (event.kind == Kind::Up) Lift();
}

void Pointer::Begin(int finger, Vec2 point, const Node& root) {
  Cancel();  // In case the host lost this finger's last release.
  const Hit hit = HitAt(point, root);
  press_ = Press{finger, hit.button, hit.panel, point};
  if (hit.panel) hit.panel->Grab();
}

void Pointer::Follow(Vec2 point, const Node& root) {
  Press& press = *press_;
  const float rise = point.y - press.anchor.y;
  if (press.panel && (press.scrolling || std::abs(rise) > kScrollThreshold)) {
    press.scrolling = true;
    // The anchor moves along, so each Drag gets only the latest rise: heights of 100, 120 and 125
    // give 20 and then 5.
    press.anchor = point;
    press.panel->Drag(rise);
  }
  if (press.button) {
    press.button->pressed_ = !press.scrolling && HitAt(point, root).button == press.button.Get();
  }
}

void Pointer::Lift() {
  // Copied because Cancel empties `press_`; `tapped` is read before Cancel too, since that clears
  // `pressed_`.
  const Press press = *press_;
  const bool tapped = press.button && press.button->pressed_;
  Cancel();
  if (press.scrolling && press.panel) press.panel->Release();
  if (tapped) press.button->Tap();
}

void Pointer::Cancel() {
  if (press_ && press_->button) press_->button->pressed_ = false;
  press_.reset();
}

}  // namespace pigment
