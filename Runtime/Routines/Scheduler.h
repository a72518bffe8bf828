#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Objects/Component.h"
#include "Objects/Handle.h"
#include "Routines/Routine.h"

namespace pigment {

// A routine that has been started.
class Task : public Mortal {
 public:
  Task(Component& owner, Routine routine) : owner_(owner), routine_(std::move(routine)) {}

  void Stop() { Expire(); }

 private:
  friend class Scheduler;

  bool IsRunning() const { return IsAlive() && owner_; }

  Handle<Component> owner_;
  Routine routine_;
  double dueTime_ = 0;
  bool waitsForEndOfFrame_ = false;
  bool steppedThisFrame_ = false;
};

using RoutineHandle = Handle<Task>;

// Keeps the frame's time and steps the routines, in the order in which they were started.
class Scheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine);

  void BeginFrame(double now) { now_ = now; }
  void RunDue();
  // Steps the routines that wait for it, and frees those that have ended.
  void EndFrame();

  double Now() const { return now_; }
  // When the earliest wait ends, if any routine is running.
  std::optional<double> NextDueTime() const;

 private:
  template <class IsReady>
  void StepEach(IsReady isReady);
  void Step(Task& task) const;

  std::vector<std::unique_ptr<Task>> tasks_;
  double now_ = 0;
};

}  // namespace pigment
