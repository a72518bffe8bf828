/*
 * Keeps writes in unsaved_ until the store accepts them, and lays them over the stored values when
 * reading. EndFrame sends a frame's writes together through Flush, which offers everything
 * outstanding and keeps it all if the store refuses.
 */
#include "KeyValueStore.h"

#include <utility>

namespace pigment {

constexpr double kRetrySeconds = 2;

std::optional<int> KeyValueStore::FindInt(const std::string& key) const {
  const StoredValue value = Read(key);
  if (const int* number = std::get_if<int>(&value)) return *number;
  return std::nullopt;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
  const StoredValue value = Read(key);
  const std::string* text = std::get_if<std::string>(&value);
  return text ? *text : fallback;
}

void KeyValueStore::SetInt(const std::string& key, int value, Keep keep) {
  Write(key, {value, keep});
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
  Write(key, {value});
}

void KeyValueStore::EndFrame(double now) {
  const bool retryIsDue = retryTime_ && now >= *retryTime_;
  // The exchange comes first so that the flag is cleared either way. After a refusal at 10 the
  // next try is at 12, or sooner if something new is written.
  if (!std::exchange(writtenThisFrame_, false) && !retryIsDue) return;
  if (!Flush()) retryTime_ = now + kRetrySeconds;
}

bool KeyValueStore::Flush() {
  if (!unsaved_.empty() && !store_.Commit(unsaved_)) return false;
  unsaved_.clear();
  retryTime_.reset();
  return true;
}

StoredValue KeyValueStore::Read(const std::string& key) const {
  const StoredValue stored = store_.Read(key);
  const auto write = unsaved_.find(key);
  return write == unsaved_.end() ? stored : write->second.Over(stored);
}

void KeyValueStore::Write(const std::string& key, StoreWrite write) {
  StoreWrite& earlier = unsaved_[key];
  // Combine with the earlier unsaved value before replacing it, or its part in the result would be
  // lost.
  write.value = write.Over(earlier.value);
  earlier = std::move(write);
  writtenThisFrame_ = true;
}

}  // namespace pigment
