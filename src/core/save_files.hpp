// Private to the core: what the sources that own save files share, and the loading that each does for
// `load_saves`. A file's name and keys are spelled only in its owner's source, for reading and writing alike.
#pragma once

#include <string_view>

#include "engine/game.hpp"
#include "engine/storage/save_store.hpp"

namespace parvaz {

// Many files keep their value under this key, which says nothing of what the value is.
inline constexpr std::string_view decoy_key = "Damage_su_24";

// Entries without meaning that stand beside the values: "Targets" alone, or with "Damage1_star".
SaveRecord with_filler(SaveRecord record);
SaveRecord with_both_fillers(SaveRecord record);

SaveRecord read_or_empty(Game& game, std::string_view file);

// Gives a missing or unreadable file the contents `fresh`. The store keeps the unreadable one aside.
SaveRecord read_or_create(Game& game, std::string_view file, const SaveRecord& fresh);

// The same for a file of one whole number. A readable file that lacks the key is left as it is.
int read_or_create(Game& game, std::string_view file, std::string_view key, int fallback);

void load_fleet(Game& game);
void load_milestones(Game& game);
void load_profile(Game& game);
void load_progress(Game& game);
void load_records(Game& game);
void load_settings(Game& game);
void load_wallet(Game& game);

// Re-reads `rec1` alone, and writes nothing.
void reload_best_score(Game& game);

}  // namespace parvaz
