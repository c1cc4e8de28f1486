/*
 * Runs SQLite behind owning objects and turns its error codes into exceptions. Values are bound to
 * a prepared statement in order, stepping it does the work, and a callback stops it once the
 * connection's deadline has passed. Transactions are plain statements on the same connection, so
 * whatever else runs on it in between belongs to them.
 */
#include "server/database.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace parvaz {
namespace {

// How long to wait for an operator's own connection to finish writing.
constexpr int busy_timeout_ms = 3000;
constexpr int steps_between_deadline_checks = 1000;  // of SQLite's virtual machine

void check(int result, sqlite3* connection) {
  if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) throw DamagedDatabase(sqlite3_errmsg(connection));
  if (result != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(connection));
}

}  // namespace

SqlRows::SqlRows(sqlite3* connection, Sql sql) : statement(nullptr, sqlite3_finalize) {
  sqlite3_stmt* prepared = nullptr;
  check(sqlite3_prepare_v2(connection, sql.text, -1, &prepared, nullptr), connection);
  statement.reset(prepared);
}

void SqlRows::bind(std::int64_t value) {
  check(sqlite3_bind_int64(statement.get(), ++bound, value), sqlite3_db_handle(statement.get()));
}

void SqlRows::bind(std::string_view value) {
  const char* bytes = value.empty() ? "" : value.data();  // a null pointer would bind NULL
  // SQLITE_TRANSIENT has SQLite copy the bytes, since rows may be stepped after the caller's
  // temporary strings are gone.
  check(sqlite3_bind_text64(statement.get(), ++bound, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
        sqlite3_db_handle(statement.get()));
}

bool SqlRows::next() {
  const int result = sqlite3_step(statement.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) check(result, sqlite3_db_handle(statement.get()));
  return result == SQLITE_ROW;
}

std::int64_t SqlRows::number(int column) const {
  return sqlite3_column_int64(statement.get(), column);
}

std::string SqlRows::text(int column) const {
  // The text is fetched before its length, because fetching may convert the value and change the
  // byte count. NULL has zero bytes and gives an empty string.
  const unsigned char* bytes = sqlite3_column_text(statement.get(), column);
  return {bytes, bytes + sqlite3_column_bytes(statement.get(), column)};
}

Database::Database(const std::string& path, bool durable, Access access)
    : connection(nullptr, sqlite3_close_v2) {
  if (access == Access::write) {
    // O_EXCL succeeds only for a new file, so an existing one keeps its mode. SQLite is opened
    // below without its create flag and would not make the file itself.
    if (const int file = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600); file >= 0)
      close(file);
  }

  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  // A failed open can still return a handle, which has to be closed and holds the error message.
  connection.reset(opened);
  check(result, opened);
  sqlite3_busy_timeout(opened, busy_timeout_ms);
  sqlite3_progress_handler(
      opened, steps_between_deadline_checks,
      [](void* self) { return DatabaseClock::now() >= static_cast<Database*>(self)->deadline ? 1 : 0; },
      this);
  if (access == Access::read) {
    run_script("PRAGMA query_only = ON");
  } else {
    if (!durable) run_script("PRAGMA synchronous = OFF");
    run_script("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
  }
  // In KiB. Left at 2,000 it would fill up, over hours of play, with nonces that the system has cached
  // anyway.
  run_script("PRAGMA cache_size = -256");
}

void Database::run_script(Sql sql) {
  check(sqlite3_exec(connection.get(), sql.text, nullptr, nullptr, nullptr), connection.get());
}

std::int64_t Database::last_inserted_id() const {
  return sqlite3_last_insert_rowid(connection.get());
}

int Database::changed_rows() const {
  // SQLite counts for the latest INSERT, UPDATE or DELETE, so `run` reads this right after
  // stepping.
  return sqlite3_changes(connection.get());
}

SqlTransaction::SqlTransaction(Database& database, Access access) : db(database) {
  if (access == Access::write) {
    // Takes the write lock at once, so that waiting for another writer happens here and not at the
    // first write.
    db.run_script("BEGIN IMMEDIATE");
  } else {
    db.run_script("BEGIN");
  }
}

SqlTransaction::~SqlTransaction() {
  if (committed) return;
  try {
    db.run_script("ROLLBACK");
  } catch (const DatabaseError&) {
    // After a full disk or an I/O error SQLite has rolled back by itself.
  }
}

void SqlTransaction::commit() {
  db.run_script("COMMIT");
  // Reached only if COMMIT succeeded; after a failure the destructor still rolls back.
  committed = true;
}

}  // namespace parvaz
