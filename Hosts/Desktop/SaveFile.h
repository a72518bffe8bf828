#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "Ports/Store.h"
#include "Sqlite.h"

namespace pigment {

// The store as an SQLite file. Reads go to the file, so that several copies of the game can share
// it; while the file cannot be read, they give what it held last. Nothing here throws.
class SaveFile : public Store {
 public:
  // A damaged file is renamed aside, and `messages` is told where it went.
  SaveFile(const std::filesystem::path& file, std::ostream& messages);

  StoredValue Read(const std::string& key) override;
  bool Commit(const StoreWrites& writes) override;

  // The latest failure since the last successful commit, if there was one.
  const std::string& Trouble() const { return trouble_; }

 private:
  template <class Work>
  bool Attempt(Work work);
  void Open();
  void Connect();
  void Load();
  void SetAside();
  StoredValue Select(const std::string& key);
  void Replace(const std::string& key, const StoredValue& value);

  std::filesystem::path file_;
  std::ostream& messages_;
  std::optional<Database> database_;
  std::map<std::string, StoredValue> lastSeen_;
  std::string trouble_;
};

}  // namespace pigment
