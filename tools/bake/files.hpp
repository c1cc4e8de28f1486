#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace parvaz {

using FilePath = std::filesystem::path;

// Stops a bake. The message starts with the file to blame, as a compiler's does.
struct BakeError : std::runtime_error {
  BakeError(const FilePath& file, const std::string& problem)
      : std::runtime_error(file.string() + ": " + problem) {}
};

std::string read_whole_file(const FilePath& file);
void write_whole_file(const FilePath& file, std::string_view contents);

}  // namespace parvaz
