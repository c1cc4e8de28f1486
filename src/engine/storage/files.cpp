#include "engine/storage/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "engine/storage/digest.hpp"

namespace parvaz {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  ~OpenFile() {
    if (is_open()) ::close(descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  bool is_open() const { return descriptor >= 0; }
  bool sync() const { return ::fsync(descriptor) == 0; }

  bool write_all(std::string_view bytes) const {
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
  const fs::path folder = fs::absolute(path, ignored).parent_path();
  fs::create_directories(folder, ignored);
  if (!may(WriteStep::create)) return false;

  // Two running games must not write into each other's temporary file.
  const std::string temporary = path + '.' + random_hex(4) + ".tmp";
  const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL);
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
