#pragma once

#include <optional>

#include "Drawing/Viewport.h"
#include "Objects/Node.h"
#include "Widgets/Button.h"
#include "Widgets/ScrollPanel.h"

namespace pigment {

// What a finger or the mouse did. A host need not report moves while nothing is pressed.
struct PointerEvent {
  enum class Kind { Down, Move, Up, Cancel, Wheel };

  Kind kind = Kind::Down;
  float x = 0;  // In the window's real pixels.
  float y = 0;
  int finger = 0;
  float wheel = 0;  // Pixels to scroll towards the end of a list.
};

// Turns pointer events into taps and scrolling. It follows one finger at a time.
class Pointer {
 public:
  void Route(const PointerEvent& event, const Node& root, const Viewport& viewport);

 private:
  struct Press {
    int finger;
    Handle<Button> button;
    Handle<ScrollPanel> panel;
    Vec2 anchor;  // Where it began or, once it scrolls, where it was last.
    bool scrolling = false;
  };

  void Begin(int finger, Vec2 point, const Node& root);
  void Follow(Vec2 point, const Node& root);
  void Lift();
  void Cancel();

  std::optional<Press> press_;
};

}  // namespace pigment
