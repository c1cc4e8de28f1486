/*
 * Reads and writes whole files as raw bytes, and turns a failed open or write into a BakeError
 * that names the file.
 */
#include "bake/files.hpp"

#include <fstream>
#include <sstream>

namespace parvaz {

std::string read_whole_file(const FilePath& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw BakeError(file, "cannot be read");
  std::ostringstream contents;
  contents << stream.rdbuf();
  return std::move(contents).str();
}

void write_whole_file(const FilePath& file, std::string_view contents) {
  std::ofstream stream(file, std::ios::binary);
  // Flushing here brings out errors that the stream's destructor would swallow.
  if (!(stream << contents).flush()) throw BakeError(file, "cannot be written");
}

}  // namespace parvaz
