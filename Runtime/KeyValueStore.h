#pragma once

#include <optional>
#include <string>

#include "Ports/Store.h"

namespace pigment {

// The game's lasting integers and strings. A write can be read back at once, and is held in memory
// until the host's store has taken it. A value of the wrong type counts as absent.
class KeyValueStore {
 public:
  explicit KeyValueStore(Store& store) : store_(store) {}

  std::optional<int> FindInt(const std::string& key) const;
  int GetInt(const std::string& key, int fallback) const { return FindInt(key).value_or(fallback); }
  std::string GetString(const std::string& key, const std::string& fallback) const;

  void SetInt(const std::string& key, int value, Keep keep = Keep::Newest);
  void SetString(const std::string& key, const std::string& value);

  // Hands the frame's writes to the store, and tries refused ones again when their time has come.
  void EndFrame(double now);
  // Offers the store everything that it does not have yet. False if it refuses.
  bool Flush();
  // Set for as long as the store refuses writes.
  std::optional<double> RetryTime() const { return retryTime_; }

 private:
  StoredValue Read(const std::string& key) const;
  void Write(const std::string& key, StoreWrite write);

  Store& store_;
  StoreWrites unsaved_;
  bool writtenThisFrame_ = false;
  std::optional<double> retryTime_;
};

}  // namespace pigment
