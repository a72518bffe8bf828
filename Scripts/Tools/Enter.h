#pragma once

#include <vector>

#include "Objects/Behaviour.h"
#include "Widgets/Animator.h"

namespace pigment {

// Starts the game from the boot scene.
class Enter : public Behaviour {
 public:
  // Does nothing while no transition animator is published.
  static void SetAnimSpeed(float speed);

  static inline Handle<Animator> anim;  // The shared transition animator.

  Handle<Animator> anim_;                     // The one to publish.
  std::vector<Handle<Node>> DontDestroyList;  // These outlive every scene.

 private:
  void OnStart() override;
};

}  // namespace pigment
