/*
 * Finds the folders for saves and for assets. Saves go by the environment first and the user
 * database last; assets go by the place of the running program, not by the working directory.
 */
#include "engine/platform/paths.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/build_settings.hpp"

namespace parvaz {
namespace {

namespace fs = std::filesystem;

// The XDG convention ignores a variable that is empty or relative.
const char* absolute_variable(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? value : nullptr;
}

fs::path data_home() {
  if (const char* chosen = absolute_variable("XDG_DATA_HOME")) return chosen;
  if (const char* home = absolute_variable("HOME")) return fs::path(home) / ".local/share";
  // Reached when HOME is of no use either; a user without an entry gets a path relative to the
  // working directory.
  const passwd* user = getpwuid(getuid());
  return fs::path(user ? user->pw_dir : ".") / ".local/share";
}

}  // namespace

std::string user_data_directory() {
  const fs::path directory = data_home() / "parvaz";
  std::error_code ignored;  // the first write reports it
  // The call returns true only when it made the folder, so an existing one keeps the permissions
  // that it has.
  if (fs::create_directories(directory, ignored)) fs::permissions(directory, fs::perms::owner_all, ignored);
  return directory;
}

std::string assets_directory() {
  std::error_code ignored;
  const fs::path program_folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path beside = program_folder / "assets";
  const fs::path installed = (program_folder / build_settings().installed_assets).lexically_normal();
  // The folder beside the program wins when it exists, and is also the answer when neither does.
  return !fs::is_directory(beside, ignored) && fs::is_directory(installed, ignored) ? installed : beside;
}

}  // namespace parvaz
