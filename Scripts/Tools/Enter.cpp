/*
 * Keeps the listed nodes across scenes and publishes the animator before it asks for the main
 * scene, whose scripts may use both.
 */
#include "Tools/Enter.h"

#include "Services.h"
#include "Tools/SceneNames.h"

namespace pigment {

void Enter::SetAnimSpeed(float speed) {
  if (anim) anim->SetSpeed(speed);
}

void Enter::OnStart() {
  for (const Handle<Node>& node : DontDestroyList) {
    if (node) KeepAcrossScenes(*node);
  }
  anim = anim_;
  RequestScene(kMainScene);
}

}  // namespace pigment
