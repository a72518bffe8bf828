#pragma once

#include <cstdlib>
#include <memory>

namespace pigment {

// The base of everything that a Handle can point to.
class Mortal {
 public:
  Mortal& operator=(const Mortal&) = delete;

  bool IsAlive() const { return *alive_; }

 protected:
  Mortal() = default;
  Mortal(const Mortal&) {}  // A copy has a life of its own.
  ~Mortal() { Expire(); }

  // Empties every handle at once, even though the memory may be freed later.
  void Expire() { *alive_ = false; }

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A reference that owns nothing and reads as empty once its target has been destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : target_(target), alive_(target ? target->alive_ : nullptr) {}
  Handle(T& target) : Handle(&target) {}

  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  // Following an empty handle is a bug, and stops the program before it can do harm.
  T& operator*() const {
    if (!*this) std::abort();
    return *target_;
  }
  T* operator->() const { return &**this; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace pigment
