#pragma once

#include <exception>
#include <optional>
#include <utility>

#include "Routines/Coroutine.h"

namespace pigment {

// What a routine can `co_await`.
struct Wait {
  double seconds = 0;
  bool untilEndOfFrame = false;
};

// Counts from the present frame's time, and never ends within that frame.
inline Wait Seconds(double seconds) { return {seconds, false}; }
inline Wait NextFrame() { return Seconds(0); }
// Ends once this frame has been drawn.
inline Wait EndOfFrame() { return {0, true}; }

// A function that runs in steps, with waits between them. It starts when a behaviour runs it.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    coro::suspend_always initial_suspend() { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    coro::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    Wait wait;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Runs up to the next wait and returns it, or nothing when the routine has ended.
  std::optional<Wait> Step() {
    frame_.resume();
    if (frame_.done()) return std::nullopt;
    return frame_.promise().wait;
  }

 private:
  using Frame = coro::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

}  // namespace pigment
