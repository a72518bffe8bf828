#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <variant>

namespace pigment {

// Holds nothing where a key is absent, or has a value that is no 32-bit integer and no text.
using StoredValue = std::variant<std::monostate, int, std::string>;

// Which integer lasts when a write meets one that is already stored. A record that must never get
// worse says so, since the store may have been unreadable, or in use by another copy of the game,
// when the write was decided on.
enum class Keep { Newest, Highest, Lowest };

struct StoreWrite {
  // What this write leaves in the place of `stored`.
  StoredValue Over(const StoredValue& stored) const {
    const int* mine = std::get_if<int>(&value);
    const int* theirs = std::get_if<int>(&stored);
    if (keep == Keep::Newest || !mine || !theirs) return value;
    return keep == Keep::Highest ? std::max(*mine, *theirs) : std::min(*mine, *theirs);
  }

  StoredValue value;
  Keep keep = Keep::Newest;
};

using StoreWrites = std::map<std::string, StoreWrite>;

// Where a host keeps what must outlast the program.
class Store {
 public:
  virtual ~Store() = default;

  virtual StoredValue Read(const std::string& key) = 0;

  // Stores each write `Over` the value that it finds, durably and all together. After false, the
  // same writes are offered again later.
  virtual bool Commit(const StoreWrites& writes) = 0;
};

}  // namespace pigment
