#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/files.hpp"

namespace parvaz {

// A source with everything that it includes spliced in: its text alone decides what is drawn.
struct ArtSource {
  FilePath file;
  std::string text;
};

// Where a family's files are looked for.
struct ArtFolders {
  std::vector<FilePath> family;  // hand-written, then generated
  FilePath shared;

  // Loads a source that the file `named_by` asks for, and replaces each {{key}} by its value.
  ArtSource load(const std::string& name, const FilePath& named_by,
                 const std::map<std::string, std::string>& values = {}) const;
};

}  // namespace parvaz
