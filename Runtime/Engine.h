#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "KeyValueStore.h"
#include "Pointer.h"
#include "Ports/Canvas.h"
#include "Ports/Speaker.h"
#include "Ports/Store.h"
#include "Routines/Scheduler.h"
#include "Stage.h"

namespace pigment {

// The game as a host sees it: give it pointer events, and run a frame when it asks for one.
// Only one exists at a time, and the ports must outlive it. Scripts reach it through Services.h.
class Engine {
 public:
  Engine(Canvas& canvas, Speaker& speaker, Store& store, std::vector<Scene> scenes);
  Engine(const Engine&) = delete;
  ~Engine();

  static Engine& Current() { return *current_; }

  // The event is handled in the next frame.
  void Push(const PointerEvent& event) { events_.push_back(event); }
  // For a canvas that has been resized or has lost its pixels.
  void RepaintAll() { repaintAll_ = true; }

  // `now` is in seconds, from any origin, and never runs backwards.
  void Frame(double now);

  // When the next frame is needed. A time that has passed means as soon as the display allows;
  // no time means that the game is at rest until the next event.
  std::optional<double> NextFrameTime();

  // Whether the store is refusing writes, which the host should tell the player.
  bool IsUnsaved() const { return storage.RetryTime().has_value(); }

  Speaker& speaker;
  KeyValueStore storage;
  Stage stage;
  Scheduler scheduler;
  std::minstd_rand random;
  std::function<void(const std::string& line)> log;

 private:
  std::vector<Component*> ActiveComponents();
  template <class Call>
  void CallActiveComponents(Call call);
  bool HasUnstartedComponent();
  void Draw(const Viewport& viewport);

  static inline Engine* current_ = nullptr;

  Canvas& canvas_;
  Pointer pointer_;
  std::vector<PointerEvent> events_;
  Picture shown_;
  Picture next_;  // Kept only for its capacity.
  bool repaintAll_ = true;
};

}  // namespace pigment
