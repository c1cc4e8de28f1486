/*
 * Loads and saves the three endless-battle records, which share one file. Every save writes all
 * three from the shared state.
 */
#include "core/records.hpp"

#include "core/save_files.hpp"

namespace parvaz {
namespace {

constexpr std::string_view records_file = "457_qs0.dat";
constexpr std::string_view rec2_key = "Damage_su_25";
constexpr std::string_view rec3_key = "Damage_su_26";

// A fresh file does not hold what the run that makes it has in memory; these come back from the next run on.
constexpr Records fresh_file{.rec1 = 0, .rec2 = 100, .rec3 = 100};

SaveRecord as_record(const Records& records) {
  return SaveRecord{}.set(decoy_key, records.rec1).set(rec2_key, records.rec2).set(rec3_key, records.rec3);
}

}  // namespace

void load_records(Game& game) {
  const Records fresh;
  const auto stored = game.saves.read(records_file);
  // Memory starts from the Records defaults, while the new file gets the values of fresh_file, so
  // the two differ until the next save or load.
  if (!stored) {
    game.state<Records>() = fresh;
    game.saves.write(records_file, with_filler(as_record(fresh_file)));
    return;
  }
  game.state<Records>() = {.rec1 = stored->whole(decoy_key, fresh.rec1),
                           .rec2 = stored->whole(rec2_key, fresh.rec2),
                           .rec3 = stored->whole(rec3_key, fresh.rec3)};
}

// Refreshes only the best score, leaving the other two slots as they are in memory. If the file
// has no number for it, the present score stays.
void reload_best_score(Game& game) {
  int& best = game.state<Records>().rec1;
  best = read_or_empty(game, records_file).whole(decoy_key, best);
}

void save_records(Game& game, RecordSource source) {
  const SaveRecord record = as_record(game.state<Records>());
  game.saves.write(records_file,
                   source == RecordSource::battle ? with_both_fillers(record) : with_filler(record));
}

}  // namespace parvaz
