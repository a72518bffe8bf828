/*
 * Passes button events on to the scene service and, through Enter, sets the shared animator's
 * speed to 1.
 */
#pragma once

#include <string>

#include "Objects/Behaviour.h"
#include "Services.h"
#include "Tools/Enter.h"

namespace pigment {

// Lets buttons change the scene.
class SceneTool : public Behaviour {
 public:
  void LoadScene(const std::string& name) { RequestScene(name); }
  void LoadScene(int id) { RequestScene(id); }
  void SetOnAnim() { Enter::SetAnimSpeed(1); }
};

}  // namespace pigment
