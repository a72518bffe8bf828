#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Objects/Node.h"

namespace pigment {

struct Scene {
  std::string name;
  std::function<void(Node& root)> build;
};

// A scene's name, or its build index: its place in the list of scenes.
using SceneId = std::variant<std::string, int>;

// Holds the open scene and, over it, the objects that are kept across scenes.
class Stage {
 public:
  // Begins with a request for the first scene.
  explicit Stage(std::vector<Scene> scenes) : scenes_(std::move(scenes)) {}

  // Replaces any earlier request.
  void Request(SceneId scene) { requested_ = std::move(scene); }
  bool HasRequest() const { return requested_.has_value(); }
  // Opens the requested scene. False if there is none, or no such scene.
  bool LoadRequested();

  void Keep(Node& node) { node.MoveUnder(kept_); }

  Node& Root() { return root_; }

 private:
  const Scene* Find(const SceneId& id) const;

  std::vector<Scene> scenes_;
  std::optional<SceneId> requested_ = 0;
  Node root_{"Root"};
  Node& scene_ = root_.AddChild("Scene");
  Node& kept_ = root_.AddChild("Kept");
  Handle<Node> open_;
};

}  // namespace pigment
