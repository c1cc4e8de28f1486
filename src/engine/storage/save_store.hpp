#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/files.hpp"
#include "engine/storage/save_record.hpp"

namespace parvaz {

// The sealed key/value files of one folder.
//
// A write replaces a file whole and returns at once: a background thread stores the writes in the order in
// which they were asked for, and a file that is still waiting keeps its place and takes the newer contents.
// Reads always see the latest write. A file that exists but does not read is kept as
// "<name>.unreadable" before anything replaces it. A failed write keeps the old file, is logged, and is
// tried again by `flush` and at destruction.
class SaveStore {
 public:
  SaveStore(std::string directory, std::string_view key);
  ~SaveStore();

  // Nothing when the file is missing or unreadable.
  std::optional<SaveRecord> read(std::string_view name) const;
  // True for an unreadable file too.
  bool exists(std::string_view name) const;

  void write(std::string_view name, SaveRecord record);
  void remove(std::string_view name);

  // Waits until nothing is queued. False when some write could not be stored.
  bool flush();

  // Where a file of that name lies; also for the game's plain files, such as downloaded pictures.
  std::string path_of(std::string_view name) const;

  // For tests. `fault` is called on the writing thread.
  void inject_fault(WriteFault fault);

 private:
  class Writer;
  std::unique_ptr<Writer> writer;
};

}  // namespace parvaz
