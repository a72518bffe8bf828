#include "SaveFormat.h"

#include <functional>
#include <numeric>
#include <string_view>

namespace pigment {
namespace {

namespace fs = std::filesystem;

// As SQLite records it. This text is all that marks a database as a save.
constexpr std::string_view kTable = "CREATE TABLE store(key TEXT PRIMARY KEY, value)";

bool IsOneCharacterOff(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::inner_product(a.begin(), a.end(), b.begin(), 0, std::plus(),
                                                    std::not_equal_to()) == 1;
}

}  // namespace

Contents Examine(Database& database, const fs::path& file) {
  // SQLite would take a file of one byte for an empty one, and write over it.
  if (fs::is_regular_file(file) && fs::file_size(file) == 1) {
    throw SqliteError(SQLITE_NOTADB, "file is not a database");
  }
  if (database.Run("PRAGMA page_count") == std::vector<Database::Row>{{0}}) {
    return Contents::Nothing;
  }

  const auto schema = database.Run("SELECT CAST(ifnull(sql, '') AS TEXT) FROM sqlite_master");
  for (const Database::Row& row : schema) {
    const std::string& definition = std::get<std::string>(row.front());
    if (definition == kTable) {
      database.Verify();
      return Contents::Save;
    }
    if (IsOneCharacterOff(definition, kTable)) {
      throw SqliteError(SQLITE_CORRUPT, "the table's definition is garbled");
    }
  }
  if (schema.empty()) database.Verify();  // It may be a save that has lost sight of its table.
  return Contents::Foreign;
}

void CreateStore(Database& database, const Records& records) {
  database.Run("BEGIN IMMEDIATE");
  database.Run("CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value)");
  for (const auto& [key, value] : records) {
    if (value != StoredValue()) Replace(database, key, value);
  }
  database.Run("COMMIT");
}

StoredValue Select(Database& database, const std::string& key) {
  const auto rows = database.Run("SELECT value FROM store WHERE key = ?", {key});
  return rows.empty() ? StoredValue() : rows[0][0];
}

void Replace(Database& database, const std::string& key, const StoredValue& value) {
  database.Run("REPLACE INTO store(key, value) VALUES(?, ?)", {key, value});
}

void AddRecord(Records& records, const Database::Row& row) {
  const auto* key = std::get_if<std::string>(&row.front());
  if (key && row.size() == 2 && row.back() != StoredValue()) records[*key] = row.back();
}

}  // namespace pigment
