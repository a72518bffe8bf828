/*
 * Scrolls the content by wheel, drag and glide, which all go through ScrollBy: it clamps the
 * offset and moves the content and the thumb. Grab must come before Drag and Release, since it
 * starts the samples from which Release takes the speed.
 */
#include "Widgets/ScrollPanel.h"

#include <algorithm>
#include <cmath>

#include "Drawing/Painter.h"
#include "Services.h"

namespace pigment {

constexpr double kSampleSeconds = 0.1;  // A finger that rests this long throws nothing.
constexpr float kFriction = 3.5f;       // The speed falls by a factor of e in 1 / kFriction s.
constexpr float kRestingSpeed = 30;     // Units a second.

void ScrollPanel::Wheel(float distance) {
  Stop(glide_);
  ScrollBy(distance);
}

void ScrollPanel::Grab() {
  Stop(glide_);
  samples_.clear();
  RecordSample();
}

void ScrollPanel::Drag(float distance) {
  ScrollBy(distance);
  dragged_ += distance;
  RecordSample();
}

void ScrollPanel::Release() {
  RecordSample();
  const auto seconds = static_cast<float>(Now() - samples_.front().time);
  // Only the difference counts, so dragged_ is never reset: 60 units within 0.1 s start a glide at
  // 600 units a second.
  if (seconds > 0) glide_ = Run(Glide((dragged_ - samples_.front().dragged) / seconds));
}

void ScrollPanel::Style(Painter& painter) const {
  painter.clip = painter.clip.Intersection(painter.Box(Owner().size));
}

bool ScrollPanel::ScrollBy(float distance) {
  const float view = Owner().size.y;
  const float length = std::max(view, content_->size.y);
  const float wanted = offset_ + distance;
  offset_ = std::clamp(wanted, 0.f, length - view);
  content_->position.y = view / 2 + offset_;
  if (thumb) {
    thumb->size.y = view * view / length;
    // With a view of 1600 and a length of 3200 the thumb is 800 high, and its centre goes from 400
    // at the top to -400 at the end.
    thumb->position.y = (view - thumb->size.y) / 2 - offset_ * view / length;
  }
  return offset_ == wanted;
}

void ScrollPanel::RecordSample() {
  samples_.push_back({Now(), dragged_});
  while (samples_.front().time < Now() - kSampleSeconds) samples_.pop_front();
}

Routine ScrollPanel::Glide(float speed) {
  while (std::abs(speed) > kRestingSpeed) {
    const double before = Now();
    co_await NextFrame();
    const float slower = speed * std::exp(-kFriction * static_cast<float>(Now() - before));
    // This is the exact distance covered while the speed decays from `speed` to `slower`, so the
    // glide's length hardly depends on the frame rate.
    if (!ScrollBy((speed - slower) / kFriction)) break;
    speed = slower;
  }
}

}  // namespace pigment
