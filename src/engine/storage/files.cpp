/*
 * Reads and writes whole files through POSIX descriptors and reports failures in return values. A
 * write fills a randomly tagged temporary file beside its target and then renames it over the
 * target. replace_file makes those names and remove_stale_temporaries recognises them after a
 * crash, so both depend on the same tag length and suffix. FolderLock keeps an flock on one file
 * in a folder, and held_elsewhere probes that same file.
 */
#include "engine/storage/files.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/storage/digest.hpp"

namespace parvaz {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t tag_bytes = 4;  // of random, in a temporary file's name
constexpr std::string_view temporary_suffix = ".tmp";
constexpr auto stale_after = std::chrono::minutes(1);
constexpr std::string_view lock_name = "game.lock";

// "<file>.<tag in hex>.tmp", as `replace_file` names them.
bool is_temporary_of(std::string_view name, std::string_view file) {
  // For the file "a.sav" the tag spans 6 to 14 and the whole name has 18 characters, as in
  // "a.sav.0f3a9c12.tmp". The length is compared first, which keeps the later indexing within the
  // name.
  const std::size_t tag_start = file.size() + 1;
  const std::size_t tag_end = tag_start + 2 * tag_bytes;
  return name.size() == tag_end + temporary_suffix.size() && name.starts_with(file) &&
         name[file.size()] == '.' && name.ends_with(temporary_suffix) &&
         name.substr(tag_start, tag_end - tag_start).find_first_not_of("0123456789abcdef") ==
             std::string_view::npos;
}

// Owns one descriptor and closes it at the end of its scope. A copy would close the same number
// twice, perhaps after another file had taken it.
class OpenFile {
 public:
  // The mode counts only when the flags include O_CREAT. O_CLOEXEC keeps the descriptor from
  // programs that this process starts.
  OpenFile(const std::string& path, int flags) : descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  ~OpenFile() {
    if (is_open()) ::close(descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  bool is_open() const { return descriptor >= 0; }
  bool sync() const { return ::fsync(descriptor) == 0; }
  // Lets go at once.
  bool try_lock() const {
    const bool free = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    if (free) ::flock(descriptor, LOCK_UN);
    return free;
  }

  bool write_all(std::string_view bytes) const {
    // One write may take fewer bytes than it was given, so the rest is offered again; a call
    // interrupted by a signal is simply repeated.
    while (!bytes.empty()) {
      const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

  std::optional<std::string> read_all() const {
    std::string bytes;
    std::array<char, 16384> block;
    // A count of 0 is the end of the file and ends the loop, so an empty file gives an empty
    // string and only a failure gives nothing.
    while (const ssize_t count = ::read(descriptor, block.data(), block.size())) {
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
  }

 private:
  int descriptor;
};

}  // namespace

bool file_exists(const std::string& path) {
  return ::access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> read_file(const std::string& path) {
  const OpenFile file(path, O_RDONLY);
  return file.is_open() ? file.read_all() : std::nullopt;
}

bool replace_file(const std::string& path, std::string_view bytes, const WriteFault& fault) {
  const auto may = [&](WriteStep step) { return !fault || !fault(step); };
  std::error_code ignored;
  // Made absolute first, because a bare file name has an empty parent path.
  const fs::path folder = fs::absolute(path, ignored).parent_path();
  fs::create_directories(folder, ignored);
  if (!may(WriteStep::create)) return false;

  // Two running games must not write into each other's temporary file.
  const std::string temporary = path + '.' + random_hex(tag_bytes) + std::string(temporary_suffix);
  const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL);
  // The chain stops at the first step that fails. The sync has to come before the rename, or a
  // power cut could leave the new name on contents that never reached the disk.
  const bool replaced = file.is_open() && may(WriteStep::write) && file.write_all(bytes) &&
                        may(WriteStep::sync) && file.sync() && may(WriteStep::rename) &&
                        std::rename(temporary.c_str(), path.c_str()) == 0;
  if (replaced) {
    OpenFile(folder, O_RDONLY | O_DIRECTORY).sync();  // makes the rename itself survive a power cut
  } else {
    ::unlink(temporary.c_str());
  }
  return replaced;
}

void remove_stale_temporaries(const std::string& path) {
  std::error_code error;
  const fs::path target = fs::absolute(path, error);
  if (error) return;
  const std::string file = target.filename().string();
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end;
       entry.increment(error)) {
    if (!is_temporary_of(entry->path().filename().string(), file)) continue;
    // Kept apart from `error`, so that a file that vanishes during the walk does not end it.
    std::error_code unknown;
    const auto written = entry->last_write_time(unknown);
    // A file dated in the future has a negative age and stays.
    if (!unknown && now - written > stale_after) fs::remove(entry->path(), unknown);
  }
}

FolderLock::FolderLock(const std::string& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  const std::string path = folder + '/' + std::string(lock_name);
  // The descriptor stays open for the object's life, because the lock lasts only as long as it
  // does.
  descriptor = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  holding = descriptor < 0 || ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

FolderLock::~FolderLock() {
  if (descriptor >= 0) ::close(descriptor);  // which also lets the lock go
}

bool FolderLock::held_elsewhere(const std::string& folder) {
  const std::string path = folder + '/' + std::string(lock_name);
  // Without O_CREAT, a folder that has no lock file counts as free and is left untouched. An flock
  // belongs to one opening of the file, so a FolderLock in this same process is noticed too.
  const OpenFile file(path, O_RDONLY);
  return file.is_open() && !file.try_lock();
}

TemporaryDirectory::TemporaryDirectory() {
  std::error_code ignored;
  folder = fs::temp_directory_path(ignored) / ("parvaz-" + random_hex(8));
  fs::create_directories(folder, ignored);
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

}  // namespace parvaz
