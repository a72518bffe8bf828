#include "Rescue.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace pigment {
namespace {

namespace fs = std::filesystem;

// More than a finished game has rows. Beyond a broken page, every further try fails.
constexpr int kMostDamagedRows = 200;

constexpr const char* kSideFiles[] = {"-journal", "-wal", "-shm"};

// `query` takes the number of rows to pass over, which SQLite does without decoding them.
void ReadAroundDamage(Database& database, const char* query, Records& records) {
  int passed = 0;
  for (int damaged = 0; damaged < kMostDamagedRows; ++damaged, ++passed) {
    try {
      database.ForEachRow(query, {passed}, [&](const Database::Row& row) {
        AddRecord(records, row);
        ++passed;
      });
      return;
    } catch (const SqliteError& error) {
      if (!error.MeansDamage()) throw;
    }
  }
}

// A side file left from an earlier database must not be taken for part of this one.
bool IsTaken(const std::string& name) {
  const auto exists = [&](const char* suffix) { return fs::exists(name + suffix); };
  return exists("") || std::ranges::any_of(kSideFiles, exists);
}

std::string UnusedName(const std::string& wanted) {
  std::string name = wanted;
  for (int n = 2; IsTaken(name); ++n) name = wanted + "-" + std::to_string(n);
  return name;
}

void MoveSideFiles(const std::string& from, const std::string& to) {
  for (const char* suffix : kSideFiles) {
    if (fs::exists(from + suffix)) fs::rename(from + suffix, to + suffix);
  }
}

}  // namespace

RescueLock::RescueLock(const fs::path& folder)
    : folder_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  // On a disk that has no such locks, the rescue goes ahead without one.
  if (flock(folder_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(folder_);
    throw std::runtime_error("another copy of the game is repairing it");
  }
}

RescueLock::~RescueLock() { close(folder_); }

void Salvage(const fs::path& file, Records& records) {
  Database database(file);
  database.Run("PRAGMA writable_schema = ON");  // Or SQLite refuses a file that was cut short.
  // From both ends, to reach the rows on either side of a broken page.
  for (const char* query : {"SELECT * FROM store NOT INDEXED ORDER BY rowid DESC LIMIT -1 OFFSET ?",
                            "SELECT * FROM store NOT INDEXED ORDER BY rowid LIMIT -1 OFFSET ?"}) {
    ReadAroundDamage(database, query, records);
  }
}

fs::path SetAside(const fs::path& file, const Records& records) {
  const std::string fresh = file.string() + ".rescue";
  const std::string aside = UnusedName(file.string() + ".damaged");
  std::error_code failure;
  try {
    fs::remove(fresh);  // From a rescue that was killed.
    {
      Database database(fresh);
      CreateStore(database, records);
    }
    fs::create_hard_link(file, aside, failure);
    if (failure) fs::copy_file(file, aside);  // Not every disk has links.
    MoveSideFiles(file, aside);
    fs::rename(fresh, file);
  } catch (const std::runtime_error&) {
    MoveSideFiles(aside, file);
    for (const std::string& made : {fresh, aside}) fs::remove(made, failure);
    throw;
  }
  return aside;
}

}  // namespace pigment
