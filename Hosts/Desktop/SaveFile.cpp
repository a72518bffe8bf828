#include "SaveFile.h"

namespace pigment {

namespace fs = std::filesystem;

// Enough for another copy of the game to finish a commit.
constexpr int kLockWaitMilliseconds = 250;

// A failure closes the file, so the second try finds one that was replaced or repaired meanwhile.
template <class Work>
bool SaveFile::Attempt(Work work) {
  for (int attempt = 0; attempt < 2; ++attempt) {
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
  Attempt([&] { lastSeen_[key] = Select(key); });
  return lastSeen_[key];
}

bool SaveFile::Commit(const StoreWrites& writes) {
  return Attempt([&] {
    std::map<std::string, StoredValue> written;
    database_->Run("BEGIN IMMEDIATE");
    for (const auto& [key, write] : writes) {
      const StoredValue stored = Select(key);
      written[key] = write.Over(stored);
      if (written[key] != stored) Replace(key, written[key]);  // No change, no wait for the disk.
    }
    database_->Run("COMMIT");
    for (const auto& [key, value] : written) lastSeen_[key] = value;
    trouble_.clear();
    database_->WaitForLocks(kLockWaitMilliseconds);
  });
}

void SaveFile::Open() {
  fs::create_directories(file_.parent_path());
  try {
    Connect();
    Load();
  } catch (const SqliteError& error) {
    if (!error.MeansDamage()) throw;
    SetAside();
    Connect();
    Load();
  }
}

void SaveFile::Connect() {
  // SQLite would take a file of one byte for an empty one, and write over it.
  if (fs::is_regular_file(file_) && fs::file_size(file_) == 1) {
    throw SqliteError(SQLITE_NOTADB, "file is not a database");
  }
  database_.emplace(file_);
  // A lock that has outlasted one wait must not stall the game again and again.
  database_->WaitForLocks(trouble_.empty() ? kLockWaitMilliseconds : 0);
  database_->Run("PRAGMA synchronous = EXTRA");  // A commit then outlasts a power cut as well.
  if (database_->Run("PRAGMA integrity_check(1)") != std::vector<Database::Row>{{"ok"}}) {
    throw SqliteError(SQLITE_CORRUPT, "file is damaged");
  }
}

void SaveFile::Load() {
  if (database_->Run("SELECT 1 FROM sqlite_master WHERE name = 'store'").empty()) {
    // If the old file was lost in mid-game, the new one begins with what that held.
    database_->Run("BEGIN IMMEDIATE");
    database_->Run("CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value)");
    for (const auto& [key, value] : lastSeen_) {
      if (value != StoredValue()) Replace(key, value);
    }
    database_->Run("COMMIT");
  }
  for (const Database::Row& row : database_->Run("SELECT key, value FROM store")) {
    if (const auto* key = std::get_if<std::string>(&row.front())) lastSeen_[*key] = row.back();
  }
}

void SaveFile::SetAside() {
  database_.reset();
  std::string aside = file_.string() + ".damaged";
  for (int n = 2; fs::exists(aside); ++n) aside = file_.string() + ".damaged-" + std::to_string(n);
  fs::rename(file_, aside);
  std::error_code noJournal;
  fs::rename(file_.string() + "-journal", aside + "-journal", noJournal);
  messages_ << "pigment: the save file is damaged and was moved to " << aside << std::endl;
}

StoredValue SaveFile::Select(const std::string& key) {
  const auto rows = database_->Run("SELECT value FROM store WHERE key = ?", {key});
  return rows.empty() ? StoredValue() : rows[0][0];
}

void SaveFile::Replace(const std::string& key, const StoredValue& value) {
  database_->Run("REPLACE INTO store(key, value) VALUES(?, ?)", {key, value});
}

}  // namespace pigment
