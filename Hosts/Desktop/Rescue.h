#pragma once

// What is done about a damaged save. Failures throw std::runtime_error.

#include <filesystem>

#include "SaveFormat.h"

namespace pigment {

// Keeps other copies of the game from rescuing a save in this folder. It does not wait.
class RescueLock {
 public:
  explicit RescueLock(const std::filesystem::path& folder);
  RescueLock(const RescueLock&) = delete;
  RescueLock& operator=(const RescueLock&) = delete;
  ~RescueLock();

 private:
  int folder_;
};

// Takes every row that can still be read into `records`.
void Salvage(const std::filesystem::path& file, Records& records);

// Puts a new save with these records in the file's place, and returns where the old one is kept.
// The place holds one or the other at every moment, so this can fail or be killed at any point.
std::filesystem::path SetAside(const std::filesystem::path& file, const Records& records);

}  // namespace pigment
