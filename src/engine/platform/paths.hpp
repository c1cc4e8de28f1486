#pragma once

#include <string>

namespace parvaz {

// Where the user's saves lie: $XDG_DATA_HOME/parvaz, else ~/.local/share/parvaz. Made if it is missing.
std::string user_data_directory();

// The baked assets, found from the running program: "assets" beside it in a build tree, else the installed
// share/parvaz.
std::string assets_directory();

}  // namespace parvaz
