// Whole-file reading and writing. Failures are values; nothing here throws.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace parvaz {

enum class WriteStep { create, write, sync, rename };

// Asked before each step of a write; true makes that step fail. For tests.
using WriteFault = std::function<bool(WriteStep)>;

bool file_exists(const std::string& path);
std::optional<std::string> read_file(const std::string& path);

// Replaces a file whole (temporary file, sync, rename), making its folder if need be. After a failure or
// a crash the path holds the old contents or the new, never a mix. Only the user may read the file.
bool replace_file(const std::string& path, std::string_view bytes, const WriteFault& fault = {});
// Deletes the temporary files that writes to `path` cut short by a crash left beside it. One younger than a
// minute may belong to another game's write in progress, and stays.
void remove_stale_temporaries(const std::string& path);

// Held by one running game for a folder at a time: by one object, in one process. It goes with its holder,
// also when the process is killed.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // False when another holds it. A folder where no lock can be kept, such as a read-only one, is taken as
  // held: nothing could be written there anyway.
  bool held() const { return holding; }
  // Whether another holds it now; asks without keeping it.
  static bool held_elsewhere(const std::string& folder);

 private:
  int descriptor = -1;
  bool holding = false;
};

// A fresh folder that is deleted, with all it holds, together with this object.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::string& path() const { return folder; }
  std::string file(std::string_view name) const { return folder + '/' + std::string(name); }

 private:
  std::string folder;
};

}  // namespace parvaz
