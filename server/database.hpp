#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace parvaz {

struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The file is not a database, or a broken one.
struct DamagedDatabase : DatabaseError {
  using DatabaseError::DatabaseError;
};

// The text of a statement. It has to be known when compiling, so nothing from a request can get into it.
struct Sql {
  consteval Sql(const char* literal) : text(literal) {}
  const char* text;
};

// A running statement: `next` moves to the following row, whose columns are read by position.
class SqlRows {
 public:
  SqlRows(sqlite3* connection, Sql sql);

  void bind(std::int64_t value);
  void bind(std::string_view value);

  bool next();
  std::int64_t number(int column) const;
  std::string text(int column) const;

 private:
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
  int bound = 0;
};

// Whether a connection may write. Readers of a file in WAL mode never wait for its writer, nor it for them.
enum class Access { write, read };

using DatabaseClock = std::chrono::steady_clock;

// One SQLite file. Values fill the statement's question marks in order; every failure is a DatabaseError.
class Database {
 public:
  // Creates the file, readable by its owner alone, if there is none. With `durable` a commit waits for
  // the disk.
  Database(const std::string& path, bool durable, Access access = Access::write);
  Database(Database&&) = delete;  // its connection knows its address

  template <class... Values>
  [[nodiscard]] SqlRows query(Sql sql, const Values&... values) {
    SqlRows rows(connection.get(), sql);
    (rows.bind(values), ...);
    return rows;
  }

  // The first column of the first row; 0 when there is no row.
  template <class... Values>
  std::int64_t number(Sql sql, const Values&... values) {
    SqlRows rows = query(sql, values...);
    return rows.next() ? rows.number(0) : 0;
  }

  // Returns how many rows the statement changed.
  template <class... Values>
  int run(Sql sql, const Values&... values) {
    query(sql, values...).next();
    return changed_rows();
  }

  // Several statements without values.
  void run_script(Sql sql);

  std::int64_t last_inserted_id() const;

  // A statement still running at the deadline stops with a DatabaseError; `max()` lets it run.
  void set_deadline(DatabaseClock::time_point at) { deadline = at; }

 private:
  int changed_rows() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
  DatabaseClock::time_point deadline = DatabaseClock::time_point::max();
};

// Takes back everything done during its life, unless it is committed. A reading one sees the file as it was
// at its first statement, and takes no lock from the writer.
class SqlTransaction {
 public:
  explicit SqlTransaction(Database& database, Access access = Access::write);
  SqlTransaction(const SqlTransaction&) = delete;
  SqlTransaction& operator=(const SqlTransaction&) = delete;
  ~SqlTransaction();

  void commit();

 private:
  Database& db;
  bool committed = false;
};

}  // namespace parvaz
