// The built-in server's last good copy of its database, beside it in the player's own folder, where a
// crash, a full disk or a stray program can damage the database or take its journal away.
#pragma once

#include <memory>
#include <string>

struct sqlite3;

namespace parvaz {

enum class DatabaseStart {
  sound,      // the database as it was, or a new one on the first start
  from_copy,  // the database was damaged, or had lost writes, and its copy took its place
  afresh,     // the database was damaged and no copy of it read: a new one is started
};

// Checks the database at `path` before the server opens it: that it reads, passes SQLite's quick check and
// holds every write that its copy "<path>.last" holds. When it does not, it is set aside as
// "<path>.unreadable", with its journal, and the copy takes its place when that reads.
DatabaseStart check_database(const std::string& path);

// Keeps "<path>.last": the database as SQLite's online backup takes it, after a digest of its bytes. The
// server takes a copy after each write it commits and before it answers, so that whatever it acknowledges
// lies in two files; each copy also counts itself in the database, which is how a database that lost its
// journal is told from a sound one.
class Database;

// For a write from outside the server, such as an operator's or a tool's, which no copy holds yet: the next
// check then keeps the database rather than take it for damaged.
void note_outside_write(Database& db);

class DatabaseCopier {
 public:
  // Opens a connection of its own to a database that the server has opened, and takes the first copy.
  DatabaseCopier(const std::string& database_path, bool durable);

  // Copies what is committed now. False, and logged, when the copy could not be stored: the one before stays.
  bool take();

 private:
  std::string path;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace parvaz
