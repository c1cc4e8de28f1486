/*
 * Loads and saves files of one value by way of whole records. A read that fails becomes an empty
 * record, so the key lookup alone decides when the fallback is returned.
 */
#include "core/single_value.hpp"

#include "core/save_files.hpp"

namespace parvaz {

int load_single_value(Game& game, std::string_view file, std::string_view key, int fallback) {
  return read_or_empty(game, file).whole(key, fallback);
}

double load_single_value(Game& game, std::string_view file, std::string_view key, double fallback) {
  return read_or_empty(game, file).number(key, fallback);
}

std::string load_single_value(Game& game, std::string_view file, std::string_view key,
                              std::string_view fallback) {
  return read_or_empty(game, file).text(key, fallback);
}

void save_single_value(Game& game, std::string_view file, std::string_view key, double value) {
  // The record starts empty and replaces the file, so this does not suit a file with several keys.
  game.saves.write(file, SaveRecord{}.set(key, value));
}

void save_single_value(Game& game, std::string_view file, std::string_view key, std::string_view value) {
  game.saves.write(file, SaveRecord{}.set(key, value));
}

}  // namespace parvaz
