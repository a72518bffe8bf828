/*
 * Runs the game one frame at a time: load and start hooks, pointer events, due routines, frame
 * hooks, drawing, and finally clean-up and saving. Each round of hooks gathers the active
 * components afresh, so it sees what the previous steps changed. Between frames, NextFrameTime
 * tells the host when there is work again, and Draw shows only the area that differs from the last
 * picture.
 */
#include "Engine.h"

#include <algorithm>
#include <utility>

#include "Drawing/Painter.h"

namespace pigment {
namespace {

void CollectComponents(const Node& node, std::vector<Component*>& components) {
  node.ForEachComponent([&](Component& component) { components.push_back(&component); });
  node.ForEachActiveChild([&](const Node& child) { CollectComponents(child, components); });
}

}  // namespace

Engine::Engine(Canvas& canvas, Speaker& speaker, Store& store, std::vector<Scene> scenes)
    : speaker(speaker), storage(store), stage(std::move(scenes)), canvas_(canvas) {
  current_ = this;
}

Engine::~Engine() {
  storage.Flush();  // A last try for writes that the store has refused so far.
  current_ = nullptr;
}

// Hooks may change the tree, so they are called from a list made beforehand. What they destroy
// stays in memory until the frame's end.
template <class Call>
void Engine::CallActiveComponents(Call call) {
  for (Component* component : ActiveComponents()) {
    // An earlier hook in the same round may have hidden this one's node.
    if (component->Owner().IsShown()) call(*component);
  }
}

void Engine::Frame(double now) {
  const Viewport viewport(canvas_.Size());
  scheduler.BeginFrame(now);

  if (stage.LoadRequested()) {
    CallActiveComponents([](Component& component) { component.OnSceneLoaded(); });
  }
  CallActiveComponents([](Component& component) {
    // The flag is set before the call, so OnStart runs once even if it leads back here.
    if (!std::exchange(component.started_, true)) component.OnStart();
  });
  // Taking the queue leaves it empty, so an event pushed during routing waits for the next frame
  // and cannot disturb this loop.
  for (const PointerEvent& event : std::exchange(events_, {})) {
    pointer_.Route(event, stage.Root(), viewport);
  }
  scheduler.RunDue();
  CallActiveComponents([](Component& component) {
    // A component created since the start round has to wait for its OnStart in the next frame,
    // which HasUnstartedComponent makes NextFrameTime ask for.
    if (component.started_) component.OnFrame();
  });
  Draw(viewport);
  scheduler.EndFrame();

  // This must follow the last use of the raw component pointers gathered above.
  stage.Root().Sweep();
  storage.EndFrame(now);
}

std::optional<double> Engine::NextFrameTime() {
  if (repaintAll_ || !events_.empty() || stage.HasRequest() || HasUnstartedComponent()) {
    return scheduler.Now();
  }
  const std::optional<double> routine = scheduler.NextDueTime();
  const std::optional<double> retry = storage.RetryTime();
  if (routine && retry) return std::min(*routine, *retry);
  return routine ? routine : retry;
}

std::vector<Component*> Engine::ActiveComponents() {
  std::vector<Component*> components;
  CollectComponents(stage.Root(), components);
  return components;
}

bool Engine::HasUnstartedComponent() {
  const std::vector<Component*> components = ActiveComponents();
  return std::any_of(components.begin(), components.end(),
                     [](const Component* component) { return !component->started_; });
}

void Engine::Draw(const Viewport& viewport) {
  next_.clear();
  Painter::Paint(stage.Root(), canvas_, viewport, next_);
  // The exchange also clears the request, so one RepaintAll costs one full repaint.
  const PixelRect changed =
      std::exchange(repaintAll_, false) ? viewport.Window() : Difference(shown_, next_);
  std::swap(shown_, next_);
  if (!changed.IsEmpty()) canvas_.Show(shown_, changed);
}

}  // namespace pigment
