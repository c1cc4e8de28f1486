/*
 * Reads and fills save records for the sources that own files. The one-number `read_or_create`
 * builds a one-key record and passes it to the other overload, which writes only when the read
 * yields nothing.
 */
#include "core/save_files.hpp"

#include <utility>

namespace parvaz {

SaveRecord with_filler(SaveRecord record) {
  record.set("Targets", "Buildings");
  return record;
}

SaveRecord with_both_fillers(SaveRecord record) {
  record.set("Damage1_star", 3);
  return with_filler(std::move(record));
}

SaveRecord read_or_empty(Game& game, std::string_view file) {
  return game.saves.read(file).value_or(SaveRecord{});
}

SaveRecord read_or_create(Game& game, std::string_view file, const SaveRecord& fresh) {
  // A stored record comes back as it is, without any keys of `fresh` that it lacks.
  if (auto stored = game.saves.read(file)) return *std::move(stored);
  game.saves.write(file, fresh);
  return fresh;
}

int read_or_create(Game& game, std::string_view file, std::string_view key, int fallback) {
  return read_or_create(game, file, SaveRecord{}.set(key, fallback)).whole(key, fallback);
}

}  // namespace parvaz
