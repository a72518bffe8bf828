/*
 * Opens a requested scene by building it under a fresh node. A request that matches no scene is
 * logged and dropped, and the open scene stays.
 */
#include "Stage.h"

#include "Services.h"

namespace pigment {

bool Stage::LoadRequested() {
  if (!requested_) return false;
  const Scene* scene = Find(*requested_);
  requested_.reset();
  if (!scene) return false;

  // Empties the handles into the old scene before the new one is built; its memory lasts until a
  // sweep.
  if (open_) open_->Destroy();
  open_ = scene_.AddChild(scene->name);
  scene->build(*open_);
  return true;
}

const Scene* Stage::Find(const SceneId& id) const {
  if (const int* index = std::get_if<int>(&id)) {
    if (*index >= 0 && *index < std::ssize(scenes_)) return &scenes_[*index];
    Log("no scene has the index " + std::to_string(*index));
    return nullptr;
  }
  const auto& name = std::get<std::string>(id);
  for (const Scene& scene : scenes_) {
    if (scene.name == name) return &scene;
  }
  Log("no scene is named " + name);
  return nullptr;
}

}  // namespace pigment
