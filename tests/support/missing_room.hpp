// The game's rooms with one of them left out, as an install that lost a file would have them.
#pragma once

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>

#include "dev/driver.hpp"
#include "engine/platform/paths.hpp"

namespace parvaz {

inline std::filesystem::path rooms_folder_without(std::string_view missing) {
  return std::filesystem::temp_directory_path() / fmt::format("parvaz-rooms-{}-{}", ::getpid(), missing);
}

// Copies every room but `missing` into a folder of this process, and has the game read its rooms there.
inline DriverOptions options_without_room(std::string_view missing) {
  namespace fs = std::filesystem;
  const fs::path rooms = rooms_folder_without(missing);
  fs::create_directories(rooms);
  for (const fs::directory_entry& entry : fs::directory_iterator{assets_directory() + "/rooms"}) {
    if (entry.path().stem() == missing) continue;
    fs::copy(entry.path(), rooms / entry.path().filename(), fs::copy_options::overwrite_existing);
  }
  return {.offline = true, .rooms = rooms.string()};
}

inline void remove_rooms_without(std::string_view missing) {
  std::error_code ignored;
  std::filesystem::remove_all(rooms_folder_without(missing), ignored);
}

}  // namespace parvaz
