/*
 * Reads and writes stored values through a JavaScript storage object, gathering a commit's results
 * into one call.
 */
#include "WebStore.h"

namespace pigment {

using emscripten::val;

StoredValue WebStore::Read(const std::string& key) {
  const val value = storage_.call<val>("read", key);
  if (value.isNumber()) return value.as<int>();
  if (value.isString()) return value.as<std::string>();
  return {};
}

bool WebStore::Commit(const StoreWrites& writes) {
  val items = val::object();
  for (const auto& [key, write] : writes) {
    // Resolved against what the storage holds now, not an earlier read.
    const StoredValue value = write.Over(Read(key));
    // A value that is neither number nor text is left out.
    if (const int* number = std::get_if<int>(&value)) items.set(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) items.set(key, *text);
  }
  return storage_.call<bool>("writeAll", items);
}

}  // namespace pigment
