/*
 * Wraps a SQLite connection so that values go in and out as StoredValue, and failures to open,
 * prepare, bind or step become exceptions. Run collects what ForEachRow hands over row by row.
 * Result codes go through Check, which lets success pass and leaves the choice of error to Fail.
 */
#include "Sqlite.h"

#include <cstring>
#include <utility>

namespace pigment {
namespace {

int Bind(sqlite3_stmt* statement, int index, const StoredValue& value) {
  if (const int* number = std::get_if<int>(&value))
    return sqlite3_bind_int(statement, index, *number);
  if (const auto* text = std::get_if<std::string>(&value)) {
    // The null destructor means SQLITE_STATIC: SQLite keeps the pointer and copies nothing. The
    // caller's parameters outlive the statement, which is finalised before ForEachRow returns.
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), nullptr, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, index);
}

StoredValue Column(sqlite3_stmt* statement, int index) {
  const int type = sqlite3_column_type(statement, index);
  if (type == SQLITE_INTEGER) {
    const sqlite3_int64 number = sqlite3_column_int64(statement, index);
    // An integer that does not fit, such as 3000000000, falls through to the default value instead
    // of being cut down.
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
  // SQLite usually gives a handle even when opening fails. Owning it before the check lets Check
  // read its message, and closes it if the constructor throws.
  connection_.reset(connection);
  Check(result);
  // Closing would merge a write-ahead log into its file, and either may be someone else's.
  if (std::filesystem::exists(file.string() + "-wal")) {
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
}

void Database::WaitForLocks(int milliseconds) {
  sqlite3_busy_timeout(connection_.get(), milliseconds);
}

std::vector<Database::Row> Database::Run(const char* sql,
                                         std::initializer_list<StoredValue> parameters) {
  std::vector<Row> rows;
  ForEachRow(sql, parameters, [&](const Row& row) { rows.push_back(row); });
  return rows;
}

void Database::ForEachRow(const char* sql, std::initializer_list<StoredValue> parameters,
                          const std::function<void(const Row&)>& visit) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  // Finalises even if Check or `visit` throws; a statement left open would make sqlite3_close
  // refuse.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement,
                                                                         sqlite3_finalize);

  int index = 0;
  // SQLite numbers parameters from 1, hence the increment before use.
  for (const StoredValue& parameter : parameters) Check(Bind(statement, ++index, parameter));

  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(Column(statement, i));
    visit(row);
  }
  Check(result);
}

void Database::Verify() {
  if (Run("PRAGMA integrity_check(1)") != std::vector<Row>{{"ok"}}) {
    Fail(SQLITE_CORRUPT, "file is damaged");
  }
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  Fail(result, sqlite3_errmsg(connection_.get()));
}

// SQLite calls a page that it could not read damaged, so ask whether the system had failed it.
void Database::Fail(int code, const char* message) const {
  // Copies the message first, because its buffer belongs to the connection and later calls may
  // overwrite it.
  const SqliteError error(code, message);
  int systemError = 0;
  if (error.MeansDamage()) {
    sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_LAST_ERRNO, &systemError);
  }
  // With a system error, SQLITE_CORRUPT becomes SQLITE_IOERR, for which MeansDamage is false.
  throw systemError ? SqliteError(SQLITE_IOERR, std::strerror(systemError)) : error;
}

}  // namespace pigment
