#include "SaveFile.h"

#include "Rescue.h"

namespace pigment {

namespace fs = std::filesystem;

// Enough for another copy of the game to finish a commit.
constexpr int kLockWaitMilliseconds = 250;

// A failure closes the file, so the second try finds one that was replaced or repaired meanwhile.
template <class Work>
bool SaveFile::Attempt(Work work) {
  for (int attempt = 0; attempt < 2 && condition_ != Condition::Foreign; ++attempt) {
    try {
      if (!database_) Open();
      work();
      return true;
    } catch (const std::runtime_error& error) {
      database_.reset();
      trouble_ = file_.string() + ": " + error.what();
    }
  }
  return false;
}

// As "./name", a relative path cannot be taken for one of SQLite's special names.
SaveFile::SaveFile(const fs::path& file, std::ostream& messages)
    : file_(fs::path(".") / file), messages_(messages) {
  if (!Attempt([] {})) messages_ << "pigment: cannot use the save file " << trouble_ << std::endl;
}

StoredValue SaveFile::Read(const std::string& key) {
  Attempt([&] { lastSeen_[key] = Select(*database_, key); });
  return lastSeen_[key];
}

bool SaveFile::Commit(const StoreWrites& writes) {
  return Attempt([&] {
    Records written;
    database_->Run("BEGIN IMMEDIATE");
    for (const auto& [key, write] : writes) {
      const StoredValue stored = Select(*database_, key);
      written[key] = write.Over(stored);
      // No change, no wait for the disk.
      if (written[key] != stored) Replace(*database_, key, written[key]);
    }
    database_->Run("COMMIT");
    for (const auto& [key, value] : written) lastSeen_[key] = value;
    trouble_.clear();
    database_->WaitForLocks(kLockWaitMilliseconds);
  });
}

void SaveFile::Open() {
  condition_ = Condition::Unreadable;
  fs::create_directories(file_.parent_path());
  if (!Load()) Rescue();
  condition_ = wasRescued_ ? Condition::Rescued : Condition::Sound;
}

// False if the file is damaged.
bool SaveFile::Load() {
  try {
    database_.emplace(file_);
    // A lock that has outlasted one wait must not stall the game again and again.
    database_->WaitForLocks(trouble_.empty() ? kLockWaitMilliseconds : 0);
    const Contents contents = Examine(*database_, file_);
    if (contents == Contents::Foreign) {
      condition_ = Condition::Foreign;
      throw std::runtime_error("it is another program's database");
    }
    database_->Run("PRAGMA synchronous = EXTRA");  // A commit then outlasts a power cut as well.
    // If the old file was lost in mid-game, the new one begins with what that held.
    if (contents == Contents::Nothing) CreateStore(*database_, lastSeen_);
    for (const auto& row : database_->Run("SELECT key, value FROM store"))
      AddRecord(lastSeen_, row);
    return true;
  } catch (const SqliteError& error) {
    if (!error.MeansDamage()) throw;
    database_.reset();
    return false;
  }
}

void SaveFile::Rescue() {
  const RescueLock lock(file_.parent_path());
  if (Load()) return;  // Another copy of the game was quicker.
  Salvage(file_, lastSeen_);
  const fs::path aside = SetAside(file_, lastSeen_);
  wasRescued_ = true;
  messages_ << "pigment: the save file was damaged; what could be read of it is carried over, "
            << "and it was moved to " << aside.string() << std::endl;
  if (!Load()) throw std::runtime_error("the new file is damaged too");
}

}  // namespace pigment
