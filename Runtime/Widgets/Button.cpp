/*
 * Runs a button's listeners on a tap and changes the painter's tint and origin to show its state.
 * Tap itself does not look at `interactable`.
 */
#include "Widgets/Button.h"

#include <utility>

#include "Drawing/Painter.h"

namespace pigment {

constexpr Color kDisabledTint{1, 1, 1, 0.35f};
constexpr Color kPressedTint{0.82f, 0.82f, 0.82f, 1};
constexpr Vec2 kPressedShift{0, -6};

Button& Button::OnTap(std::function<void()> listener) {
  listeners_.push_back(std::move(listener));
  return *this;
}

void Button::Tap() const {
  const auto listeners = listeners_;  // A listener may add another.
  for (const auto& listener : listeners) listener();
}

void Button::Style(Painter& painter) const {
  // Disabled wins over pressed, so a button that is disabled while held fades without sinking.
  if (!interactable) {
    painter.tint = painter.tint * kDisabledTint;
  } else if (pressed_ && showsPress) {
    painter.tint = painter.tint * kPressedTint;
    painter.origin = painter.origin + kPressedShift;
  }
}

}  // namespace pigment
