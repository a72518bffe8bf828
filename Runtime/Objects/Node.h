#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Geometry.h"
#include "Objects/Component.h"
#include "Objects/Handle.h"

namespace pigment {

// A scene object: a rectangle that owns its components and its children. Later children are drawn
// over earlier ones. Keep a Handle to one, never a pointer: a reference is good only for the frame.
class Node : public Mortal {
 public:
  explicit Node(std::string name, Rect place = {})
      : name(std::move(name)), position(place.centre), size(place.size) {}
  Node(const Node&) = delete;

  Node& AddChild(std::string childName, Rect place = {});
  Node* FindChild(std::string_view childName) const;
  Node* Parent() const { return parent_; }

  // Uses this node as a template: copies it and all under it to the end of `parent`'s children.
  // The copy is active, so that the template can stay hidden.
  Node& Clone(Node& parent) const;

  // Moves this node to the end of `parent`'s children.
  void MoveUnder(Node& parent);

  // From now on the node and all under it are not drawn, tapped, called or found, and their
  // handles are empty. The memory lasts until Sweep, so a component may destroy its own node.
  void Destroy();
  // Frees the destroyed nodes under this one.
  void Sweep();

  // Whether this node and all above it are alive and active.
  bool IsShown() const;

  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    return static_cast<T&>(
        Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...), &CopyAs<T>));
  }

  template <class T>
  T* Get() const {
    for (const Slot& slot : components_) {
      if (auto* match = dynamic_cast<T*>(slot.component.get())) return match;
    }
    return nullptr;
  }

  // The component of the child with this name, if there is one.
  template <class T>
  T* GetInChild(std::string_view childName) const {
    const Node* child = FindChild(childName);
    return child ? child->Get<T>() : nullptr;
  }

  // `visit` must not add to or move within what is being walked.
  template <class Visit>
  void ForEachComponent(Visit visit) const {
    for (const Slot& slot : components_) visit(*slot.component);
  }
  template <class Visit>
  void ForEachActiveChild(Visit visit) const {
    for (const auto& child : children_) {
      if (child->active && child->IsAlive()) visit(*child);
    }
  }

  std::string name;
  Vec2 position;  // Of the centre, relative to the parent's.
  Vec2 size;
  bool active = true;
  bool stopsTaps = false;  // A panel: nothing under it can be tapped.

 private:
  using Copier = std::unique_ptr<Component> (*)(const Component&);
  struct Slot {
    std::unique_ptr<Component> component;
    Copier copy;
  };

  template <class T>
  static std::unique_ptr<Component> CopyAs(const Component& original) {
    return std::make_unique<T>(static_cast<const T&>(original));
  }

  Component& Attach(std::unique_ptr<Component> component, Copier copy);
  Node& CopyUnder(Node& parent) const;

  Node* parent_ = nullptr;
  std::vector<Slot> components_;
  std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace pigment
