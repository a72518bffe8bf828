#pragma once

#include <emscripten/val.h>

#include <utility>

#include "Ports/Store.h"

namespace pigment {

// Stores through the page's storage (Page/storage.js). Reads go to the browser every time, so that
// several tabs can share it.
class WebStore : public Store {
 public:
  explicit WebStore(emscripten::val storage) : storage_(std::move(storage)) {}

  StoredValue Read(const std::string& key) override;
  bool Commit(const StoreWrites& writes) override;

 private:
  emscripten::val storage_;
};

}  // namespace pigment
