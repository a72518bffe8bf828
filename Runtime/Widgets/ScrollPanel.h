#pragma once

#include <deque>

#include "Objects/Behaviour.h"

namespace pigment {

// Clips all under its node to the node's rectangle, and scrolls `content` up and down in it.
// The content hangs from its position: that is its top edge, and its height is the list's length.
class ScrollPanel : public Behaviour {
 public:
  explicit ScrollPanel(Node& content) : content_(content) {}

  // A positive distance moves the content up, towards its end.
  void Wheel(float distance);
  void Grab();
  void Drag(float distance);
  // The content glides on as fast as it was last dragged.
  void Release();

  Handle<Node> thumb;  // If set, a child that is sized and placed to show what is in view.

 private:
  struct Sample {
    double time;
    float dragged;
  };

  void OnStart() override { ScrollBy(0); }
  void Style(Painter& painter) const override;

  // False if the content has come to one of its ends.
  bool ScrollBy(float distance);
  void RecordSample();
  Routine Glide(float speed);

  Handle<Node> content_;
  float offset_ = 0;
  float dragged_ = 0;
  std::deque<Sample> samples_;  // The last moments of the drag.
  RoutineHandle glide_;
};

}  // namespace pigment
