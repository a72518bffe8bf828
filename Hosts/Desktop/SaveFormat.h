#pragma once

// What a save holds: one table of keys and values. Failures throw SqliteError.

#include <filesystem>
#include <map>
#include <string>

#include "Sqlite.h"

namespace pigment {

using Records = std::map<std::string, StoredValue>;

enum class Contents { Nothing, Save, Foreign };

// Writes nothing. A damaged file throws an error that MeansDamage.
Contents Examine(Database& database, const std::filesystem::path& file);

void CreateStore(Database& database, const Records& records);
StoredValue Select(Database& database, const std::string& key);
void Replace(Database& database, const std::string& key, const StoredValue& value);

// Takes a row of the table into `records`, if it has a key and a value that the game could use.
void AddRecord(Records& records, const Database::Row& row);

}  // namespace pigment
