#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "Ports/Store.h"
#include "SaveFormat.h"

namespace pigment {

// The store as an SQLite file. Reads go to the file, so that several copies of the game can share
// it; while the file cannot be read, they give what it held last. Nothing here throws.
class SaveFile : public Store {
 public:
  enum class Condition {
    Sound,
    Rescued,     // It was damaged and set aside; the new one began with what could be read.
    Unreadable,  // Just now. Each read and each commit tries again.
    Foreign,     // It is another program's database, and is not opened again.
  };

  // `messages` is told if the file cannot be used, and where a damaged one went.
  SaveFile(const std::filesystem::path& file, std::ostream& messages);

  StoredValue Read(const std::string& key) override;
  bool Commit(const StoreWrites& writes) override;

  Condition GetCondition() const { return condition_; }
  // The latest failure since the last successful commit, if there was one.
  const std::string& Trouble() const { return trouble_; }

 private:
  template <class Work>
  bool Attempt(Work work);
  void Open();
  bool Load();
  void Rescue();

  std::filesystem::path file_;
  std::ostream& messages_;
  std::optional<Database> database_;
  Records lastSeen_;
  Condition condition_ = Condition::Unreadable;
  bool wasRescued_ = false;
  std::string trouble_;
};

}  // namespace pigment
