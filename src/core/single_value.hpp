// Save files that hold one value under one key.
#pragma once

#include <string>
#include <string_view>

namespace parvaz {

class Game;

// `fallback` when the file is missing or unreadable, lacks the key or holds another type. Nothing is written.
int load_single_value(Game& game, std::string_view file, std::string_view key, int fallback);
double load_single_value(Game& game, std::string_view file, std::string_view key, double fallback);
std::string load_single_value(Game& game, std::string_view file, std::string_view key,
                              std::string_view fallback);

// Whatever else the file held is gone.
void save_single_value(Game& game, std::string_view file, std::string_view key, double value);
void save_single_value(Game& game, std::string_view file, std::string_view key, std::string_view value);

}  // namespace parvaz
