/*
 * Registers a SQLite VFS that passes file work on to the system's VFS but counts the writes on the
 * way and can raise SIGKILL at a chosen one. kill_at_write installs it as the default on its first
 * call, so connections opened from then on that name no VFS go through counted_open, which wraps
 * each file. The counters are shared by all wrapped files. Connections opened before that first
 * call keep the system's VFS and are not counted.
 */
#include "tests/server/kill_at_write.hpp"

#include <sqlite3.h>

#include <csignal>
#include <utility>

namespace parvaz {
namespace {

// A file of the system's own VFS, wrapped so that its writes can be counted.
struct CountedFile {
  // Must stay first: SQLite hands over a pointer to this member, and real() casts it back to the
  // whole struct.
  sqlite3_file base;
  // Allocated apart, because the system's file object has a size known only at run time;
  // counted_close frees it.
  sqlite3_file* real;
};

sqlite3_vfs* system_vfs = nullptr;
sqlite3_vfs counting_vfs;
sqlite3_io_methods counted_methods;
int writes_made = 0;
int fatal_write = 0;

sqlite3_file* real(sqlite3_file* file) {
  return reinterpret_cast<CountedFile*>(file)->real;
}

int counted_write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
  // Runs before the write is passed on, so with a fatal_write of 3 two writes arrive and the third
  // never does. The count is at least 1 here, so a fatal_write of 0 matches nothing.
  if (++writes_made == fatal_write) std::raise(SIGKILL);
  return real(file)->pMethods->xWrite(real(file), bytes, amount, offset);
}

int counted_close(sqlite3_file* file) {
  sqlite3_file* inner = real(file);
  const int result = inner->pMethods ? inner->pMethods->xClose(inner) : SQLITE_OK;
  sqlite3_free(inner);
  return result;
}

int counted_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  auto* counted = reinterpret_cast<CountedFile*>(file);
  // SQLite calls xClose on any file whose pMethods is set, even if the open failed, so this stays
  // null until the wrapper is complete.
  counted->base.pMethods = nullptr;
  counted->real = static_cast<sqlite3_file*>(sqlite3_malloc(system_vfs->szOsFile));
  if (!counted->real) return SQLITE_NOMEM;
  const int result = system_vfs->xOpen(system_vfs, name, counted->real, flags, out_flags);
  if (result != SQLITE_OK || !counted->real->pMethods) {
    sqlite3_free(counted->real);
    return result == SQLITE_OK ? SQLITE_CANTOPEN : result;
  }
  // Every other method goes straight to the real file.
  const sqlite3_io_methods& inner = *counted->real->pMethods;
  // Copying keeps iVersion and so tells SQLite the same abilities. The copied functions expect the
  // system's own file object, so each one has to be replaced by one that swaps in the real file.
  counted_methods = inner;
  counted_methods.xClose = counted_close;
  counted_methods.xWrite = counted_write;
  counted_methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return real(f)->pMethods->xRead(real(f), b, n, o);
  };
  counted_methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) {
    return real(f)->pMethods->xTruncate(real(f), s);
  };
  counted_methods.xSync = [](sqlite3_file* f, int s) { return real(f)->pMethods->xSync(real(f), s); };
  counted_methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) {
    return real(f)->pMethods->xFileSize(real(f), s);
  };
  counted_methods.xLock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); };
  counted_methods.xUnlock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); };
  counted_methods.xCheckReservedLock = [](sqlite3_file* f, int* r) {
    return real(f)->pMethods->xCheckReservedLock(real(f), r);
  };
  counted_methods.xFileControl = [](sqlite3_file* f, int o, void* a) {
    return real(f)->pMethods->xFileControl(real(f), o, a);
  };
  counted_methods.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
  counted_methods.xDeviceCharacteristics = [](sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
  };
  // The shared-memory methods exist from version 2 of the table and the fetch methods from version
  // 3; an older table has no such entries to forward to.
  if (inner.iVersion >= 2) {
    counted_methods.xShmMap = [](sqlite3_file* f, int p, int s, int e, void volatile** m) {
      return real(f)->pMethods->xShmMap(real(f), p, s, e, m);
    };
    counted_methods.xShmLock = [](sqlite3_file* f, int o, int n, int l) {
      return real(f)->pMethods->xShmLock(real(f), o, n, l);
    };
    counted_methods.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
    counted_methods.xShmUnmap = [](sqlite3_file* f, int d) {
      return real(f)->pMethods->xShmUnmap(real(f), d);
    };
  }
  if (inner.iVersion >= 3) {
    counted_methods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
      return real(f)->pMethods->xFetch(real(f), o, n, p);
    };
    counted_methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
      return real(f)->pMethods->xUnfetch(real(f), o, p);
    };
  }
  counted->base.pMethods = &counted_methods;
  return SQLITE_OK;
}

}  // namespace

int kill_at_write(int writes) {
  // Done once: after registration sqlite3_vfs_find(nullptr) returns counting_vfs itself, and
  // counted_open would then call itself without end.
  if (!system_vfs) {
    system_vfs = sqlite3_vfs_find(nullptr);
    counting_vfs = *system_vfs;
    counting_vfs.zName = "counting";
    counting_vfs.szOsFile = sizeof(CountedFile);
    counting_vfs.xOpen = counted_open;
    sqlite3_vfs_register(&counting_vfs, 1);
  }
  fatal_write = writes;
  return std::exchange(writes_made, 0);
}

}  // namespace parvaz
