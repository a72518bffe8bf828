#pragma once

#include "Objects/Handle.h"

namespace pigment {

class Node;
class Painter;

// Something that a node shows or does. It lives exactly as long as its node, and its hooks are
// called only while that node and all above it are active.
class Component : public Mortal {
 public:
  virtual ~Component() = default;

  Node& Owner() const { return *owner_; }

 protected:
  Component() = default;
  Component(const Component& other) : Mortal(other) {}

 private:
  friend class Engine;
  friend class Node;
  friend class Painter;

  // After every scene load, before the start hooks.
  virtual void OnSceneLoaded() {}
  // Once, in the first frame that begins with the component active.
  virtual void OnStart() {}
  // In every frame from then on. This asks for no frames: what must move runs a routine.
  virtual void OnFrame() {}
  // Changes how the node and all under it are drawn.
  virtual void Style(Painter&) const {}
  virtual void Draw(Painter&) const {}

  Node* owner_ = nullptr;
  bool started_ = false;
};

}  // namespace pigment
