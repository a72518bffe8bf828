#include "Sqlite.h"

#include <utility>

namespace pigment {
namespace {

int Bind(sqlite3_stmt* statement, int index, const StoredValue& value) {
  if (const int* number = std::get_if<int>(&value))
    return sqlite3_bind_int(statement, index, *number);
  if (const auto* text = std::get_if<std::string>(&value)) {
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), nullptr, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, index);
}

StoredValue Column(sqlite3_stmt* statement, int index) {
  const int type = sqlite3_column_type(statement, index);
  if (type == SQLITE_INTEGER) {
    const sqlite3_int64 number = sqlite3_column_int64(statement, index);
    if (std::in_range<int>(number)) return static_cast<int>(number);
  } else if (type == SQLITE_TEXT) {
    const unsigned char* text = sqlite3_column_text(statement, index);
    return std::string(text, text + sqlite3_column_bytes(statement, index));
  }
  return {};
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(file.c_str(), &connection);
  connection_.reset(connection);
  Check(result);
}

void Database::WaitForLocks(int milliseconds) {
  sqlite3_busy_timeout(connection_.get(), milliseconds);
}

std::vector<Database::Row> Database::Run(const char* sql,
                                         std::initializer_list<StoredValue> parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement,
                                                                         sqlite3_finalize);

  int index = 0;
  for (const StoredValue& parameter : parameters) Check(Bind(statement, ++index, parameter));

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(Column(statement, i));
  }
  Check(result);
  return rows;
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  throw SqliteError(result, sqlite3_errmsg(connection_.get()));
}

}  // namespace pigment
