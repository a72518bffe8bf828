#pragma once

#include <functional>
#include <vector>

#include "Objects/Component.h"

namespace pigment {

// Makes its node's rectangle take taps. Pressed, the node sinks and darkens; disabled, it fades
// and still keeps taps from what lies under it.
class Button : public Component {
 public:
  // Listeners run in the order added.
  Button& OnTap(std::function<void()> listener);

  // Calls a method of `target`, for as long as that exists.
  template <class T, class... Arguments>
  Button& OnTap(T& target, void (T::*method)(Arguments...), Arguments... arguments) {
    return OnTap([handle = Handle<T>(target), method, arguments...] {
      if (handle) (*handle.*method)(arguments...);
    });
  }

  bool interactable = true;
  bool showsPress = true;

 private:
  friend class Pointer;

  void Tap() const;
  void Style(Painter& painter) const override;

  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;
};

}  // namespace pigment
