#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/files.hpp"
#include "engine/storage/save_record.hpp"

namespace parvaz {

// What the player is to be told about the saves. Each file is named once in a run.
struct SaveNews {
  bool cannot_write = false;          // a write has failed, after none or only successful ones
  std::vector<std::string> restored;  // files of which one copy did not read, and the other mended it
  std::vector<std::string> lost;      // files of which no version read
  bool empty() const { return !cannot_write && restored.empty() && lost.empty(); }
};

// The sealed key/value files of one folder, which one store at a time owns.
//
// A write replaces a file whole and returns at once: a background thread stores the writes in the order in
// which they were last asked for, and a file that is still waiting takes the newer contents. Reads always
// see the latest write. Each file is stored twice, as "<name>" and then as "<name>.last", so that when one
// copy is damaged or gone the other still holds the latest write; a generation inside each tells the newer
// of the two after a crash between them. A copy that exists but does not read is kept as
// "<name>.unreadable" before anything replaces it. A failed write keeps the old file, is logged, and is
// tried again with every later write, by `flush` and at destruction.
class SaveStore {
 public:
  SaveStore(std::string directory, std::string_view key);
  ~SaveStore();

  // False when another store, perhaps of another process, owns the folder. This one then writes nothing.
  bool owns_folder() const;

  // Nothing when no version of the file reads.
  std::optional<SaveRecord> read(std::string_view name) const;
  // True for an unreadable file too.
  bool exists(std::string_view name) const;

  void write(std::string_view name, SaveRecord record);
  void remove(std::string_view name);

  // Waits until nothing is queued. False when some write could not be stored.
  bool flush();
  // Whether some write could not be stored, and has not been since; does not wait.
  bool writes_failing() const;

  // What has happened since the last call; for the thread that reads and writes.
  SaveNews take_news();

  // Where a file of that name lies; also for the game's plain files, such as downloaded pictures.
  std::string path_of(std::string_view name) const;

  // For tests. `fault` is called on the writing thread.
  void inject_fault(WriteFault fault);

 private:
  class Writer;
  std::unique_ptr<Writer> writer;
};

}  // namespace parvaz
