#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Ports/Store.h"

namespace pigment {

struct SqliteError : std::runtime_error {
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

  // As opposed to a file that is locked, unreadable, read-only or out of room. SQLITE_ERROR is
  // what a sound statement gets from a garbled header or table definition.
  bool MeansDamage() const {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  }

  int code;
};

// A connection whose failures throw SqliteError. Closing it rolls an open transaction back.
class Database {
 public:
  using Row = std::vector<StoredValue>;

  // Creates the file if it is missing.
  explicit Database(const std::filesystem::path& file);

  void WaitForLocks(int milliseconds);
  std::vector<Row> Run(const char* sql, std::initializer_list<StoredValue> parameters = {});
  // Hands over the rows that come before a failure, too.
  void ForEachRow(const char* sql, std::initializer_list<StoredValue> parameters,
                  const std::function<void(const Row&)>& visit);
  // Reads the whole file, and throws unless it is sound.
  void Verify();

 private:
  void Check(int result) const;
  [[noreturn]] void Fail(int code, const char* message) const;

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

}  // namespace pigment
