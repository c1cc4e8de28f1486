#include "server/database_copy.hpp"

#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/log.hpp"
#include "engine/storage/digest.hpp"
#include "engine/storage/files.hpp"
#include "server/database.hpp"

namespace parvaz {
namespace {

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

constexpr std::string_view copy_suffix = ".last";
constexpr std::string_view copy_signature = "PVZDB1 ";
constexpr std::size_t digest_size = 64;  // hexadecimal SHA-256
// A database file begins with a header of this size, which a backup writes anew in part; the pages follow.
constexpr std::size_t header_size = 100;
constexpr int busy_timeout_ms = 3000;
constexpr Sql counter_table =
    "CREATE TABLE IF NOT EXISTS kept_copies (n INTEGER NOT NULL);"
    "INSERT INTO kept_copies SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM kept_copies)";

std::string copy_of(const std::string& path) {
  return path + std::string(copy_suffix);
}

Connection open_connection(const std::string& path, int flags) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
  Connection connection(opened, sqlite3_close_v2);
  if (result != SQLITE_OK) connection.reset();
  if (connection) sqlite3_busy_timeout(connection.get(), busy_timeout_ms);
  return connection;
}

Connection open_in_memory() {
  return open_connection(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

// The first column of the first row; nothing on any failure.
std::optional<std::string> first_text(sqlite3* connection, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) return std::nullopt;
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  if (sqlite3_step(statement) != SQLITE_ROW) return std::nullopt;
  const unsigned char* text = sqlite3_column_text(statement, 0);
  return std::string(text ? reinterpret_cast<const char*>(text) : "");
}

bool passes_check(sqlite3* connection) {
  return first_text(connection, "PRAGMA quick_check") == "ok";
}

// How many copies were taken of it; 0 for a database of an earlier version, which counted none.
std::int64_t copies_counted(sqlite3* connection) {
  return std::stoll(first_text(connection, "SELECT n FROM kept_copies").value_or("0"));
}

// The database's bytes as the online backup takes them, with its journal, in a consistent state.
std::optional<std::string> backup_bytes(sqlite3* source) {
  const Connection memory = open_in_memory();
  if (!memory) return std::nullopt;
  sqlite3_backup* backup = sqlite3_backup_init(memory.get(), "main", source, "main");
  if (!backup) return std::nullopt;
  const int stepped = sqlite3_backup_step(backup, -1);
  if (sqlite3_backup_finish(backup) != SQLITE_OK || stepped != SQLITE_DONE) return std::nullopt;
  sqlite3_int64 size = 0;
  unsigned char* bytes = sqlite3_serialize(memory.get(), "main", &size, 0);
  if (!bytes) return std::nullopt;
  std::string copy(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
  sqlite3_free(bytes);
  // Marked as a database without a write-ahead log, which the server turns on again when it opens it.
  constexpr std::size_t write_version = 18, read_version = 19;
  if (copy.size() > read_version) copy[write_version] = copy[read_version] = 1;
  return copy;
}

// The database's bytes from a copy whose digest holds.
std::optional<std::string> read_copy(const std::string& file) {
  const std::optional<std::string> stored = read_file(file);
  const std::size_t start = copy_signature.size() + digest_size + 1;
  if (!stored || stored->size() < start || !stored->starts_with(copy_signature) ||
      (*stored)[start - 1] != '\n') {
    return std::nullopt;
  }
  std::string bytes = stored->substr(start);
  if (sha256_hex(bytes) != stored->substr(copy_signature.size(), digest_size)) return std::nullopt;
  return bytes;
}

// A database held in memory, to look into a copy.
Connection open_bytes(std::string_view bytes) {
  Connection memory = open_in_memory();
  auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
  if (!memory || !buffer) {
    sqlite3_free(buffer);
    return Connection(nullptr, sqlite3_close_v2);
  }
  std::memcpy(buffer, bytes.data(), bytes.size());
  const auto size = static_cast<sqlite3_int64>(bytes.size());
  if (sqlite3_deserialize(memory.get(), "main", buffer, size, size,
                          SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) != SQLITE_OK) {
    memory.reset();
  }
  return memory;
}

bool same_pages(std::string_view one, std::string_view other) {
  return one.size() == other.size() && one.size() >= header_size &&
         one.substr(header_size) == other.substr(header_size);
}

// Whether the database holds at least what its copy holds, and nothing damaged.
bool database_is_sound(const std::string& path, const std::optional<std::string>& copy) {
  const Connection database = open_connection(path, SQLITE_OPEN_READWRITE);
  if (!database || !passes_check(database.get())) return false;
  if (!copy) return true;
  const Connection copied = open_bytes(*copy);
  if (!copied) return true;
  const std::int64_t counted = copies_counted(database.get());
  const std::int64_t in_copy = copies_counted(copied.get());
  if (counted != in_copy) return counted > in_copy;
  // Nothing was written since the copy, so a difference is damage that the check does not see.
  const std::optional<std::string> now = backup_bytes(database.get());
  return now && same_pages(*now, *copy);
}

// Never over an earlier casualty, which may hold what is worth rescuing.
void set_aside(const std::string& file) {
  if (!file_exists(file)) return;
  std::string aside = file + ".unreadable";
  for (int copy = 2; file_exists(aside); ++copy) aside = file + ".unreadable" + std::to_string(copy);
  if (std::rename(file.c_str(), aside.c_str()) != 0) std::remove(file.c_str());
}

}  // namespace

DatabaseStart check_database(const std::string& path) {
  // Nothing can be mended where nothing can be written, and SQLite cannot even read its journal there: the
  // server does not open, and the database waits as it is for a start where it can.
  std::error_code unknown;
  const std::string folder = std::filesystem::absolute(path, unknown).parent_path();
  if (::access(folder.c_str(), W_OK) != 0) return DatabaseStart::sound;
  // What a kill left of a copy being written, each as large as the database, would fill the disk in time.
  for (const std::string& written : {path, copy_of(path)}) remove_stale_temporaries(written);
  const std::optional<std::string> copy = read_copy(copy_of(path));
  const bool there = file_exists(path) || file_exists(path + "-wal");
  if (there && database_is_sound(path, copy)) return DatabaseStart::sound;
  if (!there && !copy) return DatabaseStart::sound;  // the first start

  if (there) log_warning("[server] the database is damaged or has lost writes; setting it aside");
  for (const char* part : {"", "-wal"}) set_aside(path + part);
  std::remove((path + "-shm").c_str());
  if (copy && replace_file(path, *copy)) {
    log_warning("[server] the database comes back from its copy");
    return DatabaseStart::from_copy;
  }
  log_warning("[server] no copy of the database reads; starting a new one");
  return DatabaseStart::afresh;
}

void note_outside_write(Database& db) {
  db.run_script(counter_table);
  db.run_script("UPDATE kept_copies SET n = n + 1");
}

DatabaseCopier::DatabaseCopier(const std::string& database_path, bool durable)
    : path(database_path), connection(open_connection(database_path, SQLITE_OPEN_READWRITE)) {
  if (!connection) return;
  if (!durable) sqlite3_exec(connection.get(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
  sqlite3_exec(connection.get(), counter_table.text, nullptr, nullptr, nullptr);
  take();
}

bool DatabaseCopier::take() {
  const bool counted = connection && sqlite3_exec(connection.get(), "UPDATE kept_copies SET n = n + 1",
                                                  nullptr, nullptr, nullptr) == SQLITE_OK;
  const std::optional<std::string> bytes = counted ? backup_bytes(connection.get()) : std::nullopt;
  const bool stored =
      bytes && replace_file(copy_of(path), std::string(copy_signature) + sha256_hex(*bytes) + '\n' + *bytes);
  if (!stored) log_warning("[server] could not copy the database; the copy before stays");
  return stored;
}

}  // namespace parvaz
