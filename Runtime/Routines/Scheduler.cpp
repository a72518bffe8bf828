#include "Routines/Scheduler.h"

namespace pigment {

// Rounding, in a float or in the host's clock, must not turn a wait of three frames into four.
constexpr double kClockTolerance = 0.00025;

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  Task& task = *tasks_.emplace_back(std::make_unique<Task>(owner, std::move(routine)));
  if (task.IsRunning()) Step(task);
  return task;
}

template <class IsReady>
void Scheduler::StepEach(IsReady isReady) {
  // By index, since a step may start more routines.
  for (size_t i = 0; i < tasks_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Task& task = *tasks_[i];
    if (task.IsRunning() && isReady(task)) Step(task);
  }
}

void Scheduler::RunDue() {
  StepEach([this](const Task& task) {
    return !task.waitsForEndOfFrame_ && !task.steppedThisFrame_ &&
           task.dueTime_ <= now_ + kClockTolerance;
  });
}

void Scheduler::EndFrame() {
  StepEach([](const Task& task) { return task.waitsForEndOfFrame_; });
  std::erase_if(tasks_, [](const auto& task) { return !task->IsRunning(); });
  for (const auto& task : tasks_) task->steppedThisFrame_ = false;
}

std::optional<double> Scheduler::NextDueTime() const {
  std::optional<double> earliest;
  for (const auto& task : tasks_) {
    if (!earliest || task->dueTime_ < *earliest) earliest = task->dueTime_;
  }
  return earliest;
}

void Scheduler::Step(Task& task) const {
  const std::optional<Wait> wait = task.routine_.Step();
  if (!wait) return task.Stop();
  task.dueTime_ = now_ + wait->seconds;
  task.waitsForEndOfFrame_ = wait->untilEndOfFrame;
  task.steppedThisFrame_ = true;
}

}  // namespace pigment
