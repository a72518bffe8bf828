/*
 * Builds, copies, moves and destroys a tree in which each node owns its children. Destruction
 * takes two steps: Destroy marks the node, its components and all below it as dead while their
 * memory stays, and a later Sweep from above frees them. Cloning builds its copy through the same
 * AddChild and Attach as any other node.
 */
#include "Objects/Node.h"

#include <algorithm>

namespace pigment {

Node& Node::AddChild(std::string childName, Rect place) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(childName), place));
  child.parent_ = this;
  // What is added to a dead node is born dead, since Destroy has already passed here and would not
  // reach it.
  if (!IsAlive()) child.Expire();
  return child;
}

Node* Node::FindChild(std::string_view childName) const {
  for (const auto& child : children_) {
    if (child->IsAlive() && child->name == childName) return child.get();
  }
  return nullptr;
}

Node& Node::Clone(Node& parent) const {
  Node& clone = CopyUnder(parent);
  clone.active = true;
  return clone;
}

void Node::MoveUnder(Node& parent) {
  auto& siblings = parent_->children_;
  const auto place = std::find_if(siblings.begin(), siblings.end(),
                                  [this](const auto& sibling) { return sibling.get() == this; });
  // Taken out before the erase, which would otherwise delete this very node. The node must have a
  // parent.
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
}

void Node::Destroy() {
  Expire();
  for (const Slot& slot : components_) slot.component->Expire();
  for (const auto& child : children_) child->Destroy();
}

void Node::Sweep() {
  std::erase_if(children_, [](const auto& child) { return !child->IsAlive(); });
  for (const auto& child : children_) child->Sweep();
}

bool Node::IsShown() const { return active && IsAlive() && (!parent_ || parent_->IsShown()); }

Component& Node::Attach(std::unique_ptr<Component> component, Copier copy) {
  component->owner_ = this;
  if (!IsAlive()) component->Expire();
  components_.push_back({std::move(component), copy});
  return *components_.back().component;
}

Node& Node::CopyUnder(Node& parent) const {
  Node& copy = parent.AddChild(name, {position, size});
  copy.active = active;
  copy.stopsTaps = stopsTaps;
  // The slot's copier knows the concrete type, so the copy keeps its derived part.
  for (const Slot& slot : components_) copy.Attach(slot.copy(*slot.component), slot.copy);
  for (const auto& child : children_) {
    if (child->IsAlive()) child->CopyUnder(copy);
  }
  return copy;
}

}  // namespace pigment
