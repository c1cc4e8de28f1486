#pragma once

#include <string>
#include <vector>

namespace parvaz {

class Game;

// Each gives what is wrong, a line for each problem, beginning with its file and line.

// Unknown rooms and kinds, missing sprites and broken room rules.
std::vector<std::string> check_rooms(Game& game, const std::string& rooms_folder);
// Sprite and sound literals in the sources that name no asset.
std::vector<std::string> check_asset_names(Game& game, const std::string& sources_folder);
// Texture pages and sounds that do not decode.
std::vector<std::string> check_asset_files(Game& game, const std::string& assets_folder);

// All three on the built game, and then every room opened and run for a moment.
std::vector<std::string> check_game();

}  // namespace parvaz
